#include "calculation/Bemessung.h"

#include "calculation/Katalog.h"
#include "calculation/Lastverteilung.h"
#include "calculation/Plausibilitaet.h"
#include "files/Ressourcen.h"
#include "model/Modell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace trv {

namespace {

// A row slab to slab under a constant line load q (kN/m).
TKAnwendung Reihe(double q, double laenge = 2000, double dicke = 450) {
    TKAnwendung a;
    a.SetAnwendungsfall(TAnwendungsfall::PlattePlatte);
    a.Geometrie().SetFugenlaenge(laenge);
    a.Geometrie().SetPlatteDicke(dicke);
    TKBelastung& b = a.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Konstant);
    b.LinienLastLinks().SetFd(q);
    b.LinienLastRechts().SetFd(q);
    b.LinienLastBestimmen();
    b.SetLastLaenge(laenge);
    return a;
}

TKAnwendung Einzeldorn(double last, double dicke = 450) {
    TKAnwendung a;
    a.SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
    TKGeometrie& g = a.Geometrie();
    g.SetRandLinks(true);
    g.SetRandRechts(true);
    g.SetPlatteDicke(dicke);
    a.BelastungDesign().SetBelastungsfall(TBelastungsfall::Punktlast);
    a.BelastungDesign().Punktlast().SetFd(last);
    return a;
}

void Bemessen(TKAnwendung& a) {
    TKTRVBemessung(a).AlleTypenBemessen();
}

} // namespace

TEST(TKTRVBemessung, EveryTypeGetsAConsistentResult) {
    TKAnwendung a = Reihe(20);
    Bemessen(a);
    const TKErgebnisse& e = a.Ergebnisse();
    EXPECT_TRUE(e.Berechnet());
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        const TKDornErgebnis& de = e.DornErgebnis(typ);
        EXPECT_EQ(de.AnzDornAbstand(), e.GetAnzDorn(typ) + 1) << typ;
        EXPECT_DOUBLE_EQ(de.FRd(), std::min({de.FRdStahl(), de.FRdBeton(), de.FRdBewehrung()}));
        EXPECT_EQ(e.DornDaten(typ).DornIndex(), typ);
        EXPECT_EQ(static_cast<int>(e.DornDaten(typ).AbstaendeBewX().size()),
                  e.DornDaten(typ).AnzahlBewX());
        EXPECT_EQ(e.DornDaten(typ).AnzahlBewY() % 2, 0);
    }
}

TEST(TKTRVBemessung, WorkedSteelValueThroughTheDriver) {
    TKAnwendung a = Reihe(20);
    a.SetGammaMs(1.05);
    a.SetBetonguete(TBetonguete::C30_37);
    a.Geometrie().SetFugenbreite(TFugenbreite::F20);
    Bemessen(a);
    EXPECT_NEAR(a.Ergebnisse().DornErgebnis(1).FRdStahl(), 100.817, 0.0005);
}

TEST(TKTRVBemessung, WorkingGeometryEndsAtThePositionsSlab) {
    TKAnwendung a = Reihe(20, 6000, 205);
    Bemessen(a);
    EXPECT_DOUBLE_EQ(a.Ergebnisse().Geometrie().PlatteDicke(), 205);
    EXPECT_DOUBLE_EQ(a.Ergebnisse().Geometrie().Fugenlaenge(), 6000);
}

TEST(TKTRVBemessung, LoadingIsLeftAsItWas) {
    TKAnwendung a = Reihe(20);
    a.BelastungDesign().PunkteLoeschen();
    a.BelastungDesign().PunktHinzufuegen(0, 5);
    a.BelastungDesign().PunktHinzufuegen(700, 9);
    a.BelastungDesign().PunktHinzufuegen(2000, 5);
    const std::vector<TKPunkt> vorher = a.BelastungDesign().beliebigeLast();
    Bemessen(a);
    EXPECT_EQ(a.BelastungDesign().beliebigeLast(), vorher);
    EXPECT_EQ(a.BelastungDesign().Belastungsfall(), TBelastungsfall::Konstant);
}

TEST(TKTRVBemessung, SlabAtMinimumThicknessIsEvaluatedOnce) {
    // TRV 18 needs 160 mm.
    TKAnwendung a = Reihe(10, 2000, 160);
    a.SetMaxDornabstand(0);
    Bemessen(a);
    const TKDornErgebnis& de = a.Ergebnisse().DornErgebnis(0);
    EXPECT_TRUE(de.Statusd());
    EXPECT_FALSE(de.Warnungen().Enthaelt(1));
}

TEST(TKTRVBemessung, ThinnerSlabThanMinimumIsEvaluatedOnce) {
    TKAnwendung a = Reihe(10, 2000, 150);
    Bemessen(a);
    const TKDornErgebnis& de = a.Ergebnisse().DornErgebnis(0);
    EXPECT_TRUE(de.Statusd());
    EXPECT_TRUE(de.Fehler().Enthaelt(1) || de.Status() != 0);
    // Types needing 400 mm fail on the thickness.
    EXPECT_TRUE(a.Ergebnisse().DornErgebnis(6).Fehler().Enthaelt(1));
}

TEST(TKTRVBemessung, SuccessOnAThickerSlabCarriesWarningOne) {
    TKAnwendung a = Reihe(10, 2000, 450);
    a.SetMaxDornabstand(0);
    Bemessen(a);
    bool einerOk = false;
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        const TKDornErgebnis& de = a.Ergebnisse().DornErgebnis(typ);
        if (de.Status() == 0) {
            einerOk = true;
            EXPECT_FALSE(de.Statusd()) << typ;
            EXPECT_TRUE(de.Warnungen().Enthaelt(1)) << typ;
        }
    }
    EXPECT_TRUE(einerOk);
}

TEST(TKTRVBemessung, OverloadedSingleConnectorProposesNothing) {
    TKAnwendung a = Einzeldorn(5000);
    Bemessen(a);
    EXPECT_EQ(a.Ergebnisse().AktDorn(), 0);
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        EXPECT_NE(a.Ergebnisse().DornErgebnis(typ).Status(), 0);
        EXPECT_TRUE(a.Ergebnisse().DornErgebnis(typ).Fehler().Enthaelt(2));
    }
}

TEST(TKTRVBemessung, SingleConnectorKeepsTheEdgeDistancesAsSpacings) {
    TKAnwendung a = Einzeldorn(50);
    a.Geometrie().SetRandLinks(false);
    Bemessen(a);
    const TKDornErgebnis& de = a.Ergebnisse().DornErgebnis(3);
    EXPECT_EQ(de.DornAbstand(), (std::vector<double>{500, 500}));
    EXPECT_DOUBLE_EQ(de.AbstandRechts(), 500);
    EXPECT_DOUBLE_EQ(de.AbstandLinks(), de.ZulMinRand());
    EXPECT_DOUBLE_EQ(de.FSdIst(), 50);
    EXPECT_FALSE(de.Fehler().Enthaelt(3));
}

// The secondary reinforcement of a single connector once depended on the spacing that a row
// calculated earlier on the same position had left behind.
TEST(TKTRVBemessung, SingleConnectorReinforcementDoesNotDependOnAnEarlierRow) {
    TKAnwendung frisch = Einzeldorn(80);
    Bemessen(frisch);
    TKAnwendung vorher = Reihe(60, 6000);
    Bemessen(vorher);
    vorher.SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
    vorher.Geometrie() = frisch.Geometrie();
    vorher.BelastungDesign() = frisch.BelastungDesign();
    Bemessen(vorher);
    for (int typ = 0; typ < 14; ++typ) {
        const TKDornErgebnis& a = frisch.Ergebnisse().DornErgebnis(typ);
        const TKDornErgebnis& b = vorher.Ergebnisse().DornErgebnis(typ);
        EXPECT_DOUBLE_EQ(b.IstMinAchs(), frisch.Ergebnisse().DornDaten(typ).StdAchsabstand());
        EXPECT_DOUBLE_EQ(b.AsxErf(), a.AsxErf()) << "type " << typ;
        EXPECT_DOUBLE_EQ(b.AsxIst(), a.AsxIst()) << "type " << typ;
        EXPECT_EQ(b.Status(), a.Status()) << "type " << typ;
    }
}

TEST(TKTRVBemessung, ProposalIsTheFewestConnectorsLowestTypeFirst) {
    TKAnwendung a = Reihe(60, 4000, 300);
    Bemessen(a);
    const TKErgebnisse& e = a.Ergebnisse();
    int erwartet = -1;
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        const TKDornErgebnis& de = e.DornErgebnis(typ);
        if (de.Status() == 0 && de.EtaQ() < 1 &&
            (erwartet < 0 || e.GetAnzDorn(typ) < e.GetAnzDorn(erwartet))) {
            erwartet = typ;
        }
    }
    ASSERT_GE(erwartet, 0);
    EXPECT_EQ(e.AktDorn(), erwartet);
    // The two series share sizes and often numbers; the first series wins a tie.
    EXPECT_LT(e.AktDorn(), 7);
}

TEST(TKTRVBemessung, ReCheckWithFewerBarsKeepsTheArrangement) {
    TKAnwendung a = Reihe(60, 4000, 300);
    TKTRVBemessung b(a);
    b.AlleTypenBemessen();
    const int typ = a.Ergebnisse().AktDorn();
    TKErgebnisse& e = a.Ergebnisse();
    const auto abstand = e.DornErgebnis(typ).DornAbstand();
    const auto anzahl = e.GetAnzDorn(typ);
    const double frdVorher = e.DornErgebnis(typ).FRdBewehrung();
    ASSERT_EQ(e.DornErgebnis(typ).Status(), 0);
    e.DornDaten(typ).SetAnzahlBewY(2);
    EXPECT_TRUE(b.BewehrungsbreitenNeu(typ, 2));
    EXPECT_TRUE(e.DornDaten(typ).AbstaendeBewY().empty());
    b.TypNachweisen(typ);
    EXPECT_LT(e.DornErgebnis(typ).FRdBewehrung(), frdVorher);
    EXPECT_EQ(e.DornErgebnis(typ).DornAbstand(), abstand);
    EXPECT_EQ(e.GetAnzDorn(typ), anzahl);
    EXPECT_EQ(e.DornErgebnis(typ).Status(), 2);
}

TEST(TKTRVBemessung, OddBarCountFromTheDialogStaysOdd) {
    TKAnwendung a = Reihe(60, 4000, 300);
    TKTRVBemessung b(a);
    b.AlleTypenBemessen();
    a.Ergebnisse().DornDaten(3).SetAnzahlBewY(7);
    b.BewehrungsbreitenNeu(3, 7);
    EXPECT_EQ(a.Ergebnisse().DornDaten(3).AnzahlBewY(), 7);
    EXPECT_EQ(a.Ergebnisse().DornDaten(3).AbstaendeBewY().size(), 2u);
}

TEST(TKTRVBemessung, ProfileBeyondTheJointGivesOneNotice) {
    TKAnwendung a = Reihe(20);
    TKBelastung& last = a.BelastungDesign();
    last.SetBelastungsfall(TBelastungsfall::Beliebig);
    last.PunkteLoeschen();
    last.PunktHinzufuegen(0, 10);
    last.PunktHinzufuegen(2000, 10);
    last.PunktHinzufuegen(2500, 10); // only a damaged file can hold this
    last.PunktHinzufuegen(2600, 10);
    TKTRVBemessung b(a);
    b.AlleTypenBemessen();
    ASSERT_EQ(b.Hinweise().size(), 1u);
    EXPECT_EQ(b.Hinweise()[0].rfind("SetTmpLast: Fatal error in calculating process!", 0), 0u);
    b.AlleTypenBemessen();
    EXPECT_EQ(b.Hinweise().size(), 1u);
    TKAnwendung gut = Reihe(20);
    TKTRVBemessung c(gut);
    c.AlleTypenBemessen();
    EXPECT_TRUE(c.Hinweise().empty());
}

TEST(TKTRVBemessung, LoadFreeStretchUnderTheSpacingRuleFailsWithStatusThree) {
    TKAnwendung a = Reihe(20, 6000, 200);
    a.SetMaxDornabstand(1);
    TKBelastung& last = a.BelastungDesign();
    last.SetBelastungsfall(TBelastungsfall::Beliebig);
    last.PunkteLoeschen();
    last.PunktHinzufuegen(0, 0);
    last.PunktHinzufuegen(3000, 0);
    last.PunktHinzufuegen(3000, 20);
    last.PunktHinzufuegen(6000, 20);
    Bemessen(a);
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        const TKDornErgebnis& de = a.Ergebnisse().DornErgebnis(typ);
        EXPECT_TRUE(de.Fehler().Enthaelt(3)) << typ;
        EXPECT_NE(de.Status(), 0);
        for (double d : de.DornAbstand()) {
            EXPECT_TRUE(std::isfinite(d));
        }
    }
}

TEST(TKTRVBemessung, RowWithoutProfileFailsInsteadOfStopping) {
    TKAnwendung a = Reihe(20);
    a.BelastungDesign().SetBelastungsfall(TBelastungsfall::Beliebig);
    a.BelastungDesign().PunkteLoeschen();
    a.BelastungDesign().PunktHinzufuegen(0, 10);
    Bemessen(a);
    EXPECT_EQ(a.Ergebnisse().AktDorn(), 0);
    EXPECT_TRUE(a.Ergebnisse().DornErgebnis(0).Fehler().Enthaelt(3));
}

// 5000 kN/m on 20 m needs more than 2000 connectors of every type: the number starts where
// the load per connector fits the resistance, so no type fails by a load it could carry.
TEST(TKTRVBemessung, HugeRowLoadStartsAtTheNumberTheResistanceNeeds) {
    TKAnwendung a = Reihe(5000, 20000, 250);
    Bemessen(a);
    EXPECT_GT(a.Ergebnisse().GetAnzDorn(0), 2000) << "the weakest type";
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        const TKDornErgebnis& de = a.Ergebnisse().DornErgebnis(typ);
        ASSERT_GT(de.FRd(), 0) << typ;
        EXPECT_LE(de.FSdIst(), de.FRd() + 0.05) << typ;
        EXPECT_FALSE(de.Fehler().Enthaelt(2)) << typ;
        EXPECT_TRUE(de.Fehler().Enthaelt(3)) << typ << ": the spacing is the real failure";
    }

    // Beyond the connector limit the row fails by its arrangement, with a hint saying why.
    TKAnwendung absurd = Reihe(200000, 20000, 250);
    TKTRVBemessung treiber(absurd);
    treiber.AlleTypenBemessen();
    const std::vector<std::string>& hinweise = treiber.Hinweise();
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        const TKDornErgebnis& de = absurd.Ergebnisse().DornErgebnis(typ);
        EXPECT_EQ(absurd.Ergebnisse().GetAnzDorn(typ), MaxDorneJeReihe) << typ;
        EXPECT_FALSE(de.Fehler().Enthaelt(2)) << typ;
        EXPECT_TRUE(de.Fehler().Enthaelt(3)) << typ;
    }
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find(std::to_string(MaxDorneJeReihe)), std::string::npos) << hinweise[0];
}

// The profile dialog lets the last pair be deleted: such a row is refused with that reason
// instead of failing every type against an arrangement nobody entered.
TEST(BemessungStarten, RowProfileWithOnePointIsRefusedWithItsReason) {
    TKAnwendung a = Reihe(20);
    a.BelastungDesign().SetBelastungsfall(TBelastungsfall::Beliebig);
    a.BelastungDesign().PunkteLoeschen();
    a.BelastungDesign().PunktHinzufuegen(0, 10);
    EXPECT_EQ(a.BemessungStarten(),
              std::vector<std::string>{RessourceEnglisch(res::PlausiLastprofil)});
    EXPECT_FALSE(a.Ergebnisse().Berechnet());

    a.BelastungDesign().PunktHinzufuegen(2000, 10);
    EXPECT_TRUE(a.BemessungStarten().empty());
    EXPECT_TRUE(a.Ergebnisse().Berechnet());
    // A single connector has no profile to need.
    a.SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
    a.BelastungDesign().PunkteLoeschen();
    EXPECT_TRUE(EingabenPruefen(a).empty());
}

TEST(TKTRVBemessung, UndefinedResistanceFailsEveryType) {
    TKAnwendung a = Reihe(20);
    a.SetGammaMs(0); // only a damaged settings file holds this
    Bemessen(a);
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        const TKDornErgebnis& de = a.Ergebnisse().DornErgebnis(typ);
        EXPECT_TRUE(std::isfinite(de.FRdStahl()));
        EXPECT_TRUE(de.Fehler().Enthaelt(2)) << typ;
    }
    EXPECT_EQ(a.Ergebnisse().AktDorn(), 0);
}

// A single connector of a 205 mm slab lowered in 10 mm steps to "TRV 18"'s 160 mm: the edge
// distance decides where the minimum edge distance 0.75 h is met. Expected values worked by hand
// for the defaults (C30/37, joint 20 mm, GammaMs 1.05, steel 500, reinforcement on max. FRd):
// the steel gives 61.165 kN at every thickness; at 205 and 195 mm the struts do not reduce it
// (q = 1), below they do (q = 0.972, 0.905, 0.806, 0.757). The x bars follow A2 with the
// standard spacing 225 mm; the vertical bars stay 6 T10 and their spacing
// s = RundeAufRaster((2 (h/2 - 22.5) / tan 34 - 90) / 4) gives BreiteBewY = 90 + 4 s.
TEST(TKTRVBemessung, SlabThicknessIsLoweredInStepsOfTenMillimetres) {
    struct Fall {
        double rand;    // both edge distances, mm
        double dicke;   // thickness of the last evaluation, mm
        double frd;     // kN
        double asxErf;  // mm²
        double asyErf;  // mm²
        int anzahlBewX; // top and bottom bars
        double breiteY; // width of the vertical bars, mm
        double frdBew;  // kN
    };
    const Fall faelle[] = {
        {154, 205, 61.1650, 84.4077, 398.7684, 2, 234, 72.2809},
        {150, 195, 61.1650, 84.4077, 405.9136, 2, 222, 71.0085},
        {140, 185, 59.4675, 82.0651, 401.8484, 2, 206, 69.7362},
        {132, 175, 55.3678, 76.4075, 381.0983, 1, 190, 56.8841},
        {124, 165, 49.2709, 67.9938, 345.5551, 1, 178, 56.8841},
        {120, 160, 46.3312, 63.9371, 328.0438, 1, 170, 56.8841},
    };
    for (const Fall& f : faelle) {
        TKAnwendung a = Einzeldorn(40, 205);
        a.Geometrie().SetBauteilRandLinks(f.rand);
        a.Geometrie().SetBauteilRandRechts(f.rand);
        Bemessen(a);
        const TKDornErgebnis& de = a.Ergebnisse().DornErgebnis(0);
        const TKDornDaten& dd = a.Ergebnisse().DornDaten(0);
        SCOPED_TRACE(testing::Message() << "edge " << f.rand << ", slab " << f.dicke);
        EXPECT_DOUBLE_EQ(de.ZulMinRand(), 0.75 * f.dicke);
        EXPECT_NEAR(de.FRd(), f.frd, 0.0005);
        EXPECT_NEAR(de.FRdBeton(), f.frd, 0.0005);
        EXPECT_NEAR(de.FRdStahl(), 61.1650, 0.0005);
        EXPECT_NEAR(de.FRdBewehrung(), f.frdBew, 0.0005);
        EXPECT_NEAR(de.AsxErf(), f.asxErf, 0.0005);
        EXPECT_NEAR(de.AsyErf(), f.asyErf, 0.0005);
        EXPECT_EQ(dd.AnzahlBewX(), f.anzahlBewX);
        EXPECT_DOUBLE_EQ(de.AsxIst(), 78.5 * f.anzahlBewX);
        EXPECT_EQ(dd.AnzahlBewY(), 6);
        EXPECT_DOUBLE_EQ(de.AsyIst(), 471);
        EXPECT_DOUBLE_EQ(dd.BreiteBewY(), f.breiteY);
        EXPECT_NEAR(de.EtaQ(), 40 / f.frd, 1e-5);
        EXPECT_EQ(de.Status(), 0);
        EXPECT_EQ(de.Fehler().Anzahl(), 0);
        // Thicker than 160 mm: the minimum distances are those of a thinner slab.
        EXPECT_TRUE(de.Warnungen().Enthaelt(1));
    }
    // Below the edge distance of even the thinnest slab the last evaluation fails on it.
    TKAnwendung a = Einzeldorn(40, 205);
    a.Geometrie().SetBauteilRandLinks(119);
    Bemessen(a);
    const TKDornErgebnis& de = a.Ergebnisse().DornErgebnis(0);
    EXPECT_DOUBLE_EQ(de.ZulMinRand(), 120);
    EXPECT_EQ(de.Status(), 4);
    EXPECT_FALSE(de.Warnungen().Enthaelt(1));
}

// "TRV 22" needs 180 mm: with a 150 mm edge the evaluation at 205 mm fails (153.75 > 150) and the
// one at 195 mm passes with FRd 97.092 kN (struts q = 0.963) and 10 vertical bars T10, 785 mm².
TEST(TKTRVBemessung, SecondEvaluationIsTenMillimetresThinner) {
    TKAnwendung a = Einzeldorn(40, 205);
    a.Geometrie().SetBauteilRandLinks(150);
    a.Geometrie().SetBauteilRandRechts(150);
    Bemessen(a);
    const TKDornErgebnis& de = a.Ergebnisse().DornErgebnis(1);
    EXPECT_DOUBLE_EQ(de.ZulMinRand(), 146.25);
    EXPECT_NEAR(de.FRd(), 97.0918, 0.0005);
    EXPECT_NEAR(de.AsyErf(), 644.3371, 0.0005);
    EXPECT_EQ(a.Ergebnisse().DornDaten(1).AnzahlBewY(), 10);
    EXPECT_DOUBLE_EQ(de.AsyIst(), 785);
    EXPECT_EQ(a.Ergebnisse().DornDaten(1).AnzahlBewX(), 2);
    EXPECT_DOUBLE_EQ(a.Ergebnisse().DornDaten(1).BreiteBewY(), 246);
    EXPECT_EQ(de.Status(), 0);
}

// A load 0.015 kN above FRd passes the check in tenths but uses more than the connector gives:
// such a type is not proposed. "TRV 18" gives 58.525 kN in a 180 mm slab, "TRV 22" 83.225 kN.
TEST(TKTRVBemessung, TypeUsedAboveItsResistanceIsNotProposed) {
    TKAnwendung a = Einzeldorn(58.54, 180);
    a.Geometrie().SetBauteilRandLinks(150);
    a.Geometrie().SetBauteilRandRechts(150);
    Bemessen(a);
    const TKErgebnisse& e = a.Ergebnisse();
    for (int typ : {0, 7}) {
        EXPECT_NEAR(e.DornErgebnis(typ).FRd(), 58.5250, 0.0005);
        EXPECT_EQ(e.DornErgebnis(typ).Status(), 0);
        EXPECT_GT(e.DornErgebnis(typ).EtaQ(), 1);
    }
    EXPECT_NEAR(e.DornErgebnis(1).FRd(), 83.2245, 0.0005);
    EXPECT_EQ(e.AktDorn(), 1);
}

TEST(BemessungStarten, RunsTheDriverOnceAndHandsBackItsNotices) {
    TKAnwendung direkt = Reihe(35, 3000);
    // A profile point beyond the joint gives the driver a notice to report.
    direkt.BelastungDesign().SetBelastungsfall(TBelastungsfall::Beliebig);
    direkt.BelastungDesign().PunktHinzufuegen(3500, 35);
    TKAnwendung gestartet = direkt;
    TKTRVBemessung driver(direkt);
    driver.AlleTypenBemessen();
    const std::vector<std::string> hinweise = gestartet.BemessungStarten();
    EXPECT_FALSE(hinweise.empty());
    EXPECT_EQ(hinweise, driver.Hinweise());
    EXPECT_TRUE(gestartet.Ergebnisse().Berechnet());
    EXPECT_EQ(gestartet.Ergebnisse().AktDorn(), direkt.Ergebnisse().AktDorn());
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        EXPECT_EQ(gestartet.Ergebnisse().GetAnzDorn(typ), direkt.Ergebnisse().GetAnzDorn(typ));
        EXPECT_DOUBLE_EQ(gestartet.Ergebnisse().DornErgebnis(typ).FRd(),
                         direkt.Ergebnisse().DornErgebnis(typ).FRd());
    }
}

// A calculated position whose covers no longer fit into its slab kept its old results marked
// as calculated, so the sheet printed the new thickness beside the old connector loads.
TEST(BemessungStarten, ImplausibleInputsDropTheOldResults) {
    TKAnwendung a = Reihe(35, 3000);
    EXPECT_TRUE(a.BemessungStarten().empty());
    ASSERT_TRUE(a.Ergebnisse().Berechnet());
    ASSERT_GT(a.Ergebnisse().DornErgebnis(3).FRd(), 0);
    a.Geometrie().SetPlatteDicke(300);
    a.Geometrie().SetBetondeckungOben(200);
    a.Geometrie().SetBetondeckungUnten(200);

    const std::vector<std::string> meldungen = a.BemessungStarten();
    EXPECT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen, EingabenPruefen(a));
    const TKErgebnisse& e = a.Ergebnisse();
    EXPECT_FALSE(e.Berechnet());
    const TKErgebnisse frisch;
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        EXPECT_EQ(e.GetAnzDorn(typ), frisch.GetAnzDorn(typ)) << typ;
        EXPECT_EQ(e.DornErgebnis(typ).FRd(), 0) << typ;
        EXPECT_EQ(e.DornErgebnis(typ).FSdIst(), 0) << typ;
        EXPECT_EQ(e.DornErgebnis(typ).Fehler().Anzahl(), 0) << typ;
    }

    // Mended inputs calculate again.
    a.Geometrie().SetPlatteDicke(450);
    a.Geometrie().SetBetondeckungOben(30);
    a.Geometrie().SetBetondeckungUnten(30);
    EXPECT_TRUE(a.BemessungStarten().empty());
    EXPECT_TRUE(a.Ergebnisse().Berechnet());
    EXPECT_GT(a.Ergebnisse().DornErgebnis(3).FRd(), 0);
}

} // namespace trv
