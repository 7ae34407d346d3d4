// The project file operations of TKAnwendung and TKModell.
#include "model/Modell.h"

#include "calculation/Katalog.h"
#include "files/PdfAnhang.h"
#include "files/Projektdatei.h"
#include "files/Ressourcen.h"
#include "files/XmlDokument.h"
#include "files/XmlWerte.h"
#include "model/Nutzertext.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <utility>

namespace trv {

// A UTF-8 character has at most four bytes: the longest user text stays readable.
static_assert(4 * MaxNutzertext <= xml::TKDokument::MaxTextLaenge);

namespace {

// Element name of the 1-based position n; for example, n = 3 gives "Position_3". Writing and
// reading both use it, so the file numbers positions by their place in the list, whatever their
// labels say.
std::string PositionName(std::size_t n) {
    return "Position_" + std::to_string(n);
}

// Highest values of the byte indexes of a position.
constexpr int MaxBewehrungCalc = 1;
constexpr int MaxMaxDornabstand = 1;

} // namespace

// Appends one child element named name, holding the scalar values under fixed names; the four
// parts each write a child element of their own, which their XMLLesen reads back by the same name.
void TKAnwendung::XMLSchreiben(xml::TKElement eltern, const std::string& name,
                               char dezimaltrenner) const {
    xml::TKElement e = eltern.KindAnhaengen(name);
    xml::SchreibeInt(e, "TAktLand", aktLand_);
    xml::SchreibeString(e, "TPosition", position_);
    xml::SchreibeInt(e, "TMaxDornabstand", maxDornabstand_);
    xml::SchreibeInt(e, "TBewehrungCalc", bewehrungCalc_);
    xml::SchreibeInt(e, "TAnwendungsfall", CodeZahl(anwendungsfall_));
    xml::SchreibeInt(e, "TBetonguete", CodeZahl(betonguete_));
    xml::SchreibeInt(e, "TStahlguete", CodeZahl(stahlguete_));
    xml::SchreibeFloat(e, "TGammaMs", gammaMs_, dezimaltrenner);
    tmpLast_.XMLSchreiben(e, "ctmpLast", dezimaltrenner);
    belastungDesign_.XMLSchreiben(e, "cBelastungDesign", dezimaltrenner);
    geometrie_.XMLSchreiben(e, "cGeometrie", dezimaltrenner);
    ergebnisse_.XMLSchreiben(e, "cErgebnisse", dezimaltrenner);
}

bool TKAnwendung::XMLLesen(xml::TKElement eltern, const std::string& name) {
    return XMLElementLesen(eltern.Kind(name));
}

// An absent or empty element is refused before any value changes; each value is read with the
// current one as its default.
bool TKAnwendung::XMLElementLesen(xml::TKElement element) {
    xml::TKLeser l(element);
    if (!l.HatKinder()) {
        return false;
    }
    SetAktLand(l.Ganz<std::uint8_t>("TAktLand", aktLand_));
    position_ = l.String("TPosition", position_);
    // Both byte indexes are read with their highest value, 1, as the limit.
    maxDornabstand_ = l.Ganz<std::uint8_t>("TMaxDornabstand", maxDornabstand_, MaxMaxDornabstand);
    bewehrungCalc_ = l.Ganz<std::uint8_t>("TBewehrungCalc", bewehrungCalc_, MaxBewehrungCalc);
    anwendungsfall_ = l.Code("TAnwendungsfall", anwendungsfall_);
    betonguete_ = l.Code("TBetonguete", betonguete_);
    stahlguete_ = l.Code("TStahlguete", stahlguete_);
    gammaMs_ = l.Float("TGammaMs", gammaMs_);
    // The parts are read geometry first, then scratch load, loading and results. The && stops at
    // the first failure, and the parts after it keep their previous values.
    return l.Ok() && geometrie_.XMLLesen(l.Element(), "cGeometrie") &&
           tmpLast_.XMLLesen(l.Element(), "ctmpLast") &&
           belastungDesign_.XMLLesen(l.Element(), "cBelastungDesign") &&
           ergebnisse_.XMLLesen(l.Element(), "cErgebnisse");
}

// The separator is always '.', so the text does not depend on the regional settings, and two
// positions can be compared as strings.
std::string TKAnwendung::Abdruck() const {
    xml::TKDokument dok;
    XMLSchreiben(dok.WurzelAnlegen("Abdruck"), "Position", '.');
    return dok.AlsText();
}

// Writes the project-level values, then description, schedule and input geometry, then each
// position as Position_1..Position_n in list order. The written TAnzAnwendung lets the reader
// check that every position element is present.
xml::TKDokument TKModell::DokumentErstellen(const std::string& dateiName) const {
    xml::TKDokument dok;
    xml::TKElement p = ProjektdokumentAnlegen(dok, dateiName);
    // The regional separator applies to the input geometry and the positions; description and
    // schedule are written without one.
    const char t = regional_.Dezimaltrenner;
    xml::SchreibeBool(p, "TTempFlag", tempFlag_);
    xml::SchreibeBool(p, "TCalcFlag", calcFlag_);
    xml::SchreibeInt(p, "TAnzAnwendung", AnzAnwendung());
    xml::SchreibeInt(p, "TAktAnwendung", aktAnwendung_);
    xml::SchreibeInt(p, "TEingabeDorn", eingabeDorn_);
    xml::SchreibeInt(p, "TEingabeFugenbreite", eingabeFugenbreite_);
    xml::SchreibeInt(p, "TSkizzeAnzeige", CodeZahl(skizzeAnzeige_));
    xml::SchreibeInt(p, "TErgebnisAnzeige", CodeZahl(ergebnisAnzeige_));
    projektbeschreibung_.XMLSchreiben(p, "Projektbeschreibung");
    stueckliste_.XMLSchreiben(p, "Stueckliste");
    eingabeGeometrie_.XMLSchreiben(p, "EingabeGeometrie", t);
    for (std::size_t n = 0; n < anwendungen_.size(); ++n) {
        anwendungen_[n]->XMLSchreiben(p, PositionName(n + 1), t);
    }
    return dok;
}

std::string TKModell::ProjektText() const {
    return DokumentErstellen(fileName_).AlsText();
}

// FileName is set before the write, so it changes even when the save fails. An exception while
// building or writing becomes the reason.
TKDateiErgebnis TKModell::Speichern(const std::string& dateiName) {
    fileName_ = dateiName;
    TKDateiErgebnis ergebnis;
    try {
        ergebnis.Ok = DokumentErstellen(dateiName).Speichern(dateiName, ergebnis.Grund);
    } catch (const std::exception& e) {
        ergebnis.Grund = e.what();
    }
    if (!ergebnis.Ok) {
        ergebnis.Meldungen.push_back(texte_(res::DateiSpeichernFehler));
    }
    return ergebnis;
}

TKDateiErgebnis TKModell::Oeffnen(const std::string& dateiName) {
    // A project read from a result sheet has no project file yet: saving asks for one rather
    // than writing the project over the PDF.
    fileName_ = TKPdfAnhang::IstPdf(std::filesystem::path(dateiName)) ? std::string() : dateiName;
    TKDateiErgebnis ergebnis;
    const std::optional<xml::TKDokument> dok = ProjektdokumentLaden(dateiName, ergebnis, texte_);
    return DokumentLesen(dok, std::move(ergebnis));
}

TKDateiErgebnis TKModell::OeffnenAusText(std::string_view inhalt) {
    TKDateiErgebnis ergebnis;
    const std::optional<xml::TKDokument> dok = ProjektdokumentAusText(inhalt, ergebnis, texte_);
    return DokumentLesen(dok, std::move(ergebnis));
}

// Reads in phases. First the project-level values go into locals and are only assigned once the
// reader reports no error, so a bad value leaves the model untouched. Then the presence of every
// position element is checked, then the parts, then the positions into a new list.
TKDateiErgebnis TKModell::DokumentLesen(const std::optional<xml::TKDokument>& dok,
                                        TKDateiErgebnis ergebnis) {
    // Keeps the first reason (for example one already set by the loader), appends the open error
    // as the last message, marks the result failed and returns a copy of it.
    const auto fehlschlag = [this, &ergebnis](std::string grund) {
        if (ergebnis.Grund.empty()) {
            ergebnis.Grund = std::move(grund);
        }
        ergebnis.Meldungen.push_back(texte_(res::DateiOeffnenFehler));
        ergebnis.Ok = false;
        return ergebnis;
    };
    if (!dok) {
        return fehlschlag({});
    }
    xml::TKLeser p(dok->Wurzel().Kind("Projekt"));
    if (!p.HatKinder()) {
        return fehlschlag("no element Projekt, or an empty one");
    }
    const bool temp = p.Bool("TTempFlag", tempFlag_);
    const bool calc = p.Bool("TCalcFlag", calcFlag_);
    // The count defaults to 1 and must be at least 1. A current position of 0 is accepted here and
    // corrected further down.
    const auto anzahl = p.Int("TAnzAnwendung", 1, 1, 65535);
    const auto akt = p.Int("TAktAnwendung", aktAnwendung_, 0, 65535);
    const auto dorn = p.Ganz<std::uint8_t>("TEingabeDorn", eingabeDorn_, AnzDornTypen - 1);
    const auto fuge = p.Ganz<std::uint8_t>("TEingabeFugenbreite", eingabeFugenbreite_);
    const TSkizze skizze = p.Code("TSkizzeAnzeige", skizzeAnzeige_);
    // Only a result sketch is remembered as the one chosen last.
    const TSkizze anzeige = p.Code("TErgebnisAnzeige", ergebnisAnzeige_, TSkizze::Reihe);
    if (!p.Ok()) {
        return fehlschlag(p.Fehler());
    }
    tempFlag_ = temp;
    calcFlag_ = calc;
    eingabeDorn_ = dorn;
    eingabeFugenbreite_ = fuge;
    skizzeAnzeige_ = skizze;
    ergebnisAnzeige_ = anzeige;
    // A position count the file cannot hold is refused before any position is made, so a
    // few bytes cannot make the reader build thousands of positions.
    for (long long n = 1; n <= anzahl; ++n) {
        // Example: TAnzAnwendung 3 with only Position_1 and Position_2 fails with "Position_3 is
        // missing" before anything is built.
        if (!p.Kind(PositionName(static_cast<std::size_t>(n)))) {
            return fehlschlag(PositionName(static_cast<std::size_t>(n)) + " is missing");
        }
    }

    // If any of these parts fails, ok stays false, no position is made, and the old list is kept.
    bool ok = projektbeschreibung_.XMLLesen(p.Element(), "Projektbeschreibung") &&
              stueckliste_.XMLLesen(p.Element(), "Stueckliste") &&
              eingabeGeometrie_.XMLLesen(p.Element(), "EingabeGeometrie");
    std::string grund = ok ? "" : "project description, schedule or input geometry unreadable";
    std::vector<std::unique_ptr<TKAnwendung>> neu;
    // Each position starts from the INI defaults and is labelled with its number before reading;
    // because TPosition is read with the current value as its default, a file without it keeps the
    // number. A position that fails to read is still kept, and the loop stops after it.
    for (long long n = 1; n <= anzahl && ok; ++n) {
        auto anwendung = std::make_unique<TKAnwendung>(ini_, texte_);
        anwendung->SetPosition(std::to_string(n));
        ok = anwendung->XMLElementLesen(p.Kind(PositionName(static_cast<std::size_t>(n))));
        if (!ok) {
            grund = PositionName(static_cast<std::size_t>(n)) + " unreadable";
        }
        neu.push_back(std::move(anwendung));
    }
    // The new list is empty only when the project parts failed; keeping the old list then
    // preserves the rule that a project has at least one position.
    if (!neu.empty()) {
        anwendungen_ = std::move(neu);
    }
    // Example: with 5 positions, a stored 0 or 7 becomes 5, while 3 stays 3.
    aktAnwendung_ =
        (akt >= 1 && akt <= AnzAnwendung()) ? static_cast<std::uint16_t>(akt) : AnzAnwendung();
    // Refilled even on failure, so DornDaten matches the EingabeDorn already assigned above.
    DornDatenLaden();
    if (!ok) {
        return fehlschlag(grund);
    }
    ergebnis.Ok = true;
    return ergebnis;
}

// When the loader fails, the open error is added only if the loader gave no message of its own.
TKDateiErgebnis TKModell::PositionUebernehmen(const std::string& dateiName, int index) {
    TKDateiErgebnis ergebnis;
    const std::optional<xml::TKDokument> dok = ProjektdokumentLaden(dateiName, ergebnis, texte_);
    if (!dok) {
        if (ergebnis.Meldungen.empty()) {
            ergebnis.Meldungen.push_back(texte_(res::DateiOeffnenFehler));
        }
        return ergebnis;
    }
    const std::size_t n = anwendungen_.size();
    // 65535 is the highest count the reader accepts for TAnzAnwendung, so a project saved after
    // the append stays readable.
    if (n >= 65535) {
        ergebnis.Grund = "the project holds as many positions as it can";
        ergebnis.Meldungen.push_back(texte_(res::DateiOeffnenFehler));
        return ergebnis;
    }
    // Appends a default position labelled n + 1, then reads into it; a failed read leaves it in
    // the list.
    SetAnzAnwendung(static_cast<int>(n + 1));
    const xml::TKElement projekt = dok->Wurzel().Kind("Projekt");
    // Index 0 reads Position_1. A negative index fails without reading, but the appended position
    // still stays.
    ergebnis.Ok = index >= 0 && anwendungen_.back()->XMLLesen(
                                    projekt, PositionName(static_cast<std::size_t>(index) + 1));
    if (!ergebnis.Ok) {
        ergebnis.Grund = "position " + std::to_string(index) + " unreadable";
        ergebnis.Meldungen.push_back(texte_(res::DateiOeffnenFehler));
    }
    return ergebnis;
}

} // namespace trv
