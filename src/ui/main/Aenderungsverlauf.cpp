#include "ui/main/Aenderungsverlauf.h"

#include "model/Eingabestand.h"
#include "model/Modell.h"
#include "ui/main/Projektzustand.h"

#include <QUndoCommand>

#include <string>
#include <utility>

namespace trv {

namespace {

// The steps do nothing when pushed: the change has been made already.
class Schritt : public QUndoCommand {
public:
    explicit Schritt(const QString& name) : QUndoCommand(name) {}
    void undo() final { Setzen(true); }
    void redo() final {
        if (erstesMal_) {
            erstesMal_ = false;
            return;
        }
        Setzen(false);
    }

protected:
    virtual void Setzen(bool vorher) = 0;

private:
    bool erstesMal_ = true;
};

class Positionsschritt final : public Schritt {
public:
    Positionsschritt(const QString& name, Projektzustand& zustand, Aenderungsverlauf& verlauf,
                     int nr, TKAnwendung vorher, TKAnwendung nachher)
        : Schritt(name), zustand_(zustand), verlauf_(verlauf), nr_(nr), vorher_(std::move(vorher)),
          nachher_(std::move(nachher)) {}

protected:
    void Setzen(bool vorher) override {
        TKModell& modell = zustand_.Modell();
        if (nr_ > modell.AnzAnwendung()) {
            return; // cannot happen: a step that changed the list comes first
        }
        modell.Anwendung(nr_).InhaltUebernehmen(vorher ? vorher_ : nachher_);
        modell.SetAktAnwendung(static_cast<std::uint16_t>(nr_));
        emit verlauf_.Zurueckgesetzt(nr_);
    }

private:
    Projektzustand& zustand_;
    Aenderungsverlauf& verlauf_;
    int nr_;
    TKAnwendung vorher_;
    TKAnwendung nachher_;
};

class Projektschritt final : public Schritt {
public:
    struct Stand {
        std::string Text;
        int Aktuell = 1;
    };
    Projektschritt(const QString& name, Projektzustand& zustand, Aenderungsverlauf& verlauf,
                   Stand vorher, Stand nachher)
        : Schritt(name), zustand_(zustand), verlauf_(verlauf), vorher_(std::move(vorher)),
          nachher_(std::move(nachher)) {}

protected:
    void Setzen(bool vorher) override {
        const Stand& stand = vorher ? vorher_ : nachher_;
        std::unique_ptr<TKModell> modell = zustand_.ModellAnlegen();
        modell->SetFileName(zustand_.Modell().FileName());
        if (!modell->OeffnenAusText(stand.Text).Ok) {
            return; // the program wrote the text itself; it reads back
        }
        modell->SetAktAnwendung(static_cast<std::uint16_t>(stand.Aktuell));
        zustand_.ModellUebernehmen(std::move(modell));
        emit verlauf_.Zurueckgesetzt(0);
    }

private:
    Projektzustand& zustand_;
    Aenderungsverlauf& verlauf_;
    Stand vorher_;
    Stand nachher_;
};

// A position inserted into or taken out of the list.
class Listenschritt final : public Schritt {
public:
    Listenschritt(const QString& name, Projektzustand& zustand, Aenderungsverlauf& verlauf,
                  bool eingefuegt, int nr, TKAnwendung position, int aktuellVorher,
                  int aktuellNachher)
        : Schritt(name), zustand_(zustand), verlauf_(verlauf), eingefuegt_(eingefuegt), nr_(nr),
          position_(std::move(position)), vorher_(aktuellVorher), nachher_(aktuellNachher) {}

protected:
    void Setzen(bool vorher) override {
        TKModell& modell = zustand_.Modell();
        // Undo of an insertion and redo of a deletion take the position out again.
        if (eingefuegt_ != vorher) {
            modell.PositionEinfuegen(nr_, position_);
        } else {
            modell.PositionLoeschen(nr_);
        }
        modell.SetAktAnwendung(static_cast<std::uint16_t>(vorher ? vorher_ : nachher_));
        emit verlauf_.Zurueckgesetzt(0);
    }

private:
    Projektzustand& zustand_;
    Aenderungsverlauf& verlauf_;
    bool eingefuegt_;
    int nr_;
    TKAnwendung position_;
    int vorher_;
    int nachher_;
};

} // namespace

Aenderungsverlauf::Aenderungsverlauf(Projektzustand& zustand, QObject* eltern)
    : QObject(eltern), zustand_(zustand) {
    // Each step of a large project holds it twice: the history keeps the last hundred.
    stapel_.setUndoLimit(100);
    connect(&stapel_, &QUndoStack::indexChanged, this, &Aenderungsverlauf::Geaendert);
}

bool Aenderungsverlauf::PositionAendern(const QString& name,
                                        const std::function<void(TKAnwendung&)>& aenderung,
                                        Art art) {
    TKAnwendung& anwendung = zustand_.Anwendung();
    const int nr = zustand_.Modell().AktAnwendung();
    std::optional<Vormerkung> vorgemerkt = std::exchange(vorgemerkt_, std::nullopt);
    TKAnwendung vorher =
        vorgemerkt && vorgemerkt->Nr == nr ? vorgemerkt->Position->Abzug() : anwendung.Abzug();
    // An input change is seen in the inputs' fingerprint; the others (the position's text,
    // the reinforcement) in everything the file keeps of the position, which costs more.
    const auto stand = [art](const TKAnwendung& a) {
        return art == Art::Eingabe ? std::to_string(EingabenFingerabdruck(a)) : a.Abdruck();
    };
    const std::string vorherStand = stand(vorher);
    const unsigned projekt = projekt_;
    aenderung(anwendung);
    vorgemerkt_.reset(); // an edit begun inside the change belongs to it
    // A change that replaced the project (a dialog opened another file) is no step of it.
    if (projekt_ != projekt || stand(anwendung) == vorherStand) {
        return false;
    }
    // Part of the step, so that Redo does not bring back results of other inputs.
    if (art == Art::Eingabe) {
        anwendung.Ergebnisse().SetBerechnet(false);
    }
    stapel_.push(
        new Positionsschritt(name, zustand_, *this, nr, std::move(vorher), anwendung.Abzug()));
    return true;
}

bool Aenderungsverlauf::ProjektAendern(const QString& name,
                                       const std::function<void(TKModell&)>& aenderung) {
    TKModell& modell = zustand_.Modell();
    Projektschritt::Stand vorher{modell.ProjektText(), modell.AktAnwendung()};
    const unsigned projekt = projekt_;
    aenderung(modell);
    if (projekt_ != projekt) {
        return false;
    }
    Projektschritt::Stand nachher{modell.ProjektText(), modell.AktAnwendung()};
    if (nachher.Text == vorher.Text) {
        return false;
    }
    stapel_.push(new Projektschritt(name, zustand_, *this, std::move(vorher), std::move(nachher)));
    return true;
}

void Aenderungsverlauf::PositionEingefuegt(const QString& name, int nr, int aktuellVorher) {
    vorgemerkt_.reset();
    TKModell& modell = zustand_.Modell();
    stapel_.push(new Listenschritt(name, zustand_, *this, true, nr, modell.Anwendung(nr).Abzug(),
                                   aktuellVorher, modell.AktAnwendung()));
}

bool Aenderungsverlauf::PositionLoeschen(const QString& name, int nr, std::string* meldung) {
    vorgemerkt_.reset();
    TKModell& modell = zustand_.Modell();
    const int vorher = modell.AktAnwendung();
    TKAnwendung position = modell.Anwendung(nr).Abzug();
    if (!modell.PositionLoeschen(nr, meldung)) {
        return false;
    }
    stapel_.push(new Listenschritt(name, zustand_, *this, false, nr, std::move(position), vorher,
                                   modell.AktAnwendung()));
    return true;
}

void Aenderungsverlauf::Vormerken() {
    if (!vorgemerkt_) {
        vorgemerkt_ = Vormerkung{zustand_.Modell().AktAnwendung(),
                                 std::make_unique<TKAnwendung>(zustand_.Anwendung().Abzug())};
    }
}

void Aenderungsverlauf::Rueckgaengig() {
    stapel_.undo();
}

void Aenderungsverlauf::Wiederholen() {
    stapel_.redo();
}

void Aenderungsverlauf::Leeren() {
    ++projekt_;
    vorgemerkt_.reset();
    stapel_.clear();
}

} // namespace trv
