#pragma once

#include "model/Codes.h"

#include <QObject>

namespace trv {

// What the main window shows: input (results not valid), the result sheet instead of the
// inputs, or the inputs with the result overview beneath the sketch.
enum TAnzeigeModus { amEingabe = 0, amErgebnisblatt = 1, amUebersicht = 2 };

// The main window's view of the project: the display mode and the result sketch chosen with
// the sketch buttons. It holds nothing of the project and changing it changes nothing in the
// project; only the commands (Projektbefehle) change it, and the widgets redraw on Geaendert.
class Ansichtszustand : public QObject {
    Q_OBJECT
public:
    TAnzeigeModus Modus() const { return modus_; }
    // The results shown belong to the current inputs: every mode but input.
    bool ErgebnisseGueltig() const { return modus_ != amEingabe; }
    // The result sketch whose button is down: view, plan view, section or row view.
    TSkizze Ergebnisskizze() const { return ergebnisskizze_; }
    // The sketch drawn: the input sketch in input mode, else the result sketch; none once
    // the window is going.
    TSkizze Skizze() const;

signals:
    void Geaendert();

private:
    friend class Projektbefehle;
    // Emits Geaendert when anything changed; a sketch that is no result sketch is taken as
    // the view.
    void Setzen(TAnzeigeModus modus, TSkizze ergebnisskizze);
    void Beenden();

    TAnzeigeModus modus_ = amEingabe;
    TSkizze ergebnisskizze_ = TSkizze::Ansicht;
    bool beendet_ = false;
};

} // namespace trv
