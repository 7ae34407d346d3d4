#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace trv {

class TKAnwendung;
class TKModell;

// Where a position stands with its calculation.
enum class TRechenstand {
    Berechnet,         // results valid for the inputs as they are
    EingabenGeaendert, // calculated once, but an input changed since
    NichtBerechnet,    // no valid results
    NichtPlausibel     // the inputs fail the plausibility checks
};

// The inputs of every position at its last calculation, as fingerprints kept in memory (the
// project file has no place for them). A position read from a file with results counts as
// calculated with the inputs it was read with. The list follows the positions: whoever adds,
// copies, deletes or calculates a position tells it here.
class Rechenstaende {
public:
    // A whole project anew (New, Open).
    void Uebernehmen(const TKModell& modell);
    // Position nr was calculated: its fingerprint is noted when it has results, else dropped.
    void Berechnet(int nr, const TKAnwendung& anwendung);
    // A position was inserted at nr; it carries the fingerprint of the one it was copied from.
    void Eingefuegt(int nr, std::optional<std::uint64_t> abdruck);
    // Position nr was deleted; the later ones move up.
    void Geloescht(int nr);
    // Positions appended by other means (taken over from another file) are noted as read.
    void Abgleichen(const TKModell& modell);

    // The fingerprint noted for position nr; nullopt when it was never calculated.
    std::optional<std::uint64_t> Abdruck(int nr) const;
    TRechenstand Stand(int nr, const TKAnwendung& anwendung) const;

private:
    std::vector<std::optional<std::uint64_t>> abdruecke_;
};

} // namespace trv
