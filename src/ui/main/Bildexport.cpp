/*
 * Exports the current sketch or result page to a file chosen in a save dialog, or copies a picture
 * to the clipboard. BildExportieren asks the dialog for a name and type, keeps the type, extension
 * and folder for the next call, sets the extension and hands off to Schreiben. Schreiben picks the
 * writer by the kept type: SVG and PDF redraw the content as vectors (the result sheet, or the
 * sketch through SkizzeVektoriell), while bitmap and JPEG save the image as passed in.
 * SkizzenGroesse sizes sketches, and any failure fills a reason string that BildExportieren shows
 * in one message.
 */
#include "ui/main/Bildexport.h"

#include "printing/Ausgabedatei.h"
#include "printing/Blattbeilage.h"
#include "printing/Ergebnisblatt.h"
#include "printing/Projektdruck.h"
#include "printing/Seitenmasse.h"
#include "sketches/Skizzen.h"
#include "sketches/Skizzenanzeige.h"
#include "ui/main/Druckerwahl.h"
#include "ui/main/Filterdialog.h"
#include "ui/main/Projektzustand.h"
#include "ui/main/Rueckfragen.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace trv {

namespace {

// Side of the square that holds the four result sketches of a sketch picture, px.
constexpr int VierSkizzenSeite = 1000;

// The device-independent size is the pixel size divided by the image's device pixel ratio, so a
// 2000x1000 image with ratio 2 gives 1000x500; a null image gives an empty QSize, which the
// callers treat as "no picture to export".
QSize Logisch(const QImage& bild) {
    return bild.isNull() ? QSize() : bild.deviceIndependentSize().toSize();
}

} // namespace

Bildexport::Bildexport(Projektzustand& zustand, Druckerwahl& drucker, Rueckfragen& fragen,
                       Filterdialog& dialog)
    : zustand_(zustand), drucker_(drucker), fragen_(fragen), dialog_(dialog) {}

// Any index other than Svg, Jpeg or Pdf, including an unknown one, falls back to "bmp".
QString Bildexport::EndungFuerFilter(int filter) {
    switch (filter) {
    case Svg:
        return QStringLiteral("svg");
    case Jpeg:
        return QStringLiteral("jpg");
    case Pdf:
        return QStringLiteral("pdf");
    default:
        return QStringLiteral("bmp");
    }
}

// Replaces everything from the first dot of the last path part onward, so dots in folder names are
// kept; a name without a dot gets one appended. Example: "/a.b/plan.v1.jpg" with "svg": the last
// slash is at 4, the first dot after it at 9, giving "/a.b/plan.svg". With no slash, lastIndexOf
// gives -1 and the search starts at 0.
QString Bildexport::NameMitEndung(const QString& datei, const QString& endung) {
    const qsizetype trenner = datei.lastIndexOf(QLatin1Char('/'));
    const qsizetype punkt = datei.indexOf(QLatin1Char('.'), trenner + 1);
    if (punkt < 0) {
        return datei + QLatin1Char('.') + endung;
    }
    return datei.left(punkt + 1) + endung;
}

bool Bildexport::BildExportieren(Bildquelle quelle, const QImage& bild) {
    // The proposal is a wildcard of the last extension, placed in the last folder once one is
    // known.
    const QString muster = QStringLiteral("*.") + standardEndung_;
    const std::optional<Filterwahl> wahl = dialog_.DateiZumSpeichern(
        {tr("Varnel - TRV / ZEDE Shear Connectors - Export results"),
         {tr("export in SVG vector format (*.svg)"), tr("Export in Bitmap Format (*.bmp)"),
          tr("Export in JPeg Format (*.jpg)"), tr("Export as PDF document (*.pdf)")},
         filter_,
         ordner_.isEmpty() ? muster : ordner_ + QLatin1Char('/') + muster,
         &Bildexport::EndungFuerFilter});
    // A cancelled dialog or an empty name exports nothing and leaves the kept type and folder
    // unchanged.
    if (!wahl || wahl->Datei.isEmpty()) {
        return false;
    }
    // The type, extension and folder are stored before writing, so they are kept even when the
    // write fails.
    filter_ = wahl->Filter;
    standardEndung_ = EndungFuerFilter(filter_);
    const QString name = NameMitEndung(wahl->Datei, standardEndung_);
    ordner_ = QFileInfo(name).path();

    std::string fehler;
    if (!Schreiben(quelle, bild, name, fehler)) {
        fragen_.Meldung(Speicherfehler(name, fehler));
        return false;
    }
    return true;
}

QString Bildexport::Speicherfehler(const QString& datei, const std::string& fehler) {
    return tr("The picture could not be saved as\n%1:\n%2")
        .arg(QDir::toNativeSeparators(datei), QString::fromStdString(fehler));
}

void Bildexport::BildInZwischenablage(const QImage& bild) {
    if (QClipboard* ablage = QGuiApplication::clipboard()) {
        ablage->setImage(bild);
    }
}

QSize Bildexport::SkizzenGroesse(Bildquelle quelle, const QImage& bild) const {
    // Display values ordered before TSkizze::Eingabe are the result sketches.
    const bool ergebnisskizze = zustand_.Ansicht().Skizze() < TSkizze::Eingabe;
    // Result sketches from the sketch source are drawn four at a time in a fixed 1000 px square,
    // whatever the image's size; everything else keeps the image's logical size.
    if (quelle == Bildquelle::Skizze && ergebnisskizze) {
        return {VierSkizzenSeite, VierSkizzenSeite};
    }
    return Logisch(bild);
}

void Bildexport::SkizzeVektoriell(QPainter& canvas, Bildquelle quelle, const QRect& flaeche,
                                  int stiftFaktor) {
    const TKModell& modell = zustand_.Modell();
    const TKAnwendung& anwendung = zustand_.Anwendung();
    const TKSkizzen skizzen(modell, anwendung, zustand_.Farben(), zustand_.Dezimaltrenner());
    // Results that are not valid are never drawn: input mode shows the input sketch.
    const TSkizze anzeige = zustand_.Ansicht().Skizze();
    if (quelle == Bildquelle::Skizze && anzeige < TSkizze::Eingabe) {
        // The four sketches need a square: its side is the smaller side of the area, anchored at
        // the top left, so a 1200x800 area gives 800x800.
        const int seite = std::min(flaeche.width(), flaeche.height());
        // The flag passed is true for every load case except a point load.
        VierSkizzenZeichnen(canvas, QRect(flaeche.topLeft(), QSize(seite, seite)), skizzen,
                            anwendung.BelastungDesign().Belastungsfall() !=
                                TBelastungsfall::Punktlast,
                            stiftFaktor);
    } else {
        SkizzeNachAnzeigeZeichnen(canvas, flaeche, skizzen, anzeige, stiftFaktor);
    }
}

bool Bildexport::Schreiben(Bildquelle quelle, const QImage& bild, const QString& datei,
                           std::string& fehler) {
    const std::string pfad = datei.toStdString();
    // The selected printer's page geometry sizes the SVG result page when no image is given.
    const Druckergeometrie seite = GeometrieAusDrucker(drucker_.Drucker());
    switch (filter_) {
    case Svg: {
        if (quelle == Bildquelle::Ergebnisseite) {
            Seitenmasse masse;
            masse.SeiteEinrichten(seite);
            // Without an image, the page's picture size at screen resolution; with one, the
            // image's logical size.
            const QSize groesse = bild.isNull() ? masse.BildGroesse(BildschirmDpi) : Logisch(bild);
            Positionsblatt blatt(zustand_.Modell(), zustand_.Anwendung());
            return SvgSpeichern(
                pfad, groesse, BildschirmDpi,
                [&](QPainter& canvas) {
                    // The area is filled white first so the exported page is opaque rather than
                    // left unpainted.
                    canvas.fillRect(QRect(QPoint(0, 0), groesse), Qt::white);
                    // Always the screen's metrics: a print since the preview has left the
                    // printer's resolution in the main window's, which would draw the page
                    // many times too large here.
                    masse.FuerBildschirm(canvas, BildschirmDpi);
                    ErgebnisblattSeite1Export(canvas, masse, blatt.Blatt());
                },
                fehler);
        }
        // An empty size means a null image for a sketch that is not drawn in the fixed square,
        // which is reported as nothing to export.
        const QSize groesse = SkizzenGroesse(quelle, bild);
        if (groesse.isEmpty()) {
            fehler = Bildexport::tr("there is no picture to export").toStdString();
            return false;
        }
        return SvgSpeichern(
            pfad, groesse, BildschirmDpi,
            [&](QPainter& canvas) {
                canvas.fillRect(QRect(QPoint(0, 0), groesse), Qt::white);
                SkizzeVektoriell(canvas, quelle, QRect(QPoint(0, 0), groesse), 1);
            },
            fehler);
    }
    case Pdf: {
        // The PDF takes the selected printer's page layout, so paper size, orientation and margins
        // match a print.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setPageLayout(drucker_.Drucker().pageLayout());
        Seitenmasse masse;
        if (quelle == Bildquelle::Ergebnisseite) {
            Positionsblatt blatt(zustand_.Modell(), zustand_.Anwendung());
            // Only the result sheet's PDF carries the attachment from BlattBeilage; the sketch PDF
            // passes none.
            const TKPdfBeilage beilage = BlattBeilage(zustand_.Modell(), &zustand_.Anwendung());
            return PdfSpeichern(
                pdf, pfad,
                [&](QPrinter& drucker, std::string& grund) {
                    return ErgebnisblattDrucken(drucker, masse, blatt.Blatt(), grund);
                },
                fehler, &beilage);
        }
        const QSize groesse = SkizzenGroesse(quelle, bild);
        if (groesse.isEmpty()) {
            fehler = Bildexport::tr("there is no picture to export").toStdString();
            return false;
        }
        return PdfSpeichern(
            pdf, pfad,
            [&](QPrinter& drucker, std::string& grund) {
                QPainter canvas;
                if (!canvas.begin(&drucker)) {
                    grund = "the PDF could not be started";
                    return false;
                }
                // The picture's proportions, as wide as the printable area allows.
                const QRect flaeche = drucker.pageLayout().paintRectPixels(drucker.resolution());
                // The sketch keeps its proportions and grows to the printable area, e.g. a
                // 1000x1000 sketch on a 4000x6000 area becomes 4000x4000.
                const QSize ziel = groesse.scaled(flaeche.size(), Qt::KeepAspectRatio);
                SkizzeVektoriell(canvas, quelle, QRect(QPoint(0, 0), ziel), 2);
                // The result of ending the painter is the job's result.
                return canvas.end();
            },
            fehler);
    }
    // Only these formats save the image as passed, so a null image is an error here.
    default: // a bitmap or JPEG of the picture as shown
        if (bild.isNull()) {
            fehler = Bildexport::tr("there is no picture to export").toStdString();
            return false;
        }
        return BildSpeichern(pfad, bild, fehler);
    }
}

} // namespace trv
