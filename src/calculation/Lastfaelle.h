#pragma once

#include "model/Codes.h"

namespace trv {

class TKAnwendung;

// What choosing an application case or a load case does to a position; the input panel shows
// the result.

// Single connector: both component edges set, the point load chosen. Rows: the edges cleared
// and, coming from the point load, the linearly varying line load chosen.
void AnwendungsfallSetzen(TKAnwendung& anwendung, TAnwendungsfall fall);

// Point load. Constant line load: both ends become the start's design value. Linearly
// varying: each end keeps its design value. Arbitrary: the profile's first point becomes
// (0, start value) and its last (effective joint length, end value). Setting a line load end
// to a design value clears its dead and imposed parts into the additional design load.
void BelastungsfallSetzen(TKAnwendung& anwendung, TBelastungsfall fall);

// After the profile was edited: the line load ends take the loads of its first and last points.
void ProfilUebernehmen(TKAnwendung& anwendung);

} // namespace trv
