#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace trv {

class Projektbefehle;

// How a long run shows its progress and hears of a Cancel; tests answer it without a dialog.
class Fortschritt {
public:
    virtual ~Fortschritt() = default;
    virtual void Beginnen(int schritte) = 0;
    // Step erledigt (0-based) is about to begin on the named position; the window may process
    // its events here. False when the user cancelled.
    virtual bool Weiter(int erledigt, const QString& position) = 0;
    virtual void Beenden() = 0;
};

// What a run of "Calculate all positions" did.
struct TAlleBerechnet {
    int Berechnet = 0;      // positions calculated
    int NichtPlausibel = 0; // left uncalculated: their inputs fail the checks
    int Offen = 0;          // not reached because the user cancelled
    // One line per position that failed its checks (number, label and message), then the
    // calculation's notices of the others.
    QStringList Meldungen;
};

// "Calculate all positions": checks and calculates, one after the other, every position that
// has no valid results or whose inputs changed since its calculation, with the same core
// function the Calculation command and trv-cli calc use, so each result is the one that
// calculating the position alone gives. The project stays as it is while the run goes on (the
// progress window is modal); a Cancel ends the run after the position being calculated.
class AlleBerechnen {
    Q_DECLARE_TR_FUNCTIONS(AlleBerechnen)
public:
    explicit AlleBerechnen(Projektbefehle& befehle) : befehle_(befehle) {}

    // The numbers of the positions the command would calculate, in order.
    std::vector<int> Offene() const;
    // Runs the command. When the current position was calculated, the main window is told to
    // show it anew.
    TAlleBerechnet Ausfuehren(Fortschritt& fortschritt);

private:
    Projektbefehle& befehle_;
};

} // namespace trv
