/*
 * Checks the scale and the pixel lengths that SkizzeVorbereiten writes into TrDaten, given a
 * sketch rectangle, a sketch type and a Skizzenquelle. The fixture holds one dowel, a default
 * geometry and a source built from them with fixed values, among them spacings of 330, 660 and 330
 * and a constant load on a slab-to-slab joint. Vorbereiten prepares on an 800x800 image and passes
 * the rectangle's corners, swapping left and right when mirrored. It also keeps the row height
 * Zeile and the painter's font for the tests to inspect.
 */
#include "sketches/TrDaten.h"

#include "calculation/Katalog.h"
#include "model/Geometrie.h"
#include "sketches/Texte.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace trv {
namespace {

class TrDatenTest : public ::testing::Test {
protected:
    TrDaten Vorbereiten(QRect r, Skizzentyp typ, bool gespiegelt = false) {
        QPainter p(&bild_);
        // QRect's right() is left + width - 1, so QRect(0, 0, 300, ...) hands over 299. When
        // mirrored, that right corner goes in as the left one.
        const int l = gespiegelt ? r.right() : r.left();
        const int re = gespiegelt ? r.left() : r.right();
        TrDaten td = SkizzeVorbereiten(p, l, r.top(), re, r.bottom(), typ, quelle_);
        zeile_ = td.Zeile;
        font_ = p.font();
        return td;
    }
    QImage bild_{800, 800, QImage::Format_RGB32};
    TKDornDaten dorn_{3}; // TRV 30
    TKGeometrie geo_;
    Skizzenquelle quelle_{dorn_,
                          geo_,
                          400,
                          {330, 660, 330},
                          2,
                          TBelastungsfall::Konstant,
                          TLinienlastform::Konstant,
                          TAnwendungsfall::PlattePlatte};
    int zeile_ = 0;
    QFont font_;
};

// View of a TRV 30 in a 450 mm slab: w = max(by, d) = 450 mm.
TEST_F(TrDatenTest, HohesRechteckBegrenztDenMassstabDurchDieBreite) {
    const TrDaten td = Vorbereiten(QRect(0, 0, 300, 780), Skizzentyp::Ansicht);
    const int TH = td.Zeile;
    const double t = std::max(190.0 + 30.0, 60.0) + 30.0; // embedded length + dowel, + cover
    const double W = 299;                                 // right - left of QRect(0,0,300,...)
    // Two limits apply and the smaller wins: the width less five rows over 450 mm, or the width
    // over both embedded lengths plus t. With t = 250 the second limit is 299 / 630.
    const double erwartet = std::min((W - 5.0 * TH) / 450.0, W / (2 * 190.0 + t));
    EXPECT_DOUBLE_EQ(td.Massstab, erwartet);
    // The tall rectangle's height limit is larger, so the width decides the scale here.
    EXPECT_LT(td.Massstab, (779 - 9.0 * TH) / 450.0);
    EXPECT_EQ(td.pDicke, static_cast<int>(std::nearbyint(450 * erwartet)));
    // X0 is half the width less one row, and Y0 is half of the height plus one row, both in
    // integer division.
    EXPECT_EQ(td.X0, 299 / 2 - TH);
    EXPECT_EQ(td.Y0, (779 + TH) / 2);
    EXPECT_TRUE(font_ == ArialSchrift(10));
}

TEST_F(TrDatenTest, FlachesRechteckBegrenztDenMassstabDurchDieHoehe) {
    const TrDaten td = Vorbereiten(QRect(0, 0, 780, 300), Skizzentyp::Ansicht);
    EXPECT_DOUBLE_EQ(td.Massstab, (299 - 9.0 * td.Zeile) / 450.0);
}

TEST_F(TrDatenTest, ReiheNimmtDieWirksameFugenlaenge) {
    const TrDaten td = Vorbereiten(QRect(0, 0, 780, 400), Skizzentyp::Reihe);
    // For a row sketch the smaller limit applies: 2000 mm over the width less three rows, or 450
    // mm over the height less six rows. The 2000 mm is the length the test expects as the
    // effective joint length.
    const double A = std::min((779 - 3.0 * td.Zeile) / 2000.0, (399 - 6.0 * td.Zeile) / 450.0);
    EXPECT_DOUBLE_EQ(td.Massstab, A);
    ASSERT_EQ(td.pDornAbstaende.size(), 3u);
    EXPECT_EQ(td.pDornAbstaende[1], static_cast<int>(std::nearbyint(660 * A)));
    EXPECT_EQ(td.pFugenlaenge, static_cast<int>(std::nearbyint(2000 * A)));
    EXPECT_EQ(td.X0, 2 * td.Zeile);
}

TEST_F(TrDatenTest, GespiegeltesRechteckKehrtJedeVorzeichenbehafteteLaengeUm) {
    const TrDaten n = Vorbereiten(QRect(10, 10, 600, 400), Skizzentyp::System);
    const TrDaten g = Vorbereiten(QRect(10, 10, 600, 400), Skizzentyp::System, true);
    // Mirroring sets Richtung to -1. It keeps the scale and flips the sign of each signed pixel
    // length.
    EXPECT_EQ(g.Richtung, -1);
    EXPECT_DOUBLE_EQ(g.Massstab, n.Massstab);
    EXPECT_GT(n.pTiefe, 0);
    EXPECT_EQ(g.pTiefe, -n.pTiefe);
    EXPECT_EQ(g.pHuelsenLaenge, -n.pHuelsenLaenge);
    EXPECT_EQ(g.pEinbindelaenge, -n.pEinbindelaenge);
    EXPECT_EQ(g.pBlechdicke, -n.pBlechdicke);
    EXPECT_EQ(g.pDeckungVorn, -n.pDeckungVorn);
    ASSERT_EQ(g.pAbstaendeBewX.size(), n.pAbstaendeBewX.size());
    for (std::size_t i = 0; i < n.pAbstaendeBewX.size(); ++i) {
        EXPECT_EQ(g.pAbstaendeBewX[i], -n.pAbstaendeBewX[i]);
    }
    // Unsigned lengths stay.
    EXPECT_EQ(g.pDicke, n.pDicke);
    EXPECT_EQ(g.pDornDurchmesser, n.pDornDurchmesser);
    // The system sketch is as thick as the connector's minimum slab (240 mm for a TRV 30).
    EXPECT_EQ(n.pDicke, static_cast<int>(std::nearbyint(240 * n.Massstab)));
}

TEST_F(TrDatenTest, RechteckOhneBreiteGibtMassstabNull) {
    // QRect(50, 0, 1, 300) has left and right both at 50. With no width between the corners, the
    // scale is 0 and the slab thickness is 0.
    const TrDaten td = Vorbereiten(QRect(50, 0, 1, 300), Skizzentyp::Ansicht);
    EXPECT_EQ(td.Massstab, 0.0);
    EXPECT_EQ(td.pDicke, 0);
}

} // namespace
} // namespace trv
