// Qt's own texts (the buttons of a message box, key names in menus, the help window's search)
// follow the program's language, and every message box names the program in that language.
#include "platform/QtTexte.h"
#include "platform/Sprachmodule.h"
#include "ui/hilfe/Hilfefenster.h"
#include "ui/hilfe/Hilfesammlung.h"
#include "ui/main/Projektbefehle.h"
#include "ui/main/Rueckfragen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QHelpSearchQueryWidget>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace trv::test {
namespace {

namespace sprache = plattform::sprache;

// The texts expected after switching to one language.
struct Erwartet {
    int Kennung;
    QString Ja;
    QString Abbrechen;
    QString StrgS;
    QString Suchen; // the help window's search button
};

// What was seen of one message box: its title and the texts of all its buttons.
struct Frage {
    QString Titel;
    QStringList Knoepfe;
};

// The save question as the program puts it, answered with Cancel.
Frage SpeichernFragen() {
    Frage gesehen;
    // A zero timer fires once the modal box's event loop is running, so it can read the box while
    // JaNeinAbbrechen is still waiting. gesehen stays valid because JaNeinAbbrechen only returns
    // after the click.
    QTimer::singleShot(0, [&gesehen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no message box";
            return;
        }
        gesehen.Titel = box->windowTitle();
        for (QAbstractButton* knopf : box->buttons()) {
            gesehen.Knoepfe << knopf->text();
        }
        // Clicking Cancel closes the box, so JaNeinAbbrechen returns Abbrechen.
        box->button(QMessageBox::Cancel)->click();
    });
    DialogRueckfragen fragen(nullptr);
    EXPECT_EQ(fragen.JaNeinAbbrechen(QStringLiteral("?")), Antwort::Abbrechen);
    return gesehen;
}

// Builds a help window in the given language and returns the text of the first push button in its
// search widget. The result is empty when either is missing, and the comparison then fails.
QString Suchknopf(const QString& cache, int kennung) {
    THilfefenster hilfe(std::make_unique<Hilfesammlung>(
        QStringList{QStringLiteral(TRV_BUILD_DIR)}, cache, Hilfesammlung::SpracheFuer(kennung)));
    const auto* suche = hilfe.findChild<QHelpSearchQueryWidget*>();
    if (suche == nullptr) {
        return {};
    }
    const auto* knopf = suche->findChild<QPushButton*>();
    return knopf != nullptr ? knopf->text() : QString();
}

TEST(QtTexteTest, ButtonsKeyNamesAndTitlesFollowEachSwitchOfTheLanguage) {
    // Depends on Qt's translation files; where they are absent the test is skipped, not failed.
    if (!QFileInfo::exists(plattform::QtTexte::Standardordner() +
                           QStringLiteral("/qtbase_de.qm"))) {
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    }
    // Taken before any language is loaded, so later titles can be compared against it.
    const QString englischerTitel = Programmtitel();
    const Erwartet sprachen[] = {
        {sprache::Deutsch, QStringLiteral("&Ja"), QStringLiteral("Abbrechen"),
         QStringLiteral("Strg+S"), QStringLiteral("Suche")},
        {sprache::Franzoesisch, QStringLiteral("&Oui"), QStringLiteral("Annuler"),
         QStringLiteral("Ctrl+S"), QStringLiteral("Recherche")},
        {sprache::Italienisch, QStringLiteral("&Sì"), QStringLiteral("Annulla"),
         QStringLiteral("Ctrl+S"), QStringLiteral("Ricerca")},
        {sprache::Niederlaendisch, QStringLiteral("&Ja"), QStringLiteral("Annuleren"),
         QStringLiteral("Ctrl+S"), QStringLiteral("Zoeken")},
        {sprache::Spanisch, QStringLiteral("&Sí"), QStringLiteral("Cancelar"),
         QStringLiteral("Control+S"), QStringLiteral("Buscar")},
        // Back to Qt's built-in texts.
        {sprache::Englisch, QStringLiteral("&Yes"), QStringLiteral("Cancel"),
         QStringLiteral("Ctrl+S"), QStringLiteral("Search")}};
    QTemporaryDir cache;
    // One object, switched from language to language as the running program does.
    plattform::Sprachmodule module({QStringLiteral(TRV_BUILD_DIR)});
    // The order matters: English comes last, to show that switching back drops the Qt translations
    // loaded before.
    for (const Erwartet& e : sprachen) {
        ASSERT_TRUE(module.SpracheLaden(e.Kennung)) << e.Kennung;
        const Frage frage = SpeichernFragen();
        EXPECT_TRUE(frage.Knoepfe.contains(e.Ja))
            << e.Kennung << " " << frage.Knoepfe.join(' ').toStdString();
        EXPECT_TRUE(frage.Knoepfe.contains(e.Abbrechen))
            << e.Kennung << " " << frage.Knoepfe.join(' ').toStdString();
        // The title must follow the current language, and it may equal the first title only in
        // English.
        EXPECT_EQ(frage.Titel, Programmtitel()) << e.Kennung;
        if (e.Kennung != sprache::Englisch) {
            EXPECT_NE(frage.Titel, englischerTitel) << e.Kennung;
        }
        // Qt's key names are translated too, so German expects "Strg+S".
        EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText), e.StrgS)
            << e.Kennung;
        EXPECT_EQ(Suchknopf(cache.path(), e.Kennung), e.Suchen) << e.Kennung;
    }
}

TEST(QtTexteTest, QtsCodeOfTheProgramsLanguages) {
    using plattform::QtTexte;
    EXPECT_EQ(QtTexte::Sprachcode(sprache::Deutsch), QStringLiteral("de"));
    // Plain numeric identifiers map as well: 1031 gives "de" and 3082 gives "es".
    EXPECT_EQ(QtTexte::Sprachcode(1031), QStringLiteral("de"));
    EXPECT_EQ(QtTexte::Sprachcode(3082), QStringLiteral("es"));
    EXPECT_EQ(QtTexte::Sprachcode(sprache::Niederlaendisch), QStringLiteral("nl"));
    // English gives an empty code, so Qt keeps its built-in texts.
    EXPECT_EQ(QtTexte::Sprachcode(sprache::Englisch), QString());
    EXPECT_EQ(QtTexte::Sprachcode(1041), QString()); // Japanese: no module, Qt's English
}

TEST(QtTexteTest, AFolderWithoutQtsTranslationsLeavesQtEnglish) {
    QTemporaryDir leer;
    plattform::QtTexte texte(leer.path());
    // With no qtbase files in the folder, loading reports failure and key names stay in English.
    EXPECT_FALSE(texte.Laden(sprache::Deutsch));
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText),
              QStringLiteral("Ctrl+S"));
}

} // namespace
} // namespace trv::test
