/*
 * Keeps one optional fingerprint per position, in a vector indexed by position number minus one,
 * noting the inputs at the last calculation, and compares it with the current fingerprint to give
 * each position's state. Berechnet, Geloescht and Abdruck ignore numbers outside the list;
 * Eingefuegt clamps them.
 */
#include "ui/main/Rechenstaende.h"

#include "calculation/Plausibilitaet.h"
#include "model/Eingabestand.h"
#include "model/Modell.h"

#include <algorithm>

namespace trv {

namespace {

std::optional<std::uint64_t> AbdruckWennBerechnet(const TKAnwendung& a) {
    return a.Ergebnisse().Berechnet() ? std::optional(EingabenFingerabdruck(a)) : std::nullopt;
}

} // namespace

void Rechenstaende::Uebernehmen(const TKModell& modell) {
    abdruecke_.clear();
    Abgleichen(modell);
}

void Rechenstaende::Abgleichen(const TKModell& modell) {
    const auto anzahl = static_cast<std::size_t>(modell.AnzAnwendung());
    if (abdruecke_.size() > anzahl) {
        // Surplus entries at the end are dropped: with 5 noted and 3 positions, the notes of
        // positions 4 and 5 go.
        abdruecke_.resize(anzahl);
    }
    while (abdruecke_.size() < anzahl) {
        // The next missing position is always size + 1: with 3 noted and 5 positions, positions 4
        // and then 5 are read.
        abdruecke_.push_back(
            AbdruckWennBerechnet(modell.Anwendung(static_cast<int>(abdruecke_.size()) + 1)));
    }
}

void Rechenstaende::Berechnet(int nr, const TKAnwendung& anwendung) {
    if (nr >= 1 && static_cast<std::size_t>(nr) <= abdruecke_.size()) {
        abdruecke_[static_cast<std::size_t>(nr) - 1] = AbdruckWennBerechnet(anwendung);
    }
}

void Rechenstaende::Eingefuegt(int nr, std::optional<std::uint64_t> abdruck) {
    // Out-of-range numbers are clamped: with 3 entries, nr 0 inserts at the front and nr 10
    // appends at index 3.
    const auto stelle = static_cast<std::size_t>(
        std::clamp<long long>(nr - 1, 0, static_cast<long long>(abdruecke_.size())));
    abdruecke_.insert(abdruecke_.begin() + static_cast<std::ptrdiff_t>(stelle), abdruck);
}

void Rechenstaende::Geloescht(int nr) {
    if (nr >= 1 && static_cast<std::size_t>(nr) <= abdruecke_.size()) {
        abdruecke_.erase(abdruecke_.begin() + (nr - 1));
    }
}

std::optional<std::uint64_t> Rechenstaende::Abdruck(int nr) const {
    if (nr >= 1 && static_cast<std::size_t>(nr) <= abdruecke_.size()) {
        return abdruecke_[static_cast<std::size_t>(nr) - 1];
    }
    return std::nullopt;
}

TRechenstand Rechenstaende::Stand(int nr, const TKAnwendung& anwendung) const {
    const std::optional<std::uint64_t> frueher = Abdruck(nr);
    const std::uint64_t jetzt = EingabenFingerabdruck(anwendung);
    // A calculated position with no fingerprint noted also counts as calculated.
    if (anwendung.Ergebnisse().Berechnet() && (!frueher || *frueher == jetzt)) {
        return TRechenstand::Berechnet;
    }
    // The plausibility check comes before the comparison, so failing inputs show NichtPlausibel
    // even if the position was calculated once.
    if (!EingabenPruefen(anwendung).empty()) {
        return TRechenstand::NichtPlausibel;
    }
    return frueher && *frueher != jetzt ? TRechenstand::EingabenGeaendert
                                        : TRechenstand::NichtBerechnet;
}

} // namespace trv
