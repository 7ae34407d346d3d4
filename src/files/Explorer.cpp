/*
 * Builds the project-list rows from a project file. A file or text is parsed into an XML document
 * by the Projektdatei helpers, which fill the result when parsing fails, and Lesen does the rest.
 * Lesen reads the position count, building description and date, then each Position_p from 1 up.
 * For each it appends one six-string row. The first unreadable position stops the reading with its
 * reason, keeping the rows already appended, and Ok is set only after all positions are read.
 */
#include "files/Explorer.h"

#include "files/Ressourcen.h"
#include "files/XmlWerte.h"
#include "model/Textlisten.h"
#include "model/Zahlen.h"

#include <utility>

namespace trv {

namespace {

// The text of a string value whose element has no children.
const std::string kKeinWert = "#NV";

} // namespace

TKDateiErgebnis TKExplorer::ProjektLesen(const std::string& dateiName, char dezimaltrenner) {
    TKDateiErgebnis ergebnis;
    const std::optional<xml::TKDokument> dok = ProjektdokumentLaden(dateiName, ergebnis, texte_);
    return Lesen(dok, std::move(ergebnis), dezimaltrenner);
}

TKDateiErgebnis TKExplorer::ProjektLesenAusText(std::string_view inhalt, char dezimaltrenner) {
    TKDateiErgebnis ergebnis;
    const std::optional<xml::TKDokument> dok = ProjektdokumentAusText(inhalt, ergebnis, texte_);
    return Lesen(dok, std::move(ergebnis), dezimaltrenner);
}

TKDateiErgebnis TKExplorer::Lesen(const std::optional<xml::TKDokument>& dok,
                                  TKDateiErgebnis ergebnis, char dezimaltrenner) {
    // A document that could not be loaded returns the result as its loader set it.
    if (!dok) {
        return ergebnis;
    }
    std::vector<std::string> faelle;
    // Three short application-case texts, indexed by each position's case number.
    TextlisteZerlegen(texte_(res::AnwendungsfallKurz), faelle, 3);

    const std::string prog = dok->Wurzel().Name();
    xml::TKLeser projekt(dok->Wurzel().Kind("Projekt"));
    // The count defaults to 0 and is limited to 0..65535.
    const long long anzahl = projekt.Int("TAnzAnwendung", 0, 0, 65535);
    xml::TKLeser beschreibung(projekt.Kind("Projektbeschreibung"));
    const std::string bauvorhaben = beschreibung.String("TBauvorhaben", kKeinWert);
    const std::string datum = beschreibung.String("TDatum", kKeinWert);
    // Only the project's reader is checked here, after both description values are read.
    if (!projekt.Ok()) {
        ergebnis.Grund = projekt.Fehler();
        return ergebnis;
    }
    for (long long p = 1; p <= anzahl; ++p) {
        // Positions are numbered from 1: Position_1 to Position_<anzahl>.
        xml::TKLeser position(projekt.Kind("Position_" + std::to_string(p)));
        const auto fall = position.Int("TAnwendungsfall", 0, 0, 2);
        const std::string label = position.String("TPosition", kKeinWert);
        xml::TKLeser geometrie(position.Kind("cGeometrie"));
        const double laenge = geometrie.Float("TFugenlaenge", 0);
        if (!position.Ok() || !geometrie.Ok()) {
            ergebnis.Grund =
                "Position_" + std::to_string(p) + ": " + position.Fehler() + geometrie.Fehler();
            return ergebnis;
        }
        // The stored length is divided by 10 and shown with one decimal: 2500 with '.' gives
        // "250.0 cm".
        zeilen_.push_back({prog, bauvorhaben, label, faelle[static_cast<std::size_t>(fall)],
                           ZahlFest(laenge / 10, 1, dezimaltrenner) + " cm", datum});
    }
    ergebnis.Ok = true;
    return ergebnis;
}

} // namespace trv
