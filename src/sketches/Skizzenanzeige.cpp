/*
 * Maps a sketch kind to its TKSkizzen method and lays the four result sketches out in the quarters
 * of a square.
 */
#include "sketches/Skizzenanzeige.h"

#include "sketches/Skizzen.h"

#include <QRect>

namespace trv {

bool SkizzeNachAnzeigeZeichnen(QPainter& canvas, const QRect& r, const TKSkizzen& skizzen,
                               TSkizze skizze, int stiftFaktor) {
    switch (skizze) {
    case TSkizze::Ansicht:
        // stiftFaktor reaches each sketch as its bildpunkt argument.
        skizzen.Ansicht(canvas, r, stiftFaktor);
        return true;
    case TSkizze::Draufsicht:
        skizzen.Draufsicht(canvas, r, stiftFaktor);
        return true;
    case TSkizze::Schnitt:
        skizzen.Schnitt(canvas, r, stiftFaktor);
        return true;
    case TSkizze::Reihe:
        skizzen.Reihe(canvas, r, stiftFaktor);
        return true;
    case TSkizze::Eingabe:
        skizzen.Eingabe(canvas, r, stiftFaktor);
        return true;
    // Keine, and any kind without a case here such as Lastprofil, reaches the final false without
    // drawing.
    case TSkizze::Keine:
        break;
    }
    return false;
}

void VierSkizzenZeichnen(QPainter& canvas, const QRect& quadrat, const TKSkizzen& skizzen,
                         bool mitReihe, int stiftFaktor) {
    const int x0 = quadrat.left();
    const int y0 = quadrat.top();
    // Example: left 0 and width 201 give xm 100 and x1 201, so the left quarters span 0 to 99 and
    // the right ones 100 to 200. Corner QRects include both corners, so the quarters never
    // overlap.
    const int xm = x0 + quadrat.width() / 2;
    const int ym = y0 + quadrat.height() / 2;
    const int x1 = x0 + quadrat.width();
    const int y1 = y0 + quadrat.height();
    skizzen.Ansicht(canvas, QRect(QPoint(x0, y0), QPoint(xm - 1, ym - 1)), stiftFaktor);
    skizzen.Schnitt(canvas, QRect(QPoint(xm, y0), QPoint(x1 - 1, ym - 1)), stiftFaktor);
    skizzen.Draufsicht(canvas, QRect(QPoint(x0, ym), QPoint(xm - 1, y1 - 1)), stiftFaktor);
    // Without mitReihe the bottom right quarter is left untouched.
    if (mitReihe) {
        skizzen.Reihe(canvas, QRect(QPoint(xm, ym), QPoint(x1 - 1, y1 - 1)), stiftFaktor);
    }
}

} // namespace trv
