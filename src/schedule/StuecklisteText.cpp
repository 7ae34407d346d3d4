/*
 * Builds the fixed-column plain-text connector schedule and writes it to a file.
 * TextDatenAusModell gathers the company lines, project, date, remark, entries, decimal separator
 * and texts from the model into one StuecklistenTextDaten. StuecklisteTextZeilen turns that data
 * into lines: a header, the remark, a column header between rules, then one block per active entry
 * numbered from 1. StuecklisteTextExport joins those lines with CR LF and hands the whole text to
 * DateiAtomarSchreiben. The column helpers count UTF-8 characters rather than bytes, so padding
 * lines up.
 */
#include "schedule/StuecklisteText.h"

#include "files/AtomareDatei.h"
#include "files/Ressourcen.h"
#include "model/Modell.h"

namespace trv {

namespace {

// The page is 80 characters wide: blank lines are 80 spaces and rules are 80 hyphens. Entry text
// starts after a 19-blank indent, that is, in column 20.
const std::string Leerzeile(80, ' ');
const std::string Strichlinie(80, '-');
const std::string Einzug(19, ' ');

// Number of characters of a UTF-8 text (continuation bytes are not counted).
std::size_t Zeichen(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        // A byte whose top two bits are 10 continues a UTF-8 character, and every other byte
        // starts one. For example, "Ä" is the two bytes 0xC3 0x84; only 0xC3 counts, so n = 1.
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

// The text padded with blanks in front so its last character is in the given column.
std::string Rechtsbuendig(const std::string& text, std::size_t spalte) {
    const std::size_t n = Zeichen(text);
    // A text already as wide as the column, or wider, is returned unchanged and never cut. For
    // example, "12" with spalte 5 gets 3 blanks and becomes "   12".
    return (n < spalte ? std::string(spalte - n, ' ') : std::string()) + text;
}

// Removes trailing blanks only. An empty or all-blank text becomes empty, because find_last_not_of
// gives npos and erase(0) clears the text.
std::string OhneEndBlanks(std::string text) {
    const std::size_t ende = text.find_last_not_of(' ');
    text.erase(ende == std::string::npos ? 0 : ende + 1);
    return text;
}

// Index 4 ending in column 15, four blanks, then "Type: " from column 20.
std::string TypZeile(const StuecklistenEintrag& e, const std::string& typ, const TKTexte& texte) {
    // Feld(e, stk::Summe) is the entry's total number of connectors, right-aligned so that totals
    // of different widths end in the same column.
    return Rechtsbuendig(Feld(e, stk::Summe), 15) + "    " + texte(res::DruckTyp) + typ;
}

} // namespace

// Line order: program and schedule titles, then up to three company lines (the first after the
// company label, the next two indented by 14 blanks), project, print date, the remark lines, the
// column header and the entry blocks.
std::vector<std::string> StuecklisteTextZeilen(const StuecklistenTextDaten& d) {
    const TKTexte& texte = d.Texte;
    std::vector<std::string> z;
    z.push_back(texte(res::ProgrammTitel));
    z.push_back(texte(res::StuecklisteTitel));
    z.push_back(Leerzeile);
    // With no company lines the label stands alone; lines after the third are not written.
    z.push_back(texte(res::KopfFirma) + (d.Firma.empty() ? std::string() : d.Firma[0]));
    for (std::size_t i = 1; i < d.Firma.size() && i < 3; ++i) {
        z.push_back(std::string(14, ' ') + d.Firma[i]);
    }
    z.push_back(texte(res::KopfProjekt) + d.Bauvorhaben);
    z.push_back(texte(res::KopfGedruckt) + d.Heute);
    z.push_back(Leerzeile);
    for (const std::string& zeile : d.Bemerkung) {
        z.push_back(zeile);
    }
    z.push_back(Leerzeile);
    z.push_back(Strichlinie);
    const std::string kopf = texte(res::TextMatPos);
    // Pads the column header to 80 characters; a header that is longer is kept whole.
    z.push_back(kopf + std::string(Zeichen(kopf) < 80 ? 80 - Zeichen(kopf) : 0, ' '));
    z.push_back(Strichlinie);
    // j counts only active entries, so the printed numbers run 1, 2, 3 without gaps where inactive
    // entries were skipped.
    int j = 0;
    for (const StuecklistenEintrag* e : AktiveEintraege(d.Eintraege)) {
        const std::string nummer = Rechtsbuendig(std::to_string(++j), 5);
        z.push_back(OhneEndBlanks(
            nummer + std::string(Zeichen(nummer) < 19 ? 19 - Zeichen(nummer) : 1, ' ') +
            texte(res::TextLieferung1)));
        z.push_back(Einzug + texte(res::TextLieferung2));
        z.push_back(Leerzeile);
        z.push_back(Einzug + texte(res::TextWiderstand) + FRdText(*e, d.Dezimaltrenner) + " kN");
        z.push_back(Einzug + texte(res::TextMaterial));
        // An empty line, not 80 blanks, below the material line.
        z.emplace_back();
        z.push_back(Leerzeile);
        z.push_back(Einzug + texte(res::TextPositionen) + Feld(*e, stk::Position));
        z.push_back(Leerzeile);
        z.push_back(Einzug + texte(res::DruckEinzeldorn));
        z.push_back(TypZeile(*e, Feld(*e, stk::Bezeichnung), texte));
        // The fire-protection lines are written only when the entry has an additional item.
        if (!Feld(*e, stk::Zusatz).empty()) {
            z.push_back(Einzug + texte(res::DruckBrandschutz));
            z.push_back(TypZeile(*e, Feld(*e, stk::Zusatz), texte));
        }
        z.push_back(Strichlinie);
    }
    return z;
}

bool StuecklisteTextExport(const std::filesystem::path& datei, const StuecklistenTextDaten& daten,
                           std::string& fehler, std::string* grund) {
    std::string inhalt;
    // zeile is taken by value, so its line breaks can be replaced without touching the generated
    // vector.
    for (std::string zeile : StuecklisteTextZeilen(daten)) {
        for (char& c : zeile) {
            if (c == '\r' || c == '\n') {
                c = ' ';
            }
        }
        inhalt += zeile;
        // Every line gets CR LF, the last one included.
        inhalt += "\r\n";
    }
    std::string warum;
    // warum is filled only by the write attempt; it reaches the caller only through grund, while
    // fehler always gets the localized message.
    if (!DateiAtomarSchreiben(datei, inhalt, warum)) {
        fehler = daten.Texte(res::StuecklisteExportFehler);
        if (grund != nullptr) {
            *grund = warum;
        }
        return false;
    }
    return true;
}

// Date and decimal separator come from the model's regional settings, and the remark and entries
// from its schedule. The texts follow the model's language.
StuecklistenTextDaten TextDatenAusModell(const TKModell& modell) {
    StuecklistenTextDaten d;
    d.Firma = modell.Projektbeschreibung().Firma();
    d.Bauvorhaben = modell.Projektbeschreibung().Bauvorhaben();
    d.Heute = modell.Regional().HeuteKurz;
    d.Bemerkung = modell.Stueckliste().GetBemerkung();
    d.Eintraege = modell.Stueckliste().Eintraege();
    d.Dezimaltrenner = modell.Regional().Dezimaltrenner;
    d.Texte = modell.Texte();
    return d;
}

} // namespace trv
