#pragma once

#include "model/Codes.h"

#include <QIcon>

namespace trv {

// The pictures of the application case buttons and of the load case buttons, drawn for this
// program.
QIcon AnwendungsfallSymbol(TAnwendungsfall fall);
QIcon BelastungsfallSymbol(TBelastungsfall fall);

} // namespace trv
