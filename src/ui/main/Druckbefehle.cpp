/*
 * Holds the main window's print commands: the result sheet of the current position, the whole
 * project and the project overview table. Each command first has Druckerwahl prepare a job,
 * proposing a PDF name beside the project file, then runs its drawing through Auftrag. Auftrag
 * holds a Sanduhr for the job and sends PDF output through PdfSpeichern, with the attachment the
 * command passes. A failed job shows its reason in a message.
 */
#include "ui/main/Druckbefehle.h"

#include "printing/Ausgabedatei.h"
#include "printing/Blattbeilage.h"
#include "printing/Ergebnisblatt.h"
#include "printing/Projektdruck.h"
#include "printing/Seitenmasse.h"
#include "ui/main/Druckerwahl.h"
#include "ui/main/Projektzustand.h"
#include "ui/main/Rueckfragen.h"
#include "ui/main/Sanduhr.h"
#include "ui/main/Tabellenausgabe.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>

#include <functional>

namespace trv {

namespace {

// Runs one print job on the chosen printer; a PDF printer writes through a temporary file, and
// the sheet's PDF carries the project.
bool Auftrag(QPrinter& drucker, const std::function<bool(QPrinter&, std::string&)>& drucken,
             std::string& fehler, const TKPdfBeilage* beilage) {
    const Sanduhr sanduhr;
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        const std::string ziel = drucker.outputFileName().toStdString();
        // PDF output needs a named file; without one the job fails before anything is drawn.
        if (ziel.empty()) {
            fehler = Druckbefehle::tr("no file was named for the PDF").toStdString();
            return false;
        }
        return PdfSpeichern(drucker, ziel, drucken, fehler, beilage);
    }
    return drucken(drucker, fehler);
}

// Example: {3, 7, 12} gives "3, 7, 12"; an empty list gives "".
QString Nummern(const std::vector<int>& nummern) {
    QStringList texte;
    for (int nr : nummern) {
        texte << QString::number(nr);
    }
    return texte.join(QStringLiteral(", "));
}

} // namespace

Druckbefehle::Druckbefehle(Projektzustand& zustand, Druckerwahl& drucker, Rueckfragen& fragen)
    : zustand_(zustand), drucker_(drucker), fragen_(fragen) {}

// completeBaseName keeps all but the last suffix: "/p/Haus.v2.trv" proposes "/p/Haus.v2.pdf". An
// unsaved project has no name and gives no proposal.
QString Druckbefehle::PdfVorschlag() const {
    const QString datei = zustand_.Dateiname();
    if (datei.isEmpty()) {
        return {};
    }
    const QFileInfo info(datei);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
}

bool Druckbefehle::Drucken() {
    // Without valid results the command stops before the printer is prepared.
    if (!zustand_.ErgebnisseGueltig() ||
        !drucker_.DruckauftragVorbereiten(fragen_, PdfVorschlag())) {
        return false;
    }
    Positionsblatt blatt(zustand_.Modell(), zustand_.Anwendung());
    const TKPdfBeilage beilage = BlattBeilage(zustand_.Modell(), &zustand_.Anwendung());
    Seitenmasse masse;
    std::string fehler;
    const bool ok = Auftrag(
        drucker_.Drucker(),
        [&](QPrinter& drucker, std::string& grund) {
            return ErgebnisblattDrucken(drucker, masse, blatt.Blatt(), grund);
        },
        fehler, &beilage);
    if (!ok) {
        fragen_.Meldung(
            tr("The result sheet could not be printed:\n%1").arg(QString::fromStdString(fehler)));
    }
    return ok;
}

bool Druckbefehle::ProjektDrucken() {
    const TKModell& modell = zustand_.Modell();
    const Projektdruckinhalt inhalt = ProjektdruckInhalt(modell);
    // With no calculated position and an empty connector schedule, the user is told and no job
    // starts.
    if (inhalt.Leer()) {
        fragen_.Meldung(tr("There is nothing to print: no position is calculated and the "
                           "connector schedule is empty."));
        return false;
    }
    // Uncalculated positions are listed by number; declining the question cancels the whole print.
    if (!inhalt.NichtBerechnet.empty() &&
        !fragen_.JaNein(tr("These positions are not calculated and are not printed: %1.\n\n"
                           "Print the other positions and the connector schedule?")
                            .arg(Nummern(inhalt.NichtBerechnet)))) {
        return false;
    }
    if (!drucker_.DruckauftragVorbereiten(fragen_, PdfVorschlag())) {
        return false;
    }
    Seitenmasse masse;
    std::string fehler;
    // The project's attachment is built without the application, unlike the single sheet's.
    const TKPdfBeilage beilage = BlattBeilage(modell, nullptr);
    const bool ok = Auftrag(
        drucker_.Drucker(),
        [&](QPrinter& drucker, std::string& grund) {
            return trv::ProjektDrucken(drucker, masse, modell, grund);
        },
        fehler, &beilage);
    if (!ok) {
        fragen_.Meldung(
            tr("The project could not be printed:\n%1").arg(QString::fromStdString(fehler)));
    }
    return ok;
}

bool Druckbefehle::UebersichtDrucken(const QAbstractItemModel& tabelle) {
    if (!drucker_.DruckauftragVorbereiten(fragen_, PdfVorschlag())) {
        return false;
    }
    const TKModell& modell = zustand_.Modell();
    const QString titel =
        tr("Project overview: %1 (%2)")
            .arg(QString::fromStdString(modell.Projektbeschreibung().Bauvorhaben()),
                 zustand_.DateinameAnzeige());
    std::string fehler;
    const bool ok = Auftrag(
        drucker_.Drucker(),
        [&](QPrinter& drucker, std::string&) {
            QTextDocument dokument;
            dokument.setHtml(TabelleAlsHtml(tabelle, titel));
            dokument.print(&drucker);
            return true;
        },
        fehler, nullptr);
    if (!ok) {
        fragen_.Meldung(tr("The project overview could not be printed:\n%1")
                            .arg(QString::fromStdString(fehler)));
    }
    return ok;
}

} // namespace trv
