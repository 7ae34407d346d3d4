/*
 * Lists each position whose state is not Berechnet and calculates them one by one through
 * Projektbefehle, reporting every step to a Fortschritt that can end the run early. Failure lines
 * are gathered first and notices after, and the current position is chosen again when it was among
 * those calculated.
 */
#include "ui/main/AlleBerechnen.h"

#include "ui/main/Projektbefehle.h"

namespace trv {

std::vector<int> AlleBerechnen::Offene() const {
    std::vector<int> offen;
    const TKModell& modell = befehle_.Zustand().Modell();
    for (int nr = 1; nr <= modell.AnzAnwendung(); ++nr) {
        // Checked anew: a position that failed its checks has no results, and is tried again.
        if (befehle_.Stand(nr) != TRechenstand::Berechnet) {
            offen.push_back(nr);
        }
    }
    return offen;
}

TAlleBerechnet AlleBerechnen::Ausfuehren(Fortschritt& fortschritt) {
    const std::vector<int> offen = Offene();
    TKModell& modell = befehle_.Zustand().Modell();
    // Kept from before the run, so it can be chosen again at the end.
    const int aktuell = modell.AktAnwendung();
    bool aktuellBerechnet = false;
    TAlleBerechnet ergebnis;
    QStringList hinweise;
    fortschritt.Beginnen(static_cast<int>(offen.size()));
    for (std::size_t i = 0; i < offen.size(); ++i) {
        const int nr = offen[i];
        const QString name = tr("Position %1 (%2)")
                                 .arg(nr)
                                 .arg(QString::fromStdString(modell.Anwendung(nr).Position()));
        if (!fortschritt.Weiter(static_cast<int>(i), name)) {
            // The position about to start counts as not reached: with five open and a Cancel at i
            // = 2, Offen is 3.
            ergebnis.Offen = static_cast<int>(offen.size() - i);
            break;
        }
        QStringList texte;
        const bool berechnet = befehle_.PositionBerechnen(nr, texte);
        aktuellBerechnet = aktuellBerechnet || nr == aktuell;
        QStringList& ziel = berechnet ? hinweise : ergebnis.Meldungen;
        for (const QString& text : texte) {
            ziel << name + QStringLiteral(": ") + text;
        }
        ++(berechnet ? ergebnis.Berechnet : ergebnis.NichtPlausibel);
    }
    fortschritt.Beenden();
    // Notices are appended only now, after all failure lines.
    ergebnis.Meldungen << hinweise;
    if (aktuellBerechnet) {
        // The window shows the current position with its new results (or as not calculated).
        befehle_.PositionWaehlen(aktuell);
    }
    return ergebnis;
}

} // namespace trv
