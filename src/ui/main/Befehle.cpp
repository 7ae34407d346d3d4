/*
 * Creates each menu, tool bar and pop-up action of the main window as a named child of one object,
 * gives it an icon, and sets texts, hints and keys in retranslateUi, which sets them anew each
 * time it runs. The four result sketch buttons form one exclusive group. Undo and Redo take their
 * captions from VerlaufBenennen, which keeps the step names so that a later retranslation builds
 * those captions again in the new language.
 */
#include "ui/main/Befehle.h"

#include "ui/main/Symbole.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

#include <utility>

namespace trv {

namespace {

// Each action gets its object name from the given string, by which findChild can find it again;
// schaltbar makes it a checkable toggle.
QAction* Aktion(QObject* eltern, const char* name, bool schaltbar = false) {
    auto* a = new QAction(eltern);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(schaltbar);
    return a;
}

} // namespace

// The parent of every action is this object, so they are destroyed with it.
Befehle::Befehle(QObject* eltern) : QObject(eltern) {
    mnuNeu = Aktion(this, "mnuNeu");
    mnuOeffnen = Aktion(this, "mnuOeffnen");
    mnuSpeichern = Aktion(this, "mnuSpeichern");
    mnuSpeichernUnter = Aktion(this, "mnuSpeichernUnter");
    mnuDruckereinrichten = Aktion(this, "mnuDruckereinrichten");
    mnuDrucken = Aktion(this, "mnuDrucken");
    mnuProjektDrucken = Aktion(this, "mnuProjektDrucken");
    mnuBeenden = Aktion(this, "mnuBeenden");
    mnuProjektverwaltung = Aktion(this, "mnuProjektverwaltung");
    mnuPositionHinzufuegen = Aktion(this, "mnuPositionHinzufuegen");
    mnuPositionLoeschen = Aktion(this, "mnuPositionLoeschen");
    mnuProjektuebersicht = Aktion(this, "mnuProjektuebersicht");
    mnuAlleBerechnen = Aktion(this, "mnuAlleBerechnen");
    mnuEingabebaum = Aktion(this, "mnuEingabebaum", true);
    // The input tree toggle starts checked.
    mnuEingabebaum->setChecked(true);
    mnuSystemeingabe = Aktion(this, "mnuSystemeingabe");
    mnuProjektdaten = Aktion(this, "mnuProjektdaten");
    mnuStuecklisteAnzeigen = Aktion(this, "mnuStuecklisteAnzeigen");
    mnuInStueckliste = Aktion(this, "mnuInStueckliste");
    mnuNeuBerechnung = Aktion(this, "mnuNeuBerechnung");
    mnuVorschau = Aktion(this, "mnuVorschau");
    mnuDornDXFExport = Aktion(this, "mnuDornDXFExport");
    mnuBewehrungDXFExport = Aktion(this, "mnuBewehrungDXFExport");
    mnuErgebnisseinDatei = Aktion(this, "mnuErgebnisseinDatei");
    mnuErgebnisseinZwischenablage = Aktion(this, "mnuErgebnisseinZwischenablage");
    mnuOptionBemessung = Aktion(this, "mnuOptionBemessung");
    mnuOptionEinstellungen = Aktion(this, "mnuOptionEinstellungen");
    mnuHilfeInhalt = Aktion(this, "mnuHilfeInhalt");
    mnuHilfeSuchen = Aktion(this, "mnuHilfeSuchen");
    mnuUeberHilfe = Aktion(this, "mnuUeberHilfe");
    mnuUeberTRV = Aktion(this, "mnuUeberTRV");
    mnuTRVKatalog = Aktion(this, "mnuTRVKatalog");

    // The sketch buttons are checkable, so their down state shows the chosen result sketch.
    tbAnsicht = Aktion(this, "tbAnsicht", true);
    tbDraufsicht = Aktion(this, "tbDraufsicht", true);
    tbSchnitt = Aktion(this, "tbSchnitt", true);
    tbReihenAnsicht = Aktion(this, "tbReihenAnsicht", true);
    // A QActionGroup is exclusive by default: checking one sketch button unchecks the others.
    auto* skizzen = new QActionGroup(this);
    for (QAction* a : {tbAnsicht, tbDraufsicht, tbSchnitt, tbReihenAnsicht}) {
        skizzen->addAction(a);
    }
    // The view starts down, matching the result sketch Ansichtszustand starts with.
    tbAnsicht->setChecked(true);
    tbBewehrung = Aktion(this, "tbBewehrung");

    popmnuInZwischenablage = Aktion(this, "popmnuInZwischenablage");
    popmnuInDatei = Aktion(this, "popmnuInDatei");
    popmnuVergroessern = Aktion(this, "popmnuVergroessern");
    popmnuDXFExport = Aktion(this, "popmnuDXFExport");

    // Undo and Redo get no icon from the table below.
    mnuRueckgaengig = Aktion(this, "mnuRueckgaengig");
    mnuWiederholen = Aktion(this, "mnuWiederholen");
    // Both stay disabled until VerlaufBenennen receives a step name.
    mnuRueckgaengig->setEnabled(false);
    mnuWiederholen->setEnabled(false);
    // Icon names by action; several actions share one icon, such as the printer for Printer Setup
    // and Print project.
    const std::pair<QAction*, const char*> symbole[] = {
        {mnuNeu, "neu"},
        {mnuOeffnen, "oeffnen"},
        {mnuSpeichern, "speichern"},
        {mnuSpeichernUnter, "speichern-unter"},
        {mnuDruckereinrichten, "drucker"},
        {mnuDrucken, "drucken"},
        {mnuProjektDrucken, "drucker"},
        {mnuBeenden, "beenden"},
        {mnuProjektverwaltung, "projektverwaltung"},
        {mnuPositionHinzufuegen, "position-hinzufuegen"},
        {mnuPositionLoeschen, "position-loeschen"},
        {mnuProjektuebersicht, "projektverwaltung"},
        {mnuAlleBerechnen, "berechnen"},
        {mnuEingabebaum, "eingabebaum"},
        {mnuSystemeingabe, "systemeingabe"},
        {mnuProjektdaten, "projektdaten"},
        {mnuStuecklisteAnzeigen, "stueckliste"},
        {mnuInStueckliste, "in-stueckliste"},
        {mnuNeuBerechnung, "berechnen"},
        {mnuVorschau, "vorschau"},
        {mnuDornDXFExport, "ansicht"},
        {mnuBewehrungDXFExport, "bewehrung"},
        {mnuErgebnisseinDatei, "export-datei"},
        {mnuErgebnisseinZwischenablage, "zwischenablage"},
        {mnuOptionBemessung, "bemessung"},
        {mnuOptionEinstellungen, "farben"},
        {mnuHilfeInhalt, "hilfe"},
        {mnuHilfeSuchen, "hilfe-suchen"},
        {mnuUeberHilfe, "hilfe-inhalt"},
        {mnuUeberTRV, "info"},
        {mnuTRVKatalog, "handbuch"},
        {tbAnsicht, "ansicht"},
        {tbDraufsicht, "draufsicht"},
        {tbSchnitt, "schnitt"},
        {tbReihenAnsicht, "reihe"},
        {tbBewehrung, "bewehrung"},
        {popmnuInZwischenablage, "zwischenablage"},
        {popmnuInDatei, "export-datei"},
        {popmnuVergroessern, "vorschau"},
        {popmnuDXFExport, "bewehrung"},
    };
    for (const auto& [aktion, name] : symbole) {
        aktion->setIcon(Symbol(QString::fromLatin1(name)));
    }
    // Runs after every action exists, since it sets texts on all of them.
    retranslateUi();
}

// The names are kept so that retranslateUi can rebuild the captions in a new language; an empty
// name disables its command. With "joint length 5000 mm" the undo caption becomes "&Undo: joint
// length 5000 mm", and with an empty name plain "&Undo".
void Befehle::VerlaufBenennen(const QString& rueckgaengig, const QString& wiederholen) {
    rueckgaengigName_ = rueckgaengig;
    wiederholenName_ = wiederholen;
    mnuRueckgaengig->setEnabled(!rueckgaengig.isEmpty());
    mnuWiederholen->setEnabled(!wiederholen.isEmpty());
    // The %1 in the translated text lets a translation place the step name where its grammar needs
    // it.
    mnuRueckgaengig->setText(rueckgaengig.isEmpty() ? tr("&Undo")
                                                    : tr("&Undo: %1").arg(rueckgaengig));
    mnuWiederholen->setText(wiederholen.isEmpty() ? tr("&Redo") : tr("&Redo: %1").arg(wiederholen));
}

// Splits a hint at its first bar into tooltip and status bar text: "open project|open an existing
// project file" gives the tooltip "open project" and the status text "open an existing project
// file". Without a bar, both get the whole hint, and any further bar stays in the status text.
void Befehle::HinweisSetzen(QAction* aktion, const QString& hinweis) {
    const qsizetype strich = hinweis.indexOf(QLatin1Char('|'));
    const QString kurz = strich < 0 ? hinweis : hinweis.left(strich);
    const QString lang = strich < 0 ? hinweis : hinweis.mid(strich + 1);
    aktion->setToolTip(kurz);
    aktion->setStatusTip(lang);
}

void Befehle::retranslateUi() {
    struct Text {
        QAction* Aktion;
        QString Beschriftung;
        QString Hinweis;
    };
    // One row per action: the caption with its mnemonic, and the hint in the short|long form that
    // HinweisSetzen splits.
    const Text texte[] = {
        {mnuNeu, tr("&New..."), tr("begin new project|begin new project")},
        {mnuOeffnen, tr("&Open..."), tr("open project|open an existing project file")},
        {mnuSpeichern, tr("&Save"), tr("save project|save the project in its file")},
        {mnuSpeichernUnter, tr("Save &As ..."),
         tr("save project as|save the project in a new file")},
        {mnuDruckereinrichten, tr("Printer Set&up"),
         tr("printer setup|choose the printer and its page")},
        {mnuDrucken, tr("&Print"), tr("print|print the result sheet of the current position")},
        {mnuProjektDrucken, tr("Print pro&ject"),
         tr("print project|print the result sheets of every calculated position and the "
            "connector schedule")},
        {mnuBeenden, tr("E&xit"), tr("exit|end the program")},
        {mnuProjektverwaltung, tr("Project Ad&ministration"),
         tr("project administration|browse project files and take over positions")},
        {mnuPositionHinzufuegen, tr("&Add Position"),
         tr("add position|add a copy of the current position")},
        {mnuPositionLoeschen, tr("&Delete Current Position"),
         tr("delete position|delete the current position")},
        {mnuProjektuebersicht, tr("Project &Overview"),
         tr("project overview|all positions of the project in one table")},
        {mnuAlleBerechnen, tr("Calculate &All Positions"),
         tr("calculate all|check and calculate every position without valid results")},
        {mnuEingabebaum, tr("Input &Tree"), tr("input tree|show or hide the input tree")},
        {mnuSystemeingabe, tr("System &Input"),
         tr("system input|return from the result sheet to the input")},
        {mnuProjektdaten, tr("&Project Data"), tr("project data|edit the project description")},
        {mnuStuecklisteAnzeigen, tr("&Display Connector Schedule"),
         tr("connector schedule|display the connector schedule")},
        {mnuInStueckliste, tr("&Add to Connector Schedule"),
         tr("add to schedule|add the selected connector of the current position to the "
            "connector schedule")},
        // One English caption, two meanings: the command and the options of the design.
        {mnuNeuBerechnung, tr("&Calculation", "Results menu: run the calculation"),
         tr("calculation|check the inputs and design all connector types")},
        {mnuVorschau, tr("Calculation &Preview"),
         tr("preview|calculate and show the result sheet")},
        {mnuDornDXFExport, tr("DXF Export - &Connector"),
         tr("connector CAD blocks|copy the CAD blocks of the selected connector")},
        {mnuBewehrungDXFExport, tr("DXF Export - &Reinforcement"),
         tr("reinforcement drawing|DXF drawing of the reinforcement of the selected connector")},
        {mnuErgebnisseinDatei, tr("Export Results to &File"),
         tr("export results|save the result sheet in a file")},
        {mnuErgebnisseinZwischenablage, tr("Export Results to C&lipboard"),
         tr("results to clipboard|copy the result sheet to the clipboard")},
        {mnuOptionBemessung, tr("&Calculation", "Options menu: design options"),
         tr("design options|maximum spacing, steel grade and safety factor")},
        {mnuOptionEinstellungen, tr("&Screen Colours"),
         tr("screen colours|choose the colours of the sketches")},
        {mnuHilfeInhalt, tr("&Contents"), tr("help|contents of the help")},
        {mnuHilfeSuchen, tr("Search for Key&word"), tr("search help|search the help")},
        {mnuUeberHilfe, tr("&Use of Help"), tr("use of help|how to use the help")},
        {mnuUeberTRV, tr("&About Varnel Shear Connectors"),
         tr("about|version and maker of the program")},
        {mnuTRVKatalog, tr("&Varnel Shear Connectors Manual"),
         tr("manual|open the manual of the shear connectors")},
        {tbAnsicht, tr("View"), tr("view|view of the joint with the connector")},
        {tbDraufsicht, tr("Plan View"), tr("plan view|plan view of the connector")},
        {tbSchnitt, tr("Section"), tr("section|section through the joint")},
        {tbReihenAnsicht, tr("Row View"),
         tr("row view|arrangement of the connectors along the joint")},
        {tbBewehrung, tr("Reinforcement"),
         tr("reinforcement|adjust the reinforcement of the selected connector")},
        {popmnuInZwischenablage, tr("Sketch to &Clipborad"),
         tr("copy sketch|copy the sketch to the clipboard")},
        {popmnuInDatei, tr("Save sketch in file"), tr("save sketch|save the sketch in a file")},
        {popmnuVergroessern, tr("Represent sketch as full picture"),
         tr("enlarge sketch|show the sketch in a window of its own")},
        {popmnuDXFExport, tr("DXF-Export"),
         tr("DXF export|DXF drawing of the reinforcement of the selected connector")},
    };
    // A rerun replaces every text, so nothing of the earlier language remains.
    for (const Text& t : texte) {
        t.Aktion->setText(t.Beschriftung);
        HinweisSetzen(t.Aktion, t.Hinweis);
    }
    // Keys given through tr can be changed by each translation and are set anew on each
    // retranslation.
    mnuNeu->setShortcut(QKeySequence(tr("Ctrl+N")));
    mnuOeffnen->setShortcut(QKeySequence(tr("Ctrl+O")));
    mnuSpeichern->setShortcut(QKeySequence(tr("Ctrl+S")));
    mnuSpeichernUnter->setShortcut(QKeySequence(tr("Ctrl+A")));
    mnuDrucken->setShortcut(QKeySequence(tr("Ctrl+P")));
    // The desktop's Quit key as well: themes without one give an empty QKeySequence::Quit.
    mnuBeenden->setShortcuts({QKeySequence(tr("Alt+F4")), QKeySequence(tr("Ctrl+Q"))});
    mnuProjektverwaltung->setShortcut(QKeySequence(tr("Ctrl+V")));
    // The usual key of engineering programs for "calculate", so the command most used is one
    // key away.
    mnuNeuBerechnung->setShortcut(QKeySequence(tr("F9")));
    // Shift+F9 pairs Calculate All Positions with the F9 of Calculation.
    mnuAlleBerechnen->setShortcut(QKeySequence(tr("Shift+F9")));
    mnuProjektuebersicht->setShortcut(QKeySequence(tr("Ctrl+Shift+O")));
    // The platform's standard key for help contents rather than a fixed one.
    mnuHilfeInhalt->setShortcut(QKeySequence(QKeySequence::HelpContents));
    mnuRueckgaengig->setShortcut(QKeySequence(tr("Ctrl+Z")));
    // Two keys for Redo, both common on desktops.
    mnuWiederholen->setShortcuts({QKeySequence(tr("Ctrl+Shift+Z")), QKeySequence(tr("Ctrl+Y"))});
    // The Undo and Redo hints are set here because these commands are not in the table above;
    // their captions come from VerlaufBenennen.
    HinweisSetzen(mnuRueckgaengig, tr("undo|take back the last change"));
    HinweisSetzen(mnuWiederholen, tr("redo|make the change taken back again"));
    // Applies the kept step names again, so the Undo and Redo captions change language with the
    // rest.
    VerlaufBenennen(rueckgaengigName_, wiederholenName_);
    // The sketches by their place on the sketch tool bar, and the two sketch commands used
    // most; no text field or list takes these keys for itself.
    tbAnsicht->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    tbDraufsicht->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    tbSchnitt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
    tbReihenAnsicht->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_4));
    // Built from key codes and not through tr, these keys are the same in every language.
    tbBewehrung->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Ctrl+Shift+C rather than Ctrl+C, which text fields use for copying.
    popmnuInZwischenablage->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

} // namespace trv
