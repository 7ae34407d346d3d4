/*
 * Holds the project model, the colour settings, the change history and the text lists, all built
 * from the INI file and regional settings passed in at construction. Every new model is built from
 * these same settings and the installed texts, whether it replaces the open project at once or is
 * made beside it for reading a file.
 */
#include "ui/main/Projektzustand.h"

#include "files/Ressourcen.h"
#include "platform/Dateinamen.h"
#include "platform/Sprachmodule.h"

#include <QCoreApplication>

namespace trv {

// Members start in their declared order, so ini_ and regional_ are filled before the model and
// colour settings read them; the change history receives this object itself.
Projektzustand::Projektzustand(TKIniDatei ini, TKRegional regional)
    : ini_(std::move(ini)), regional_(std::move(regional)),
      modell_(std::make_unique<TKModell>(ini_, regional_, plattform::InstallierteTexte())),
      farbe_(std::make_unique<TKFarbeinstellung>(ini_)),
      verlauf_(std::make_unique<Aenderungsverlauf>(*this)),
      texte_(TextlistenLaden(plattform::InstallierteTexte())) {}

void Projektzustand::NeuesModell() {
    // The old project goes first: its positions write their load factors to the INI file,
    // which the new project's first position then reads.
    modell_.reset();
    modell_ = std::make_unique<TKModell>(ini_, regional_, plattform::InstallierteTexte());
}

std::unique_ptr<TKModell> Projektzustand::ModellAnlegen() const {
    return std::make_unique<TKModell>(ini_, regional_, plattform::InstallierteTexte());
}

void Projektzustand::ModellUebernehmen(std::unique_ptr<TKModell> modell) {
    modell_ = std::move(modell);
}

QString Projektzustand::DateinameAnzeige() const {
    if (dateiname_.isEmpty()) {
        return QString::fromStdString(texte_.Texte()(res::Unbenannt));
    }
    // A name with bytes that are not text is shown through NameAnzeige, with a note after it.
    if (!plattform::NameDarstellbar(dateiname_)) {
        return QCoreApplication::translate(
                   "Projektzustand", "%1 (the file name holds bytes that are no text: \uFFFD)")
            .arg(plattform::NameAnzeige(dateiname_));
    }
    return dateiname_;
}

void Projektzustand::TextlistenNeuLaden() {
    texte_ = TextlistenLaden(plattform::InstallierteTexte());
}

} // namespace trv
