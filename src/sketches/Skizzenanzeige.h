#pragma once

#include "model/Codes.h"

class QPainter;
class QRect;

namespace trv {

class TKSkizzen;

// The one place that maps a sketch to its drawing: the sketch into the rectangle (the row
// view is the connector row with its load). False for TSkizze::Keine, which draws nothing.
bool SkizzeNachAnzeigeZeichnen(QPainter& canvas, const QRect& rechteck, const TKSkizzen& skizzen,
                               TSkizze skizze, int stiftFaktor = 1);

// The four result sketches in the quarters of a square, as a picture of the sketch area holds
// them: view top left, section top right, plan view bottom left and, only with mitReihe (a line
// or arbitrary load), the connector row with its load bottom right.
void VierSkizzenZeichnen(QPainter& canvas, const QRect& quadrat, const TKSkizzen& skizzen,
                         bool mitReihe, int stiftFaktor = 1);

} // namespace trv
