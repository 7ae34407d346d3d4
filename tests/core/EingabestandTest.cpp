/*
 * Checks that EingabenFingerabdruck, a 64-bit value computed from a TKAnwendung, stays the same
 * when only the label, country index or result state changes, and differs when any one of eleven
 * calculation inputs changes. Each input change is applied to its own copy of a default position
 * and compared with that position's value.
 */
#include "model/Eingabestand.h"

#include "model/Modell.h"

#include <gtest/gtest.h>

namespace trv {
namespace {

// The fingerprint decides whether results still belong to a position: a change of any input
// the calculation reads must change it, and nothing else may.
TEST(EingabestandTest, JedeEingabeAendertDenFingerabdruckBezeichnungUndErgebnisseNicht) {
    TKAnwendung a;
    // Computed once from a default-constructed position; every comparison below is made against
    // this value.
    const std::uint64_t vorher = EingabenFingerabdruck(a);
    // The copy changes only the label, the country index, the computed flag and the current
    // connector, and all four together must leave the value unchanged.
    TKAnwendung kopie = a;
    kopie.SetPosition("Axis 12");
    kopie.SetAktLand(7);
    kopie.Ergebnisse().SetBerechnet(true);
    kopie.Ergebnisse().SetAktDorn(5);
    EXPECT_EQ(EingabenFingerabdruck(kopie), vorher);

    // Plain function pointers are enough because none of the lambdas captures anything; each name
    // is streamed into the failure message.
    const std::vector<std::pair<const char*, void (*)(TKAnwendung&)>> aenderungen = {
        {"joint length", [](TKAnwendung& x) { x.Geometrie().SetFugenlaenge(2001); }},
        {"slab", [](TKAnwendung& x) { x.Geometrie().SetPlatteDicke(251); }},
        {"load", [](TKAnwendung& x) { x.BelastungDesign().LinienLastLinks().SetF1(0.5); }},
        {"load case",
         [](TKAnwendung& x) { x.BelastungDesign().SetBelastungsfall(TBelastungsfall::Beliebig); }},
        {"profile", [](TKAnwendung& x) { x.BelastungDesign().PunktHinzufuegen(500, 3); }},
        {"application", [](TKAnwendung& x) { x.SetAnwendungsfall(TAnwendungsfall::PlatteWand); }},
        {"concrete", [](TKAnwendung& x) { x.SetBetonguete(TBetonguete::C20_25); }},
        {"steel", [](TKAnwendung& x) { x.SetStahlguete(TStahlguete::B450); }},
        {"spacing rule", [](TKAnwendung& x) { x.SetMaxDornabstand(0); }},
        {"reinforcement", [](TKAnwendung& x) { x.SetBewehrungCalc(1); }},
        {"gamma", [](TKAnwendung& x) { x.SetGammaMs(1.1); }},
    };
    for (const auto& [was, aendern] : aenderungen) {
        // A fresh copy per entry keeps exactly one input different from the baseline; changing one
        // object cumulatively would let an earlier change hide an input the fingerprint ignores.
        TKAnwendung b = a;
        aendern(b);
        EXPECT_NE(EingabenFingerabdruck(b), vorher) << was;
    }
}

} // namespace
} // namespace trv
