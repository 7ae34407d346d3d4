/*
 * Finds, loads and activates the program's language modules, which are Qt translation files named
 * "trv." plus a language abbreviation. Moduldatei turns an identifier into an abbreviation through
 * kKuerzel, and Suchen looks for that file case-insensitively in the folders, in order.
 * SpracheLaden loads the file, swaps it for the previously active translator and brings Qt's own
 * texts along through qtTexte_. It records the identifier both in the object and in a process-wide
 * value that the static Programmsprache reads. InstallierteTexte routes resource strings through
 * whatever translators are installed at the moment of each lookup.
 */
#include "platform/Sprachmodule.h"

#include "files/Ressourcen.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <array>
#include <utility>

namespace trv::plattform {

namespace {

struct Kuerzel {
    int Kennung;
    const char* Text;
};

// The abbreviations the platform's locale data gives for the common language identifiers.
constexpr std::array kKuerzel{
    Kuerzel{1031, "DEU"}, Kuerzel{2055, "DES"}, Kuerzel{3079, "DEA"}, Kuerzel{4103, "DEL"},
    Kuerzel{5127, "DEC"}, Kuerzel{1033, "ENU"}, Kuerzel{2057, "ENG"}, Kuerzel{3081, "ENA"},
    Kuerzel{4105, "ENC"}, Kuerzel{5129, "ENZ"}, Kuerzel{6153, "ENI"}, Kuerzel{1036, "FRA"},
    Kuerzel{2060, "FRB"}, Kuerzel{3084, "FRC"}, Kuerzel{4108, "FRS"}, Kuerzel{5132, "FRL"},
    Kuerzel{1040, "ITA"}, Kuerzel{2064, "ITS"}, Kuerzel{1043, "NLD"}, Kuerzel{2067, "NLB"},
    Kuerzel{1034, "ESP"}, Kuerzel{2058, "ESM"}, Kuerzel{3082, "ESN"}, Kuerzel{1045, "PLK"},
    Kuerzel{1029, "CSY"}, Kuerzel{1038, "HUN"}, Kuerzel{1053, "SVE"}, Kuerzel{1030, "DAN"},
    Kuerzel{1044, "NOR"}, Kuerzel{1035, "FIN"}, Kuerzel{1046, "PTB"}, Kuerzel{2070, "PTG"},
    Kuerzel{1049, "RUS"}, Kuerzel{1055, "TRK"}, Kuerzel{1032, "ELL"}, Kuerzel{1041, "JPN"},
    Kuerzel{2052, "CHS"}, Kuerzel{1028, "CHT"}, Kuerzel{1042, "KOR"}};

constexpr std::array kStartfensterSprachen{sprache::Deutsch,         sprache::Englisch,
                                           sprache::Franzoesisch,    sprache::Italienisch,
                                           sprache::Niederlaendisch, sprache::Spanisch};

// Process-wide identifier shared by every Sprachmodule and read by Programmsprache; 0 means no
// module is active.
int& Programmweit() {
    static int kennung = 0;
    return kennung;
}

} // namespace

const TKTexte& InstallierteTexte() {
    // The key goes in as Qt's disambiguation and the English text as the source, under the context
    // "Ressource". With no matching translation, Qt returns the English text.
    static const TKTexte texte([](const char* schluessel, const char* englisch) {
        return QCoreApplication::translate("Ressource", englisch, schluessel).toStdString();
    });
    return texte;
}

QString SprachKuerzel(int kennung) {
    for (const Kuerzel& k : kKuerzel) {
        if (k.Kennung == kennung) {
            return QString::fromLatin1(k.Text);
        }
    }
    return {};
}

Sprachmodule::Sprachmodule(QStringList ordner) : ordner_(std::move(ordner)) {}

Sprachmodule::~Sprachmodule() {
    // Only an object that activated a module resets the process-wide identifier to 0.
    if (aktiv_) {
        QCoreApplication::removeTranslator(aktiv_.get());
        Programmweit() = 0;
    }
}

QString Sprachmodule::Suchen(const QString& dateiname) const {
    for (const QString& ordner : ordner_) {
        const QDir dir(ordner);
        // Directory entries are listed and compared one by one, so "trv.DES" also finds a file
        // named "trv.des". The first folder that has a match wins.
        for (const QString& name : dir.entryList(QDir::Files | QDir::Readable)) {
            if (name.compare(dateiname, Qt::CaseInsensitive) == 0) {
                return dir.filePath(name);
            }
        }
    }
    return {};
}

int Sprachmodule::AnzahlDateien() const {
    int anzahl = 0;
    for (int kennung : kStartfensterSprachen) {
        anzahl += Suchen(QStringLiteral("trv.") + SprachKuerzel(kennung)).isEmpty() ? 0 : 1;
    }
    return anzahl;
}

QString Sprachmodule::Moduldatei(int kennung) const {
    const QString kuerzel = SprachKuerzel(kennung);
    if (kuerzel.isEmpty()) {
        return {};
    }
    QString datei = Suchen(QStringLiteral("trv.") + kuerzel);
    if (datei.isEmpty()) {
        // Falls back to the first two letters: 1036 gives "FRA", so "trv.FRA" and then "trv.FR"
        // are tried.
        datei = Suchen(QStringLiteral("trv.") + kuerzel.left(2));
    }
    return datei;
}

bool Sprachmodule::SpracheLaden(int kennung) {
    const QString datei = Moduldatei(kennung);
    auto modul = std::make_unique<QTranslator>();
    // Checked before anything is removed, so a failed load leaves the active module, Qt's texts
    // and both identifiers as they were.
    if (datei.isEmpty() || !modul->load(datei)) {
        return false;
    }
    if (aktiv_) {
        QCoreApplication::removeTranslator(aktiv_.get());
    }
    aktiv_ = std::move(modul);
    // Missing Qt translations leave Qt's buttons and dialogs English, nothing else.
    qtTexte_.Laden(kennung);
    // Sends QEvent::LanguageChange to every window: they re-read their texts.
    QCoreApplication::installTranslator(aktiv_.get());
    aktiveSprache_ = kennung;
    Programmweit() = kennung;
    return true;
}

int Sprachmodule::Programmsprache() {
    return Programmweit();
}

} // namespace trv::plattform
