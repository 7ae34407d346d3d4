#pragma once

#include "files/IniDatei.h"
#include "files/Regional.h"
#include "model/Modell.h"
#include "model/Textlisten.h"
#include "sketches/Farbe.h"
#include "ui/main/Aenderungsverlauf.h"
#include "ui/main/Ansichtszustand.h"

#include <QString>

#include <memory>

namespace trv {

// The application's state while the main window lives: the one project, the current position
// (always position AktAnwendung of the project, so it can never point elsewhere), the current
// file name, the view of the window, the result of the last field check, the colour settings and
// the text lists. Windows own nothing of the model; they reach it through here.
class Projektzustand {
public:
    Projektzustand(TKIniDatei ini, TKRegional regional);

    TKModell& Modell() { return *modell_; }
    const TKModell& Modell() const { return *modell_; }
    TKAnwendung& Anwendung() { return modell_->AktuelleAnwendung(); }
    const TKAnwendung& Anwendung() const { return modell_->AktuelleAnwendung(); }

    // Replaces the project by a fresh one with one position, named "1".
    void NeuesModell();
    // A fresh project beside the open one, to read a file into; the open project stays until
    // ModellUebernehmen replaces it.
    std::unique_ptr<TKModell> ModellAnlegen() const;
    void ModellUebernehmen(std::unique_ptr<TKModell> modell);

    // The file the project was last read from or written to; empty for a new project.
    const QString& Dateiname() const { return dateiname_; }
    void SetDateiname(const QString& datei) { dateiname_ = datei; }
    // The file name as the caption shows it ("Unnamed" for a new project).
    QString DateinameAnzeige() const;

    // The changes made to the project, for Undo and Redo.
    Aenderungsverlauf& Verlauf() { return *verlauf_; }
    const Aenderungsverlauf& Verlauf() const { return *verlauf_; }

    // What the window shows; changed through Projektbefehle only.
    const Ansichtszustand& Ansicht() const { return ansicht_; }
    Ansichtszustand& Ansicht() { return ansicht_; }
    TAnzeigeModus Modus() const { return ansicht_.Modus(); }
    bool ErgebnisseGueltig() const { return ansicht_.ErgebnisseGueltig(); }

    bool EingabeOk() const { return eingabeOk_; }
    void SetEingabeOk(bool ok) { eingabeOk_ = ok; }

    // The screen colours; written to the INI file when the state (the main window) goes.
    TKFarbeinstellung& Farbe() { return *farbe_; }
    const TKFarbe& Farben() const { return farbe_->Farbe(); }

    // Loaded at every start sequence (and New) in the language active then.
    const TKTextlisten& Texte() const { return texte_; }
    void TextlistenNeuLaden();

    const TKIniDatei& Ini() const { return ini_; }
    const TKRegional& Regional() const { return regional_; }
    char Dezimaltrenner() const { return regional_.Dezimaltrenner; }

private:
    TKIniDatei ini_;
    TKRegional regional_;
    std::unique_ptr<TKModell> modell_;
    std::unique_ptr<TKFarbeinstellung> farbe_;
    QString dateiname_;
    Ansichtszustand ansicht_;
    std::unique_ptr<Aenderungsverlauf> verlauf_;
    bool eingabeOk_ = true;
    TKTextlisten texte_;
};

} // namespace trv
