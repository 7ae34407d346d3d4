// The program used by keyboard alone: a position entered, calculated, a sketch chosen on the
// sketch tool bar, the sketch's commands and the reinforcement dialog opened, the sketch copied
// and saved, the project saved. Only keys are pressed: no mouse event, no command called.
#include "Hauptfenster.h"
#include "model/Modell.h"
#include "ui/dialogs/Bewehrung.h"
#include "ui/main/Befehle.h"
#include "ui/main/Eingabefeld.h"
#include "ui/main/Eingabepanel.h"
#include "ui/main/Skizzenbild.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace trv::test {
namespace {

QWidget* Fokus() {
    return QApplication::focusWidget();
}

void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* ziel = Fokus() != nullptr ? Fokus() : QApplication::activeWindow();
    QTest::keyClick(ziel, taste, mod);
}

// Presses Tab until ziel has the focus; false when the chain does not lead there.
bool TabBis(const QWidget* ziel) {
    for (int i = 0; i < 120 && Fokus() != ziel; ++i) {
        Taste(Qt::Key_Tab);
    }
    return Fokus() == ziel;
}

// Counts every mouse event the application sees.
class Mauszaehler : public QObject {
public:
    Mauszaehler() { qApp->installEventFilter(this); }
    ~Mauszaehler() override { qApp->removeEventFilter(this); }
    int Anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            ++Anzahl;
            break;
        default:
            break;
        }
        return false;
    }
};

// Runs handeln on the modal window as soon as it is open; a window of another kind fails.
template <typename T> void ImModalen(std::function<void(T&)> handeln, bool& gesehen) {
    gesehen = false;
    QTimer::singleShot(0, [handeln, &gesehen] {
        auto* offen = qobject_cast<T*>(QApplication::activeModalWidget());
        if (offen == nullptr) {
            ADD_FAILURE() << "the window did not open";
            if (QWidget* anderes = QApplication::activeModalWidget()) {
                anderes->close();
            }
            return;
        }
        gesehen = true;
        handeln(*offen);
        // Keys that fail to close the window fail the test instead of hanging it.
        QPointer<T> zu(offen);
        QTimer::singleShot(2000, [zu] {
            if (zu && zu->isVisible()) {
                ADD_FAILURE() << "the keys did not close " << zu->metaObject()->className();
                zu->close();
            }
        });
    });
}

// The offscreen platform leaves a closed pop-up the active window; a window manager gives the
// activation back to the window, as this does.
void WiederAktiv(QWidget& fenster) {
    QApplication::processEvents();
    if (QApplication::activeWindow() != &fenster) {
        QApplication::setActiveWindow(&fenster);
    }
}

QMenu* OffenesMenue() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

TEST(TastaturTest, EinePositionNurMitDerTastaturRechnenZeichnenKopierenUndSpeichern) {
    QTemporaryDir ordner;
    Hauptfenster f;
    TfrmHauptMaske& h = *f;
    h.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    const Mauszaehler maus;

    // The project field by its label's mnemonic, on to the position with Enter.
    QTest::keyClick(&h, Qt::Key_J, Qt::AltModifier);
    ASSERT_EQ(Fokus(), h.Bauvorhaben());
    QTest::keyClicks(Fokus(), QStringLiteral("Keyboard hall"));
    Taste(Qt::Key_Return);
    ASSERT_EQ(Fokus(), h.PositionText());
    Taste(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Fokus(), QStringLiteral("Slab 1"));

    // A row of connectors in a slab, 7.5 m long: the case button and the field by Tab.
    // Tab enters the group of case buttons at the one chosen, the arrow keys go on in it.
    ASSERT_TRUE(TabBis(h.Eingaben()->AnwendungsfallKnopf(TAnwendungsfall::Einzeldorn)));
    Taste(Qt::Key_Right);
    ASSERT_EQ(Fokus(), h.Eingaben()->AnwendungsfallKnopf(TAnwendungsfall::PlattePlatte));
    if (!h.Eingaben()->AnwendungsfallKnopf(TAnwendungsfall::PlattePlatte)->isChecked()) {
        Taste(Qt::Key_Space);
    }
    ASSERT_TRUE(TabBis(h.Eingaben()->Feld(TFeld::Fugenlaenge)));
    Taste(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Fokus(), QStringLiteral("7500"));
    Taste(Qt::Key_Return);
    EXPECT_EQ(h.Zustand().Anwendung().Anwendungsfall(), TAnwendungsfall::PlattePlatte);
    EXPECT_DOUBLE_EQ(h.Zustand().Anwendung().Geometrie().Fugenlaenge(), 7500);

    Taste(Qt::Key_F9);
    ASSERT_EQ(h.Zustand().Modus(), amUebersicht);
    EXPECT_EQ(h.Zustand().Anwendung().Position(), "Slab 1");

    // The section on the sketch tool bar, reached by Tab and pressed with Space.
    auto* leiste = h.findChild<QToolBar*>(QStringLiteral("tbarErgebnisse"));
    ASSERT_NE(leiste, nullptr);
    QWidget* schnitt = leiste->widgetForAction(h.Aktionen().tbSchnitt);
    ASSERT_TRUE(TabBis(schnitt));
    Taste(Qt::Key_Space);
    EXPECT_EQ(h.Zustand().Ansicht().Skizze(), TSkizze::Schnitt);
    EXPECT_TRUE(h.Aktionen().tbSchnitt->isChecked());

    // Tab goes on into the sketch; its menu comes with the context-menu key, and its
    // mnemonic copies the sketch.
    ASSERT_TRUE(TabBis(h.Skizze()));
    QApplication::clipboard()->clear();
    Taste(Qt::Key_Menu);
    QMenu* menue = OffenesMenue();
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->objectName(), QStringLiteral("popmnuExpotieren"));
    QTest::keyClick(menue, Qt::Key_C);
    QApplication::processEvents();
    EXPECT_EQ(OffenesMenue(), nullptr);
    EXPECT_EQ(QApplication::clipboard()->image().size(), h.Skizze()->Bild().size());

    // Shift+F10 opens the same menu; its second command saves the sketch through the file
    // dialog, where the name is typed.
    const QString bild = ordner.filePath(QStringLiteral("schnitt"));
    // The closed menu leaves the focus on the sketch.
    WiederAktiv(h);
    ASSERT_EQ(Fokus(), h.Skizze());
    Taste(Qt::Key_F10, Qt::ShiftModifier);
    menue = OffenesMenue();
    ASSERT_NE(menue, nullptr);
    bool gesehen = false;
    ImModalen<QFileDialog>(
        [bild](QFileDialog& d) {
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(bild);
            // Qt's own dialog, answered as its test does: the Save button.
            static_cast<QDialog&>(d).accept();
        },
        gesehen);
    QTest::keyClick(menue, Qt::Key_Down);
    QTest::keyClick(menue, Qt::Key_Down);
    ASSERT_EQ(menue->activeAction(), h.Aktionen().popmnuInDatei);
    QTest::keyClick(menue, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(gesehen);
    EXPECT_GT(QFileInfo(bild + QStringLiteral(".svg")).size(), 0);
    WiederAktiv(h);

    // The reinforcement dialog by its shortcut, and again from the Sketch menu of the menu
    // bar; Escape closes it.
    ImModalen<TfrmBewehrung>([](TfrmBewehrung& d) { QTest::keyClick(&d, Qt::Key_Escape); },
                             gesehen);
    Taste(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(gesehen);
    WiederAktiv(h);
    QTest::keyClick(&h, Qt::Key_K, Qt::AltModifier);
    menue = OffenesMenue();
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->objectName(), QStringLiteral("mnuSkizze"));
    ImModalen<TfrmBewehrung>([](TfrmBewehrung& d) { QTest::keyClick(&d, Qt::Key_Escape); },
                             gesehen);
    QTest::keyClick(menue, Qt::Key_Up); // round to the last item
    ASSERT_EQ(menue->activeAction(), h.Aktionen().tbBewehrung);
    QTest::keyClick(menue, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(h.Zustand().Modus(), amUebersicht);
    WiederAktiv(h);

    // Ctrl+S saves the project under the name the save question is given.
    const QString datei = ordner.filePath(QStringLiteral("tastatur.TRV"));
    f.fragen.Dateien.push_back(datei);
    Taste(Qt::Key_S, Qt::ControlModifier);
    TKModell gelesen{TKIniDatei(), TKRegional::Standard()};
    ASSERT_TRUE(gelesen.Oeffnen(datei.toStdString()).Ok);
    EXPECT_EQ(gelesen.Projektbeschreibung().Bauvorhaben(), "Keyboard hall");
    EXPECT_EQ(gelesen.Anwendung(1).Position(), "Slab 1");
    EXPECT_TRUE(gelesen.Anwendung(1).Ergebnisse().Berechnet());

    EXPECT_EQ(maus.Anzahl, 0);
}

TEST(TastaturTest, DasSkizzenmenueFuehrtDieBefehleDerLeisteUndDesBildes) {
    Hauptfenster f({Beispiel("slab-to-wall-linear.TRV")});
    const Befehle& b = f->Aktionen();
    QMenu* skizze = nullptr;
    for (QAction* a : f->menuBar()->actions()) {
        if (a->menu() && a->menu()->objectName() == QStringLiteral("mnuSkizze")) {
            skizze = a->menu();
        }
    }
    ASSERT_NE(skizze, nullptr);
    const QList<QAction*> erwartet = {
        b.tbAnsicht,          b.tbDraufsicht,           b.tbSchnitt,
        b.tbReihenAnsicht,    b.popmnuInZwischenablage, b.popmnuInDatei,
        b.popmnuVergroessern, b.popmnuDXFExport,        b.tbBewehrung};
    QList<QAction*> befehle;
    for (QAction* a : skizze->actions()) {
        if (!a->isSeparator()) {
            befehle << a;
        }
    }
    EXPECT_EQ(befehle, erwartet);
    // Every key of the menu is free: no other command of the window has it.
    for (QAction* a : befehle) {
        for (const QAction* andere : b.findChildren<QAction*>()) {
            if (andere != a && !a->shortcut().isEmpty()) {
                EXPECT_NE(andere->shortcut(), a->shortcut()) << a->objectName().toStdString();
            }
        }
    }
    // In input mode the result sketches and the reinforcement wait for results.
    f->EingabenAnzeigen();
    EXPECT_FALSE(b.tbSchnitt->isEnabled());
    EXPECT_FALSE(b.tbBewehrung->isEnabled());
    EXPECT_TRUE(b.popmnuInZwischenablage->isEnabled());
}

} // namespace
} // namespace trv::test
