/*
 * Writes a project's result sheet, whole-project PDF, connector schedule and single sketches to
 * files, choosing the format from the target's extension. Each writer checks the position and the
 * extension first, and on failure fills fehler with a translated reason and returns false. PDFs go
 * through PdfSpeichern with a drawing callback, and pictures go through BildSpeichern,
 * SvgSpeichern or the atomic file writer. PngBild and SvgBild render a sketch into an in-memory
 * buffer at 96 dpi, so a rendering failure shows up as an empty array before any file is touched.
 */
#include "printing/Ausgaben.h"

#include "files/AtomareDatei.h"
#include "model/Modell.h"
#include "printing/Ausgabedatei.h"
#include "printing/Blattbeilage.h"
#include "printing/Ergebnisblatt.h"
#include "printing/Positionsskizzen.h"
#include "printing/Projektdruck.h"
#include "printing/Seitenmasse.h"
#include "printing/Seitenrahmen.h"
#include "printing/StuecklisteDruck.h"
#include "schedule/StuecklisteText.h"
#include "sketches/Farbe.h"
#include "sketches/Skizzen.h"
#include "sketches/Skizzenanzeige.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

#include <array>

namespace trv {

namespace {

constexpr int BildDpi = 96;

struct Ansicht {
    const char* Name;
    TSkizze Skizze;
};

// Maps the command-line names to sketch kinds; SkizzeAusName compares them exactly, so "View"
// finds nothing.
constexpr std::array kAnsichten{
    Ansicht{"view", TSkizze::Ansicht},    Ansicht{"plan", TSkizze::Draufsicht},
    Ansicht{"section", TSkizze::Schnitt}, Ansicht{"row", TSkizze::Reihe},
    Ansicht{"input", TSkizze::Eingabe},
};

QByteArray PngBild(const TKSkizzen& skizzen, TSkizze skizze, QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    // Dots per metre for 96 dpi: 96 / 0.0254 is about 3779.53, and adding 0.5 before truncating
    // gives 3780.
    const int proMeter = static_cast<int>(BildDpi / 0.0254 + 0.5);
    bild.setDotsPerMeterX(proMeter);
    bild.setDotsPerMeterY(proMeter);
    bild.fill(Qt::white);
    {
        // The painter is scoped so that it has ended before the image is saved.
        QPainter canvas(&bild);
        SkizzeNachAnzeigeZeichnen(canvas, QRect(QPoint(0, 0), groesse), skizzen, skizze);
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    // The buffer writes into daten. A failed encode yields an empty array, which SkizzeSchreiben
    // reports as a picture that could not be made.
    return bild.save(&puffer, "PNG") ? daten : QByteArray();
}

QByteArray SvgBild(const TKSkizzen& skizzen, TSkizze skizze, QSize groesse) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setResolution(BildDpi); // fonts in points get the size they have in the PNG
    svg.setTitle(QStringLiteral("TRV sketch"));
    {
        // The painter must end before daten is returned, because the generator completes the SVG
        // document when painting ends.
        QPainter canvas;
        // If painting cannot start, the empty result tells the caller that the picture failed.
        if (!canvas.begin(&svg)) {
            return {};
        }
        SkizzeNachAnzeigeZeichnen(canvas, QRect(QPoint(0, 0), groesse), skizzen, skizze);
    }
    return daten;
}

bool PositionGueltig(const TKModell& modell, int nr, std::string& fehler) {
    // Position numbers are 1-based: with three positions, only 1, 2 and 3 pass.
    if (nr < 1 || nr > modell.AnzAnwendung()) {
        fehler = QCoreApplication::translate("Ausgabe", "there is no such position in the project")
                     .toStdString();
        return false;
    }
    return true;
}

} // namespace

std::optional<TSkizze> SkizzeAusName(const std::string& name) {
    for (const Ansicht& a : kAnsichten) {
        if (name == a.Name) {
            return a.Skizze;
        }
    }
    return std::nullopt;
}

bool ErgebnisblattSchreiben(const TKModell& modell, int nr, const std::string& ziel,
                            std::string& fehler) {
    if (!PositionGueltig(modell, nr, fehler)) {
        return false;
    }
    const TKAnwendung& anwendung = modell.Anwendung(nr);
    // Checked before any drawing object is built, so an uncalculated position never reaches the
    // sheet code.
    if (!anwendung.Ergebnisse().Berechnet()) {
        fehler =
            QCoreApplication::translate(
                "Ausgabe", "the position is not calculated: the result sheet needs its results")
                .toStdString();
        return false;
    }
    const std::string endung = Endung(ziel);
    const char trenner = modell.Regional().Dezimaltrenner;
    Positionsskizzen skizzen(modell, anwendung, trenner);
    // The head is built with true here, whereas the schedule below passes false for a head that
    // lists no reasons.
    Ergebnisblatt blatt(anwendung, KopfAusModell(modell, anwendung, true), trenner, skizzen);
    Seitenmasse masse;
    if (endung == "pdf") {
        // The PDF carries the attachment for this position. masse and blatt are captured by
        // reference and used while PdfSpeichern runs the callback.
        const TKPdfBeilage beilage = BlattBeilage(modell, &anwendung);
        return PdfSpeichern(
            ziel,
            [&](QPrinter& drucker, std::string& grund) {
                return ErgebnisblattDrucken(drucker, masse, blatt, grund);
            },
            fehler, &beilage);
    }
    // Any extension other than pdf, png or svg, including none at all, is rejected here.
    if (endung != "png" && endung != "svg") {
        fehler = QCoreApplication::translate("Ausgabe",
                                             "the result sheet is written as .pdf, .png or .svg")
                     .toStdString();
        return false;
    }
    // Page 1 as the picture exports take it: the preview image, or drawn anew as a vector
    // picture with the preview's metrics.
    const std::vector<QImage> seiten =
        ErgebnisblattVorschau(masse, StandardGeometrie(), BildschirmDpi, blatt);
    if (endung == "png") {
        // Only the first preview page is written; the further pages appear only in the PDF.
        return BildSpeichern(ziel, seiten.front(), fehler);
    }
    return SvgSpeichern(
        ziel, seiten.front().size(), BildschirmDpi,
        [&](QPainter& canvas) {
            // Fills page 1's area white, then draws the page anew as vectors with the preview's
            // size and resolution.
            canvas.fillRect(QRect(QPoint(0, 0), seiten.front().size()), Qt::white);
            ErgebnisblattSeite1Export(canvas, masse, blatt);
        },
        fehler);
}

bool ProjektblattSchreiben(const TKModell& modell, const std::string& ziel, std::string& fehler) {
    Seitenmasse masse;
    // nullptr asks BlattBeilage for an attachment that belongs to no single position.
    const TKPdfBeilage beilage = BlattBeilage(modell, nullptr);
    return PdfSpeichern(
        ziel,
        [&](QPrinter& drucker, std::string& grund) {
            return ProjektDrucken(drucker, masse, modell, grund);
        },
        fehler, &beilage);
}

bool StuecklisteSchreiben(const TKModell& modell, const std::string& ziel, std::string& fehler) {
    const std::string endung = Endung(ziel);
    if (endung == "txt") {
        std::string grund;
        const bool ok = StuecklisteTextExport(ziel, TextDatenAusModell(modell), fehler, &grund);
        // The reason is appended in parentheses only when the export gave one: "x" with reason "y"
        // becomes "x (y)".
        if (!ok && !grund.empty()) {
            fehler += " (" + grund + ")";
        }
        return ok;
    }
    if (endung != "pdf") {
        fehler = QCoreApplication::translate("Ausgabe",
                                             "the connector schedule is written as .txt or .pdf")
                     .toStdString();
        return false;
    }
    // The schedule's head belongs to no position: it lists no reasons.
    const Kopfdaten kopf = KopfAusModell(modell, modell.AktuelleAnwendung(), false);
    const StuecklistenDruckdaten daten = DruckdatenAusModell(modell);
    Seitenmasse masse;
    // Unlike the two sheet writers, the schedule's PDF is written without an attachment argument.
    return PdfSpeichern(
        ziel,
        [&](QPrinter& drucker, std::string& grund) {
            return StuecklisteDrucken(drucker, masse, kopf, daten, grund);
        },
        fehler);
}

bool SkizzeSchreiben(const TKModell& modell, int nr, TSkizze art, QSize groesse,
                     const std::string& ziel, std::string& fehler) {
    if (!PositionGueltig(modell, nr, fehler)) {
        return false;
    }
    const std::string endung = Endung(ziel);
    if (endung != "png" && endung != "svg") {
        fehler = QCoreApplication::translate("Ausgabe", "a sketch is written as .png or .svg")
                     .toStdString();
        return false;
    }
    const TKAnwendung& anwendung = modell.Anwendung(nr);
    // The input sketch needs no results, so it is the only sketch that can be written for an
    // uncalculated position.
    if (art != TSkizze::Eingabe && !anwendung.Ergebnisse().Berechnet()) {
        fehler =
            QCoreApplication::translate(
                "Ausgabe", "the position is not calculated: the result sketches need its results")
                .toStdString();
        return false;
    }
    // The sketch colours are read from the model's INI settings, so the pictures follow the
    // colours configured there.
    const TKFarbe farbe = TKFarbe::Lesen(modell.Ini());
    const TKSkizzen skizzen(modell, anwendung, farbe, modell.Regional().Dezimaltrenner);
    const QByteArray daten =
        endung == "png" ? PngBild(skizzen, art, groesse) : SvgBild(skizzen, art, groesse);
    if (daten.isEmpty()) {
        fehler =
            QCoreApplication::translate("Ausgabe", "the picture could not be made").toStdString();
        return false;
    }
    return DateiAtomarSchreiben(ziel, std::string_view(daten.constData(), daten.size()), fehler);
}

} // namespace trv
