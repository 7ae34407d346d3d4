/*
 * Installs Qt's shipped translations for the program's language into the application. Laden
 * removes whatever an earlier call installed, maps the identifier to a two-letter code through its
 * primary language, and loads the catalogues in order from ordner_. Each loaded translator is
 * owned by aktiv_ and stays installed until the next Laden or the destructor removes it.
 */
#include "platform/QtTexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <utility>

namespace trv::plattform {

namespace {

struct Sprachcode {
    int Primaersprache; // the low ten bits of a language identifier
    const char* Code;
};

constexpr std::array kSprachcodes{Sprachcode{0x07, "de"}, Sprachcode{0x0C, "fr"},
                                  Sprachcode{0x10, "it"}, Sprachcode{0x13, "nl"},
                                  Sprachcode{0x0A, "es"}};

// The base texts first: without them there is nothing to show; the help's texts are optional.
constexpr std::array kKataloge{"qtbase_", "qt_help_"};

} // namespace

QString QtTexte::Standardordner() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString QtTexte::Sprachcode(int kennung) {
    for (const auto& s : kSprachcodes) {
        // Only the low ten bits are compared, so every sublanguage shares one code: 2055 & 0x3FF
        // and 1031 & 0x3FF are both 0x07, which gives "de".
        if ((kennung & 0x3FF) == s.Primaersprache) {
            return QString::fromLatin1(s.Code);
        }
    }
    return {};
}

QtTexte::QtTexte(QString ordner) : ordner_(std::move(ordner)) {}

QtTexte::~QtTexte() {
    Entfernen();
}

void QtTexte::Entfernen() {
    for (const auto& t : aktiv_) {
        QCoreApplication::removeTranslator(t.get());
    }
    aktiv_.clear();
}

bool QtTexte::Laden(int kennung) {
    Entfernen();
    const QString code = Sprachcode(kennung);
    if (code.isEmpty()) {
        return true;
    }
    for (const char* katalog : kKataloge) {
        auto t = std::make_unique<QTranslator>();
        if (!t->load(QString::fromLatin1(katalog) + code, ordner_)) {
            // A missing first catalogue ends the call with nothing installed; a later catalogue
            // that fails is skipped and the earlier ones stay.
            if (aktiv_.empty()) {
                return false;
            }
            continue;
        }
        QCoreApplication::installTranslator(t.get());
        aktiv_.push_back(std::move(t));
    }
    return true;
}

} // namespace trv::plattform
