/*
 * Tests EingabenPruefen, which checks the geometry of a position and returns one English message
 * per broken rule. The messages come in a fixed rule order, and the list is empty when every input
 * is plausible. Two rules share one text, so a single input can produce that text twice. The cases
 * set each value exactly at its limit and 0.1 mm beyond it, starting from the defaults of a new
 * TKAnwendung.
 */
#include "calculation/Plausibilitaet.h"

#include "files/Ressourcen.h"
#include "model/Modell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trv {
namespace {

using Meldungen = std::vector<std::string>;

TEST(PlausibilitaetTest, NeuePositionIstPlausibel) {
    const TKAnwendung a;
    EXPECT_TRUE(EingabenPruefen(a).empty());
}

// With a thickness of 250, an effective height of 250 and a bottom cover of 30, 250 - 30 = 220 <
// 250 breaks the first rule, and 250 + 1 = 251 > 250 breaks the second. Both rules report the same
// text.
TEST(PlausibilitaetTest, NutzhoeheGleichDickeVerletztBeideRegeln) {
    TKAnwendung a;
    a.Geometrie().SetPlatteDicke(250);
    a.Geometrie().SetNutzhoehe(250);
    a.Geometrie().SetBetondeckungUnten(30);
    const std::string text = RessourceEnglisch(res::PlausiNutzhoehe);
    EXPECT_EQ(text, "The thickness of the concrete slab to be connected is less than the "
                    "structural effective height!");
    EXPECT_EQ(EingabenPruefen(a), (Meldungen{text, text}));
}

TEST(PlausibilitaetTest, GrenzenSelbstSindZulaessig) {
    TKAnwendung a;
    TKGeometrie& g = a.Geometrie();
    // d - cu == h and h + 1 == d at once need cu == 1, which the cover rule catches alone.
    g.SetPlatteDicke(200);
    // Checks 200 - 30 = 170, which is not below 170, and 170 + 1 = 171, which does not exceed 200.
    // The top cover of 10 sits exactly at its own limit.
    g.SetNutzhoehe(170);
    g.SetBetondeckungUnten(30);
    g.SetBetondeckungOben(10);
    EXPECT_TRUE(EingabenPruefen(a).empty());
    // Now 200 - 30 = 170 < 171 breaks only the first rule, because 171 + 1 = 172 is still within
    // 200.
    g.SetNutzhoehe(171);
    EXPECT_EQ(EingabenPruefen(a).size(), 1u);
}

// Every rule at its limit: the limit itself is allowed, 0.1 mm beyond it is not. The rule's text
// is counted (two rules share one).
TEST(PlausibilitaetTest, JedeRegelAnIhrerGrenze) {
    // Each case holds a message resource, a setter for one value, the value at the limit and the
    // value just beyond it.
    struct Fall {
        int text;
        void (*setzen)(TKGeometrie&, double);
        double grenze;
        double darueber;
    };
    // Every case starts from the defaults of a new position, which these limits imply are a
    // thickness of 450 and a bottom cover of 30.
    const Fall faelle[] = {
        {res::PlausiDickeMin, [](TKGeometrie& g, double v) { g.SetPlatteDicke(v); }, 16, 15.9},
        // d - cu < h with d 450, cu 30; h + 1 > d with h 449 adds the same text once more
        {res::PlausiNutzhoehe, [](TKGeometrie& g, double v) { g.SetNutzhoehe(v); }, 420, 420.1},
        {res::PlausiNutzhoehe,
         [](TKGeometrie& g, double v) {
             // The effective height is set inside the setter, so it is applied both times. 450 -
             // 30 = 420 < 449 already fires once at the limit, and 449 + 1 = 450 > 449.9 adds the
             // second copy.
             g.SetNutzhoehe(449);
             g.SetPlatteDicke(v);
         },
         450, 449.9},
        {res::PlausiNutzhoeheKlein, [](TKGeometrie& g, double v) { g.SetNutzhoehe(v); }, 10, 9.9},
        {res::PlausiDeckungOben, [](TKGeometrie& g, double v) { g.SetBetondeckungOben(v); }, 10,
         9.9},
        {res::PlausiDeckungUnten, [](TKGeometrie& g, double v) { g.SetBetondeckungUnten(v); }, 10,
         9.9},
        {res::PlausiDeckungSumme,
         [](TKGeometrie& g, double v) {
             // With a top cover of 200, a bottom cover of 250 gives a sum of 450, which is
             // allowed. A bottom cover of 250.1 gives 450.1, which exceeds the thickness of 450.
             g.SetBetondeckungOben(200);
             g.SetBetondeckungUnten(v);
         },
         250, 250.1},
    };
    // Only the case's own text is counted, because other rules may fire at the same values, as the
    // large covers here do.
    const auto anzahl = [](const TKAnwendung& a, int text) {
        const Meldungen m = EingabenPruefen(a);
        return std::count(m.begin(), m.end(), RessourceEnglisch(text));
    };
    for (const Fall& f : faelle) {
        TKAnwendung a;
        f.setzen(a.Geometrie(), f.grenze);
        const auto vorher = anzahl(a, f.text);
        f.setzen(a.Geometrie(), f.darueber);
        // Going past the limit must add exactly one more copy of the text.
        EXPECT_EQ(anzahl(a, f.text), vorher + 1) << RessourceEnglisch(f.text) << " at " << f.grenze;
    }
}

TEST(PlausibilitaetTest, AlleRegelnInIhrerReihenfolge) {
    TKAnwendung a;
    a.SetAnwendungsfall(TAnwendungsfall::PlatteWand);
    TKGeometrie& g = a.Geometrie();
    // Every value is chosen to break its rule. Thickness 8 is below 16. 8 - 9 = -1 < 9 and 9 + 1 >
    // 8 give the same text twice. 9 is below 10 for the effective height and for each cover. 9 + 9
    // = 18 > 8 breaks the sum rule, and 199 is below the wall limit of 200.
    g.SetPlatteDicke(8);
    g.SetNutzhoehe(9);
    g.SetBetondeckungOben(9);
    g.SetBetondeckungUnten(9);
    g.SetWandDicke(199);
    EXPECT_EQ(
        EingabenPruefen(a),
        (Meldungen{
            RessourceEnglisch(res::PlausiDickeMin), RessourceEnglisch(res::PlausiNutzhoehe),
            RessourceEnglisch(res::PlausiNutzhoehe), RessourceEnglisch(res::PlausiNutzhoeheKlein),
            RessourceEnglisch(res::PlausiDeckungOben), RessourceEnglisch(res::PlausiDeckungUnten),
            RessourceEnglisch(res::PlausiDeckungSumme), RessourceEnglisch(res::PlausiWandDicke)}));
    EXPECT_EQ(EingabenPruefen(a).front(), "The thickness of the concrete slab is less than the "
                                          "minimum thickness of concrete for the smallest shear "
                                          "connector!");
}

TEST(PlausibilitaetTest, WanddickeNurBeiWand) {
    TKAnwendung a;
    // The wall thickness is ignored until the case is slab to wall; 200 is the limit and is
    // allowed.
    a.Geometrie().SetWandDicke(150);
    EXPECT_TRUE(EingabenPruefen(a).empty());
    a.SetAnwendungsfall(TAnwendungsfall::PlatteWand);
    EXPECT_EQ(EingabenPruefen(a),
              (Meldungen{"The wall thickness is less than the minimum required thickness of "
                         "concrete for the smallest shear connector!"}));
    a.Geometrie().SetWandDicke(200);
    EXPECT_TRUE(EingabenPruefen(a).empty());
}

TEST(PlausibilitaetTest, DeckungenEinzelnUndSumme) {
    TKAnwendung a;
    TKGeometrie& g = a.Geometrie();
    // A thickness of 450 and an effective height of 300 keep the effective-height rules quiet
    // while the covers change.
    g.SetPlatteDicke(450);
    g.SetNutzhoehe(300);
    g.SetBetondeckungOben(9.5);
    EXPECT_EQ(EingabenPruefen(a), (Meldungen{"Concrete cover above is <10mm. Please check"}));
    g.SetBetondeckungOben(30);
    g.SetBetondeckungUnten(5);
    EXPECT_EQ(EingabenPruefen(a), (Meldungen{"Concrete cover below is <10mm.Please check"}));
    g.SetBetondeckungUnten(100);
    // 100 + 400 = 500 exceeds 450. The sum rule comes last of the rules that run here, so back()
    // holds its text.
    g.SetBetondeckungOben(400);
    EXPECT_EQ(EingabenPruefen(a).back(), "The sum of the concrete cover is greater than the "
                                         "thickness of the concrete slab to be connected!");
}

} // namespace
} // namespace trv
