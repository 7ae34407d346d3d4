/*
 * Connects the project-selection dialog to the project commands. It keeps the last folder in the
 * settings file and falls back to the working directory when that entry is empty or is not a
 * folder. It can list the positions of a project file, take one position into the open model, and
 * open a whole project after the save prompt. Each file result comes with a list of messages,
 * which are shown one after another through Rueckfragen once the Sanduhr scope has ended.
 */
#include "ui/dialogs/Projektauswahl.h"

#include "files/Einstellungen.h"
#include "files/Explorer.h"
#include "platform/Dateinamen.h"
#include "ui/main/Projektbefehle.h"
#include "ui/main/Rueckfragen.h"
#include "ui/main/Sanduhr.h"

#include <QDir>
#include <QFileInfo>

namespace trv {

namespace {

void Melden(Rueckfragen& fragen, const std::vector<std::string>& meldungen) {
    for (const std::string& meldung : meldungen) {
        fragen.Meldung(QString::fromStdString(meldung));
    }
}

} // namespace

Projektauswahl::Projektauswahl(Projektbefehle& befehle, Rueckfragen& fragen)
    : befehle_(befehle), fragen_(fragen) {}

// Returns the stored folder in clean form, or the current working directory when the stored entry
// is empty or no longer names a folder.
QString Projektauswahl::Ordner() const {
    const QString ordner =
        QString::fromStdString(LeseString(befehle_.Zustand().Ini(), einstellung::Version));
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) {
        return QDir::currentPath();
    }
    return QDir::cleanPath(ordner);
}

void Projektauswahl::SetOrdner(const QString& ordner) {
    SchreibeString(befehle_.Zustand().Ini(), einstellung::Version,
                   QDir::cleanPath(ordner).toStdString());
}

std::vector<std::vector<std::string>> Projektauswahl::Positionen(const QString& datei) {
    // The explorer reads with the texts of the open model, so the rows it returns use the same
    // wording as the project.
    TKExplorer explorer(befehle_.Zustand().Modell().Texte());
    TKDateiErgebnis ergebnis;
    {
        const Sanduhr sanduhr;
        ergebnis = explorer.ProjektLesen(plattform::BytesAusName(datei),
                                         befehle_.Zustand().Dezimaltrenner());
    }
    // The Sanduhr object is already destroyed here, so the messages come after the read has
    // finished.
    Melden(fragen_, ergebnis.Meldungen);
    return explorer.Zeilen();
}

bool Projektauswahl::PositionUebernehmen(const QString& datei, int index) {
    TKModell& modell = befehle_.Zustand().Modell();
    // The count is kept so that a failed take-over can cut the model back to its previous number
    // of applications.
    const int vorher = modell.AnzAnwendung();
    TKDateiErgebnis ergebnis;
    {
        const Sanduhr sanduhr;
        ergebnis = modell.PositionUebernehmen(plattform::BytesAusName(datei), index);
        if (!ergebnis.Ok && modell.AnzAnwendung() > vorher) {
            // A position read halfway would carry values from two sources into the project.
            modell.SetAnzAnwendung(vorher);
        }
    }
    Melden(fragen_, ergebnis.Meldungen);
    return ergebnis.Ok;
}

bool Projektauswahl::ProjektOeffnen(const QString& datei) {
    // It is reset first, so a declined save prompt leaves it false.
    projektOk_ = false;
    if (!befehle_.SpeichernAbfrage()) {
        return false;
    }
    // The method still returns true when loading fails; the outcome of the load is kept in
    // projektOk_ alone.
    projektOk_ = befehle_.ProjektLaden(datei);
    return true;
}

} // namespace trv
