/*
 * Assembles the Skizzenquelle a sketch draws from, combining connector data, geometry and the
 * application's results and load. It also converts Qt rectangles to Skizzenrechteck.
 */
#include "sketches/Skizzenmodell.h"

#include "calculation/Katalog.h"
#include "model/Modell.h"

#include <QRect>

namespace trv {

namespace {

// Connector distances, by and number of connectors come from the position's result of type
// typ, whatever catalog record gives the dimensions.
Skizzenquelle Quelle(const TKDornDaten& dorn, const TKGeometrie& geometrie,
                     const TKAnwendung& anwendung, int typ) {
    // The result of type typ supplies by, connector distance and count. The dimensions come from
    // the dorn and geometrie passed in, even when these are input values.
    const TKErgebnisse& erg = anwendung.Ergebnisse();
    const TKDornErgebnis& ergebnis = erg.DornErgebnis(typ);
    return {dorn,
            geometrie,
            ergebnis.by(),
            ergebnis.DornAbstand(),
            erg.GetAnzDorn(typ),
            anwendung.BelastungDesign().Belastungsfall(),
            anwendung.BelastungDesign().LinienLast(),
            anwendung.Anwendungsfall()};
}

} // namespace

// Right and bottom are left plus width and top plus height. QRect(10, 20, 100, 50) gives {10, 20,
// 110, 70}, one past QRect::right() and QRect::bottom().
Skizzenrechteck Skizzenrechteck::Aus(const QRect& r) {
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

Skizzenquelle ErgebnisQuelle(const TKAnwendung& anwendung) {
    const TKErgebnisse& erg = anwendung.Ergebnisse();
    // Takes everything from the results: the current connector's data and the application's
    // geometry.
    return Quelle(erg.DornDaten(erg.AktDorn()), anwendung.Geometrie(), anwendung, erg.AktDorn());
}

Skizzenquelle EingabeQuelle(const TKModell& modell, const TKAnwendung& anwendung) {
    // Takes the model's input connector and geometry. DornTypBegrenzt turns the input connector
    // into the result type that is read.
    return Quelle(modell.DornDaten(), modell.EingabeGeometrie(), anwendung,
                  DornTypBegrenzt(modell.EingabeDorn()));
}

Skizzenquelle BlattQuelle(const TKModell& modell, const TKAnwendung& anwendung) {
    const TKErgebnisse& erg = anwendung.Ergebnisse();
    // Uses the current result connector's data but the model's input geometry.
    return Quelle(erg.DornDaten(erg.AktDorn()), modell.EingabeGeometrie(), anwendung,
                  erg.AktDorn());
}

TrDaten SkizzeVorbereiten(QPainter& canvas, const Skizzenrechteck& r, Skizzentyp typ,
                          const Skizzenquelle& quelle, double bildpunkt) {
    return SkizzeVorbereiten(canvas, r.Links, r.Oben, r.Rechts, r.Unten, typ, quelle, bildpunkt);
}

} // namespace trv
