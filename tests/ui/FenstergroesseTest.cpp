// The main window at the sizes of small and large screens: nothing the user must read is cut
// or pushed out of sight at 1024 x 768, and at 1920 x 1080 the room goes to the sketch and
// the list.
#include "Hauptfenster.h"
#include "model/Modell.h"
#include "ui/main/Befehle.h"
#include "ui/main/Eingabebaum.h"
#include "ui/main/Eingabepanel.h"
#include "ui/main/Ergebnisliste.h"
#include "ui/main/Skizzenbild.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace trv::test {
namespace {

void Groesse(TfrmHauptMaske& h, int breite, int hoehe) {
    h.resize(breite, hoehe);
    QApplication::processEvents();
}

TEST(FenstergroesseTest, Bei1024x768SindAlleSpaltenUndSkizzenknoepfeZuSehen) {
    Hauptfenster f({Beispiel("slab-to-wall-linear.TRV")});
    Groesse(*f, 1024, 768);
    const TErgebnisliste* liste = f->Ergebnisliste();
    ASSERT_TRUE(liste->isVisible());
    const QHeaderView* kopf = liste->header();
    const QFontMetrics schrift(kopf->font());
    for (int s = 0; s < liste->columnCount(); ++s) {
        const QString text = liste->headerItem()->text(s);
        EXPECT_LE(kopf->sectionViewportPosition(s) + kopf->sectionSize(s),
                  liste->viewport()->width())
            << text.toStdString() << " is out of sight";
        EXPECT_GE(kopf->sectionSize(s), schrift.horizontalAdvance(text)) << text.toStdString();
    }
    // The numbers of every row are whole in their columns.
    const QFontMetrics zeilen(liste->font());
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        for (int s = 1; s + 1 < liste->columnCount(); ++s) {
            EXPECT_GE(kopf->sectionSize(s),
                      zeilen.horizontalAdvance(liste->topLevelItem(i)->text(s)));
        }
    }
    EXPECT_FALSE(liste->horizontalScrollBar()->isVisible());

    auto* leiste = f->findChild<QToolBar*>(QStringLiteral("tbarErgebnisse"));
    ASSERT_NE(leiste, nullptr);
    for (QAction* a : leiste->actions()) {
        if (a->isVisible() && !a->isSeparator()) {
            EXPECT_TRUE(leiste->widgetForAction(a)->isVisible()) << a->text().toStdString();
        }
    }
}

TEST(FenstergroesseTest, EinAbgeschnittenerBaumtextStehtGanzImTooltip) {
    Hauptfenster f;
    TEingabebaum* baum = f->Baum();
    baum->expandAll();
    QApplication::processEvents();
    const QString lang = QStringLiteral("Slab over the underground car park, axis 4 to 7 ") +
                         QString(100, QLatin1Char('x'));
    baum->BaumPositionSetzen(1, lang);
    for (QTreeWidgetItemIterator it(baum); *it; ++it) {
        if (baum->TextAbgeschnitten(*it)) {
            EXPECT_TRUE(baum->Tooltip(*it).startsWith((*it)->text(0)))
                << (*it)->text(0).toStdString();
        }
    }
    const QTreeWidgetItem* position =
        baum->findItems(lang, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(position, nullptr);
    EXPECT_TRUE(baum->TextAbgeschnitten(position));
    // The mouse resting on the node shows it.
    const QPoint stelle = baum->visualItemRect(position).center();
    QHelpEvent hilfe(QEvent::ToolTip, stelle, baum->viewport()->mapToGlobal(stelle));
    QApplication::sendEvent(baum->viewport(), &hilfe);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), lang);
    QToolTip::hideText();
    // A text that fits has no tool tip of its own.
    baum->BaumPositionSetzen(1, QStringLiteral("1"));
    EXPECT_FALSE(baum->TextAbgeschnitten(position));
    EXPECT_EQ(baum->Tooltip(position), QString());
}

TEST(FenstergroesseTest, EinLangerPositionstextZeigtSeinenAnfang) {
    Hauptfenster f;
    const std::string text =
        "Axis 4 to 7, slab over the underground car park" + std::string(80, '.');
    f->Zustand().Anwendung().SetPosition(text);
    f->PositionAnzeigen();
    EXPECT_EQ(f->PositionText()->cursorPosition(), 0);
    // After editing, the field shows the beginning again once it is left.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.fenster.get()));
    QLineEdit* feld = f->PositionText();
    feld->setFocus();
    ASSERT_TRUE(feld->hasFocus());
    feld->end(false);
    feld->clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(feld->cursorPosition(), 0);
}

TEST(FenstergroesseTest, Bei1920x1080WachsenSkizzeUndListe) {
    Hauptfenster f({Beispiel("slab-to-wall-linear.TRV")});
    QApplication::processEvents();
    const int breite = f->width();
    const QSize skizze = f->Skizze()->size();
    const QSize liste = f->Ergebnisliste()->size();
    const int panel = f->Eingaben()->width();
    const int baum = f->Baum()->width();
    Groesse(*f, 1920, 1080);
    const int mehrBreite = 1920 - breite;
    // Tree and input panel keep their size; the sketch and the list take the room.
    EXPECT_EQ(f->Eingaben()->width(), panel);
    EXPECT_EQ(f->Baum()->width(), baum);
    EXPECT_GE(f->Skizze()->width() - skizze.width(), mehrBreite * 9 / 10);
    EXPECT_GE(f->Ergebnisliste()->width() - liste.width(), mehrBreite * 9 / 10);
    EXPECT_GT(f->Skizze()->height(), skizze.height());
    EXPECT_GT(f->Ergebnisliste()->height(), liste.height());
}

} // namespace
} // namespace trv::test
