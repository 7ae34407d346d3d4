// Alt+letter must reach one control: two captions of a window (or two items of a menu) with
// the same mnemonic make the key ambiguous, and Qt then opens neither.

#include "Hauptfenster.h"
#include "dxf/viewer/DXF_Anzeige.h"
#include "platform/Sprachmodule.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/Bemessung.h"
#include "ui/dialogs/Bewehrung.h"
#include "ui/dialogs/Farbeinstellung.h"
#include "ui/dialogs/Projektdaten.h"
#include "ui/dialogs/Projektverwaltung.h"
#include "ui/dialogs/Stueckliste.h"
#include "ui/dialogs/Zoom.h"
#include "ui/dialogs/beliebigeLast.h"
#include "ui/hilfe/Hilfefenster.h"
#include "ui/hilfe/Hilfesammlung.h"
#include "ui/main/Befehle.h"
#include "ui/main/Druckerwahl.h"
#include "ui/main/Eingabepanel.h"
#include "ui/main/Projektbefehle.h"
#include "ui/start/Splash.h"
#include "ui/start/Sprachwahl.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace trv::test {
namespace {

// The letter after a single '&', lower case; 0 when the text has none.
QChar Mnemonik(const QString& text) {
    // Pairs are scanned, so a '&' as the last character never counts. "&&" is an escaped
    // ampersand: in "R&&D &Save" the '&' at index 1 is skipped together with its partner, and 's'
    // from "&S" is returned.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toLower();
            }
            // Steps over the second half of "&&", so that "&&x" is not read as a mnemonic on 'x'.
            ++i;
        }
    }
    // A null QChar, which Hinzu takes as "no mnemonic".
    return {};
}

// Gathers the captions that share one Alt+letter scope, keyed by their lower-case mnemonic, and
// writes one text line for each clash.
class Mnemoniken {
public:
    explicit Mnemoniken(std::string wo) : wo_(std::move(wo)) {}
    // The first caption with a letter stays in the map. Each later one with that letter adds a
    // line naming both, so three captions on 'd' give two lines, each against the first.
    void Hinzu(const QString& text) {
        const QChar m = Mnemonik(text);
        // A caption without a mnemonic cannot clash with anything.
        if (m.isNull()) {
            return;
        }
        const auto [it, neu] = texte_.emplace(m, text);
        if (!neu) {
            Klaschen +=
                wo_ + ": \"" + it->second.toStdString() + "\" / \"" + text.toStdString() + "\"\n";
        }
    }
    // Stays empty as long as no letter is seen twice; callers append it to their report.
    std::string Klaschen;

private:
    // Prefix of every reported line, naming the language and the window or menu.
    std::string wo_;
    std::map<QChar, QString> texte_;
};

// The menu's visible items, and each of its sub-menus in turn.
void MenuePruefen(const QMenu& menue, const std::string& wo, std::string& klaschen) {
    // Each menu is its own scope: its items compete with each other, not with the parent menu or
    // the window.
    Mnemoniken m(wo + " menu " + menue.title().toStdString());
    for (QAction* a : menue.actions()) {
        if (a->isVisible() && !a->isSeparator()) {
            m.Hinzu(a->text());
            // A sub-menu gets its own scope through the recursive call. Its clashes go straight
            // into klaschen, so they come ahead of this menu's own.
            if (a->menu() != nullptr) {
                MenuePruefen(*a->menu(), wo, klaschen);
            }
        }
    }
    // This menu's clashes are added only after all its sub-menus have been walked.
    klaschen += m.Klaschen;
}

// The menu bar's titles and the captions of the window's visible controls share Alt+letter;
// tool buttons made from actions show their icon text, which has no mnemonic.
std::string FensterPruefen(QWidget& fenster, const std::string& wo) {
    std::string klaschen;
    Mnemoniken m(wo);
    // Only the first menu bar found among the window's children is checked.
    if (auto* leiste = fenster.findChild<QMenuBar*>()) {
        for (QAction* a : leiste->actions()) {
            // Menu-bar titles go into the window's scope m, together with the controls' captions,
            // because the same Alt+letter keys reach both.
            if (a->isVisible()) {
                m.Hinzu(a->text());
                if (a->menu() != nullptr) {
                    MenuePruefen(*a->menu(), wo, klaschen);
                }
            }
        }
    }
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        // Hidden controls take no Alt key. Widgets whose window is another one, such as a dialog
        // parented to this window, are left for that window's own check.
        if (!w->isVisibleTo(&fenster) || w->window() != &fenster) {
            continue;
        }
        if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
            if (qobject_cast<QToolBar*>(knopf->parentWidget()) == nullptr) {
                m.Hinzu(knopf->text());
            }
        } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy()) {
            m.Hinzu(label->text());
        } else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) {
            m.Hinzu(gruppe->title());
        }
    }
    // Menu clashes come first, then those of the window's own scope.
    return klaschen + m.Klaschen;
}

// Each language identifier paired with an English name, which is used only to label clashes and
// failed loads.
const std::pair<int, const char*> Sprachen[] = {
    {plattform::sprache::Englisch, "English"},      {plattform::sprache::Deutsch, "German"},
    {plattform::sprache::Franzoesisch, "French"},   {plattform::sprache::Italienisch, "Italian"},
    {plattform::sprache::Niederlaendisch, "Dutch"}, {plattform::sprache::Spanisch, "Spanish"}};

// For each language the language module is loaded first and the main window built after it, so the
// window is created with that language in effect.
TEST(MnemonikTest, NoTwoControlsOfTheMainWindowShareAMnemonicInAnyLanguage) {
    using namespace plattform;
    std::string klaschen;
    for (const auto& [kennung, name] : Sprachen) {
        Sprachmodule module({QStringLiteral(TRV_BUILD_DIR)});
        // A language that fails to load stops the whole test and names that language.
        ASSERT_TRUE(module.SpracheLaden(kennung)) << name;
        Hauptfenster h({Beispiel("slab-to-wall-linear.TRV")});
        // The project overview's filter fields and buttons are part of the window.
        h->Aktionen().mnuProjektuebersicht->trigger();
        // The input, then the result sheet with its own buttons.
        klaschen += FensterPruefen(*h.fenster, std::string(name) + " main window (input)");
        // The second check covers the sheet's buttons, which the input view does not show.
        h->Aktionen().mnuVorschau->trigger();
        klaschen += FensterPruefen(*h.fenster, std::string(name) + " main window (sheet)");
    }
    // Clashes from all languages and both views are gathered before this check, so one run reports
    // every one of them.
    EXPECT_TRUE(klaschen.empty()) << klaschen;
}

// Every window the program opens besides the main window, made over a calculated position so
// that the dialogs that depend on results show all their controls.
TEST(MnemonikTest, NoTwoControlsOfAnyDialogShareAMnemonicInAnyLanguage) {
    using namespace plattform;
    // One help cache folder serves every language and is removed when the test ends.
    QTemporaryDir cache;
    std::string klaschen;
    for (const auto& [kennung, name] : Sprachen) {
        Sprachmodule module({QStringLiteral(TRV_BUILD_DIR)});
        ASSERT_TRUE(module.SpracheLaden(kennung)) << name;
        Hauptfenster h({Beispiel("platte-wand-beliebig.TRV")});
        h->Aktionen().mnuNeuBerechnung->trigger();
        Projektzustand& zustand = h->Zustand();
        // befehle, drucker and wahl are declared before eigene, so the dialogs built on them are
        // destroyed first and these objects outlive them.
        Projektbefehle befehle(zustand, h.fragen);
        Druckerwahl drucker;
        Sprachwahl wahl(module, TKIniDatei(), kennung, h.fragen);
        // The panel and the zoom window are found inside the main window, so they are checked but
        // not owned by eigene.
        auto* panel = h->findChild<TEingabepanel*>();
        ASSERT_NE(panel, nullptr);
        auto* zoom = h->findChild<TfrmZoom*>();
        ASSERT_NE(zoom, nullptr);

        // Owns each window built separately; all of them are destroyed at the end of each
        // language's pass.
        std::vector<std::unique_ptr<QWidget>> eigene;
        eigene.push_back(std::make_unique<TfrmAbout>());
        eigene.push_back(std::make_unique<TfrmBemessung>(zustand, h.fragen));
        eigene.push_back(std::make_unique<TfrmBewehrung>(zustand));
        eigene.push_back(std::make_unique<TfrmFarbeinstellung>(zustand.Farben()));
        eigene.push_back(std::make_unique<TfrmProjektdaten>(zustand.Modell().Projektbeschreibung(),
                                                            QStringLiteral("01.02.2026")));
        eigene.push_back(std::make_unique<TfrmProjektverwaltung>(befehle, h.fragen));
        eigene.push_back(std::make_unique<TfrmStueckliste>(zustand, drucker, h.fragen));
        eigene.push_back(std::make_unique<TfrmSplash>(wahl));
        eigene.push_back(std::make_unique<dxf::TDXF_Anzeige_Form>(&h.fragen));
        eigene.push_back(std::make_unique<THilfefenster>(
            std::make_unique<Hilfesammlung>(QStringList{QStringLiteral(TRV_BUILD_DIR)},
                                            cache.path(), Hilfesammlung::SpracheFuer(kennung))));
        // Windows the main window owns come first, followed by the ones owned by eigene.
        std::vector<QWidget*> fenster{zoom, &panel->LastprofilDialog()};
        for (const auto& f : eigene) {
            fenster.push_back(f.get());
        }
        for (QWidget* f : fenster) {
            // Shown first because FensterPruefen skips every control that is not visible to its
            // window. Hidden again afterwards, so the next window starts on its own.
            f->show();
            // The class name labels the report with the window's type.
            const std::string wo = std::string(name) + " " + f->metaObject()->className();
            // Every window needs a title in each language.
            EXPECT_FALSE(f->windowTitle().isEmpty()) << wo;
            klaschen += FensterPruefen(*f, wo);
            f->hide();
        }
    }
    EXPECT_TRUE(klaschen.empty()) << klaschen;
}

} // namespace
} // namespace trv::test
