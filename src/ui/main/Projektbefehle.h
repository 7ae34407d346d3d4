#pragma once

#include "ui/main/Projektzustand.h"
#include "ui/main/Rechenstaende.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace trv {

class Rueckfragen;

// What the file, position and calculation commands of the main window do to the project,
// apart from the widgets that trigger them: the widgets forward the user's actions here and
// follow the signals. Questions reach the user through Rueckfragen, so tests answer them.
class Projektbefehle : public QObject {
    Q_OBJECT
public:
    Projektbefehle(Projektzustand& zustand, Rueckfragen& fragen, QObject* eltern = nullptr);

    Projektzustand& Zustand() { return zustand_; }
    const Projektzustand& Zustand() const { return zustand_; }
    // The inputs of every position at its last calculation.
    const Rechenstaende& Staende() const { return staende_; }
    TRechenstand Stand(int nr) const { return staende_.Stand(nr, zustand_.Modell().Anwendung(nr)); }

    // The window's display mode; changes nothing in the project. Input mode draws the input
    // sketch, the others the chosen result sketch.
    void AnzeigeModusSetzen(TAnzeigeModus modus);
    // The result sketch of a sketch button.
    void SkizzeWaehlen(TSkizze skizze);
    // The current position's inputs changed: its results no longer belong to them, and the
    // window returns to input mode.
    void EingabenGeaendert();
    // The window is going: nothing is drawn any more.
    void AnsichtBeenden();

    // Undo and Redo of the last change (the window shows the inputs it restored).
    void Rueckgaengig();
    void Wiederholen();
    // The project differs from the file it was last read from or saved to (a new project from
    // its fresh state); undoing back to that state makes it unchanged again.
    bool Geaendert() const;

    // Only when the project was changed, "Save current calculation?": No gives true, Cancel false,
    // Yes saves (asking for a name when there is none) and gives the outcome of the save.
    bool SpeichernAbfrage();
    // New project (after the save question); false when the user cancelled.
    bool Neu();
    // The open dialog after the save question; false when cancelled or the file was unreadable.
    bool Oeffnen();
    // Opens the named project (recent projects, a dropped file): the file is read first, and
    // only a readable one leads to the save question and replaces the project; false when the
    // user cancelled or the file could not be read.
    bool DateiOeffnen(const QString& datei);
    // Replaces the project by the file's. An unreadable file shows its message with the reason
    // and leaves the open project, its file name and its changes as they were.
    bool ProjektLaden(const QString& datei);
    bool Speichern();
    bool SpeichernUnter();
    // Closing the window: the save question decides.
    bool SchliessenErlaubt() { return SpeichernAbfrage(); }

    // A copy of the current position (results included) appended and made current.
    void PositionHinzufuegen();
    // Refused with a message when it is the only position; else the last position becomes
    // current.
    bool PositionLoeschen();
    // Makes position nr current; a number above the count selects the last position, one
    // below 1 the first. The window then shows it (its mode follows the position's results).
    void PositionWaehlen(int nr);

    // A row of the result list became selected: type typ becomes the position's connector;
    // its dowel alignment hint is shown once per calculation.
    void DornWaehlen(int typ);

    // Position nr was changed outside these commands (an input field, a dialog, the schedule):
    // announces it to whoever shows the project's positions.
    void PositionGeaendertMelden(int nr);
    void PositionGeaendertMelden() { PositionGeaendertMelden(zustand_.Modell().AktAnwendung()); }
    // The Calculation command on position nr, current or not, without changing the display:
    // the checks and the calculation of the core (as trv-cli calc runs them). False with the
    // messages in hinweise when the inputs are not plausible (the position is then left
    // uncalculated); true with the calculation's notices, if any, in hinweise.
    bool PositionBerechnen(int nr, QStringList& hinweise);

    // The plausibility checks; sets the project's CalcFlag and returns the failing messages.
    QStringList EingabenPruefen();
    // Calculation command after a successful field check: the plausibility checks, then the
    // calculation of all types in overview mode. False with the messages in hinweise when the
    // inputs are not plausible (the position then is in input mode: no stale results).
    bool Berechnen(QStringList& hinweise);
    // Preview command: as Berechnen, but calculates only when no valid results are shown, and
    // ends in result-sheet mode.
    bool Vorschau(QStringList& hinweise);

signals:
    // The whole project was replaced (New, Open): positions, tree and fields follow, and the
    // window shows the current position.
    void ProjektErsetzt();
    // Position nr was appended, or deleted (the later ones moved up by one). An appended copy
    // is announced while the position it was copied from is still the current one.
    void PositionHinzugefuegt(int nr);
    void PositionGeloescht(int nr);
    // Another position became current (or the current one was replaced).
    void PositionGewechselt();
    void DateinameGeaendert(const QString& anzeige);
    // A project file was opened or saved under this name.
    void ProjektdateiBenutzt(const QString& datei);
    // Position nr changed (its inputs, results or schedule entries); the current position's
    // changes through the main window's commands come with the view's change as well.
    void PositionGeaendert(int nr);
    // Notices of a calculation run (not engineering failures: those are in the results).
    void Rechenhinweise(const QStringList& hinweise);

private:
    // The file read into a new project; nullptr, with the message shown, when unreadable.
    std::unique_ptr<TKModell> ProjektLesen(const QString& datei);
    void ProjektUebernehmen(std::unique_ptr<TKModell> modell, const QString& datei);
    void DateifehlerMelden(const TKDateiErgebnis& ergebnis);
    bool SpeichernAls(const QString& datei);
    void DateinameSetzen(const QString& datei);
    // The current position's results decide: overview when calculated, else input.
    TAnzeigeModus ModusDerErgebnisse() const;
    void ModusDerPosition();
    // A project just replaced: the mode its current position's results give, and the result
    // sketch its file stored.
    void AnsichtDesProjekts();
    void Rechnen();

    // The project file as it was when last read or written here: another program (or a second
    // instance) that wrote it since is not overwritten without asking.
    struct TDateistand {
        std::uintmax_t Groesse = 0;
        std::filesystem::file_time_type Zeit{};
        bool operator==(const TDateistand&) const = default;
    };
    static std::optional<TDateistand> DateistandLesen(const QString& datei);
    bool UeberschreibenErlaubt(const QString& datei);
    std::string Vergleichstext() const;
    void StandMerken();

    Projektzustand& zustand_;
    Rueckfragen& fragen_;
    Rechenstaende staende_;
    std::optional<TDateistand> dateistand_;
    // A hash of Vergleichstext when last read or saved (none: never saved).
    std::optional<std::size_t> gespeichert_;
};

// The caption of the program's windows, file dialogs and messages.
QString Programmtitel();

} // namespace trv
