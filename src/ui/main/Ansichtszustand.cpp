#include "ui/main/Ansichtszustand.h"

namespace trv {

int Ansichtszustand::Skizze() const {
    if (beendet_) {
        return KeineSkizze;
    }
    return modus_ == amEingabe ? Eingabeskizze : ergebnisskizze_;
}

void Ansichtszustand::Setzen(TAnzeigeModus modus, int ergebnisskizze) {
    if (ergebnisskizze < 0 || ergebnisskizze > 3) {
        ergebnisskizze = 0;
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
