/*
 * These tests print calculated result sheets to A4 PDF files and read back the page count and each
 * page's text to check which texts, sketches and numbers land on which page. Sketches are replaced
 * by a recorder that logs every requested rectangle and pen factor and draws a labelled frame, so
 * the extracted page text shows where each sketch went. Each position comes from one of three
 * builder functions and is designed with Bemessen before printing, because the sheet shows the
 * selected type and its results. The preview tests render page images at 96 dpi and compare sketch
 * rectangles in centimetres converted by Seitenmasse.
 */
#include "printing/Ergebnisblatt.h"

#include "PdfText.h"
#include "calculation/Bemessung.h"
#include "calculation/Katalog.h"
#include "model/Modell.h"
#include "printing/Seitenmasse.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace trv {
namespace {

// Stands in for the sketches: records where each one was asked for and with which pen factor,
// and marks its rectangle on the page.
class Skizzenprotokoll : public Blattskizzen {
public:
    // One record per sketch request: the rectangle the sheet asked the sketch to fill and the pen
    // scale it passed along.
    struct Aufruf {
        QRect Rechteck;
        double StiftFaktor;
    };
    // A multimap keyed by sketch name, so a sketch requested on more than one page keeps every
    // call; the count of "Last" records in the varying-load test relies on this.
    std::multimap<std::string, Aufruf> Aufrufe;

    // Each override only records the call and marks the rectangle, so these tests check layout and
    // pagination, not the drawings themselves.
    void System(QPainter& c, const QRect& r, double f) override { Merken(c, "System", r, f); }
    void Last(QPainter& c, const QRect& r, double f) override { Merken(c, "Last", r, f); }
    void Reihe(QPainter& c, const QRect& r, double f) override { Merken(c, "Reihe", r, f); }
    void Draufsicht(QPainter& c, const QRect& r, double f) override {
        Merken(c, "Draufsicht", r, f);
    }
    void Ansicht(QPainter& c, const QRect& r, double f) override { Merken(c, "Ansicht", r, f); }
    void Schnitt(QPainter& c, const QRect& r, double f) override { Merken(c, "Schnitt", r, f); }

    // Reads back a call recorded under that name so that rectangles can be compared between
    // sheets.
    const Aufruf& Erster(const std::string& name) const { return Aufrufe.find(name)->second; }

private:
    // Pen width 0 gives a cosmetic one-pixel dashed frame; the "[sketch name]" label sits 4 px
    // inside the lower-left corner, so PDF text extraction reveals which page holds which sketch.
    void Merken(QPainter& c, const std::string& name, const QRect& r, double f) {
        Aufrufe.insert({name, {r, f}});
        c.setPen(QPen(Qt::gray, 0, Qt::DashLine));
        c.drawRect(r);
        c.drawText(r.bottomLeft() + QPoint(4, -4), QString::fromStdString("[sketch " + name + "]"));
    }
};

// Single connector with both edges given and a point load of Gk 20, Qk 10; the name "Corbel 4" is
// what the export test searches for.
TKAnwendung Einzeldorn() {
    TKAnwendung a;
    a.SetPosition("Corbel 4");
    a.SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
    a.Geometrie().SetRandLinks(true);
    a.Geometrie().SetRandRechts(true);
    a.BelastungDesign().SetBelastungsfall(TBelastungsfall::Punktlast);
    a.BelastungDesign().Punktlast().SetGk(20);
    a.BelastungDesign().Punktlast().SetQk(10);
    return a;
}

// Slab-to-slab joint 6000 mm long with a 300 mm slab and a constant line load; the "Joint length"
// and "6000 mm" checks rest on these values.
TKAnwendung DeckeDecke() {
    TKAnwendung a;
    a.SetPosition("Slab joint A");
    a.SetAnwendungsfall(TAnwendungsfall::PlattePlatte);
    a.Geometrie().SetFugenlaenge(6000);
    a.Geometrie().SetPlatteDicke(300);
    TKBelastung& b = a.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Konstant);
    b.LinienLastLinks().SetGk(30);
    b.LinienLastLinks().SetQk(15);
    // Copying the left end before LinienLastBestimmen gives the right end the same Gk 30 and Qk
    // 15, which keeps the load constant.
    b.LinienLastRechts() = b.LinienLastLinks();
    b.LinienLastBestimmen();
    b.SetLastLaenge(6000);
    return a;
}

// Slab to wall with an arbitrary load profile over 4000 mm: 40 at 0, 80 at 1500 and 20 at 4000;
// the middle point is what the page-2 checks for "x = 1.5 m" and "80 kN/m" look for.
TKAnwendung DeckeWandBeliebig() {
    TKAnwendung a;
    a.SetPosition("Wall W2");
    a.SetAnwendungsfall(TAnwendungsfall::PlatteWand);
    a.Geometrie().SetFugenlaenge(4000);
    a.Geometrie().SetPlatteDicke(300);
    a.Geometrie().SetWandDicke(300);
    TKBelastung& b = a.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Beliebig);
    b.SetLastLaenge(4000);
    // The point list is cleared before adding, so the profile consists of the three points added
    // below.
    b.PunkteLoeschen();
    b.PunktHinzufuegen(0, 40);
    b.PunktHinzufuegen(1500, 80);
    b.PunktHinzufuegen(4000, 20);
    return a;
}

// Works on a copy taken by value, designs every connector type and returns the designed copy.
TKAnwendung Bemessen(TKAnwendung a) {
    TKTRVBemessung(a).AlleTypenBemessen();
    return a;
}

// Header with fixed project, company and dates; the reasons are the long status texts of each
// error code of the currently selected type, so they only appear when that type fails.
Kopfdaten Kopf(const TKAnwendung& a) {
    Kopfdaten k;
    k.Bauvorhaben = "Harbour Bridge";
    k.Firma = {"Alpha Engineers"};
    k.Datum = "01.02.2026";
    k.Heute = "09.12.2026";
    k.Position = a.Position();
    const TKErgebnisse& e = a.Ergebnisse();
    const auto texte = TextlistenLaden(TKTexte()).StatusLang();
    for (auto code : e.DornErgebnis(e.AktDorn()).Fehler().Codes()) {
        k.Gruende.push_back(TKTextlisten::Text(texte, code));
    }
    return k;
}

// "Selected: n * type" as the selected type of the calculated position has it.
QString Gewaehlt(const TKAnwendung& a) {
    // The count comes from GetAnzDorn and the name from DornName, both for the active type
    // AktDorn.
    const TKErgebnisse& e = a.Ergebnisse();
    return QStringLiteral("Selected: %1 * %2")
        .arg(e.GetAnzDorn(e.AktDorn()))
        .arg(QString::fromStdString(DornName(e.AktDorn())));
}

// The temporary folder, page measures and recorder belong to one test, so several Drucken calls in
// one test write the same file path and add to the same recorder.
class ErgebnisblattPdf : public ::testing::Test {
protected:
    // Prints through a high-resolution A4 PDF printer into the temporary folder and returns the
    // file path.
    QString Drucken(const TKAnwendung& a) {
        const QString pdf = ordner_.filePath(QStringLiteral("blatt.pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setOutputFileName(pdf);
        Ergebnisblatt blatt(a, Kopf(a), '.', skizzen_);
        std::string fehler;
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
        // void; any error text comes back in fehler.
        EXPECT_TRUE(ErgebnisblattDrucken(drucker, masse_, blatt, fehler)) << fehler;
        // The shared page measures must report factor 1 after printing, even though the sketches
        // received the printer's factor during it.
        EXPECT_EQ(masse_.StiftFaktor(), 1);
        return pdf;
    }
    QTemporaryDir ordner_;
    Seitenmasse masse_;
    Skizzenprotokoll skizzen_;
};

TEST_F(ErgebnisblattPdf, EinzeldornZweiSeiten) {
    const TKAnwendung a = Bemessen(Einzeldorn());
    ASSERT_TRUE(a.Ergebnisse().Berechnet());
    const QString pdf = Drucken(a);
    const test::PdfInfo info = test::PdfInfoLesen(pdf);
    EXPECT_EQ(info.Seiten, 2);
    EXPECT_TRUE(info.Seitengroesse.contains(QStringLiteral("A4")));
    const QString seite1 = test::PdfTextLesen(pdf, 1);
    const QString typ = QString::fromStdString(DornName(a.Ergebnisse().AktDorn()));
    for (const QString& t :
         {QStringLiteral("Calculation for ") + typ,
          QStringLiteral("Single shear connector loaded with point load"), QStringLiteral("Input"),
          QStringLiteral("Given edge distance"), QStringLiteral("Single load to connector"),
          QStringLiteral("Results"), Gewaehlt(a), QStringLiteral("Connector design capacity"),
          QStringLiteral("Harbour Bridge")}) {
        EXPECT_TRUE(seite1.contains(t)) << t.toStdString();
    }
    // No spacing line for a single connector, and no failure header for this position.
    EXPECT_FALSE(seite1.contains(QStringLiteral("Actual connector spacing")));
    EXPECT_FALSE(seite1.contains(QStringLiteral("not possible")));
    const QString seite2 = test::PdfTextLesen(pdf, 2);
    EXPECT_TRUE(seite2.contains(QStringLiteral("Calculation for ") + typ));
    EXPECT_TRUE(seite2.contains(QStringLiteral("[sketch Reihe]")));
    // Page 2 carries the header and the row sketch but not the results block.
    EXPECT_FALSE(seite2.contains(QStringLiteral("Results")));
    // Every sketch on the printer with the printer's pen: the 1200 dpi device pixels of a
    // screen pixel.
    EXPECT_EQ(skizzen_.Aufrufe.size(), 6u);
    // With the printer at 1200 dpi, each sketch gets 1200 / 96 = 12.5 device pixels per screen
    // pixel.
    for (const auto& [name, aufruf] : skizzen_.Aufrufe) {
        EXPECT_DOUBLE_EQ(aufruf.StiftFaktor, 1200.0 / 96) << name;
    }
}

TEST_F(ErgebnisblattPdf, DeckeDeckeZweiSeitenMitAbstaenden) {
    const TKAnwendung a = Bemessen(DeckeDecke());
    const QString pdf = Drucken(a);
    EXPECT_EQ(test::PdfInfoLesen(pdf).Seiten, 2);
    const QString seite1 = test::PdfTextLesen(pdf, 1);
    // More than one connector is needed, otherwise no spacing lines would be printed.
    ASSERT_GT(a.Ergebnisse().GetAnzDorn(a.Ergebnisse().AktDorn()), 1);
    for (const QString& t :
         {QStringLiteral("Row of shear connectors - connection slab to slab"),
          QStringLiteral("Linear load"), QStringLiteral("Joint length"), QStringLiteral("6000 mm"),
          QStringLiteral("no. of dowels"), Gewaehlt(a), QStringLiteral("Actual connector spacing"),
          QStringLiteral("Minimum connector spacing")}) {
        EXPECT_TRUE(seite1.contains(t)) << t.toStdString();
    }
    // Wall thickness belongs only to the slab-to-wall case.
    EXPECT_FALSE(seite1.contains(QStringLiteral("Wall thickness")));
}

// Printed sheets of a project's positions look alike: each page names its position, and the
// total load stands as a number, so that the connector load can be checked on paper.
TEST_F(ErgebnisblattPdf, JedeSeiteNenntDiePositionUndDieGesamtlastIstNachpruefbar) {
    // All three positions print to the same path in turn, each overwriting the previous file.
    for (const TKAnwendung& a :
         {Bemessen(Einzeldorn()), Bemessen(DeckeDecke()), Bemessen(DeckeWandBeliebig())}) {
        const QString pdf = Drucken(a);
        const int seiten = test::PdfInfoLesen(pdf).Seiten;
        ASSERT_GE(seiten, 2);
        // The name is escaped so it matches literally, and \s+ accepts whatever whitespace the
        // extraction puts between label and value.
        const QRegularExpression position(
            QStringLiteral("Position:\\s+") +
            QRegularExpression::escape(QString::fromStdString(a.Position())));
        for (int seite = 1; seite <= seiten; ++seite) {
            EXPECT_TRUE(test::PdfTextLesen(pdf, seite).contains(position))
                << a.Position() << ", page " << seite;
        }
        if (a.Anwendungsfall() == TAnwendungsfall::Einzeldorn) {
            continue; // the point load is the connector load
        }
        const QString seite1 = test::PdfTextLesen(pdf, 1);
        // The lazy [^\n]*? lets the capture take the number directly before " kN" at the end of
        // the line, e.g. 75.0 in "= 45.0 + 30.0 = 75.0 kN".
        const auto gesamt =
            QRegularExpression(QStringLiteral("Sd,tot\\s*=[^\\n]*?([\\d.]+) kN\\n")).match(seite1);
        const auto anzahl =
            QRegularExpression(QStringLiteral("Selected: (\\d+) \\*")).match(seite1);
        const auto dorn =
            QRegularExpression(QStringLiteral("Sd,act\\s*=\\s*([\\d.]+) kN")).match(seite1);
        ASSERT_TRUE(gesamt.hasMatch()) << a.Position();
        ASSERT_TRUE(anzahl.hasMatch() && dorn.hasMatch()) << a.Position();
        // F_Sd,act = F_Sd,tot / n_D, both printed to 0.1 kN.
        EXPECT_NEAR(gesamt.captured(1).toDouble() / anzahl.captured(1).toInt(),
                    dorn.captured(1).toDouble(), 0.1)
            << a.Position();
    }
}

TEST_F(ErgebnisblattPdf, DeckeWandBeliebigeLastDreiSeiten) {
    const TKAnwendung a = Bemessen(DeckeWandBeliebig());
    const QString pdf = Drucken(a);
    // A varying load with points needs an extra page for the table, which makes three pages in
    // total.
    EXPECT_EQ(test::PdfInfoLesen(pdf).Seiten, 3);
    const QString seite1 = test::PdfTextLesen(pdf, 1);
    for (const QString& t :
         {QStringLiteral("Row of shear connectors - connection slab to wall"),
          QStringLiteral("Wall thickness"), QStringLiteral("Varying distributed load"),
          QStringLiteral("see next page"), QStringLiteral("n = number of data entries"),
          Gewaehlt(a)}) {
        EXPECT_TRUE(seite1.contains(t)) << t.toStdString();
    }
    const QString seite2 = test::PdfTextLesen(pdf, 2);
    EXPECT_TRUE(seite2.contains(QStringLiteral("Varying distributed load")));
    EXPECT_TRUE(seite2.contains(QRegularExpression(QStringLiteral("x\\s*=\\s*1.5 m"))));
    EXPECT_TRUE(seite2.contains(QRegularExpression(QStringLiteral("=\\s*80 kN/m"))));
    EXPECT_FALSE(seite2.contains(QStringLiteral("Results")));
    EXPECT_TRUE(test::PdfTextLesen(pdf, 3).contains(QStringLiteral("[sketch Schnitt]")));
    // The load sketch is requested once on page 1 and once on the load page.
    EXPECT_EQ(skizzen_.Aufrufe.count("Last"), 2u); // page 1 and the load page
}

TEST_F(ErgebnisblattPdf, GruendeStehenImKopfJederSeite) {
    TKAnwendung a = Bemessen(DeckeDecke());
    int fehlerhaft = -1;
    // Finds the first type that has at least one error; the loop stops as soon as fehlerhaft is
    // set.
    for (int typ = 0; typ < AnzDornTypen && fehlerhaft < 0; ++typ) {
        if (a.Ergebnisse().DornErgebnis(typ).Fehler().Anzahl() > 0) {
            fehlerhaft = typ;
        }
    }
    ASSERT_GE(fehlerhaft, 0) << "no type fails for this position";
    // Selecting the failing type makes the sheet print its reasons in the header.
    a.Ergebnisse().SetAktDorn(static_cast<std::uint8_t>(fehlerhaft));
    const QString pdf = Drucken(a);
    const QString grund = QString::fromStdString(
        TKTextlisten::Text(TextlistenLaden(TKTexte()).StatusLang(),
                           a.Ergebnisse().DornErgebnis(fehlerhaft).Fehler().Meldung(0)));
    // Pages 1 and 2 both carry the header with the reasons.
    for (int seite = 1; seite <= 2; ++seite) {
        const QString text = test::PdfTextLesen(pdf, seite);
        EXPECT_TRUE(text.contains(
            QStringLiteral("The use of the connector is not possible for the following reasons:")))
            << seite;
        EXPECT_TRUE(text.contains(grund)) << seite;
    }
    EXPECT_TRUE(test::PdfTextLesen(pdf, 1).contains(Gewaehlt(a)));
}

TEST(ErgebnisblattVorschau, SeitenbilderAmBildschirm) {
    Seitenmasse m;
    Skizzenprotokoll skizzen;
    const TKAnwendung zwei = Bemessen(DeckeDecke());
    Ergebnisblatt blatt(zwei, Kopf(zwei), '.', skizzen);
    // At 96 dpi each page image must have the size BildGroesse(96) reports, and every sketch gets
    // pen factor 1.
    const auto bilder = ErgebnisblattVorschau(m, StandardGeometrie(), 96, blatt);
    ASSERT_EQ(bilder.size(), 2u);
    for (const QImage& b : bilder) {
        EXPECT_EQ(b.size(), m.BildGroesse(96));
    }
    EXPECT_EQ(m.StiftFaktor(), 1);
    for (const auto& [name, aufruf] : skizzen.Aufrufe) {
        EXPECT_EQ(aufruf.StiftFaktor, 1) << name;
    }
    const TKAnwendung drei = Bemessen(DeckeWandBeliebig());
    // Reuses the recorder; its earlier records are not checked again, only the page count of
    // three.
    Ergebnisblatt blatt3(drei, Kopf(drei), '.', skizzen);
    EXPECT_EQ(ErgebnisblattVorschau(m, StandardGeometrie(), 96, blatt3).size(), 3u);
}

TEST(ErgebnisblattVorschau, WandSchiebtDieSystemskizzeUmEinenZentimeterNachUnten) {
    Seitenmasse m;
    TKAnwendung decke = Bemessen(DeckeDecke());
    TKAnwendung wand = decke;
    wand.SetAnwendungsfall(TAnwendungsfall::PlatteWand);
    Skizzenprotokoll s1;
    Skizzenprotokoll s2;
    Ergebnisblatt b1(decke, Kopf(decke), '.', s1);
    // Only the application case differs, and both sheets use the same header, so any shift in the
    // system sketch comes from the wall case alone.
    Ergebnisblatt b2(wand, Kopf(decke), '.', s2);
    ErgebnisblattVorschau(m, StandardGeometrie(), 96, b1);
    ErgebnisblattVorschau(m, StandardGeometrie(), 96, b2);
    const QRect r1 = s1.Erster("System").Rechteck;
    const QRect r2 = s2.Erster("System").Rechteck;
    // Converts 1 cm to vertical pixels using the page measures, so the shifts are compared in
    // layout units.
    const int cm = m.CmNachPixelY(1);
    // Its top 1 cm lower and its bottom 1 cm higher: from 7 cm to 5 cm of height.
    EXPECT_EQ(r2.top() - r1.top(), cm);
    EXPECT_EQ(r1.bottom() - r2.bottom(), cm);
    EXPECT_EQ(r1.width(), m.CmNachPixelX(10));
    // The sketch page: row 17 cm wide, view and section side by side below the plan view.
    const QRect reihe = s1.Erster("Reihe").Rechteck;
    EXPECT_EQ(reihe.width(), m.CmNachPixelX(17));
    const QRect ansicht = s1.Erster("Ansicht").Rechteck;
    const QRect schnitt = s1.Erster("Schnitt").Rechteck;
    EXPECT_EQ(ansicht.top(), schnitt.top());
    // QRect::right() is left + width - 1, so right() + 1 == left() means view and section touch
    // without a gap or overlap.
    EXPECT_EQ(ansicht.right() + 1, schnitt.left());
    EXPECT_LT(s1.Erster("Draufsicht").Rechteck.top(), ansicht.top());
}

TEST(ErgebnisblattExport, NackterTitelZeigtDiePosition) {
    Seitenmasse m;
    Skizzenprotokoll skizzen;
    const TKAnwendung a = Bemessen(Einzeldorn());
    Ergebnisblatt blatt(a, Kopf(a), '.', skizzen);
    // The preview runs first on the same sheet and measures before page 1 is exported.
    ErgebnisblattVorschau(m, StandardGeometrie(), 96, blatt);
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("seite1.pdf"));
    {
        // A vector target at the preview's resolution, as the picture export draws on.
        QPdfWriter datei(pdf);
        // 96 dpi with zero margins puts the page in the same pixel coordinates as the preview.
        datei.setResolution(96);
        datei.setPageSize(QPageSize(QPageSize::A4));
        datei.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&datei);
        ErgebnisblattSeite1Export(p, m, blatt);
    }
    const QString text = test::PdfTextLesen(pdf);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Position:\\s+Corbel 4"))));
    EXPECT_TRUE(text.contains(Gewaehlt(a)));
}

} // namespace
} // namespace trv
