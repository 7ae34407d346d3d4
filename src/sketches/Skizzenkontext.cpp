/*
 * Builds the shared sketch context and turns screen pixels and numbers into device pixels and
 * labels.
 */
#include "sketches/Skizzenkontext.h"

#include "model/Zahlen.h"

#include <cmath>
#include <utility>

namespace trv {

Skizzenkontext::Skizzenkontext(TKFarbe farbe, char dezimaltrenner, int stiftFaktor,
                               double bildpunkt, TKTexte texte)
    : farbe_(farbe), dezimaltrenner_(dezimaltrenner), stiftFaktor_(stiftFaktor),
      // A target without a sensible resolution is drawn as a screen.
      bildpunkt_(std::isfinite(bildpunkt) && bildpunkt > 0 ? bildpunkt : 1.0),
      texte_(std::move(texte)) {}

// Example: 3 screen pixels at bildpunkt 12.5 give 37.5, rounded to 38. A non-finite result or one
// of 1e9 or more gives 0.
int Skizzenkontext::Px(double bildschirmPixel) const {
    const double r = RundeGerade(bildschirmPixel * bildpunkt_);
    return std::isfinite(r) && std::abs(r) < 1e9 ? static_cast<int>(r) : 0;
}

QString Skizzenkontext::Zahl(double wert) const {
    return QString::fromStdString(ZahlAlsText(wert, "0", dezimaltrenner_));
}

} // namespace trv
