/*
 * Tests the connector catalog, which has types 0 to 13; the names show 0 to 6 as the TRV series
 * and 7 to 13 as the ZEDE series. TKDornDaten holds one type's catalog data together with
 * calculated values such as bar counts and spacings, and Laden resets both to the catalog. The
 * free lookup functions take a type, bar or grade index and clamp it to their table. The name and
 * identifier lookups give empty strings instead.
 */
#include "calculation/Katalog.h"

#include <gtest/gtest.h>

#include <vector>

namespace trv {
namespace {

using Abstaende = std::vector<double>;

// A default-constructed record already holds type 1, so code reading it before any Laden sees a
// complete TRV 22 data set.
TEST(KatalogTest, NeuerDatensatzBeschreibtTrv22) {
    const TKDornDaten d;
    EXPECT_EQ(d.DornIndex(), 1);
    EXPECT_EQ(d.DornDurchmesser(), 22);
    EXPECT_EQ(d.AnzahlBewY(), 8);
    EXPECT_EQ(d.AbstaendeBewY(), (Abstaende{110, 50, 50}));
    EXPECT_EQ(d.AbstaendeBewX(), (Abstaende{60}));
}

TEST(KatalogTest, LadenFuelltZweiteSerieMitEigenenWerten) {
    TKDornDaten d;
    ASSERT_TRUE(d.Laden(13));
    EXPECT_EQ(d.DornIndex(), 13);
    EXPECT_EQ(d.DornDurchmesser(), 52);
    EXPECT_EQ(d.OeffnungBreite(), 70);
    EXPECT_EQ(d.OeffnungHoehe(), 54);
    EXPECT_EQ(d.HuelsenBreite(), 252);
    EXPECT_EQ(d.Einbindelaenge(), 295);
    EXPECT_EQ(d.AbstaendeBewX(), (Abstaende{60, 70}));
    EXPECT_EQ(d.AbstaendeBewY(), (Abstaende{255, 60, 60, 60, 60}));
    EXPECT_EQ(d.FRdStahlTabelle()[6], 357);

    // The sizes shared by both series, but not the series-specific ones.
    ASSERT_TRUE(d.Laden(8));
    EXPECT_EQ(d.BreiteBewY(), 220);
    EXPECT_EQ(d.Einbindelaenge(), 175);
    EXPECT_EQ(d.AbstaendeBewY(), (Abstaende{140, 50, 50}));
    // Loading a TRV type after a ZEDE one resets the opening width to 0, so no ZEDE-only value is
    // left over from the earlier load.
    ASSERT_TRUE(d.Laden(1));
    EXPECT_EQ(d.BreiteBewY(), 240);
    EXPECT_EQ(d.OeffnungBreite(), 0);
}

TEST(KatalogTest, LadenFuerKleinstenTyp) {
    TKDornDaten d(0);
    EXPECT_EQ(d.AbstaendeBewX(), (Abstaende{60}));
    EXPECT_EQ(d.AbstaendeBewY(), (Abstaende{90, 50}));
    EXPECT_EQ(d.Blechdicke(), 2.5);
    EXPECT_EQ(d.DickeMin(), 160);
    EXPECT_EQ(d.StdRandabstand(), 90);
    EXPECT_EQ(d.StdRandabstand2(), 90);
    EXPECT_EQ(d.StdAchsabstand(), 225);
}

// Values changed for a calculation (bar count, x spacings, zone width) are overwritten by Laden
// even when the type being loaded is the same one, here 5.
TEST(KatalogTest, LadenVerwirftRechenwerte) {
    TKDornDaten d(5);
    d.SetAnzahlBewX(4);
    d.SetAbstaendeBewX({1, 2, 3, 4});
    d.SetBreiteBewY(999);
    ASSERT_TRUE(d.Laden(5));
    EXPECT_EQ(d.AnzahlBewX(), 2);
    EXPECT_EQ(d.AbstaendeBewX(), (Abstaende{60, 70}));
    EXPECT_EQ(d.BreiteBewY(), 400);
}

// Laden rejects both 14 and -1, returns false and keeps type 4 as it was. The constructor, by
// contrast, clamps an index (see IndexAusserhalbWirdBegrenzt).
TEST(KatalogTest, UngueltigerTypLaesstDatensatzUnveraendert) {
    TKDornDaten d(4);
    EXPECT_FALSE(d.Laden(14));
    EXPECT_FALSE(d.Laden(-1));
    EXPECT_EQ(d.DornIndex(), 4);
    EXPECT_EQ(d.DornDurchmesser(), 35);
}

// The copy owns its own spacing vector and carries fields changed after loading, such as the 14
// y-bars; changing the copy leaves the source's 6 spacings and diameter 30 intact.
TEST(KatalogTest, KopieIstTiefUndBehaeltGeaenderteFelder) {
    TKDornDaten quelle(3);
    quelle.SetAnzahlBewY(14);
    quelle.SetAbstaendeBewY({135, 70, 70, 70, 70, 70});
    TKDornDaten kopie(quelle);
    EXPECT_EQ(kopie.AbstaendeBewY(), quelle.AbstaendeBewY());
    EXPECT_EQ(kopie.AnzahlBewY(), 14);
    kopie.SetAbstaendeBewY({1});
    kopie.SetDornDurchmesser(1);
    EXPECT_EQ(quelle.AbstaendeBewY().size(), 6u);
    EXPECT_EQ(quelle.DornDurchmesser(), 30);
}

// Type 0 has two y spacings, so index 1 is its last one. Index 2 and index -1 return 0 instead of
// failing.
TEST(KatalogTest, AbstandAusserhalbDesFeldesIstNull) {
    const TKDornDaten d(0);
    EXPECT_EQ(d.AbstandBewY(1), 50);
    EXPECT_EQ(d.AbstandBewY(2), 0);
    EXPECT_EQ(d.AbstandBewX(-1), 0);
}

TEST(KatalogTest, NamenUndKennungen) {
    EXPECT_EQ(DornName(0), "TRV 18");
    EXPECT_EQ(DornName(6), "TRV 52");
    EXPECT_EQ(DornName(7), "ZEDE 18");
    EXPECT_EQ(DornKennung(13), "ZEDE_52");
    EXPECT_EQ(DornKennung(3), "TRV_30");
    // An invalid index gives an empty string rather than a clamped name, unlike the numeric
    // lookups.
    EXPECT_EQ(DornName(14), "");
    EXPECT_EQ(DornKennung(-1), "");
}

// StabIndex maps a diameter to its table row: 6 mm to row 0, 16 mm to row 5 and 28 mm to row 8.
// StabDurchmesser(6) reads the diameter of row 6, which is 20 mm.
TEST(KatalogTest, StabIndexUndQuerschnitt) {
    EXPECT_EQ(StabIndex(6), 0);
    EXPECT_EQ(StabIndex(16), 5);
    EXPECT_EQ(StabIndex(28), 8);
    // A diameter not in the table takes the 6 mm bar.
    EXPECT_EQ(StabIndex(18), 0);
    EXPECT_EQ(StabQuerschnitt(StabIndex(12)), 113.1);
    EXPECT_EQ(StabQuerschnitt(StabIndex(25)), 491);
    EXPECT_EQ(StabDurchmesser(6), 20);
}

TEST(KatalogTest, KonstantenJeTypGeltenFuerBeideSerien) {
    EXPECT_EQ(WplDorn(0), 972);
    EXPECT_EQ(WplDorn(13), 23435);
    EXPECT_EQ(FestigkeitDorn(11), 690);
    EXPECT_EQ(StreckgrenzeBlech(4), 295);
    EXPECT_EQ(ZugfestigkeitBlech(3), 600);
    EXPECT_EQ(BetonFaktor2(7), 0.36);
    EXPECT_EQ(DurchstanzFaktor(4), 1.5);
    EXPECT_EQ(DickeAbzug(8), 20);
    EXPECT_EQ(DickeGrenze(2), 240);
    EXPECT_EQ(ZuschlagBewY(9), 40);
    EXPECT_EQ(AbstandBewY0(2), 120);
    EXPECT_EQ(AbstandBewY0(9), 135);
    EXPECT_EQ(AbstandBewX1(0), 60);
    EXPECT_EQ(AbstandBewX1(7 + 1), 70);
    // The margin of the y-bar zone equals the further y-bar spacing for every type.
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        EXPECT_EQ(ZuschlagBewY(typ), AbstandBewY1(typ)) << typ;
    }
}

// The allowed joint widths depend on the type: type 0 takes 40 mm but not 50, type 7 does not take
// 60, type 8 takes 50, type 9 does not take 60, and type 10 does.
TEST(KatalogTest, FugenbreiteZulaessigJeGroesse) {
    using F = TFugenbreite;
    EXPECT_TRUE(FugenbreiteZulaessig(0, F::F40));
    EXPECT_FALSE(FugenbreiteZulaessig(0, F::F50));
    EXPECT_FALSE(FugenbreiteZulaessig(7, F::F60));
    EXPECT_TRUE(FugenbreiteZulaessig(8, F::F50));
    EXPECT_FALSE(FugenbreiteZulaessig(9, F::F60));
    EXPECT_TRUE(FugenbreiteZulaessig(10, F::F60));
}

TEST(KatalogTest, Materialtabellen) {
    EXPECT_EQ(Fugenbreiten(TFugenbreite::F0), 0);
    EXPECT_EQ(Fugenbreiten(TFugenbreite::F30), 30);
    EXPECT_EQ(Fugenbreiten(TFugenbreite::F60), 60);
    EXPECT_EQ(BetonFestigkeit(TBetonguete::C16_20), 15); // not 16
    EXPECT_EQ(BetonFestigkeit(TBetonguete::C30_37), 30);
    EXPECT_EQ(TauRd(TBetonguete::C20_25), 0.26);
    EXPECT_EQ(Verbundspannung(TBetonguete::C25_30), 2.4);
    EXPECT_EQ(StahlNamen(TStahlguete::B450), "450 N/mm\u00b2");
    EXPECT_EQ(StahlFyk(TStahlguete::B500), 500);
    EXPECT_EQ(StahlFyk(TStahlguete::B450), 450);
    EXPECT_EQ(StahlGammaS(TStahlguete::B500), 1.15);
}

// The numeric lookups clamp the index to the ends of their tables. Type 200 reads type 13, -5
// reads type 0, and bar index -1 reads the first bar's 28.3. The constructor turns 99 into 13.
TEST(KatalogTest, IndexAusserhalbWirdBegrenzt) {
    EXPECT_EQ(WplDorn(200), WplDorn(13));
    EXPECT_EQ(WplDorn(-5), WplDorn(0));
    EXPECT_EQ(StabQuerschnitt(-1), 28.3);
    EXPECT_EQ(FRdStahlKatalog(99, TFugenbreite::F0), FRdStahlKatalog(13, TFugenbreite::F0));
    EXPECT_EQ(TKDornDaten(99).DornIndex(), 13);
}

} // namespace
} // namespace trv
