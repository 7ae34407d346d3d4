/*
 * Checks the TKSkizzen facade against the free sketch functions it wraps. Bild draws one facade
 * method, chosen through a member-function pointer, onto a white 640x480 image, so every method is
 * driven the same way. The first test compares the facade's pixels with direct calls of
 * SkizzeSchnitt and SkizzeLast. It then checks that every method leaves the painter's pen, font
 * and brush as they were. The second test checks that the input sketch puts concrete colour into
 * both halves of its rectangle.
 */
#include "sketches/Skizzen.h"

#include "sketches/Fugenskizzen.h"
#include "sketches/Skizzenkontext.h"
#include "sketches/Systemskizzen.h"

#include "Positionen.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace trv {
namespace {

using test::Projekt;
using Methode = void (TKSkizzen::*)(QPainter&, const QRect&, double) const;

// bildpunkt defaults to 1 and is passed unchanged as the method's third argument.
QImage Bild(const TKSkizzen& skizzen, Methode skizze, const QRect& r, double bildpunkt = 1) {
    QImage bild(640, 480, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter canvas(&bild);
    (skizzen.*skizze)(canvas, r, bildpunkt);
    return bild;
}

// The sheet and trv-cli draw through the facade; it must give what the sketch functions give
// for the QRect's corners, and leave the painter as it found it.
TEST(TKSkizzenTest, ZeichnetWieDieSkizzenfunktionenUndStelltDenPainterWiederHer) {
    Projekt p = test::ReiheWand();
    const TKSkizzen skizzen(*p.Modell, p.Anwendung(), TKFarbe::Grau(), ',');
    const QRect r(20, 10, 600, 400);
    // Skizzenrechteck takes corners rather than a size: left plus width and top plus height, i.e.
    // 20+600 and 10+400. These are the values the facade is expected to derive from r.
    const Skizzenrechteck sr{20, 10, 620, 410};

    QImage erwartet(640, 480, QImage::Format_RGB32);
    erwartet.fill(Qt::white);
    {
        QPainter canvas(&erwartet);
        // The 2.0 matches the bildpunkt of 2 that is passed to Schnitt below. The Last comparison
        // uses the default of 1 and a context built without it.
        Skizzenkontext kontext(TKFarbe::Grau(), ',', 1, 2.0);
        SkizzeSchnitt(canvas, kontext, sr, p.Anwendung());
    }
    // QImage equality needs the same size, the same format and every pixel equal.
    EXPECT_EQ(Bild(skizzen, &TKSkizzen::Schnitt, r, 2), erwartet);

    erwartet.fill(Qt::white);
    {
        QPainter canvas(&erwartet);
        Skizzenkontext kontext(TKFarbe::Grau(), ',', 1);
        SkizzeLast(canvas, kontext, sr, EingabeQuelle(*p.Modell, p.Anwendung()), p.Anwendung(),
                   TAnwendungsfall::PlatteWand, TBelastungsfall::Beliebig);
    }
    EXPECT_EQ(Bild(skizzen, &TKSkizzen::Last, r), erwartet);

    // Each method draws on a painter given an unusual pen and font. Afterwards the pen and font
    // must be the ones set, and the brush must be the default QBrush that the painter started
    // with.
    for (Methode m :
         {&TKSkizzen::Ansicht, &TKSkizzen::Draufsicht, &TKSkizzen::Schnitt, &TKSkizzen::Reihe,
          &TKSkizzen::Lastprofil, &TKSkizzen::Eingabe, &TKSkizzen::System, &TKSkizzen::Last}) {
        QImage bild(640, 480, QImage::Format_RGB32);
        QPainter canvas(&bild);
        const QPen stift(Qt::magenta, 7);
        const QFont schrift("Liberation Serif", 31);
        canvas.setPen(stift);
        canvas.setFont(schrift);
        (skizzen.*m)(canvas, r, 2);
        EXPECT_EQ(canvas.pen(), stift);
        EXPECT_EQ(canvas.font(), schrift);
        EXPECT_EQ(canvas.brush(), QBrush());
    }
}

TEST(TKSkizzenTest, EingabeFuelltDasRechteckUndZeichnetBeideHaelften) {
    Projekt p = test::ReiheDecke();
    const TKSkizzen skizzen(*p.Modell, p.Anwendung());
    const QImage bild = Bild(skizzen, &TKSkizzen::Eingabe, QRect(0, 0, 640, 480));
    const QColor beton = TKFarbe().Farbe(TKFarbe::Rolle::BetonBrush);
    int oben = 0;
    int unten = 0;
    // Only every fourth column is sampled. Concrete-coloured pixels are counted above and below y
    // 240, and more than 1000 in each half shows that both halves were drawn.
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; x += 4) {
            (y < 240 ? oben : unten) += bild.pixelColor(x, y) == beton;
        }
    }
    EXPECT_GT(oben, 1000);
    EXPECT_GT(unten, 1000);
}

} // namespace
} // namespace trv
