/*
 * Tests the joint geometry record: its default values, how the effective joint length depends on
 * both edge flags and the left edge distance, and that a copy keeps its own state.
 */
#include "model/Geometrie.h"

#include <gtest/gtest.h>

namespace trv {
namespace {

TEST(GeometrieTest, NeueGeometrie) {
    const TKGeometrie g;
    EXPECT_EQ(g.Fugenbreite(), TFugenbreite::F20);
    EXPECT_EQ(g.Fugenlaenge(), 2000);
    EXPECT_FALSE(g.RandLinks());
    EXPECT_FALSE(g.RandRechts());
    EXPECT_EQ(g.Nutzhoehe(), 400);
    EXPECT_EQ(g.PlatteDicke(), 450);
    EXPECT_EQ(g.WandDicke(), 400);
    EXPECT_EQ(g.BetondeckungVorn(), 30);
}

// With only one edge flag set, the typed length of 2000 stays. Setting both flags halves it to
// 1000, and a left component edge of 300 cuts it further to 800.
TEST(GeometrieTest, WirksameFugenlaengeNurMitBeidenRaendern) {
    TKGeometrie g;
    g.SetRandLinks(true);
    EXPECT_EQ(g.Fugenlaenge(), 2000);
    g.SetRandRechts(true);
    EXPECT_EQ(g.Fugenlaenge(), 1000);
    g.SetBauteilRandLinks(300);
    EXPECT_EQ(g.Fugenlaenge(), 800);
    // The stored value stays what the user typed; the file writes that one.
    EXPECT_EQ(g.FugenlaengeGespeichert(), 2000);
}

TEST(GeometrieTest, KopieIstUnabhaengig) {
    TKGeometrie quelle;
    quelle.SetPlatteDicke(250);
    TKGeometrie kopie(quelle);
    EXPECT_EQ(kopie.PlatteDicke(), 250);
    kopie.SetPlatteDicke(300);
    kopie.SetFugenbreite(TFugenbreite::F60);
    EXPECT_EQ(quelle.PlatteDicke(), 250);
    EXPECT_EQ(quelle.Fugenbreite(), TFugenbreite::F20);
}

} // namespace
} // namespace trv
