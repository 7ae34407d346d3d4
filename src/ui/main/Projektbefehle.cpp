/*
 * Carries out the project commands on the shared Projektzustand: new, open, save, undo and redo,
 * adding, deleting and choosing positions, checking and calculating, and choosing the display mode
 * and sketch. Whether the project changed is judged by comparing a hash of its text with the hash
 * taken at the last load or save. The file's size and write time, read when the name is set, warn
 * before overwriting a file another program changed. staende_ follows the model on every load,
 * insertion, deletion, choice and calculation. Outcomes go out through signals; questions and
 * messages go through Rueckfragen.
 */
#include "ui/main/Projektbefehle.h"

#include "calculation/Katalog.h"
#include "calculation/Plausibilitaet.h"
#include "platform/Dateinamen.h"
#include "ui/main/Rueckfragen.h"
#include "ui/main/Sanduhr.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace trv {

namespace {

QString AlsText(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

QString Programmtitel() {
    return QCoreApplication::translate("Projektbefehle", "Varnel - TRV / ZEDE Shear Connectors");
}

Projektbefehle::Projektbefehle(Projektzustand& zustand, Rueckfragen& fragen, QObject* eltern)
    : QObject(eltern), zustand_(zustand), fragen_(fragen) {
    // The starting project counts as saved, so closing at once asks nothing.
    staende_.Uebernehmen(zustand_.Modell());
    StandMerken();
    // Undo and Redo show what the step restored; a restored calculated position counts as
    // calculated with the inputs restored.
    connect(&zustand_.Verlauf(), &Aenderungsverlauf::Zurueckgesetzt, this, [this](int nr) {
        // Step 0 is treated as a restore of the whole project: states, view and windows all start
        // again from the model; any other number is the restored position.
        if (nr == 0) {
            staende_.Uebernehmen(zustand_.Modell());
            AnsichtDesProjekts();
            emit ProjektErsetzt();
            return;
        }
        // Only a restored position that holds results has them recorded in staende_.
        if (zustand_.Anwendung().Ergebnisse().Berechnet()) {
            staende_.Berechnet(nr, zustand_.Anwendung());
        }
        ModusDerPosition();
        emit PositionGewechselt();
        emit PositionGeaendert(nr);
    });
}

std::string Projektbefehle::Vergleichstext() const {
    // What the engineer saves, without where the window stands and what the last check of
    // the current position gave: moving to another position is no change of the project.
    TKModell& modell = zustand_.Modell();
    const std::uint16_t aktuell = modell.AktAnwendung();
    const bool geprueft = modell.CalcFlag();
    // Fixed values make the text independent of the current position and the check; both are put
    // back afterwards. On position 3 after a passed check, the text is made as position 1
    // unchecked, then 3 and true return.
    modell.SetAktAnwendung(1);
    modell.SetCalcFlag(false);
    std::string text = modell.ProjektText();
    modell.SetAktAnwendung(aktuell);
    modell.SetCalcFlag(geprueft);
    return text;
}

void Projektbefehle::StandMerken() {
    // Only the hash is kept, not the text.
    gespeichert_ = std::hash<std::string>{}(Vergleichstext());
}

bool Projektbefehle::Geaendert() const {
    // A missing hash counts as changed.
    return !gespeichert_ || std::hash<std::string>{}(Vergleichstext()) != *gespeichert_;
}

void Projektbefehle::Rueckgaengig() {
    zustand_.Verlauf().Rueckgaengig();
}

void Projektbefehle::Wiederholen() {
    zustand_.Verlauf().Wiederholen();
}

void Projektbefehle::AnzeigeModusSetzen(TAnzeigeModus modus) {
    Ansichtszustand& ansicht = zustand_.Ansicht();
    // Changes the mode and keeps the result sketch shown.
    ansicht.Setzen(modus, ansicht.Ergebnisskizze());
}

void Projektbefehle::SkizzeWaehlen(TSkizze skizze) {
    Ansichtszustand& ansicht = zustand_.Ansicht();
    ansicht.Setzen(ansicht.Modus(), skizze);
}

void Projektbefehle::EingabenGeaendert() {
    // Results stop counting as calculated and the window returns to input mode.
    zustand_.Anwendung().Ergebnisse().SetBerechnet(false);
    AnzeigeModusSetzen(amEingabe);
}

void Projektbefehle::AnsichtBeenden() {
    zustand_.Ansicht().Beenden();
}

TAnzeigeModus Projektbefehle::ModusDerErgebnisse() const {
    return zustand_.Anwendung().Ergebnisse().Berechnet() ? amUebersicht : amEingabe;
}

void Projektbefehle::ModusDerPosition() {
    AnzeigeModusSetzen(ModusDerErgebnisse());
}

void Projektbefehle::AnsichtDesProjekts() {
    // On a whole project, the sketch comes from the one the model stored.
    zustand_.Ansicht().Setzen(ModusDerErgebnisse(), zustand_.Modell().ErgebnisAnzeige());
}

void Projektbefehle::DateinameSetzen(const QString& datei) {
    zustand_.SetDateiname(datei);
    // Without a name no file state is kept, so UeberschreibenErlaubt will not ask.
    dateistand_ = datei.isEmpty() ? std::nullopt : DateistandLesen(datei);
    emit DateinameGeaendert(zustand_.DateinameAnzeige());
}

bool Projektbefehle::SpeichernAbfrage() {
    // An unchanged project lets the command go on without a question.
    if (!Geaendert()) {
        return true;
    }
    // No lets the command go on unsaved; Cancel stops it with false.
    switch (fragen_.JaNeinAbbrechen(tr("Do you want to save current calculation?"))) {
    case Antwort::Nein:
        return true;
    case Antwort::Abbrechen:
        return false;
    case Antwort::Ja:
        break;
    }
    // A project with a file is saved there; otherwise a name is asked for with no suggestion, and
    // a cancelled dialog stops the command.
    if (!zustand_.Dateiname().isEmpty()) {
        return SpeichernAls(zustand_.Dateiname());
    }
    const std::optional<QString> datei =
        fragen_.DateiZumSpeichern({Programmtitel(),
                                   {Programmtitel() + QStringLiteral(" (*.TRV)")},
                                   QStringLiteral("TRV"),
                                   {}});
    return datei && SpeichernAls(*datei);
}

bool Projektbefehle::Neu() {
    if (!SpeichernAbfrage()) {
        return false;
    }
    // The order matters: new model, then its states, texts, an empty history, no file name, the
    // new hash, the view, and the signal last.
    zustand_.NeuesModell();
    staende_.Uebernehmen(zustand_.Modell());
    zustand_.TextlistenNeuLaden();
    zustand_.Verlauf().Leeren();
    DateinameSetzen({});
    StandMerken();
    AnsichtDesProjekts();
    emit ProjektErsetzt();
    return true;
}

bool Projektbefehle::Oeffnen() {
    if (!SpeichernAbfrage()) {
        return false;
    }
    const std::optional<QString> datei = fragen_.DateiZumOeffnen(
        {Programmtitel(),
         {Programmtitel() + QStringLiteral(" (*.TRV *.trv)"),
          tr("Result sheets with their project (*.pdf *.PDF)"), tr("All files (*)")},
         QStringLiteral("TRV"),
         zustand_.Dateiname()});
    return datei && ProjektLaden(*datei);
}

bool Projektbefehle::DateiOeffnen(const QString& datei) {
    // The file is read before the save question, so an unreadable file costs no decision; its
    // error has already been shown.
    std::unique_ptr<TKModell> neu = ProjektLesen(datei);
    if (!neu || !SpeichernAbfrage()) {
        return false;
    }
    ProjektUebernehmen(std::move(neu), datei);
    return true;
}

bool Projektbefehle::ProjektLaden(const QString& datei) {
    std::unique_ptr<TKModell> neu = ProjektLesen(datei);
    if (!neu) {
        return false;
    }
    ProjektUebernehmen(std::move(neu), datei);
    return true;
}

std::unique_ptr<TKModell> Projektbefehle::ProjektLesen(const QString& datei) {
    std::unique_ptr<TKModell> neu;
    TKDateiErgebnis ergebnis;
    {
        // The Sanduhr's scope ends with the reading, before any error is shown.
        const Sanduhr sanduhr;
        // The file is read into a model of its own; the current project stays untouched until
        // ProjektUebernehmen.
        neu = zustand_.ModellAnlegen();
        ergebnis = neu->Oeffnen(plattform::BytesAusName(datei));
    }
    if (!ergebnis.Ok) {
        DateifehlerMelden(ergebnis);
        return nullptr;
    }
    return neu;
}

void Projektbefehle::ProjektUebernehmen(std::unique_ptr<TKModell> modell, const QString& datei) {
    // A project read from a sheet's PDF has no project file yet: Save asks for one.
    const bool ohneDatei = modell->FileName().empty();
    zustand_.ModellUebernehmen(std::move(modell));
    // Undo steps of the previous project cannot apply to the new model.
    zustand_.Verlauf().Leeren();
    staende_.Uebernehmen(zustand_.Modell());
    DateinameSetzen(ohneDatei ? QString() : datei);
    // A project read from a sheet has no file yet: it counts as changed until saved.
    if (ohneDatei) {
        gespeichert_.reset();
    } else {
        StandMerken();
    }
    // The used file is reported by the name given, also for a sheet's PDF.
    emit ProjektdateiBenutzt(datei);
    AnsichtDesProjekts();
    emit ProjektErsetzt();
}

void Projektbefehle::DateifehlerMelden(const TKDateiErgebnis& ergebnis) {
    QStringList zeilen;
    // One message per line, with the reason in parentheses last.
    for (const std::string& meldung : ergebnis.Meldungen) {
        zeilen << AlsText(meldung);
    }
    // The reason, as trv-cli gives it, tells a colleague what is wrong with the file.
    if (!ergebnis.Grund.empty()) {
        zeilen << QStringLiteral("(%1)").arg(AlsText(ergebnis.Grund));
    }
    fragen_.Meldung(zeilen.join(QLatin1Char('\n')));
}

std::optional<Projektbefehle::TDateistand> Projektbefehle::DateistandLesen(const QString& datei) {
    std::error_code fehler;
    const std::filesystem::path pfad(plattform::BytesAusName(datei));
    // The size is read first, then the write time; any file system error gives no state.
    TDateistand stand{std::filesystem::file_size(pfad, fehler), {}};
    if (fehler) {
        return std::nullopt;
    }
    stand.Zeit = std::filesystem::last_write_time(pfad, fehler);
    return fehler ? std::nullopt : std::optional(stand);
}

bool Projektbefehle::UeberschreibenErlaubt(const QString& datei) {
    // Only the file last opened or saved here, with a known state, is checked; any other name is
    // allowed at once.
    if (datei != zustand_.Dateiname() || !dateistand_) {
        return true;
    }
    const std::optional<TDateistand> jetzt = DateistandLesen(datei);
    // A file whose state cannot be read now, or that is as it was, is overwritten without asking;
    // otherwise the user decides.
    return !jetzt || *jetzt == *dateistand_ ||
           fragen_.JaNein(tr("The file %1 has been changed by another program since it was "
                             "opened or saved here. Do you want to overwrite it?")
                              .arg(datei));
}

bool Projektbefehle::SpeichernAls(const QString& datei) {
    if (!UeberschreibenErlaubt(datei)) {
        return false;
    }
    // The file keeps the sketch the window shows.
    TKModell& modell = zustand_.Modell();
    modell.SetErgebnisAnzeige(zustand_.Ansicht().Ergebnisskizze());
    modell.SetSkizzeAnzeige(zustand_.Ansicht().Skizze());
    TKDateiErgebnis ergebnis;
    {
        const Sanduhr sanduhr;
        ergebnis = modell.Speichern(plattform::BytesAusName(datei));
    }
    if (!ergebnis.Ok) {
        DateifehlerMelden(ergebnis);
        // The model notes the name it tried; the program keeps the file it last had.
        zustand_.Modell().SetFileName(plattform::BytesAusName(zustand_.Dateiname()));
        return false;
    }
    // The new name's file state and the new hash are stored, so the next save does not ask and the
    // project counts as unchanged.
    DateinameSetzen(datei);
    StandMerken();
    emit ProjektdateiBenutzt(datei);
    return true;
}

bool Projektbefehle::Speichern() {
    if (zustand_.Dateiname().isEmpty()) {
        return SpeichernUnter();
    }
    return SpeichernAls(zustand_.Dateiname());
}

bool Projektbefehle::SpeichernUnter() {
    const std::string& bauvorhaben = zustand_.Modell().Projektbeschreibung().Bauvorhaben();
    // all_of on an empty string is true, so an empty or blank project name gives no suggestion;
    // "Halle 3" suggests "Halle 3.TRV".
    const bool leer = std::all_of(bauvorhaben.begin(), bauvorhaben.end(),
                                  [](unsigned char c) { return std::isspace(c) != 0; });
    const QString vorschlag = leer ? QString() : AlsText(bauvorhaben) + QStringLiteral(".TRV");
    const std::optional<QString> datei =
        fragen_.DateiZumSpeichern({Programmtitel(),
                                   {Programmtitel() + QStringLiteral(" (*.TRV)")},
                                   QStringLiteral("TRV"),
                                   vorschlag});
    return datei && SpeichernAls(*datei);
}

void Projektbefehle::PositionHinzufuegen() {
    TKModell& modell = zustand_.Modell();
    // k is the current position and n the count; the new last position n+1 is a copy of k. With 4
    // positions on position 2: count 5, position 5 copies 2 and becomes current.
    const int k = modell.AktAnwendung();
    const int n = modell.AnzAnwendung();
    modell.SetAnzAnwendung(n + 1);
    modell.PositionKopieren(k, n + 1);
    zustand_.Verlauf().PositionEingefuegt(tr("add position %1").arg(n + 1), n + 1, k);
    // The new position takes over the state record of the one it copies.
    staende_.Eingefuegt(n + 1, staende_.Abdruck(k));
    emit PositionHinzugefuegt(n + 1);
    PositionWaehlen(n + 1);
}

bool Projektbefehle::PositionLoeschen() {
    TKModell& modell = zustand_.Modell();
    const int nr = modell.AktAnwendung();
    std::string meldung;
    // The history carries out the deletion; a refusal returns false, with a message only when one
    // was given.
    if (!zustand_.Verlauf().PositionLoeschen(
            tr("delete position %1").arg(AlsText(zustand_.Anwendung().Position())), nr, &meldung)) {
        if (!meldung.empty()) {
            fragen_.Meldung(AlsText(meldung));
        }
        return false;
    }
    staende_.Geloescht(nr);
    emit PositionGeloescht(nr);
    // Afterwards the last position is chosen; PositionWaehlen bounds the number.
    PositionWaehlen(modell.AnzAnwendung());
    return true;
}

void Projektbefehle::PositionWaehlen(int nr) {
    TKModell& modell = zustand_.Modell();
    // Bounded to 1..count: 0 becomes 1, and 9 with 5 positions becomes 5.
    nr = std::clamp(nr, 1, static_cast<int>(modell.AnzAnwendung()));
    modell.SetAktAnwendung(static_cast<std::uint16_t>(nr));
    staende_.Abgleichen(modell);
    ModusDerPosition();
    emit PositionGewechselt();
}

QStringList Projektbefehle::EingabenPruefen() {
    QStringList hinweise;
    for (const std::string& text :
         trv::EingabenPruefen(zustand_.Anwendung(), zustand_.Modell().Texte())) {
        hinweise << AlsText(text);
    }
    // CalcFlag holds only when the check gave no notes.
    zustand_.Modell().SetCalcFlag(hinweise.isEmpty());
    return hinweise;
}

void Projektbefehle::PositionGeaendertMelden(int nr) {
    emit PositionGeaendert(nr);
}

bool Projektbefehle::PositionBerechnen(int nr, QStringList& hinweise) {
    hinweise.clear();
    TKModell& modell = zustand_.Modell();
    // A number outside 1..count calculates nothing and returns false with no notes.
    if (nr < 1 || nr > modell.AnzAnwendung()) {
        return false;
    }
    TKAnwendung& anwendung = modell.Anwendung(nr);
    for (const std::string& text : anwendung.BemessungStarten(modell.Texte())) {
        hinweise << AlsText(text);
    }
    staende_.Berechnet(nr, anwendung);
    const bool berechnet = anwendung.Ergebnisse().Berechnet();
    // CalcFlag follows only the current position; calculating another leaves it as it was.
    if (nr == modell.AktAnwendung()) {
        modell.SetCalcFlag(berechnet);
    }
    emit PositionGeaendert(nr);
    return berechnet;
}

void Projektbefehle::Rechnen() {
    QStringList hinweise;
    PositionBerechnen(zustand_.Modell().AktAnwendung(), hinweise);
    if (!hinweise.isEmpty()) {
        emit Rechenhinweise(hinweise);
    }
}

bool Projektbefehle::Berechnen(QStringList& hinweise) {
    hinweise = EingabenPruefen();
    // Relies on EingabenPruefen having just set CalcFlag.
    if (!zustand_.Modell().CalcFlag()) {
        EingabenGeaendert(); // no stale results stay with inputs that are not plausible
        return false;
    }
    Rechnen();
    AnzeigeModusSetzen(amUebersicht);
    return true;
}

bool Projektbefehle::Vorschau(QStringList& hinweise) {
    hinweise = EingabenPruefen();
    if (!zustand_.Modell().CalcFlag()) {
        EingabenGeaendert(); // no stale results stay with inputs that are not plausible
        return false;
    }
    // In the overview the results are already current, so the sheet is shown without
    // recalculating.
    if (zustand_.Modus() != amUebersicht) {
        Rechnen();
    }
    AnzeigeModusSetzen(amErgebnisblatt);
    return true;
}

void Projektbefehle::DornWaehlen(int typ) {
    // The type is bounded before it indexes the results and is stored as a uint8_t.
    typ = DornTypBegrenzt(typ);
    TKErgebnisse& ergebnisse = zustand_.Anwendung().Ergebnisse();
    ergebnisse.SetAktDorn(static_cast<std::uint8_t>(typ));
    TKDornErgebnis& ergebnis = ergebnisse.DornErgebnis(typ);
    // The flag is cleared before the message, so the note is shown once per result; choosing the
    // type again shows nothing.
    if (ergebnis.AbstandMeldung()) {
        ergebnis.SetAbstandMeldung(false);
        fragen_.Meldung(AlsText(TKTextlisten::Text(zustand_.Texte().Hinweistexte(), 0)));
    }
}

} // namespace trv
