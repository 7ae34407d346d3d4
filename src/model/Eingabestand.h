#pragma once

#include <cstdint>

namespace trv {

class TKAnwendung;

// A fingerprint of everything of a position the calculation reads: the design settings, the
// scratch load, the loading and the geometry. The label and the language of the texts are left
// out (renaming a position or switching the language leaves its results valid), and so are the
// results themselves. Two positions with equal inputs have equal fingerprints; any change of an
// input gives another one (up to the collisions of a 64-bit hash).
std::uint64_t EingabenFingerabdruck(const TKAnwendung& anwendung);

} // namespace trv
