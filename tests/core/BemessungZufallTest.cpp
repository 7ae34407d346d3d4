/*
 * Fuzz-tests the design calculation. A seeded generator builds positions whose inputs lie mostly
 * inside their usual ranges and sometimes far outside them. Each position is designed for every
 * connector type, and all of its results are checked to be finite and consistent. One randomly
 * chosen type is then verified on its own, and the results are checked again. The seed is fixed,
 * so every run produces the same sequence of positions, and the position number in a failure
 * message identifies the case that failed.
 */
#include "calculation/Bemessung.h"

#include "calculation/Katalog.h"
#include "model/Modell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace trv {

namespace {

// All draws share one Mersenne twister. The order of calls in ZufallsPosition therefore fixes
// every later value: adding, removing or reordering a draw changes all the positions that follow
// it.
class Zufall {
public:
    explicit Zufall(unsigned saat) : gen_(saat) {}
    double Zahl(double von, double bis) { return std::uniform_real_distribution<>(von, bis)(gen_); }
    // Both bounds are inclusive, so Ganz(0, 5) yields 0 to 5 and Ganz(0, AnzDornTypen - 1) covers
    // every type index.
    int Ganz(int von, int bis) { return std::uniform_int_distribution<>(von, bis)(gen_); }
    bool Ja(double anteil) { return Zahl(0, 1) < anteil; }
    // Mostly inside the input ranges, sometimes far outside.
    double Wert(double von, double bis, double weitVon, double weitBis) {
        // Wide-range values come up 15% of the time. For example, Wert(150, 600, 16, 1500) can
        // give a slab only 16 thick.
        return Ja(0.85) ? Zahl(von, bis) : Zahl(weitVon, weitBis);
    }

private:
    std::mt19937 gen_;
};

// Picks one of six cases with equal chance. Case 0 gives exactly zero, case 1 a tiny load, and
// case 2 a very large load. Cases 3 to 5 all fall to the default, so an ordinary load of 0 to 300
// comes up half the time.
double Last(Zufall& z) {
    switch (z.Ganz(0, 5)) {
    case 0:
        return 0;
    case 1:
        return z.Zahl(0, 1e-3);
    case 2:
        return z.Ja(0.3) ? z.Zahl(1e4, 1e7) : z.Zahl(300, 3000); // far above any resistance
    default:
        return z.Zahl(0, 300);
    }
}

TKAnwendung ZufallsPosition(Zufall& z) {
    TKAnwendung a;
    // Ganz(0, 2) stays inside the range of TAnwendungsfall, so CodeAusZahl always yields a code
    // and the dereference is valid.
    a.SetAnwendungsfall(*CodeAusZahl<TAnwendungsfall>(z.Ganz(0, 2)));
    a.SetBewehrungCalc(static_cast<std::uint8_t>(z.Ganz(0, 1)));
    a.SetMaxDornabstand(static_cast<std::uint8_t>(z.Ganz(0, 1)));
    a.SetBetonguete(static_cast<TBetonguete>(z.Ganz(0, 3)));
    a.SetStahlguete(static_cast<TStahlguete>(z.Ganz(0, 1)));
    a.SetGammaMs(z.Wert(1.0, 1.3, 0.01, 20));
    TKGeometrie& g = a.Geometrie();
    g.SetFugenbreite(static_cast<TFugenbreite>(z.Ganz(0, 6)));
    const double dicke = z.Wert(150, 600, 16, 1500);
    g.SetPlatteDicke(dicke);
    // The effective depth follows the thickness, so a wide-range thickness of 16 gives a depth of
    // -24.
    g.SetNutzhoehe(dicke - 40);
    // Covers may reach the full slab thickness, which leaves no concrete between top and bottom
    // cover.
    g.SetBetondeckungOben(z.Wert(10, 60, 0, dicke));
    g.SetBetondeckungUnten(z.Wert(10, 60, 0, dicke));
    g.SetWandDicke(z.Wert(200, 500, 1, 5000));
    // 5% of positions take exactly 300 and 5% exactly 30000. The rest use the usual Wert split.
    double laenge = z.Ja(0.1) ? (z.Ja(0.5) ? 300.0 : 30000.0) : z.Wert(300, 8000, 2, 30000);
    // Long joints with many connectors dominate the run time; keep them a minority.
    if (laenge > 10000 && z.Ja(0.5)) {
        laenge = 10000;
    }
    g.SetFugenlaenge(laenge);
    g.SetBauteilRandLinks(z.Wert(120, 1000, 0.5, 1e5));
    g.SetBauteilRandRechts(z.Wert(120, 1000, 0.5, 1e5));
    // Edges are set only for a single connector. Every other application has both edges cleared.
    const bool einzeln = a.Anwendungsfall() == TAnwendungsfall::Einzeldorn;
    g.SetRandLinks(einzeln);
    g.SetRandRechts(einzeln);

    TKBelastung& b = a.BelastungDesign();
    b.Punktlast().SetFd(Last(z));
    b.LinienLastLinks().SetFd(Last(z));
    // In 30% of positions the right line load copies the left one. Otherwise both are drawn
    // independently.
    b.LinienLastRechts().SetFd(z.Ja(0.3) ? b.LinienLastLinks().Fd() : Last(z));
    b.LinienLastBestimmen();
    // A single connector always takes load case 0. Other applications draw 1 to 3, which includes
    // Beliebig (3).
    b.SetBelastungsfall(*CodeAusZahl<TBelastungsfall>(einzeln ? 0 : z.Ganz(1, 3)));
    const double l = g.Fugenlaenge();
    b.SetLastLaenge(l);
    if (b.Belastungsfall() == TBelastungsfall::Beliebig) {
        b.PunkteLoeschen();
        const int punkte = z.Ganz(2, 20);
        // A zero-load stretch longer than 5 * h in a third of the profiles.
        const bool luecke = z.Ja(0.33);
        for (int k = 0; k < punkte; ++k) {
            // The first point is at 0 and the last at l. The points in between are random,
            // unsorted, and may repeat.
            const double x = k == 0 ? 0 : (k == punkte - 1 ? l : z.Zahl(0, l));
            const double y = luecke && x > 0.2 * l && x < 0.8 * l ? 0 : Last(z);
            b.PunktHinzufuegen(x, y);
        }
        // The two explicit zero points fix both ends of the zero stretch. Without them, a random
        // point just outside 0.2 l or 0.8 l could carry a load into the stretch.
        if (luecke) {
            b.PunktHinzufuegen(0.2 * l, 0);
            b.PunktHinzufuegen(0.8 * l, 0);
        }
    }
    return a;
}

// Checks every type's results, not only the selected one, because AlleTypenBemessen fills all of
// them.
void AlleEndlich(const TKAnwendung& a, int nr) {
    const TKErgebnisse& e = a.Ergebnisse();
    EXPECT_LT(e.AktDorn(), AnzDornTypen);
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        const TKDornErgebnis& de = e.DornErgebnis(typ);
        const TKDornDaten& dd = e.DornDaten(typ);
        const double werte[] = {
            de.AbstandLinks(), de.AbstandRechts(), de.IstMinAchs(), de.ZulMinAchs(),
            de.ZulMinRand(),   de.FRdStahl(),      de.FRdBeton(),   de.FRdBewehrung(),
            de.FRd(),          de.FSdIst(),        de.EtaQ(),       de.AsxErf(),
            de.AsyErf(),       de.AsxIst(),        de.AsyIst(),     de.bx(),
            de.by(),           dd.BreiteBewX(),    dd.BreiteBewY()};
        for (double w : werte) {
            // ASSERT here ends only this helper. The test checks HasFatalFailure afterwards so
            // that it stops at the first bad position.
            ASSERT_TRUE(std::isfinite(w)) << "position " << nr << " type " << typ;
        }
        for (double w : de.DornAbstand()) {
            ASSERT_TRUE(std::isfinite(w)) << "position " << nr << " type " << typ;
        }
        for (double w : dd.AbstaendeBewX()) {
            ASSERT_TRUE(std::isfinite(w)) << "position " << nr << " type " << typ;
        }
        for (double w : dd.AbstaendeBewY()) {
            ASSERT_TRUE(std::isfinite(w)) << "position " << nr << " type " << typ;
        }
        // n connectors give n + 1 spacings, counting the two end spacings along with those between
        // connectors.
        ASSERT_EQ(de.AnzDornAbstand(), e.GetAnzDorn(typ) + 1) << nr << " " << typ;
        ASSERT_LE(de.Status(), 9);
        EXPECT_EQ(static_cast<int>(dd.AbstaendeBewX().size()), dd.AnzahlBewX());
        // A proposed type carrying a load has a resistance.
        if (typ == e.AktDorn() && de.Status() == 0 && de.FSdIst() > 0) {
            EXPECT_GT(de.FRd(), 0) << nr;
        }
    }
    // The results carry their own geometry, whose thickness must match the input geometry.
    EXPECT_DOUBLE_EQ(e.Geometrie().PlatteDicke(), a.Geometrie().PlatteDicke());
}

} // namespace

// Thousands of positions inside and far outside the input ranges: every calculation ends and
// leaves only finite numbers.
TEST(BemessungZufall, EveryCalculationEndsWithFiniteResults) {
    Zufall z(20261209);
#ifdef __SANITIZE_ADDRESS__
    constexpr int kPositionen = 300; // the sanitizer build is about twenty times slower
#else
    constexpr int kPositionen = 2000;
#endif
    for (int nr = 0; nr < kPositionen; ++nr) {
        TKAnwendung a = ZufallsPosition(z);
        TKTRVBemessung b(a);
        b.AlleTypenBemessen();
        AlleEndlich(a, nr);
        if (HasFatalFailure()) {
            return;
        }
        // Verifying a single type runs after the full design, so the results are checked a second
        // time.
        b.TypNachweisen(z.Ganz(0, AnzDornTypen - 1));
        AlleEndlich(a, nr);
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace trv
