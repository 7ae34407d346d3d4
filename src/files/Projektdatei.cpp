#include "files/Projektdatei.h"

#include "files/PdfAnhang.h"
#include "files/Ressourcen.h"

#include <utility>

namespace trv {

namespace {

// KindAn(1) relies on the order ProjektdokumentAnlegen writes. A foreign program name rejects the
// document, while a different version only adds a warning. Comparing with the English resources
// keeps the check independent of the language.
std::optional<xml::TKDokument> Pruefen(std::optional<xml::TKDokument> dok,
                                       const xml::TKLadeFehler& fehler, TKDateiErgebnis& ergebnis,
                                       const TKTexte& texte) {
    if (!dok) {
        ergebnis.Grund = fehler.Grund;
        return std::nullopt;
    }
    const xml::TKElement programm = dok->Wurzel().KindAn(1);
    if (programm.Attribut("Name") != RessourceEnglisch(res::DateiProgrammName)) {
        ergebnis.Meldungen.push_back(texte(res::DateiUngueltig));
        ergebnis.Grund = "no program element of this program in second place";
        return std::nullopt;
    }
    if (programm.Attribut("Version") != RessourceEnglisch(res::DateiProgrammVersion)) {
        ergebnis.Meldungen.push_back(texte(res::DateiAlteVersion));
    }
    return dok;
}

} // namespace

xml::TKElement ProjektdokumentAnlegen(xml::TKDokument& dok, const std::string& dateiName) {
    xml::TKElement wurzel = dok.WurzelAnlegen(RessourceEnglisch(res::DateiDokument));
    wurzel.KindAnhaengen("Copyright").SetText(RessourceEnglisch(res::DateiCopyright));
    xml::TKElement programm = wurzel.KindAnhaengen("Program");
    programm.SetAttribut("Name", RessourceEnglisch(res::DateiProgrammName));
    programm.SetAttribut("Version", RessourceEnglisch(res::DateiProgrammVersion));
    programm.SetAttribut("FileName", dateiName);
    return wurzel.KindAnhaengen("Projekt");
}

std::optional<xml::TKDokument> ProjektdokumentLaden(const std::string& dateiName,
                                                    TKDateiErgebnis& ergebnis,
                                                    const TKTexte& texte) {
    // The test is on content, not extension, so a PDF under any name is read as a result sheet.
    if (TKPdfAnhang::IstPdf(std::filesystem::path(dateiName))) {
        // A result sheet carries the project it was printed from.
        TKPdfAnhang::TFehler pdfFehler = TKPdfAnhang::TFehler::Keiner;
        const std::optional<std::string> projekt = TKPdfAnhang::ProjektLesen(
            dateiName, pdfFehler, ergebnis.Grund, xml::TKDokument::MaxDateiGroesse);
        if (!projekt) {
            ergebnis.Meldungen.push_back(TKPdfAnhang::Meldung(pdfFehler, texte));
            return std::nullopt;
        }
        // The extracted bytes go through the same parse and program check as a project file on
        // disk.
        return ProjektdokumentAusText(*projekt, ergebnis, texte);
    }
    xml::TKLadeFehler fehler;
    auto dok = xml::TKDokument::Laden(dateiName, fehler);
    return Pruefen(std::move(dok), fehler, ergebnis, texte);
}

std::optional<xml::TKDokument>
ProjektdokumentAusText(std::string_view inhalt, TKDateiErgebnis& ergebnis, const TKTexte& texte) {
    xml::TKLadeFehler fehler;
    auto dok = xml::TKDokument::AusText(inhalt, fehler);
    return Pruefen(std::move(dok), fehler, ergebnis, texte);
}

} // namespace trv
