#pragma once

#include <QString>

#include <memory>
#include <vector>

class QTranslator;

namespace trv::plattform {

// Qt's own texts (message-box buttons, file and print dialogs, the help window's search, key
// names in menus) in the program's language, from the translations Qt ships ("qtbase_fr.qm",
// "qt_help_fr.qm", ...). English is Qt's built-in language. While an object holds
// translations they are installed into the application; they go when it is destroyed.
class QtTexte {
public:
    // The folder of Qt's own translations of this installation.
    static QString Standardordner();

    // Qt's language code of a language identifier ("de" for 2055 and 1031, "fr", "it", "nl",
    // "es"); "" for English and for languages the program has no module for.
    static QString Sprachcode(int kennung);

    explicit QtTexte(QString ordner = Standardordner());
    ~QtTexte();
    QtTexte(const QtTexte&) = delete;
    QtTexte& operator=(const QtTexte&) = delete;

    // Replaces the installed translations by those of the identifier's language. English
    // removes them. False when the language's translation of Qt's base texts is not in the
    // folder: Qt's texts then stay English.
    bool Laden(int kennung);

private:
    void Entfernen();

    QString ordner_;
    std::vector<std::unique_ptr<QTranslator>> aktiv_;
};

} // namespace trv::plattform
