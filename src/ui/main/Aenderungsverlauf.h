#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace trv {

class Projektzustand;
class TKAnwendung;
class TKModell;

// The project's history for Undo and Redo. A step keeps the state before and after its
// change: the contents of one position for a change of that position, the whole project for
// a change of the list of positions, the project data or the schedule. A change that leaves
// everything as it was is no step.
class Aenderungsverlauf : public QObject {
    Q_OBJECT
public:
    explicit Aenderungsverlauf(Projektzustand& zustand, QObject* eltern = nullptr);

    // What a change of a position is to its results.
    enum class Art {
        Eingabe,  // an input of the calculation: the results no longer count
        Sonstige, // the position text, or the results themselves (reinforcement)
    };
    // Runs aenderung on the current position and records it under name (what the menu names:
    // "joint length 5000 mm") when it changed the position. True when it did.
    bool PositionAendern(const QString& name, const std::function<void(TKAnwendung&)>& aenderung,
                         Art art = Art::Eingabe);
    // An edit of the current position begins (the first key typed into a field): the step
    // its end records starts from the position as it is now, before typing dropped its
    // results. A second call before the step is recorded changes nothing.
    void Vormerken();

    // The same for a change that may reach beyond the current position.
    bool ProjektAendern(const QString& name, const std::function<void(TKModell&)>& aenderung);

    // Adding and deleting a position: the step keeps that position alone, so that a project of
    // thousands of positions adds and deletes as fast as one of three. Position nr was just
    // inserted (Add Position; aktuellVorher was current before) / is deleted here, with the
    // model's refusal in meldung.
    void PositionEingefuegt(const QString& name, int nr, int aktuellVorher);
    bool PositionLoeschen(const QString& name, int nr, std::string* meldung);

    bool KannRueckgaengig() const { return stapel_.canUndo(); }
    bool KannWiederholen() const { return stapel_.canRedo(); }
    QString RueckgaengigText() const { return stapel_.undoText(); }
    QString WiederholenText() const { return stapel_.redoText(); }
    void Rueckgaengig();
    void Wiederholen();
    // A new or another project: nothing to take back.
    void Leeren();

signals:
    // Undo or redo set position nr (1-based) back, or replaced the whole project (nr 0).
    void Zurueckgesetzt(int nr);
    // The names or the availability of Undo and Redo changed.
    void Geaendert();

private:
    Projektzustand& zustand_;
    QUndoStack stapel_;
    struct Vormerkung {
        int Nr;
        std::unique_ptr<TKAnwendung> Position;
    };
    std::optional<Vormerkung> vorgemerkt_;
    // Counts the projects: a change during which another project came is no step of it.
    unsigned projekt_ = 0;
};

} // namespace trv
