/*
 * Tests the input, system and load sketches of Systemskizzen and the load arrows drawn by
 * LastPfeile. Zeichnen picks the sketch function for an Art and passes it the project's
 * application case and load case. Bild renders that sketch to pixels over a red background.
 * Aufzeichnen renders it onto an Aufzeichner, whose Liste holds one Aufzeichnung per drawn item
 * with its kind, bounds, pen colour, brush, pen width and text. Tests then either count pixels of
 * one colour or search the recording for texts, lines or arrows. The arrows are found with
 * Pfeillaengen. The Skizzenkontext carries the colours, the decimal separator and the pen factor,
 * and several tests check that the factor is the same after drawing as before.
 */
#include "sketches/Systemskizzen.h"

#include "model/Modell.h"
#include "sketches/Farbe.h"
#include "sketches/Fugenskizzen.h"
#include "sketches/Skizzenkontext.h"

#include "Aufzeichner.h"
#include "Positionen.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace trv {
namespace {

using test::Aufzeichner;
using test::Aufzeichnung;
using test::Projekt;
using Rolle = TKFarbe::Rolle;

// Gives the colours of a default TKFarbe, the same palette that Aufzeichnen passes to its context,
// so pixels and records can be matched against them.
QColor Farbe(Rolle rolle) {
    return TKFarbe().Farbe(rolle);
}

enum class Art { Eingabe, System, Last };

void Zeichnen(QPainter& canvas, Skizzenkontext& kontext, Art art, const Skizzenrechteck& r,
              Projekt& p) {
    const TKAnwendung& a = p.Anwendung();
    const TAnwendungsfall fall = a.Anwendungsfall();
    const TBelastungsfall last = a.BelastungDesign().Belastungsfall();
    // Eingabe draws from the model and the application directly. System and Last get an
    // EingabeQuelle built from both, and Last also gets the application for its loads.
    switch (art) {
    case Art::Eingabe:
        SkizzeEingabe(canvas, kontext, r, *p.Modell, a, fall, last);
        break;
    case Art::System:
        SkizzeSystem(canvas, kontext, r, EingabeQuelle(*p.Modell, a), fall, last);
        break;
    case Art::Last:
        SkizzeLast(canvas, kontext, r, EingabeQuelle(*p.Modell, a), a, fall, last);
        break;
    }
}

QImage Bild(Art art, Projekt& p, QSize groesse = {600, 300}) {
    QImage bild(groesse, QImage::Format_RGB32);
    // The red fill lets a test tell pixels the sketch never touched apart from the sketch's own
    // background colour.
    bild.fill(Qt::red);
    QPainter canvas(&bild);
    Skizzenkontext kontext;
    Zeichnen(canvas, kontext, art, {0, 0, groesse.width(), groesse.height()}, p);
    return bild;
}

// stiftFaktor goes into the context before drawing. When stiftDanach is given, it receives the
// context's factor after drawing, so a test can check that the sketch restored it.
std::vector<Aufzeichnung> Aufzeichnen(Art art, Projekt& p, int stiftFaktor = 1,
                                      int* stiftDanach = nullptr) {
    Aufzeichner geraet(600, 300);
    Skizzenkontext kontext(TKFarbe(), '.', stiftFaktor);
    {
        // The painter ends with this block, before the context's factor is read and the recording
        // is returned.
        QPainter canvas(&geraet);
        Zeichnen(canvas, kontext, art, {0, 0, 600, 300}, p);
    }
    if (stiftDanach) {
        *stiftDanach = kontext.StiftFaktor();
    }
    return geraet.Liste;
}

bool HatText(const std::vector<Aufzeichnung>& liste, const QString& text) {
    return std::any_of(liste.begin(), liste.end(), [&](const Aufzeichnung& a) {
        return a.art == Aufzeichnung::Art::Text && a.text == text;
    });
}

// The lengths of the vertical load arrows (a vertical line followed by its head), keyed by x.
std::map<int, double> Pfeillaengen(const std::vector<Aufzeichnung>& liste) {
    // A record counts as an arrow shaft when it is a zero-width line in the dimension colour
    // directly followed by a polyline, its head. The shaft's left x is the key and its height the
    // length. Two shafts at the same x overwrite each other, and the later one stays.
    std::map<int, double> laengen;
    for (std::size_t i = 0; i + 1 < liste.size(); ++i) {
        const Aufzeichnung& a = liste[i];
        const Aufzeichnung& kopf = liste[i + 1];
        if (a.art == Aufzeichnung::Art::Linie && a.rahmen.width() == 0 &&
            a.stift == Farbe(Rolle::Bemassung) && kopf.art == Aufzeichnung::Art::Polylinie) {
            laengen[static_cast<int>(a.rahmen.left())] = a.rahmen.height();
        }
    }
    return laengen;
}

TEST(SystemskizzenTest, EinzeldornMitPunktlast) {
    Projekt p = test::Einzeldorn();
    int stiftDanach = 0;
    // Drawn with pen factor 2. The dowel must be the only ellipse with the dowel brush, and the
    // point load's arrow the only polyline of pen width 3.
    const auto last = Aufzeichnen(Art::Last, p, 2, &stiftDanach);
    EXPECT_EQ(stiftDanach, 2); // the printer's factor is back for the next sketch
    int duebel = 0;
    int dickePfeile = 0;
    for (const auto& a : last) {
        duebel += a.art == Aufzeichnung::Art::Ellipse && a.pinsel == Farbe(Rolle::DornBrush);
        dickePfeile += a.art == Aufzeichnung::Art::Polylinie && a.stiftBreite == 3;
    }
    EXPECT_EQ(duebel, 1);
    EXPECT_EQ(dickePfeile, 1);
    // The main letter may carry blanks that keep it clear of the arrow.
    EXPECT_TRUE(std::any_of(last.begin(), last.end(), [](const Aufzeichnung& a) {
        return a.art == Aufzeichnung::Art::Text && a.text.trimmed() == QStringLiteral("V");
    }));
    EXPECT_TRUE(HatText(last, "Ed,p"));
    // The label beside the arrow once lay across the c dimensions' line.
    for (const auto& t : last) {
        if (t.art != Aufzeichnung::Art::Text || (t.text != "V" && t.text != "Ed,p")) {
            continue;
        }
        for (const auto& l : last) {
            if (l.art == Aufzeichnung::Art::Linie && l.rahmen.height() == 0) {
                const bool kreuzt =
                    l.rahmen.top() > t.rahmen.top() && l.rahmen.top() < t.rahmen.bottom() &&
                    l.rahmen.left() < t.rahmen.right() && l.rahmen.right() > t.rahmen.left();
                EXPECT_FALSE(kreuzt) << t.text.toStdString() << " crossed at y " << l.rahmen.top();
            }
        }
    }
    EXPECT_TRUE(HatText(last, "L"));
    EXPECT_TRUE(HatText(last, "R"));
    // The dimensions after the arrow are drawn with factor 1 again.
    const auto kopf = std::find_if(last.begin(), last.end(), [](const Aufzeichnung& a) {
        return a.art == Aufzeichnung::Art::Polylinie;
    });
    ASSERT_NE(kopf, last.end());
    int masslinien = 0;
    for (auto it = kopf; it != last.end(); ++it) {
        if (it->art == Aufzeichnung::Art::Linie) {
            EXPECT_EQ(it->stiftBreite, 1);
            ++masslinien;
        }
    }
    EXPECT_EQ(masslinien, 10); // two dimension lines of five strokes

    // The system sketch, drawn with the same factor, must restore it too and still show both load
    // labels.
    const auto system = Aufzeichnen(Art::System, p, 2, &stiftDanach);
    EXPECT_EQ(stiftDanach, 2);
    EXPECT_TRUE(HatText(system, "V"));
    EXPECT_TRUE(HatText(system, "Ed,p"));
    EXPECT_FALSE(HatText(system, "W")); // no wall
}

TEST(SystemskizzenTest, LinkesBauteilIstEineDeckeOderEineHoehereWand) {
    Projekt decke = test::ReiheDecke();
    Projekt wand = test::ReiheWand();
    const QImage d = Bild(Art::System, decke);
    const QImage w = Bild(Art::System, wand);
    // Close under the top of the rectangle, left of the middle: the wall reaches up there,
    // the slab does not; right of the middle both have the same slab.
    const int y = 14;
    // On the row at y 14, the wall image needs more than 50 concrete pixels in the left half,
    // while the slab image has none there.
    int wandPixel = 0;
    int deckePixel = 0;
    for (int x = 0; x < 300; ++x) {
        wandPixel += w.pixelColor(x, y) == Farbe(Rolle::BetonBrush);
        deckePixel += d.pixelColor(x, y) == Farbe(Rolle::BetonBrush);
    }
    EXPECT_GT(wandPixel, 50);
    EXPECT_EQ(deckePixel, 0);
    for (int x = 300; x < 600; ++x) {
        // The ASSERT stops at the first concrete pixel in the right half of the wall image and
        // prints its x.
        ASSERT_NE(w.pixelColor(x, y), Farbe(Rolle::BetonBrush)) << x;
    }
    const auto liste = Aufzeichnen(Art::System, wand);
    EXPECT_TRUE(HatText(liste, "d"));
    EXPECT_TRUE(HatText(liste, "W"));
    // The wall's two vertical bars run its full height, taller than the slab.
    int senkrecht = 0;
    for (const auto& a : liste) {
        senkrecht += a.art == Aufzeichnung::Art::Linie && a.stift == Farbe(Rolle::PosD) &&
                     a.rahmen.width() == 0 && a.rahmen.top() < 20;
    }
    // Exactly two vertical lines in PosD colour may start within 20 pixels of the top.
    EXPECT_EQ(senkrecht, 2);
}

TEST(SystemskizzenTest, SystemUndLastFuellenDenHintergrundNicht) {
    Projekt p = test::ReiheDecke();
    // System and Last leave the corner pixel red, while Eingabe paints its background colour at
    // both opposite corners of the 600x300 image.
    EXPECT_EQ(Bild(Art::System, p).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(Bild(Art::Last, p).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(Bild(Art::Eingabe, p).pixelColor(1, 1), Farbe(Rolle::Hintergrund));
    EXPECT_EQ(Bild(Art::Eingabe, p).pixelColor(598, 298), Farbe(Rolle::Hintergrund));
}

TEST(SystemskizzenTest, SteigendeLinienlastWaechstUmZehnPixel) {
    Projekt steigend = test::ReiheDecke(10, 40);
    // These ASSERTs confirm that the builder produced the load forms this test relies on, before
    // anything is drawn.
    ASSERT_EQ(steigend.Anwendung().BelastungDesign().LinienLast(), TLinienlastform::Steigend);
    Projekt konstant = test::ReiheDecke(30, 30);
    ASSERT_EQ(konstant.Anwendung().BelastungDesign().LinienLast(), TLinienlastform::Konstant);

    const auto laengen = Pfeillaengen(Aufzeichnen(Art::Last, steigend));
    ASSERT_GT(laengen.size(), 10u);
    // Ordered by x, the rightmost arrow is 10 pixels longer than the leftmost, within 1 pixel. No
    // arrow is shorter than the one to its left.
    EXPECT_NEAR(laengen.rbegin()->second - laengen.begin()->second, 10, 1.0);
    for (auto it = std::next(laengen.begin()); it != laengen.end(); ++it) {
        EXPECT_GE(it->second, std::prev(it)->second);
    }

    const auto gleich = Pfeillaengen(Aufzeichnen(Art::Last, konstant));
    // The constant load must give as many arrows as the rising one, all with the length of the
    // first.
    ASSERT_EQ(gleich.size(), laengen.size());
    for (const auto& [x, laenge] : gleich) {
        EXPECT_EQ(laenge, gleich.begin()->second) << x;
    }
}

TEST(LastPfeileTest, ProfilOhneLastHatPfeileOhneLaenge) {
    Projekt p = test::ReiheWand();
    TKBelastung& b = p.Anwendung().BelastungDesign();
    b.PunkteLoeschen();
    b.PunktHinzufuegen(0, 0);
    b.PunktHinzufuegen(3000, 0);
    Aufzeichner geraet(600, 300);
    Skizzenkontext kontext;
    {
        QPainter canvas(&geraet);
        LastPfeile(canvas, kontext, {100, 50, 500, 150}, 12, p.Anwendung());
    }
    // The load line lies on the base line; no arrow has a length, so none has a head.
    EXPECT_EQ(geraet.Anzahl(Aufzeichnung::Art::Polylinie), 0);
    ASSERT_EQ(geraet.Anzahl(Aufzeichnung::Art::Linie), 1);
    // The single line lies on the rectangle's bottom edge at y 150, from x 100 to x 500. No shaft
    // was recorded, so Pfeillaengen would find nothing here.
    EXPECT_EQ(geraet.Liste.front().rahmen, QRectF(QPointF(100, 150), QPointF(500, 150)));
}

TEST(LastPfeileTest, ProfilMassstabUndPfeilabstand) {
    Projekt p = test::ReiheWand(); // (0, 20), (800, 60), (1500, 35), (3000, 10) over 3000 mm
    Aufzeichner geraet(600, 300);
    Skizzenkontext kontext;
    {
        QPainter canvas(&geraet);
        LastPfeile(canvas, kontext, {0, 40, 300, 100}, 10, p.Anwendung());
    }
    // 60 kN/m is the whole height; 800 mm lie at 80 px.
    const auto laengen = Pfeillaengen(geraet.Liste);
    ASSERT_TRUE(laengen.count(80));
    // Traced scale: 300 px over 3000 mm is 0.1 px per mm, and 60 px of height over 60 kN/m is 1 px
    // per kN/m. So x 0 carries 20 and x 300 carries 10.
    EXPECT_DOUBLE_EQ(laengen.at(80), 60);
    ASSERT_TRUE(laengen.count(0));
    EXPECT_DOUBLE_EQ(laengen.at(0), 20);
    ASSERT_TRUE(laengen.count(300));
    EXPECT_DOUBLE_EQ(laengen.at(300), 10);
    // One line per segment of the profile.
    int linien = 0;
    for (const auto& a : geraet.Liste) {
        // Only lines with a width above zero are profile segments, and four points give three of
        // them.
        linien += a.art == Aufzeichnung::Art::Linie && a.rahmen.width() > 0;
    }
    EXPECT_EQ(linien, 3);
}

TEST(LastPfeileTest, PunktlastAmRandabstandMitDickemStiftDerWiederZurueckkommt) {
    Projekt p = test::Einzeldorn(); // edges 400 and 600 mm
    Aufzeichner geraet(600, 300);
    Skizzenkontext kontext(TKFarbe(), '.', 2);
    {
        QPainter canvas(&geraet);
        LastPfeile(canvas, kontext, {0, 0, 500, 100}, 12, p.Anwendung());
    }
    // The arrow is drawn with a thicker pen, but the context's factor must be 2 again afterwards.
    EXPECT_EQ(kontext.StiftFaktor(), 2);
    ASSERT_EQ(geraet.Anzahl(Aufzeichnung::Art::Linie), 1);
    const Aufzeichnung& schaft = geraet.Liste.front();
    // The expected x of 200 matches the 400 mm left edge if the 1000 mm between both edges span
    // the 500 px.
    EXPECT_EQ(schaft.rahmen.left(), 200);
    EXPECT_EQ(schaft.rahmen.bottom(), 97); // Bottom - the pen factor 3
    EXPECT_EQ(schaft.stiftBreite, 3);
}

TEST(SystemskizzenTest, GespiegelterSchnittIstDasSpiegelbild) {
    Projekt p = test::ReiheDecke();
    const Skizzenquelle quelle = EingabeQuelle(*p.Modell, p.Anwendung());
    const int W = 400;
    const auto zeichnen = [&](bool gespiegelt) {
        QImage bild(W, 300, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter canvas(&bild);
        Skizzenkontext kontext;
        // Passing the rectangle with left and right swapped makes SkizzeVorbereiten prepare a
        // mirrored sketch.
        TrDaten td = SkizzeVorbereiten(
            canvas, gespiegelt ? Skizzenrechteck{W, 0, 0, 300} : Skizzenrechteck{0, 0, W, 300},
            Skizzentyp::System, quelle);
        // Same origin, mirrored: the picture is then the mirror image about the middle.
        const int x0 = td.Zeile + (W / 2 - td.Zeile) / 2;
        // x0 lies halfway between one row and the middle, e.g. with Zeile 20 it is 20 + 180/2 =
        // 110. Mirrored, X0 is 400 - 110 = 290, the same distance measured from the right.
        td.X0 = gespiegelt ? W - x0 : x0;
        SchnittBeton(canvas, kontext, td);
        SchnittBewY(canvas, kontext, td);
        SchnittBewX(canvas, kontext, td);
        SchnittDorn(canvas, kontext, td);
        return bild;
    };
    const QImage normal = zeichnen(false);
    // mirrored(true, false) flips horizontally only, so the flipped mirrored picture should match
    // the normal one.
    const QImage gespiegelt = zeichnen(true).mirrored(true, false);
    // Lines at a pixel's edge may move by one pixel when mirrored; everything else matches.
    int anders = 0;
    int gezeichnet = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < W; ++x) {
            gezeichnet += normal.pixel(x, y) != qRgb(255, 255, 255);
            if (normal.pixel(x, y) == gespiegelt.pixel(x, y)) {
                continue;
            }
            // A differing pixel is forgiven when the normal image has the mirrored pixel's colour
            // one column to the left or right.
            const bool nachbar = (x > 0 && normal.pixel(x - 1, y) == gespiegelt.pixel(x, y)) ||
                                 (x + 1 < W && normal.pixel(x + 1, y) == gespiegelt.pixel(x, y));
            anders += !nachbar;
        }
    }
    EXPECT_GT(gezeichnet, 5000);
    // More than 5000 non-white pixels show that something was drawn. Fewer than one in a hundred
    // of them may differ beyond the one-pixel shift.
    EXPECT_LT(anders, gezeichnet / 100) << anders << " of " << gezeichnet;
}

TEST(SystemskizzenTest, ZweimalGezeichnetGibtDieselbenPixel) {
    Projekt projekte[] = {test::Einzeldorn(), test::ReiheDecke(10, 40), test::ReiheWand()};
    for (Projekt& p : projekte) {
        for (Art art : {Art::Eingabe, Art::System, Art::Last}) {
            // Drawing the same sketch twice from one project must give identical pixels, so
            // whatever a sketch changes in the project must not alter the next drawing.
            EXPECT_EQ(Bild(art, p), Bild(art, p));
        }
    }
}

} // namespace
} // namespace trv
