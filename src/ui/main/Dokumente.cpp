/*
 * Copies the prepared CAD blocks of the selected connector type beside a file name the user
 * chooses, and opens the program manual. Ausfuehren asks for the target and its DXF or DWG type
 * and completes the extension. For DWG it checks whether the found CAD folder holds any DWG block
 * and, when it holds none, offers the DXF blocks instead; otherwise CadBlockKopieren copies the
 * three blocks named by Endungen, each read in full and written with DateiAtomarSchreiben.
 * CadOrdner and HandbuchOeffnen both search their folder lists in order and take the first match.
 */
#include "ui/main/Dokumente.h"

#include "calculation/Katalog.h"
#include "files/AtomareDatei.h"
#include "platform/Winex.h"
#include "ui/main/Filterdialog.h"
#include "ui/main/Projektzustand.h"
#include "ui/main/Rueckfragen.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace trv {

namespace {

// Any filter other than Dwg gives "dxf".
QString CadFormat(int filter) {
    return filter == CadBlockExport::Dwg ? QStringLiteral("dwg") : QStringLiteral("dxf");
}

QString MitSchraegstrich(const QString& ordner) {
    return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

const QString Handbuch = QStringLiteral("TRV Manual.pdf");

} // namespace

CadBlockExport::CadBlockExport(Projektzustand& zustand, Rueckfragen& fragen, Filterdialog& dialog,
                               QStringList ordner)
    : zustand_(zustand), fragen_(fragen), dialog_(dialog), ordner_(std::move(ordner)) {}

QStringList CadBlockExport::Endungen() {
    return {QStringLiteral(" Plan View Block."), QStringLiteral(" Side View Block."),
            QStringLiteral(" End View Block.")};
}

// The folder is returned without a trailing slash; Quelle adds its own.
QString CadBlockExport::CadOrdner() const {
    for (const QString& ordner : ordner_) {
        const QString cad = MitSchraegstrich(ordner) + QStringLiteral("CAD files");
        if (QFileInfo(cad).isDir()) {
            return cad;
        }
    }
    return {};
}

// Example: a CAD folder "/x/CAD files", a type named T1, the ending " Plan View Block." and the
// format "DXF" give "/x/CAD files/T1 Plan View Block.dxf".
QString CadBlockExport::Quelle(const QString& cadOrdner, const QString& endung,
                               const QString& format) const {
    const int typ = zustand_.Anwendung().Ergebnisse().AktDorn();
    // The supplied files carry lower-case extensions; a name typed as ".DXF" still finds them.
    return cadOrdner + QLatin1Char('/') + QString::fromStdString(DornName(typ)) + endung +
           format.toLower();
}

bool CadBlockExport::Ausfuehren() {
    // The proposed name is the selected type's name without an extension; CadFormat lets the
    // dialog map its types to extensions.
    const std::optional<Filterwahl> wahl = dialog_.DateiZumSpeichern(
        {QString(),
         {tr("DXF databases (*.dxf)"), tr("DWG database (*.dwg)")},
         filter_,
         QString::fromStdString(DornName(zustand_.Anwendung().Ergebnisse().AktDorn())),
         &CadFormat});
    if (!wahl || wahl->Datei.isEmpty()) {
        return false;
    }
    filter_ = wahl->Filter;
    // Only the two known types are copied; any other index exports nothing.
    if (filter_ != Dxf && filter_ != Dwg) {
        return false;
    }
    QString ziel = wahl->Datei;
    const QString format = CadFormat(filter_);
    if (QFileInfo(ziel).suffix().isEmpty()) {
        ziel = MitStandardEndung(ziel, format);
    }
    // A suffix that differs from the format, compared without case, gets the format appended:
    // "plan.txt" with DXF becomes "plan.txt.dxf".
    if (QFileInfo(ziel).suffix().toUpper() != format.toUpper()) {
        ziel += QLatin1Char('.') + format;
    }
    // The DWG check runs only when a CAD folder was found; without one, keinDwg stays false and
    // the copy reports the missing blocks itself.
    if (filter_ == Dwg) {
        const QString cad = CadOrdner();
        const QStringList endungen = Endungen(); // one list: begin and end must belong to it
        const bool keinDwg =
            !cad.isEmpty() &&
            std::none_of(endungen.begin(), endungen.end(), [&](const QString& endung) {
                return QFileInfo::exists(Quelle(cad, endung, format));
            });
        if (keinDwg) {
            return DwgNichtVorhanden(ziel);
        }
    }
    return CadBlockKopieren(ziel);
}

bool CadBlockExport::DwgNichtVorhanden(const QString& ziel) {
    if (!fragen_.JaNein(tr("The connector blocks are supplied as DXF files only: DWG files cannot "
                           "be written by this program.\n\nSave the blocks as DXF files instead? "
                           "Every CAD program reads DXF."))) {
        return false;
    }
    // After the checks in Ausfuehren the target ends in a dot and a three-letter DWG suffix, so
    // dropping four characters leaves the base for ".dxf".
    return CadBlockKopieren(ziel.left(ziel.size() - 4) + QStringLiteral(".dxf"));
}

bool CadBlockExport::CadBlockKopieren(const QString& ziel) {
    const QString keineDatei = tr("Cannot open file!");
    // A name shorter than four characters cannot hold a dot and a three-letter format.
    if (ziel.size() < 4) {
        fragen_.Meldung(keineDatei);
        return false;
    }
    // Example: "C:/out/T1.dxf" gives the format "dxf" and the base "C:/out/T1", so the first
    // target is "C:/out/T1 Plan View Block.dxf".
    const QString format = ziel.right(3);
    const QString basis = ziel.left(ziel.size() - 4);
    const QString cad = CadOrdner();
    bool fehlt = false;
    for (const QString& endung : Endungen()) {
        const QString quelle = Quelle(cad, endung, format);
        const QString nach = basis + endung + format;
        // A missing folder or block only marks the set as incomplete; the remaining blocks are
        // still copied.
        if (cad.isEmpty() || !QFileInfo(quelle).isFile()) {
            fehlt = true;
            continue;
        }
        QFile datei(quelle);
        std::string fehler;
        bool ok = false;
        // A block that cannot be opened, read or written stops the copying; blocks already copied
        // stay in place.
        if (!datei.open(QIODevice::ReadOnly)) {
            fehler = datei.errorString().toStdString();
        } else {
            const QByteArray inhalt = datei.readAll();
            if (datei.error() != QFileDevice::NoError) {
                fehler = datei.errorString().toStdString();
            } else {
                ok = DateiAtomarSchreiben(nach.toStdString(),
                                          std::string_view(inhalt.constData(), inhalt.size()),
                                          fehler);
            }
        }
        if (!ok) {
            // A block found missing earlier is still reported before the copy error, so both
            // messages appear.
            if (fehlt) {
                fragen_.Meldung(keineDatei);
            }
            fragen_.Meldung(tr("The file %1 could not be copied to %2:\n%3")
                                .arg(quelle, nach, QString::fromStdString(fehler)));
            return false;
        }
    }
    if (fehlt) {
        fragen_.Meldung(keineDatei);
    }
    // True only when all three blocks were copied.
    return !fehlt;
}

namespace {

// Opens the manual with the desktop's viewer from its own folder; a failed start says why.
bool HandbuchStarten(const QString& pfad, const QString& name, Rueckfragen& fragen) {
    TWinexecute start;
    start.SetProgrammName(QString());
    start.SetFileName(name);
    start.SetProgrammPfad(pfad);
    start.SetExecuteModus(TModus::Normal);
    if (!start.Ausfuehren()) {
        fragen.Meldung(start.ErrorString());
        return false;
    }
    return true;
}

} // namespace

bool HandbuchOeffnen(const QStringList& ordner, Rueckfragen& fragen, const QString& sprache) {
    // The manual of the language first, in every folder; the English one where it has none.
    QStringList namen;
    if (!sprache.isEmpty()) {
        namen << QStringLiteral("TRV Manual %1.pdf").arg(sprache);
    }
    namen << Handbuch;
    // Example: folders A and B with language "fr" are tried as A and B for "TRV Manual fr.pdf",
    // then A and B for "TRV Manual.pdf".
    for (const QString& name : namen) {
        for (const QString& o : ordner) {
            const QString pfad = MitSchraegstrich(o);
            if (QFileInfo(pfad + name).isFile()) {
                return HandbuchStarten(pfad, name, fragen);
            }
        }
    }
    // The message names only the default manual, even when a language manual was sought first.
    fragen.Meldung(
        CadBlockExport::tr("The file - ") + Handbuch +
        CadBlockExport::tr(" - was not found.The required file can only be installed from the CD "
                           "version!"));
    return false;
}

} // namespace trv
