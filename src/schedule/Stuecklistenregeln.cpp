/*
 * Rules for the connector schedule, whose entries are vectors of strings indexed by the stk
 * constants. Feld gives bounds-checked field access, and every other function reads through it, so
 * short entries read as empty fields. NeuerEintrag builds an entry from the current results, and
 * ZuErsetzenderEintrag asks the user which entry with the same position number to replace.
 * InStueckliste combines the two and either replaces that entry or appends to the model's
 * schedule. AnzahlPositionenSetzen keeps the total equal to positions times connectors, and
 * IstAktiv and AktiveEintraege filter by a status that may be the "Active" text of any language.
 */
#include "schedule/Stuecklistenregeln.h"

#include "calculation/Katalog.h"
#include "files/Ressourcen.h"
#include "model/Modell.h"
#include "model/Zahlen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trv {

namespace {

// Strips blanks and tabs at both ends; empty or all-whitespace input gives "".
std::string Getrimmt(const std::string& text) {
    const std::size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) {
        return {};
    }
    // find_last_not_of cannot return npos here, since a non-blank character exists; the +1 makes
    // ende the exclusive end.
    const std::size_t ende = text.find_last_not_of(" \t") + 1;
    return std::string(text.begin() + static_cast<std::ptrdiff_t>(anfang),
                       text.begin() + static_cast<std::ptrdiff_t>(ende));
}

} // namespace

const std::string& Feld(const StuecklistenEintrag& eintrag, std::size_t index) {
    // A function-local static, so the reference returned for a missing field stays valid after the
    // call.
    static const std::string leer;
    return index < eintrag.size() ? eintrag[index] : leer;
}

std::string FRdText(const StuecklistenEintrag& eintrag, char dezimaltrenner) {
    const std::string& text = Feld(eintrag, stk::FRd);
    const std::optional<double> wert = DateiZahl(text);
    // A text that parses is rewritten with one decimal and the requested separator, for example
    // 12.5 with ',' as "12,5"; any other text is returned as stored.
    return wert ? ZahlFest(*wert, 1, dezimaltrenner) : text;
}

StuecklistenEintrag NeuerEintrag(const std::string& position, int anzahlDorne,
                                 const std::string& bezeichnung, int positionsNummer, double frd,
                                 char dezimaltrenner, const TKTexte& texte) {
    // The connector count is stored three times: as connectors per position, as the total
    // (identical positions start at "1", so the total is 1 × anzahl) and as connectors when added.
    const std::string anzahl = std::to_string(anzahlDorne);
    // In index order (see stk): label, identical positions, connectors, designation, total,
    // status, position number, additional item, FRd, connectors when added.
    return {position,
            "1",
            anzahl,
            bezeichnung,
            anzahl,
            texte(res::StatusAktiv),
            std::to_string(positionsNummer),
            std::string(),
            ZahlFest(frd, 1, dezimaltrenner),
            anzahl};
}

std::optional<std::size_t> ZuErsetzenderEintrag(const std::vector<StuecklistenEintrag>& eintraege,
                                                const std::string& k,
                                                const UeberschreibenFrage& frage,
                                                const TKTexte& texte) {
    const std::string schluessel = Getrimmt(k);
    // A blank key never matches, so no question is put.
    if (schluessel.empty()) {
        return std::nullopt; // an entry without a position number is no position
    }
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        // The question is put only for entries whose position number matches, one at a time in
        // schedule order. A No moves on to the next match, and an empty std::function means no
        // entry is replaced.
        if (Feld(eintraege[i], stk::PositionsNr) == schluessel && frage &&
            frage(texte(res::StuecklisteUeberschreiben))) {
            return i;
        }
    }
    return std::nullopt;
}

bool InStueckliste(TKModell& modell, const std::string& k, const UeberschreibenFrage& frage) {
    const TKAnwendung& anwendung = modell.AktuelleAnwendung();
    const TKErgebnisse& ergebnisse = anwendung.Ergebnisse();
    // The entry describes the type selected in the current results: its count, name and FRd all
    // come from that type index.
    const int typ = ergebnisse.AktDorn();
    StuecklistenEintrag neu = NeuerEintrag(
        anwendung.Position(), ergebnisse.GetAnzDorn(typ), DornName(typ), modell.AktAnwendung(),
        ergebnisse.DornErgebnis(typ).FRd(), modell.Regional().Dezimaltrenner, modell.Texte());
    TKStueckliste& liste = modell.Stueckliste();
    if (const auto index = ZuErsetzenderEintrag(liste.Eintraege(), k, frage, modell.Texte())) {
        // The index found is 0-based; it is passed to EintragErsetzen as index + 1.
        return liste.EintragErsetzen(std::move(neu), static_cast<int>(*index) + 1);
    }
    return liste.EintragHinzufuegen(std::move(neu));
}

void AnzahlPositionenSetzen(StuecklistenEintrag& eintrag, int n) {
    // Short entries are first extended to all ten fields, so the two writes below stay in range.
    if (eintrag.size() < stk::Felder) {
        eintrag.resize(stk::Felder);
    }
    // Only the whole-number part counts; anything that is no number counts as 0.
    const double dorne = std::trunc(TextAlsZahl(Feld(eintrag, stk::AnzahlDorne), 0));
    // Example: a stored "4.7" connectors with n = 3 truncates to 4, so the total is 12.
    const double summe = dorne * n;
    // A product above half of long long's range writes "0" instead of being cast, so the
    // conversion below stays in range.
    const bool passt = std::fabs(summe) <= std::numeric_limits<long long>::max() / 2.0;
    eintrag[stk::AnzahlPos] = std::to_string(n);
    eintrag[stk::Summe] = passt ? std::to_string(static_cast<long long>(summe)) : "0";
}

bool IstAktiv(const StuecklistenEintrag& eintrag) {
    const std::string& status = Feld(eintrag, stk::Status);
    // The comparison is on the exact text, so a different case or surrounding blanks make an entry
    // inactive.
    return std::find(AktivTexte.begin(), AktivTexte.end(), status) != AktivTexte.end();
}

std::vector<const StuecklistenEintrag*>
AktiveEintraege(const std::vector<StuecklistenEintrag>& eintraege) {
    std::vector<const StuecklistenEintrag*> aktiv;
    for (const StuecklistenEintrag& e : eintraege) {
        if (IstAktiv(e)) {
            // The pointers point into eintraege and are valid only while that vector is neither
            // changed nor destroyed.
            aktiv.push_back(&e);
        }
    }
    return aktiv;
}

} // namespace trv
