// Every input control of every window has a name that assistive technology reads, and Tab
// reaches every enabled control, in each of the six languages. The names are read through
// Qt's accessibility interface, as the AT-SPI bridge reads them; the Tab chain is followed as
// Qt follows it when Tab is pressed.
#include "Hauptfenster.h"
#include "platform/Sprachmodule.h"
#include "ui/dialogs/Zoom.h"
#include "ui/dialogs/beliebigeLast.h"
#include "ui/hilfe/Hilfe.h"
#include "ui/hilfe/Hilfefenster.h"
#include "ui/main/Befehle.h"
#include "ui/main/Eingabepanel.h"
#include "ui/start/Splash.h"
#include "ui/start/Sprachwahl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace trv::test {
namespace {

// A part of a composite control (a spin box's text, a list's header or scroll bar) is named
// and reached through the control.
bool IstTeil(const QWidget* w) {
    const QWidget* eltern = w->parentWidget();
    return qobject_cast<const QAbstractSpinBox*>(eltern) != nullptr ||
           qobject_cast<const QComboBox*>(eltern) != nullptr ||
           qobject_cast<const QHeaderView*>(w) != nullptr ||
           qobject_cast<const QScrollBar*>(w) != nullptr ||
           // The overflow button of a tool bar is Qt's own.
           w->inherits("QToolBarExtension");
}

bool IstBedienelement(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

QString Name(QWidget* w) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    return zugang ? zugang->text(QAccessible::Name).trimmed() : QString();
}

std::string Beschreibung(const QWidget* w) {
    return std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "'";
}

// The widgets that take the focus when Tab is pressed, in the window's focus chain.
std::set<const QWidget*> Tabkette(QWidget& fenster) {
    std::set<const QWidget*> kette;
    int schritte = 0;
    for (QWidget* w = fenster.nextInFocusChain(); w != &fenster && schritte < 5000;
         w = w->nextInFocusChain(), ++schritte) {
        if (w->window() == &fenster && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            w->focusProxy() == nullptr && w->isVisibleTo(&fenster) && w->isEnabled()) {
            kette.insert(w);
        }
    }
    return kette;
}

// The buttons of an exclusive group share one place in the Tab chain (the checked one's, as
// Qt gives it); the arrow keys move on within the group.
std::vector<const QWidget*> Gruppe(const QWidget* w) {
    std::vector<const QWidget*> gruppe{w};
    const auto* knopf = qobject_cast<const QAbstractButton*>(w);
    if (knopf == nullptr) {
        return gruppe;
    }
    if (const QButtonGroup* g = knopf->group(); g && g->exclusive()) {
        for (const QAbstractButton* b : g->buttons()) {
            gruppe.push_back(b);
        }
    } else if (knopf->autoExclusive() && knopf->parentWidget()) {
        for (const QAbstractButton* b :
             knopf->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            if (b->autoExclusive()) {
                gruppe.push_back(b);
            }
        }
    }
    return gruppe;
}

bool Erreicht(const QWidget* w, const std::set<const QWidget*>& kette) {
    const std::vector<const QWidget*> gruppe = Gruppe(w);
    if (gruppe.size() > 1) {
        return std::any_of(gruppe.begin(), gruppe.end(),
                           [&](const QWidget* b) { return kette.count(b) > 0; });
    }
    for (const QWidget* k : kette) {
        const bool zusammengesetzt =
            qobject_cast<const QAbstractSpinBox*>(k) || qobject_cast<const QComboBox*>(k);
        if (k == w || w->isAncestorOf(k) || (zusammengesetzt && k->isAncestorOf(w))) {
            return true;
        }
    }
    return false;
}

bool InMenue(const QMenu* menue, const QAction* aktion) {
    for (const QAction* a : menue->actions()) {
        if (a == aktion || (a->menu() && InMenue(a->menu(), aktion))) {
            return true;
        }
    }
    return false;
}

// A tool button of a tool bar stays out of the Tab chain when its command has a key of its
// own or is in the menu bar, where Alt or F10 reach it.
bool ImMenueErreichbar(QWidget& fenster, const QWidget* w) {
    const auto* knopf = qobject_cast<const QToolButton*>(w);
    if (knopf == nullptr || knopf->defaultAction() == nullptr) {
        return false;
    }
    if (!knopf->defaultAction()->shortcut().isEmpty()) {
        return true;
    }
    const auto* leiste = fenster.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (leiste == nullptr) {
        return false;
    }
    for (const QAction* a : leiste->actions()) {
        if (a->menu() && InMenue(a->menu(), knopf->defaultAction())) {
            return true;
        }
    }
    return false;
}

std::string FensterPruefen(QWidget& fenster, const std::string& wo) {
    QApplication::processEvents();
    std::string befund;
    const std::set<const QWidget*> kette = Tabkette(fenster);
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (w->window() != &fenster || !w->isVisibleTo(&fenster) || !IstBedienelement(w) ||
            IstTeil(w)) {
            continue;
        }
        if (Name(w).isEmpty()) {
            befund += wo + ": " + Beschreibung(w) + " has no accessible name\n";
        }
        if (w->isEnabled() && !Erreicht(w, kette) && !ImMenueErreichbar(fenster, w)) {
            befund += wo + ": " + Beschreibung(w) + " '" + Name(w).toStdString() +
                      "' is not in the Tab chain\n";
        }
        // An editable text that keeps Tab for itself ends the chain there.
        const auto* memo = qobject_cast<const QPlainTextEdit*>(w);
        const auto* text = qobject_cast<const QTextEdit*>(w);
        if ((memo && !memo->isReadOnly() && !memo->tabChangesFocus()) ||
            (text && !text->isReadOnly() && !text->tabChangesFocus())) {
            befund += wo + ": " + Beschreibung(w) + " keeps the Tab key\n";
        }
    }
    return befund;
}

// Opens a modal window by its command, checks it (and whatever weiter shows in it) and closes it.
std::string ModalPruefen(QAction* befehl, const std::string& wo,
                         const std::function<std::string(QWidget&)>& weiter = {}) {
    std::string befund = wo + ": did not open\n";
    QTimer::singleShot(0, [&] {
        QWidget* offen = QApplication::activeModalWidget();
        if (offen == nullptr) {
            return;
        }
        befund = FensterPruefen(*offen, wo);
        if (weiter) {
            befund += weiter(*offen);
        }
        offen->close();
    });
    befehl->trigger();
    QApplication::processEvents();
    return befund;
}

std::string SpracheWalken(int kennung, const std::string& sprache) {
    std::string befund;
    {
        Testrueckfragen fragen;
        plattform::Sprachmodule module({QStringLiteral(TRV_BUILD_DIR)});
        Sprachwahl wahl(module, TKIniDatei{}, kennung, fragen);
        TfrmSplash start(wahl);
        start.show();
        befund += FensterPruefen(start, sprache + " start window");
    }
    plattform::Sprachmodule module({QStringLiteral(TRV_BUILD_DIR)});
    if (!module.SpracheLaden(kennung)) {
        return sprache + ": no language module\n";
    }
    {
        Hauptfenster eingabe;
        befund += FensterPruefen(*eingabe, sprache + " main window (input)");
        eingabe->Eingaben()->AnwendungsfallKnopf(TAnwendungsfall::PlattePlatte)->click();
        befund += FensterPruefen(*eingabe, sprache + " main window (row input)");
        TfrmbeliebigeLast& profil = eingabe->Eingaben()->LastprofilDialog();
        profil.show();
        befund += FensterPruefen(profil, sprache + " load profile");
        profil.close();
    }
    Hauptfenster h({Beispiel("slab-to-wall-linear.TRV")});
    const Befehle& b = h->Aktionen();
    befund += FensterPruefen(*h, sprache + " main window (results)");
    befund += ModalPruefen(b.tbBewehrung, sprache + " reinforcement");
    befund += ModalPruefen(b.mnuProjektdaten, sprache + " project data");
    befund += ModalPruefen(b.mnuProjektverwaltung, sprache + " project administration");
    befund += ModalPruefen(b.mnuOptionBemessung, sprache + " design options");
    befund += ModalPruefen(b.mnuOptionEinstellungen, sprache + " screen colours");
    befund += ModalPruefen(b.mnuUeberTRV, sprache + " about");
    befund += ModalPruefen(b.popmnuDXFExport, sprache + " DXF preview");
    befund += ModalPruefen(b.mnuStuecklisteAnzeigen, sprache + " schedule", [&](QWidget& d) {
        auto* vorschau = d.findChild<QPushButton*>(QStringLiteral("BitBtnVorschau"));
        if (vorschau == nullptr) {
            return sprache + " schedule: no preview button\n";
        }
        vorschau->click();
        return FensterPruefen(d, sprache + " schedule (preview)");
    });
    b.popmnuVergroessern->trigger();
    if (auto* zoom = h->findChild<TfrmZoom*>()) {
        befund += FensterPruefen(*zoom, sprache + " zoom");
        zoom->close();
    } else {
        befund += sprache + " zoom: did not open\n";
    }
    b.mnuHilfeInhalt->trigger();
    if (THilfefenster* hilfe = Hilfe::Programm() ? Hilfe::Programm()->Fenster() : nullptr) {
        befund += FensterPruefen(*hilfe, sprache + " help");
        hilfe->close();
    } else {
        befund += sprache + " help: did not open\n";
    }
    b.mnuVorschau->trigger();
    befund += FensterPruefen(*h, sprache + " main window (result sheet)");
    return befund;
}

TEST(ZugaenglichkeitTest, JedesFensterBenenntSeineBedienelementeUndReichtSieMitTab) {
    using namespace plattform;
    const std::pair<int, const char*> sprachen[] = {
        {sprache::Englisch, "English"},      {sprache::Deutsch, "German"},
        {sprache::Franzoesisch, "French"},   {sprache::Italienisch, "Italian"},
        {sprache::Niederlaendisch, "Dutch"}, {sprache::Spanisch, "Spanish"}};
    std::string befund;
    for (const auto& [kennung, name] : sprachen) {
        befund += SpracheWalken(kennung, name);
    }
    EXPECT_TRUE(befund.empty()) << befund;
}

} // namespace
} // namespace trv::test
