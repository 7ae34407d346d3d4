/*
 * Tests TKLast's design value and TKBelastung's load profile: how the setters keep Fd in step, how
 * points are inserted, cut to the load length, read and written out of range, and copied. Each
 * test starts from a new or cleared object, so its numbers follow from the calls it shows.
 */
#include "model/Belastung.h"

#include <gtest/gtest.h>

#include <vector>

namespace trv {
namespace {

using Profil = std::vector<TKPunkt>;

TEST(LastTest, SetterHaltenFdAktuell) {
    TKLast l;
    EXPECT_EQ(l.Fd(), 0);
    l.SetGk(10);
    l.SetQk(5);
    // 21 = 10 · 1.35 + 5 · 1.5; then F1 is added unfactored, 23.
    EXPECT_DOUBLE_EQ(l.Fd(), 21);
    l.SetF1(2);
    EXPECT_DOUBLE_EQ(l.Fd(), 23);
    l.Setgq(1);
    // With gq 1 the variable load counts once: 13.5 + 5 + 2 = 20.5.
    EXPECT_DOUBLE_EQ(l.Fd(), 10 * 1.35 + 5 + 2);
}

TEST(LastTest, BemessungswertDirekt) {
    TKLast l;
    l.SetGk(10);
    l.SetQk(5);
    // Setting Fd directly clears Gk and Qk and puts the value into F1; a later Gk adds on top:
    // 1.35 · 10 + 30 = 43.5.
    l.SetFd(30);
    EXPECT_EQ(l.Gk(), 0);
    EXPECT_EQ(l.Qk(), 0);
    EXPECT_EQ(l.F1(), 30);
    EXPECT_EQ(l.Fd(), 30);
    EXPECT_EQ(l.gg(), 1.35);
    l.SetGk(10);
    EXPECT_DOUBLE_EQ(l.Fd(), 43.5);
}

TEST(LastTest, RoheWerteOhneNeuberechnung) {
    TKLast l;
    // The stored Fd stays 99, even after new factors.
    l.SetAlleWerte(1, 2, 3, 99, 1.1, 1.2);
    EXPECT_EQ(l.Fd(), 99);
    EXPECT_EQ(l.gq(), 1.2);
    l.SetFaktoren(2, 3);
    EXPECT_EQ(l.Fd(), 99);
    EXPECT_EQ(l.gg(), 2);
}

TEST(BelastungTest, NeueBelastung) {
    const TKBelastung b;
    EXPECT_EQ(b.Belastungsfall(), TBelastungsfall::Konstant);
    // The default profile is two zero points at 0 and 2000.
    EXPECT_EQ(b.beliebigeLast(), (Profil{{0, 0}, {2000, 0}}));
    EXPECT_EQ(b.AnzPunkte(), 2);
    EXPECT_EQ(b.beliebigeLastSumme(), 0);
    EXPECT_EQ(b.LinienLast(), TLinienlastform::Konstant);
    EXPECT_EQ(b.LastLaenge(), 2000);
}

TEST(BelastungTest, Resultierende) {
    TKBelastung b;
    b.PunkteLoeschen();
    b.PunktHinzufuegen(0, 10);
    b.PunktHinzufuegen(2000, 10);
    // The sum is the trapezoid area over mm, divided by 1000: 2000 · (10 + 10) / 2 / 1000 = 20.
    EXPECT_DOUBLE_EQ(b.beliebigeLastSumme(), 20);
}

TEST(BelastungTest, LastlaengeKuerztProfil) {
    TKBelastung b;
    b.PunkteLoeschen();
    b.PunktHinzufuegen(0, 10);
    b.PunktHinzufuegen(2000, 20);
    b.SetLastLaenge(1500);
    EXPECT_EQ(b.beliebigeLast(), (Profil{{0, 10}, {1500, 20}}));
    // The end point moves to 1500 and keeps its load 20: 1500 · (10 + 20) / 2 / 1000 = 22.5.
    EXPECT_DOUBLE_EQ(b.beliebigeLastSumme(), 22.5);
}

TEST(BelastungTest, EinfuegenSortiertGleichesXDahinter) {
    TKBelastung b;
    b.PunkteLoeschen();
    b.PunktHinzufuegen(0, 0);
    b.PunktHinzufuegen(2000, 0);
    b.PunktHinzufuegen(1000, 2);
    // A point with an x already present goes after it, so the step at 1000 keeps the order of
    // entry.
    b.PunktHinzufuegen(1000, 5);
    EXPECT_EQ(b.beliebigeLast(), (Profil{{0, 0}, {1000, 2}, {1000, 5}, {2000, 0}}));
    // A smaller x goes before all others.
    b.PunktHinzufuegen(-5, 1);
    EXPECT_EQ(b.GetPunkt(0), (TKPunkt{-5, 1}));
    EXPECT_EQ(b.AnzPunkte(), 5);
}

TEST(BelastungTest, LeeresProfil) {
    TKBelastung b;
    b.PunkteLoeschen();
    b.PunktHinzufuegen(0, 10);
    b.PunktHinzufuegen(2000, 10);
    b.PunkteLoeschen();
    EXPECT_EQ(b.AnzPunkte(), 0);
    // An empty profile carries no load.
    EXPECT_EQ(b.beliebigeLastSumme(), 0);
    // Reading out of range gives a default point; writing out of range fails.
    EXPECT_EQ(b.GetPunkt(0), TKPunkt{});
    EXPECT_FALSE(b.SetPunkt(0, {1, 1}));
}

TEST(BelastungTest, PunktUeberschreiben) {
    TKBelastung b;
    // Index 1 of the default profile becomes {2000, 10}: 2000 · (0 + 10) / 2 / 1000 = 10.
    ASSERT_TRUE(b.SetPunkt(1, {2000, 10}));
    EXPECT_DOUBLE_EQ(b.beliebigeLastSumme(), 10);
    EXPECT_EQ(b.GetPunkt(-1), TKPunkt{});
    EXPECT_EQ(b.GetPunkt(2), TKPunkt{});
}

TEST(BelastungTest, LinienLastForm) {
    TKBelastung b;
    b.LinienLastLinks().SetFd(3);
    b.LinienLastRechts().SetFd(5);
    b.LinienLastBestimmen();
    EXPECT_EQ(b.LinienLast(), TLinienlastform::Steigend);
    b.LinienLastLinks().SetFd(5);
    b.LinienLastRechts().SetFd(3);
    b.LinienLastBestimmen();
    EXPECT_EQ(b.LinienLast(), TLinienlastform::Fallend);
    b.LinienLastRechts().SetFd(5);
    b.LinienLastBestimmen();
    EXPECT_EQ(b.LinienLast(), TLinienlastform::Konstant);
}

TEST(BelastungTest, KopieIstTief) {
    TKBelastung quelle;
    quelle.PunktHinzufuegen(1000, 4);
    quelle.Punktlast().SetGk(7);
    // The copy must not share the profile or the loads: changes to it leave quelle as it was.
    TKBelastung kopie(quelle);
    EXPECT_EQ(kopie.beliebigeLast(), quelle.beliebigeLast());
    EXPECT_EQ(kopie.beliebigeLastSumme(), quelle.beliebigeLastSumme());
    kopie.SetPunkt(1, {1000, 9});
    kopie.Punktlast().SetGk(1);
    kopie.LinienLastLinks().SetFd(8);
    EXPECT_EQ(quelle.GetPunkt(1), (TKPunkt{1000, 4}));
    EXPECT_EQ(quelle.Punktlast().Gk(), 7);
    EXPECT_EQ(quelle.LinienLastLinks().Fd(), 0);
}

TEST(BelastungTest, KopieSortiertInPlatzVerschobenePunkte) {
    TKBelastung quelle;
    // SetPunkt leaves -10 behind 0; the copy sorts it, giving 10 · (4 + 0) / 2 / 1000 = 0.02.
    ASSERT_TRUE(quelle.SetPunkt(1, {-10, 4}));
    TKBelastung kopie(quelle);
    EXPECT_EQ(kopie.beliebigeLast(), (Profil{{-10, 4}, {0, 0}}));
    EXPECT_DOUBLE_EQ(kopie.beliebigeLastSumme(), 0.02);
    TKBelastung ziel;
    ziel.PunktHinzufuegen(500, 1);
    ziel = quelle;
    EXPECT_EQ(ziel.beliebigeLast(), kopie.beliebigeLast());
    // Self-assignment must keep both points.
    ziel = ziel;
    EXPECT_EQ(ziel.AnzPunkte(), 2);
}

} // namespace
} // namespace trv
