/*
 * Holds the display mode and result sketch, emits Geaendert only on a real change, and draws no
 * sketch once Beenden has been called.
 */
#include "ui/main/Ansichtszustand.h"

namespace trv {

TSkizze Ansichtszustand::Skizze() const {
    if (beendet_) {
        return TSkizze::Keine;
    }
    return modus_ == amEingabe ? TSkizze::Eingabe : ergebnisskizze_;
}

void Ansichtszustand::Setzen(TAnzeigeModus modus, TSkizze ergebnisskizze) {
    if (ergebnisskizze > TSkizze::Reihe) {
        ergebnisskizze = TSkizze::Ansicht;
    }
    if (modus == modus_ && ergebnisskizze == ergebnisskizze_) {
        return;
    }
    modus_ = modus;
    ergebnisskizze_ = ergebnisskizze;
    emit Geaendert();
}

void Ansichtszustand::Beenden() {
    beendet_ = true;
}

} // namespace trv
