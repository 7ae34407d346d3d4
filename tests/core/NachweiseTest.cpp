/*
 * Tests the design checks. These are the minimum distances derived from slab thickness, a
 * connector's steel resistance found by iteration, and the concrete resistance that can lower it.
 * They also cover StatusBestimmen, which turns one row's inputs into an ordered list of error
 * codes, a status and a usage ratio. The helpers build resistance inputs from a catalog type and
 * provide a row that passes every check, so each test changes only the values it is about.
 */
#include "calculation/Nachweise.h"

#include "calculation/Katalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace trv {

namespace {

constexpr int kTRV18 = 0;
constexpr int kTRV22 = 1;
constexpr int kTRV30 = 3;
using F = TFugenbreite;

// Builds the resistance inputs for a catalog type, with gamma 1.05 and C30/37 unless other values
// are given; h is the slab thickness.
TKWiderstandsDaten Daten(int typ, TFugenbreite fuge, double h, double gammaMs = 1.05,
                         TBetonguete guete = TBetonguete::C30_37) {
    return WiderstandsDatenFuer(TKDornDaten(typ), fuge, gammaMs, guete, h);
}

// Status inputs of a row that passes every check, to be spoilt one value at a time.
TKStatusDaten GuteReihe() {
    // Each value sits clear of its limit: load 50 against 100, thickness 450 against 180, zone 240
    // against 1000 less 50, and edges of 400 and spacing of 700 against 337.5 and 675.
    TKStatusDaten d;
    d.Anwendungsfall = TAnwendungsfall::PlattePlatte;
    d.BewehrungCalc = 0;
    d.Einbindelaenge = 165;
    d.WandDicke = 400;
    d.FSdIst = 50;
    d.FRd = 100;
    d.DickeMin = 180;
    d.PlatteDicke = 450;
    d.BreiteBewY = 240;
    d.by = 1000;
    d.ZuschlagBewY = 50;
    d.ZulMinAchs = 675;
    d.ZulMinRand = 337.5;
    d.AbstandLinks = 400;
    d.AbstandRechts = 400;
    d.IstMinAchs = 700;
    d.AnzDorn = 2;
    d.GroessterDornAbstand = 700;
    return d;
}

using Codes = std::vector<std::uint16_t>;

} // namespace

TEST(MinAbstaende, GrowWithTheSlab) {
    const TKMinAbstaende m = MinAbstaende(450);
    EXPECT_DOUBLE_EQ(m.ZulMinAchs, 675);
    EXPECT_DOUBLE_EQ(m.ZulMinRand, 337.5);
}

TEST(FRdStahlBerechnen, WorkedValuesTRV22) {
    // Mpl = 1352.381 kN·mm, Vpl = 167.215 kN, V0 = 107.774 kN; plate R2 = 77.143 kN governs.
    const TKStahlWiderstand s = FRdStahlBerechnen(Daten(kTRV22, F::F20, 450));
    ASSERT_TRUE(s.Gueltig);
    EXPECT_NEAR(static_cast<double>(s.FRd), 100.817, 0.0005);
    EXPECT_EQ(s.Durchlaeufe, 5);
    EXPECT_NEAR(static_cast<double>(s.o1), 77.143, 0.0005);  // min(Rmin, Va)
    EXPECT_NEAR(static_cast<double>(s.o3), 107.774, 0.0005); // 2 FRd >= Vpl: V0
}

// The steel resistance is the same in a 180 and a 450 slab; the thickness enters only the concrete
// resistance.
TEST(FRdStahlBerechnen, DoesNotDependOnTheSlab) {
    EXPECT_EQ(FRdStahlBerechnen(Daten(kTRV22, F::F20, 450)).FRd,
              FRdStahlBerechnen(Daten(kTRV22, F::F20, 180)).FRd);
}

TEST(FRdStahlBerechnen, WorkedValueTRV30WithoutJoint) {
    const TKStahlWiderstand s = FRdStahlBerechnen(Daten(kTRV30, F::F0, 240));
    ASSERT_TRUE(s.Gueltig);
    EXPECT_NEAR(static_cast<double>(s.FRd), 231.655, 0.0005);
}

TEST(FRdStahlBerechnen, UndefinedInputsAreReportedNotReturned) {
    // A partial factor of 0 (possible only through a damaged settings file) makes every
    // resistance infinite.
    EXPECT_FALSE(FRdStahlBerechnen(Daten(kTRV22, F::F20, 450, 0.0)).Gueltig);
    // A NaN factor is also reported as invalid.
    EXPECT_FALSE(FRdStahlBerechnen(Daten(kTRV22, F::F20, 450, std::nan(""))).Gueltig);
    // A negative factor turns the dowel's capacity negative; the iteration must still stop.
    const TKStahlWiderstand s = FRdStahlBerechnen(Daten(kTRV22, F::F20, 450, -1.05));
    EXPECT_LE(s.Durchlaeufe, MaxStahlDurchlaeufe);
}

// The catalog's tabulated steel resistances for joint widths of 30 mm and more come from the
// same model; most of them are reproduced to 0.1 kN.
TEST(FRdStahlBerechnen, ReproducesTheCatalogTableForWideJoints) {
    int gleich = 0;
    int verglichen = 0;
    for (int groesse = 0; groesse < AnzDornGroessen; ++groesse) {
        for (const TFugenbreite fuge : AlleCodes<TFugenbreite>()) {
            if (fuge < F::F30) {
                continue;
            }
            const double berechnet =
                static_cast<double>(FRdStahlBerechnen(Daten(groesse, fuge, 450)).FRd);
            const double tabelle = FRdStahlKatalog(groesse, fuge);
            // The 1e-9 absorbs rounding, so a difference of exactly 0.1 still counts as agreeing.
            const bool passt = std::fabs(berechnet - tabelle) <= 0.1 + 1e-9;
            std::printf("%-7s %2.0f mm  table %6.1f  computed %8.3f  %s\n",
                        DornName(groesse).c_str(), Fugenbreiten(fuge), tabelle, berechnet,
                        passt ? "agrees" : "differs");
            ++verglichen;
            gleich += passt ? 1 : 0;
        }
    }
    EXPECT_EQ(verglichen, 28);
    std::printf("%d of %d entries agree to 0.1 kN\n", gleich, verglichen);
    // Besides the count of agreeing entries, two entries are pinned to their computed values, so
    // any change in the model shows up here.
    EXPECT_EQ(gleich, 16) << "entries agreeing to 0.1 kN";
    EXPECT_NEAR(static_cast<double>(FRdStahlBerechnen(Daten(kTRV18, F::F40, 450)).FRd), 34.85,
                0.005);
    EXPECT_NEAR(static_cast<double>(FRdStahlBerechnen(Daten(5, F::F60, 450)).FRd), 199.0, 0.05);
}

TEST(FRdBetonBerechnen, WorkedValuesTRV22) {
    EXPECT_NEAR(static_cast<double>(FRdBetonBerechnen(Daten(kTRV22, F::F20, 450))), 100.817,
                0.0005);
    // Thin slab: the struts reduce the steel resistance by q = 0.826.
    EXPECT_NEAR(static_cast<double>(FRdBetonBerechnen(Daten(kTRV22, F::F20, 180))), 83.225, 0.0005);
}

// For TRV 30 without a joint in a 240 slab, punching gives 170.835, below the steel resistance of
// 231.655 found above.
TEST(FRdBetonBerechnen, PunchingGovernsTRV30) {
    EXPECT_NEAR(static_cast<double>(FRdBetonBerechnen(Daten(kTRV30, F::F0, 240))), 170.835, 0.0005);
}

// A zero gamma makes the steel result invalid, and that shows up here as a non-finite concrete
// value rather than a number.
TEST(FRdBetonBerechnen, UndefinedSteelGivesNoValue) {
    EXPECT_FALSE(std::isfinite(FRdBetonBerechnen(Daten(kTRV22, F::F20, 450, 0.0))));
}

TEST(StatusBestimmen, PassingRow) {
    const TKStatus s = StatusBestimmen(GuteReihe());
    EXPECT_EQ(s.Status, 0);
    EXPECT_TRUE(s.Fehler.empty());
    EXPECT_FALSE(s.Warnung0);
    // The usage is FSdIst / FRd = 50 / 100 = 0.5.
    EXPECT_DOUBLE_EQ(s.EtaQ, 0.5);
}

// Loads are compared after rounding to 0.1 kN. 10.04 becomes 10.0 and passes against 10.0, while
// 10.06 becomes 10.1 and fails with code 2.
TEST(StatusBestimmen, LoadComparedInTenths) {
    TKStatusDaten d = GuteReihe();
    d.FRd = 10.00;
    d.FSdIst = 10.04;
    EXPECT_EQ(StatusBestimmen(d).Status, 0);
    d.FSdIst = 10.06;
    EXPECT_EQ(StatusBestimmen(d).Status, 2);
    EXPECT_EQ(StatusBestimmen(d).Fehler, Codes{2});
    // Exact halves go to the even tenth: 102.5 -> 102 passes against 10.2, 107.5 -> 108 fails
    // against 10.7.
    d.FRd = 10.2;
    d.FSdIst = 10.25;
    EXPECT_EQ(StatusBestimmen(d).Status, 0);
    d.FRd = 10.7;
    d.FSdIst = 10.75;
    EXPECT_EQ(StatusBestimmen(d).Status, 2);
}

// Every check at its limit passes, 0.1 mm or 0.1 kN beyond it fails with its codes.
TEST(StatusBestimmen, EachCheckAtItsLimit) {
    struct Fall {
        const char* was;
        void (*setzen)(TKStatusDaten&, double);
        double grenze;
        double darueber;
        Codes fehler;
    };
    // Each case gives the limit value, which must pass, a value 0.1 beyond it, and the codes
    // expected in order. The status is always the last code.
    const Fall faelle[] = {
        {"load", [](TKStatusDaten& d, double v) { d.FSdIst = v; }, 100, 100.1, {2}},
        {"thickness", [](TKStatusDaten& d, double v) { d.PlatteDicke = v; }, 180, 179.9, {1}},
        // by 1000 less the margin of 50 mm
        {"vertical bars", [](TKStatusDaten& d, double v) { d.BreiteBewY = v; }, 950, 950.1, {5}},
        {"edge, max. FRd",
         [](TKStatusDaten& d, double v) { d.AbstandLinks = v; },
         337.5,
         337.4,
         {8, 4}},
        {"edge, act. load",
         [](TKStatusDaten& d, double v) {
             // In mode 1 only code 4 comes up at the edge. Code 8 appears only in mode 0, next to
             // code 4.
             d.BewehrungCalc = 1;
             d.AbstandRechts = v;
         },
         337.5,
         337.4,
         {4}},
        {"spacing, max. FRd",
         [](TKStatusDaten& d, double v) { d.IstMinAchs = v; },
         675,
         674.9,
         {7, 3}},
        {"spacing, act. load",
         [](TKStatusDaten& d, double v) {
             d.BewehrungCalc = 1;
             d.IstMinAchs = v;
         },
         675,
         674.9,
         {3}},
    };
    for (const Fall& f : faelle) {
        TKStatusDaten d = GuteReihe();
        f.setzen(d, f.grenze);
        EXPECT_EQ(StatusBestimmen(d).Fehler, Codes{}) << f.was;
        f.setzen(d, f.darueber);
        EXPECT_EQ(StatusBestimmen(d).Fehler, f.fehler) << f.was;
        EXPECT_EQ(StatusBestimmen(d).Status, f.fehler.back()) << f.was;
    }
}

// A spacing of 600, below 675, gives codes 7 and 3 in mode 0 and only 3 in mode 1; the status is 3
// either way.
TEST(StatusBestimmen, SpacingBelowMinimum) {
    TKStatusDaten d = GuteReihe();
    d.IstMinAchs = 600;
    d.GroessterDornAbstand = 600;
    EXPECT_EQ(StatusBestimmen(d).Fehler, (Codes{7, 3}));
    EXPECT_EQ(StatusBestimmen(d).Status, 3);
    d.BewehrungCalc = 1;
    EXPECT_EQ(StatusBestimmen(d).Fehler, Codes{3});
    EXPECT_EQ(StatusBestimmen(d).Status, 3);
}

// The single-connector case, or a row with only one dowel, skips the spacing check even at a
// spacing of 10.
TEST(StatusBestimmen, SingleConnectorNeverFailsTheSpacing) {
    TKStatusDaten d = GuteReihe();
    d.Anwendungsfall = TAnwendungsfall::Einzeldorn;
    d.IstMinAchs = 10;
    EXPECT_EQ(StatusBestimmen(d).Status, 0);
    d.Anwendungsfall = TAnwendungsfall::PlattePlatte;
    d.AnzDorn = 1;
    EXPECT_EQ(StatusBestimmen(d).Status, 0);
}

// An inadmissible joint width ends the list with code 6 and sets status 6, even though load, edge,
// spacing and thickness fail as well.
TEST(StatusBestimmen, JointWidthWinsOverEverything) {
    TKStatusDaten d = GuteReihe();
    d.FugenbreiteZulaessig = false;
    d.FSdIst = 500;
    d.AbstandLinks = 10;
    d.IstMinAchs = 10;
    d.PlatteDicke = 100;
    const TKStatus s = StatusBestimmen(d);
    EXPECT_EQ(s.Status, 6);
    EXPECT_EQ(s.Fehler.back(), 6);
}

// The wall check is not rounded to tenths: 205 passes and 204.99 fails with code 9. Code 9 comes
// first in the list, so a load failure (code 2) takes the status.
TEST(StatusBestimmen, WallThicknessIsThePlainComparisonAndLosesToAll) {
    TKStatusDaten d = GuteReihe();
    d.Anwendungsfall = TAnwendungsfall::PlatteWand;
    d.Einbindelaenge = 155;
    d.WandDicke = 205;
    EXPECT_EQ(StatusBestimmen(d).Status, 0);
    d.WandDicke = 204.99;
    EXPECT_EQ(StatusBestimmen(d).Status, 9);
    d.FSdIst = 200;
    EXPECT_EQ(StatusBestimmen(d).Fehler, (Codes{9, 2}));
    EXPECT_EQ(StatusBestimmen(d).Status, 2);
}

// The codes come out in a fixed order, 1, 5, 8, 7, 3, 4, whatever the inputs, and the last code,
// 4, becomes the status.
TEST(StatusBestimmen, EdgeDistanceAndPrecedence) {
    TKStatusDaten d = GuteReihe();
    d.AbstandRechts = 300; // below 337.5: codes 8 and 4
    d.IstMinAchs = 600;    // codes 7 and 3
    d.BreiteBewY = 960;    // code 5
    d.DickeMin = 460;      // code 1
    const TKStatus s = StatusBestimmen(d);
    EXPECT_EQ(s.Fehler, (Codes{1, 5, 8, 7, 3, 4}));
    EXPECT_EQ(s.Status, 4);
}

TEST(StatusBestimmen, WideSpacingWarnsOnly) {
    TKStatusDaten d = GuteReihe();
    d.GroessterDornAbstand = 2250.06; // 5 * 450 = 2250 in tenths
    EXPECT_TRUE(StatusBestimmen(d).Warnung0);
    EXPECT_EQ(StatusBestimmen(d).Status, 0);
    d.GroessterDornAbstand = 2250.04;
    EXPECT_FALSE(StatusBestimmen(d).Warnung0);
}

// With FRd of 0 the usage is reported as 0 instead of being divided out.
TEST(StatusBestimmen, NoResistanceGivesNoUsage) {
    TKStatusDaten d = GuteReihe();
    d.FRd = 0;
    d.FSdIst = 0;
    EXPECT_DOUBLE_EQ(StatusBestimmen(d).EtaQ, 0);
}

// Failures flagged earlier in the design give their codes directly: a load that cannot be carried
// gives 2, and a failed layout gives 3 even with one dowel, which otherwise skips the spacing
// check.
TEST(StatusBestimmen, FailuresFoundBeforeTheChecks) {
    TKStatusDaten d = GuteReihe();
    d.LastNichtAufnehmbar = true;
    EXPECT_EQ(StatusBestimmen(d).Fehler, Codes{2});
    d.LastNichtAufnehmbar = false;
    d.AnordnungGescheitert = true;
    d.AnzDorn = 1;
    EXPECT_EQ(StatusBestimmen(d).Fehler, Codes{3});
    EXPECT_EQ(StatusBestimmen(d).Status, 3);
}

} // namespace trv
