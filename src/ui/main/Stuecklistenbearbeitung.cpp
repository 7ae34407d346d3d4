/*
 * Edits a working copy of the model's parts list, so changes reach the project only when they are
 * accepted. Laden fills the copy from the model, and the row methods read and change the copy by a
 * row counted from 0. Uebernehmen replaces the project's list with the copy and stores the remark.
 * BemerkungZeilen and BemerkungText convert the remark between one text and its lines.
 */
#include "ui/main/Stuecklistenbearbeitung.h"

#include "files/Ressourcen.h"
#include "model/Modell.h"
#include "model/Zahlen.h"
#include "platform/Sprachmodule.h"

#include <algorithm>
#include <cmath>

namespace trv {

void Stuecklistenbearbeitung::Laden() {
    // Resetting first keeps a second Laden from appending to the rows already loaded.
    kopie_ = TKStueckliste();
    for (const StuecklistenEintrag& e : modell_.Stueckliste().Eintraege()) {
        kopie_.EintragHinzufuegen(e);
    }
}

const StuecklistenEintrag& Stuecklistenbearbeitung::Eintrag(int zeile) const {
    static const StuecklistenEintrag leer;
    // An invalid row yields a shared empty entry rather than an element of the copy.
    return Gueltig(zeile) ? kopie_.Eintraege()[static_cast<std::size_t>(zeile)] : leer;
}

bool Stuecklistenbearbeitung::Aktiv(int zeile) const {
    return Gueltig(zeile) && IstAktiv(Eintrag(zeile));
}

bool Stuecklistenbearbeitung::AktivSetzen(int zeile, bool aktiv) {
    if (!Gueltig(zeile)) {
        return false;
    }
    StuecklistenEintrag e = Eintrag(zeile);
    // A short entry is padded to stk::Felder fields so the status field exists before it is
    // written.
    if (e.size() < stk::Felder) {
        e.resize(stk::Felder);
    }
    e[stk::Status] =
        plattform::InstallierteTexte()(aktiv ? res::StatusAktiv : res::StatusNichtAktiv);
    // The copy is addressed with zeile + 1 here, as in AnzahlSetzen and Loeschen, while this
    // class's rows start at 0.
    return kopie_.EintragErsetzen(std::move(e), zeile + 1);
}

bool Stuecklistenbearbeitung::AnzahlSetzen(int zeile, int n) {
    if (!Gueltig(zeile) || n < MinAnzahl || n > MaxAnzahl) {
        return false;
    }
    StuecklistenEintrag e = Eintrag(zeile);
    AnzahlPositionenSetzen(e, n);
    return kopie_.EintragErsetzen(std::move(e), zeile + 1);
}

int Stuecklistenbearbeitung::Anzahl(int zeile) const {
    const double wert = std::trunc(TextAlsZahl(Feld(Eintrag(zeile), stk::AnzahlPos), MinAnzahl));
    // The value is clamped while it is still a double, so a huge or negative number never reaches
    // the int cast out of range. For example, 3.9 truncates to 3, and a count above MaxAnzahl
    // returns MaxAnzahl.
    return static_cast<int>(std::clamp(wert, double{MinAnzahl}, double{MaxAnzahl}));
}

bool Stuecklistenbearbeitung::Loeschen(int zeile) {
    return Gueltig(zeile) && kopie_.EintragLoeschen(zeile + 1);
}

void Stuecklistenbearbeitung::Uebernehmen(const std::string& bemerkung) {
    TKStueckliste& projekt = modell_.Stueckliste();
    // Clearing before re-adding keeps the project's entries from being doubled.
    projekt.EintraegeLoeschen();
    for (const StuecklistenEintrag& e : kopie_.Eintraege()) {
        projekt.EintragHinzufuegen(e);
    }
    projekt.SetBemerkung(BemerkungZeilen(bemerkung));
}

std::vector<std::string> Stuecklistenbearbeitung::BemerkungZeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    if (text.empty()) {
        return zeilen;
    }
    std::size_t anfang = 0;
    while (true) {
        const std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    // A pasted text may end its lines with CR LF: the CR is part of the break, not the line.
    for (std::string& zeile : zeilen) {
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();
        }
    }
    // Only one trailing empty line is dropped. "a\r\nb\r\n" splits into "a\r", "b\r" and "", and
    // ends as "a" and "b". A lone "\n" keeps one empty line.
    if (zeilen.size() > 1 && zeilen.back().empty()) {
        zeilen.pop_back();
    }
    return zeilen;
}

// Joins with '\n' and adds none at the end. Lines split from "a\nb" join back to "a\nb", while
// "a\n" comes back as "a".
std::string Stuecklistenbearbeitung::BemerkungText(const std::vector<std::string>& zeilen) {
    std::string text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += zeilen[i];
    }
    return text;
}

} // namespace trv
