/*
 * Drives the screen colour, project data and project administration dialogs with Qt Test and
 * checks what each leaves in the project state. Tests that go through a command such as
 * FarbenEinstellen or ProjektdatenBearbeiten first queue a handler with ImDialog, because the
 * command blocks inside the modal dialog's own event loop; the handler checks and edits the
 * dialog, then closes it. Umgebung bundles the scripted answers, the project state and the project
 * commands, so the dialog and the assertions work on the same model. The remaining tests build a
 * dialog directly and press its buttons or send keys and mouse clicks to it.
 */
#include "Testrueckfragen.h"
#include "files/Einstellungen.h"
#include "ui/dialogs/Farbeinstellung.h"
#include "ui/dialogs/Projektdaten.h"
#include "ui/dialogs/Projektverwaltung.h"
#include "ui/main/Projektbefehle.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace trv::test {
namespace {

// Project file in the test data folder; the tests below expect it to hold three positions.
const QString DreiPositionen = QStringLiteral(TRV_TEST_DATA_DIR "/drei-positionen.TRV");

// Runs handeln on the modal dialog of type T as soon as it is open.
template <typename T> void ImDialog(std::function<void(T&)> handeln) {
    // A zero-delay single shot runs once an event loop spins again, which here is the loop of the
    // modal dialog the caller opens next, so ImDialog must be called before the blocking command.
    // The lambda copies handeln because it runs after ImDialog has returned.
    QTimer::singleShot(0, [handeln] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "the dialog did not open";
            // Closing whatever modal widget did open lets the blocking call return, so the test
            // fails instead of hanging.
            if (QWidget* anderes = QApplication::activeModalWidget()) {
                anderes->close();
            }
            return;
        }
        handeln(*dialog);
    });
}

// Members are built in declaration order, so fragen and zustand exist before befehle takes its
// references to them; moving befehle above them would hand it unbuilt objects.
struct Umgebung {
    explicit Umgebung(TKIniDatei ini = {}, TKRegional regional = TKRegional::Standard())
        : zustand(std::move(ini), std::move(regional)), befehle(zustand, fragen) {}
    Testrueckfragen fragen;
    Projektzustand zustand;
    Projektbefehle befehle;
};

// --- Screen colours ------------------------------------------------------------------------

TEST(FarbeinstellungTest, GreyThenCancelChangesNothing) {
    Umgebung u;
    const TKFarbe vorher = u.zustand.Farben();
    ImDialog<TfrmFarbeinstellung>([](TfrmFarbeinstellung& d) {
        d.GrauKnopf()->click();
        EXPECT_EQ(d.Farbe(), TKFarbe::Grau());
        d.reject();
    });
    // Rejecting makes the command return false, and the state keeps the snapshot even though the
    // dialog showed grey.
    EXPECT_FALSE(FarbenEinstellen(nullptr, u.zustand));
    EXPECT_EQ(u.zustand.Farben(), vorher);
}

TEST(FarbeinstellungTest, GreyThenOkReachesTheIniFileWhenTheWindowGoes) {
    QTemporaryDir ordner;
    const TKIniDatei ini(ordner.filePath(QStringLiteral("trv.INI")).toStdString(),
                         TKRegional::Standard());
    {
        Umgebung u(ini);
        ImDialog<TfrmFarbeinstellung>([](TfrmFarbeinstellung& d) {
            d.GrauKnopf()->click();
            d.accept();
        });
        // An accepted dialog puts the colours into the state at once, while the ini file below
        // still reads as the default TKFarbe.
        EXPECT_TRUE(FarbenEinstellen(nullptr, u.zustand));
        EXPECT_EQ(u.zustand.Farben(), TKFarbe::Grau());
        // Not before the program ends.
        EXPECT_EQ(TKFarbe::Lesen(ini), TKFarbe());
    }
    // Only after u is destroyed at the end of the block do the colours reach the ini file.
    EXPECT_EQ(TKFarbe::Lesen(ini), TKFarbe::Grau());
}

TEST(FarbeinstellungTest, SwatchTakesTheChosenColourOnlyWhenConfirmed) {
    TfrmFarbeinstellung dialog(TKFarbe::Grau());
    std::optional<QColor> antwort = QColor(0x12, 0x34, 0x56);
    QColor angeboten;
    // The picker is replaced by a lambda that records the colour it was offered and returns
    // antwort; an empty optional stands for a cancelled pick.
    dialog.SetFarbwahl([&](QWidget*, const QColor& farbe, const QString&) {
        angeboten = farbe;
        return antwort;
    });
    dialog.Feld(TKFarbe::Rolle::DornBrush)->click();
    EXPECT_EQ(angeboten, QColor(0x80, 0x80, 0x80));   // preset with the swatch's colour
    // QColor(0x12, 0x34, 0x56) is stored as 0x563412: blue 0x56 in the highest byte, green 0x34 in
    // the middle.
    EXPECT_EQ(dialog.Farbe().DornBrush(), 0x563412u); // red in the lowest byte
    // With antwort empty the next pick counts as cancelled, so PosD keeps its grey value.
    antwort.reset();
    dialog.Feld(TKFarbe::Rolle::PosD)->click();
    EXPECT_EQ(dialog.Farbe().PosD(), TKFarbe::Grau().PosD());
    // The standard button resets every role to a default-constructed TKFarbe.
    dialog.StandardKnopf()->click();
    EXPECT_EQ(dialog.Farbe(), TKFarbe());
}

// --- Project data --------------------------------------------------------------------------

TEST(ProjektdatenTest, CancelLeavesTheDescriptionAsItWas) {
    Umgebung u;
    // A reference into the model, so the checks after the dialog see whatever it wrote back.
    TKProjektdaten& daten = u.zustand.Modell().Projektbeschreibung();
    daten.SetBauvorhaben("Bridge");
    daten.SetFirma({"Engineers Ltd.", "", "Main Street 1"});
    ImDialog<TfrmProjektdaten>([](TfrmProjektdaten& d) {
        EXPECT_EQ(d.Bauvorhaben()->text(), QStringLiteral("Bridge"));
        // The company lines, the empty middle one included, are shown joined with newlines.
        EXPECT_EQ(d.Firma()->toPlainText(), QStringLiteral("Engineers Ltd.\n\nMain Street 1"));
        d.Bauvorhaben()->setText(QStringLiteral("Tunnel"));
        d.Firma()->setPlainText(QStringLiteral("Other"));
        // The Today button only fills the date field; rejecting discards it together with the
        // other edits, so the date below is still the value of a fresh model.
        d.HeuteKnopf()->click();
        d.reject();
    });
    EXPECT_FALSE(ProjektdatenBearbeiten(nullptr, u.zustand));
    EXPECT_EQ(daten.Bauvorhaben(), "Bridge");
    EXPECT_EQ(daten.Firma(), (std::vector<std::string>{"Engineers Ltd.", "", "Main Street 1"}));
    EXPECT_EQ(daten.Datum(), "01.01.2026");
}

TEST(ProjektdatenTest, OkStoresTheFourFieldsAndTodayUsesTheShortDate) {
    // The regional settings are given a fixed string for today's short date, so the Today button
    // gives a known value instead of the clock's.
    TKRegional regional = TKRegional::Standard("24.12.2026");
    Umgebung u(TKIniDatei{}, regional);
    // An earlier date in another format, which the Today button must replace.
    u.zustand.Modell().Projektbeschreibung().SetDatum("1/2/2000");
    ImDialog<TfrmProjektdaten>([](TfrmProjektdaten& d) {
        d.Bauvorhaben()->setText(QStringLiteral("Car park"));
        d.Firma()->setPlainText(QStringLiteral("Line 1\nLine 2\n"));
        d.Bearbeiter()->setText(QStringLiteral("A. Engineer"));
        d.HeuteKnopf()->click();
        EXPECT_EQ(d.Datum()->text(), QStringLiteral("24.12.2026"));
        d.accept();
    });
    EXPECT_TRUE(ProjektdatenBearbeiten(nullptr, u.zustand));
    const TKProjektdaten& daten = u.zustand.Modell().Projektbeschreibung();
    EXPECT_EQ(daten.Bauvorhaben(), "Car park");
    EXPECT_EQ(daten.Firma(), (std::vector<std::string>{"Line 1", "Line 2"}));
    EXPECT_EQ(daten.Bearbeiter(), "A. Engineer");
    EXPECT_EQ(daten.Datum(), "24.12.2026");
    // Empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(FirmaZeilen(QString()).empty());
}

TEST(ProjektdatenTest, EnterMovesTheFocusExceptInTheCompanyLines) {
    TfrmProjektdaten dialog(TKProjektdaten("01.01.2026"), QStringLiteral("02.01.2026"));
    // The dialog must be shown and active for key clicks to reach the focused widget.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.Bauvorhaben()->setFocus();
    QTest::keyClicks(dialog.Bauvorhaben(), QStringLiteral("Hall"));
    // Return in a line edit moves the focus to the next field, the company lines.
    QTest::keyClick(dialog.Bauvorhaben(), Qt::Key_Return);
    ASSERT_TRUE(dialog.Firma()->hasFocus());
    QTest::keyClicks(dialog.Firma(), QStringLiteral("A"));
    // In the company lines Return inserts a line break instead of moving on.
    QTest::keyClick(dialog.Firma(), Qt::Key_Return);
    QTest::keyClicks(dialog.Firma(), QStringLiteral("B"));
    EXPECT_EQ(dialog.Firma()->toPlainText(), QStringLiteral("A\nB"));
    EXPECT_TRUE(dialog.Firma()->hasFocus());
    dialog.Bearbeiter()->setFocus();
    // Keypad Enter is handled like Return.
    QTest::keyClick(dialog.Bearbeiter(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(dialog.Datum()->hasFocus());
    // Shift+Return moves the focus back to the previous field.
    QTest::keyClick(dialog.Datum(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(dialog.Bearbeiter()->hasFocus());
    // Enter in a field neither closes the dialog nor types anything.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Bauvorhaben()->text(), QStringLiteral("Hall"));
    dialog.reject();
}

// --- Project administration ----------------------------------------------------------------

QStringList Zeile(QTreeWidget* liste, int i) {
    // Texts of every column of top-level row i; callers keep i below topLevelItemCount().
    QStringList texte;
    for (int s = 0; s < liste->columnCount(); ++s) {
        texte << liste->topLevelItem(i)->text(s);
    }
    return texte;
}

TEST(ProjektverwaltungTest, TakesTheThirdOfThreePositionsOver) {
    Umgebung u;
    TfrmProjektverwaltung fenster(u.befehle, u.fragen);
    // Loads the positions of the chosen file into the position list.
    fenster.DateiWaehlen(DreiPositionen);
    QTreeWidget* liste = fenster.Positionsliste();
    ASSERT_EQ(liste->topLevelItemCount(), 3);
    EXPECT_EQ(liste->columnCount(), 7);
    EXPECT_EQ(liste->topLevelItem(0)->text(0), QStringLiteral("No: 1"));
    EXPECT_EQ(liste->topLevelItem(2)->text(0), QStringLiteral("No: 3"));
    // Columns 3 to 6 are compared; column 6 is checked against the same column of row 0, so the
    // test only requires the rows to agree there.
    EXPECT_EQ(Zeile(liste, 2).mid(3),
              (QStringList{QStringLiteral("Pos. 3 slab to wall"),
                           QStringLiteral("Connector row, slab to wall"),
                           QStringLiteral("250.0 cm"), Zeile(liste, 0).at(6)}));
    EXPECT_TRUE(fenster.OeffnenKnopf()->isEnabled());
    // Taking over needs a current row, so the button stays disabled until one is set.
    EXPECT_FALSE(fenster.UebernehmenKnopf()->isEnabled());

    liste->setCurrentItem(liste->topLevelItem(2));
    EXPECT_TRUE(fenster.UebernehmenKnopf()->isEnabled());
    fenster.UebernehmenKnopf()->click();
    EXPECT_EQ(fenster.result(), QDialog::Accepted);
    EXPECT_EQ(fenster.Ergebnis(), Verwaltungsergebnis::PositionUebernommen);
    const TKModell& modell = u.zustand.Modell();
    // A fresh model has one position and the taken-over one is appended; positions are counted
    // from 1, so the new one is Anwendung(2).
    ASSERT_EQ(modell.AnzAnwendung(), 2);
    EXPECT_EQ(modell.Anwendung(2).Position(), "Pos. 3 slab to wall");
    EXPECT_EQ(modell.Anwendung(2).Anwendungsfall(), TAnwendungsfall::PlatteWand);
    // The list shows 250.0 cm for this stored value of 2500, one tenth of it.
    EXPECT_EQ(modell.Anwendung(2).Geometrie().FugenlaengeGespeichert(), 2500);
    EXPECT_TRUE(u.fragen.Meldungen.isEmpty());

    // Without a selected row the command only closes.
    TfrmProjektverwaltung zweites(u.befehle, u.fragen);
    zweites.DateiWaehlen(DreiPositionen);
    zweites.Positionsliste()->clearSelection();
    // invokeMethod emits clicked even though the button is disabled, which click() would not do;
    // with no selection the command takes nothing over.
    QMetaObject::invokeMethod(zweites.UebernehmenKnopf(), "clicked");
    EXPECT_EQ(zweites.Ergebnis(), Verwaltungsergebnis::Abgebrochen);
    EXPECT_EQ(modell.AnzAnwendung(), 2);
}

TEST(ProjektverwaltungTest, DoubleClickTakesOverAndAFailedTakeOverLeavesNoTrace) {
    Umgebung u;
    TfrmProjektverwaltung fenster(u.befehle, u.fragen);
    // A visible window of fixed size gives the rows real rectangles for the mouse events.
    fenster.resize(760, 560);
    fenster.show();
    fenster.DateiWaehlen(DreiPositionen);
    QTreeWidget* liste = fenster.Positionsliste();
    const QRect zeile = liste->visualItemRect(liste->topLevelItem(1));
    // The single click selects the second row first; the double click then takes it over.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
    EXPECT_EQ(fenster.Ergebnis(), Verwaltungsergebnis::PositionUebernommen);
    // The position text holds non-ASCII characters, which must survive reading and taking over.
    EXPECT_EQ(u.zustand.Modell().Anwendung(2).Position(), "Décke über UG – Achse 3");

    Projektauswahl auswahl(u.befehle, u.fragen);
    // The file has only three positions, so asking for number 5 fails, leaves the model at two
    // positions and gives exactly one message.
    EXPECT_FALSE(auswahl.PositionUebernehmen(DreiPositionen, 5));
    EXPECT_EQ(u.zustand.Modell().AnzAnwendung(), 2);
    EXPECT_EQ(u.fragen.Meldungen.size(), 1);
}

TEST(ProjektverwaltungTest, JointLengthWithTheRegionalSeparator) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("laenge.TRV"));
    {
        // The model is saved and destroyed inside this block, before the dialog reads the file.
        TKModell modell(TKIniDatei{}, TKRegional::Standard());
        modell.SetAnzAnwendung(2);
        modell.Anwendung(1).Geometrie().SetFugenlaenge(2345);
        modell.Anwendung(2).SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
        modell.Anwendung(2).Geometrie().SetFugenlaenge(1500);
        ASSERT_TRUE(modell.Speichern(datei.toStdString()).Ok);
    }
    TKRegional komma = TKRegional::Standard();
    // With a comma separator 2345 is shown as "234,5 cm" and 1500 as "150,0 cm".
    komma.Dezimaltrenner = ',';
    Umgebung u(TKIniDatei{}, komma);
    TfrmProjektverwaltung fenster(u.befehle, u.fragen);
    fenster.DateiWaehlen(datei);
    ASSERT_EQ(fenster.Positionsliste()->topLevelItemCount(), 2);
    EXPECT_EQ(fenster.Positionsliste()->topLevelItem(0)->text(5), QStringLiteral("234,5 cm"));
    // A single connector shows its stored length, not the sum of its edge distances.
    EXPECT_EQ(fenster.Positionsliste()->topLevelItem(1)->text(4),
              QStringLiteral("Single shear connector"));
    EXPECT_EQ(fenster.Positionsliste()->topLevelItem(1)->text(5), QStringLiteral("150,0 cm"));
}

TEST(ProjektverwaltungTest, RemembersTheFolderForTheNextOpening) {
    QTemporaryDir ordner;
    const QString unter = ordner.filePath(QStringLiteral("Projekte"));
    ASSERT_TRUE(QDir().mkpath(unter));
    const TKIniDatei ini(ordner.filePath(QStringLiteral("trv.INI")).toStdString(),
                         TKRegional::Standard());
    Umgebung u(ini);
    {
        TfrmProjektverwaltung fenster(u.befehle, u.fragen);
        // No folder stored yet, so the dialog starts in the working directory.
        EXPECT_EQ(fenster.Ordner(), QDir::currentPath());
        fenster.OrdnerWaehlen(unter);
        // The new folder holds no file, so nothing is selected to open.
        EXPECT_FALSE(fenster.OeffnenKnopf()->isEnabled());
        fenster.reject();
    }
    // The folder was stored even though the dialog was rejected.
    EXPECT_EQ(QString::fromStdString(LeseString(ini, einstellung::Version)), unter);
    {
        TfrmProjektverwaltung fenster(u.befehle, u.fragen);
        EXPECT_EQ(fenster.Ordner(), unter);
    }
    // A stored folder that has gone falls back to the working directory.
    ASSERT_TRUE(QDir(unter).removeRecursively());
    TfrmProjektverwaltung fenster(u.befehle, u.fragen);
    EXPECT_EQ(fenster.Ordner(), QDir::currentPath());
}

TEST(ProjektverwaltungTest, OpenProjectAsksTheSaveQuestionFirst) {
    Umgebung u;
    // Changing the project makes opening another one ask the save question first.
    u.zustand.Modell().Projektbeschreibung().SetBauvorhaben("Bridge"); // a changed project
    {
        TfrmProjektverwaltung fenster(u.befehle, u.fragen);
        fenster.DateiWaehlen(DreiPositionen);
        // Scripted answer Abbrechen to the save question: nothing is opened and the model keeps
        // its single position.
        u.fragen.Antworten.push_back(Antwort::Abbrechen);
        fenster.OeffnenKnopf()->click();
        EXPECT_EQ(fenster.result(), QDialog::Rejected);
        EXPECT_EQ(fenster.Ergebnis(), Verwaltungsergebnis::Abgebrochen);
        EXPECT_EQ(u.zustand.Modell().AnzAnwendung(), 1);
        EXPECT_EQ(u.fragen.Fragen,
                  QStringList{QStringLiteral("Do you want to save current calculation?")});
    }
    TfrmProjektverwaltung fenster(u.befehle, u.fragen);
    fenster.DateiWaehlen(DreiPositionen);
    // Nein skips saving, so the file's three positions replace the model and its path becomes the
    // project's file name.
    u.fragen.Antworten.push_back(Antwort::Nein);
    fenster.OeffnenKnopf()->click();
    EXPECT_EQ(fenster.Ergebnis(), Verwaltungsergebnis::ProjektGeoeffnet);
    EXPECT_EQ(u.zustand.Modell().AnzAnwendung(), 3);
    EXPECT_EQ(u.zustand.Dateiname(), DreiPositionen);
}

TEST(ProjektverwaltungTest, AFileOfAnotherProgramGivesItsMessageAndNoRows) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("fremd.TRV"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Well-formed project XML whose Program element names another program.
    f.write("<?xml version=\"1.0\"?><X><Copyright/><Program Name=\"Other\" Version=\"1\"/></X>");
    f.close();
    Umgebung u;
    TfrmProjektverwaltung fenster(u.befehle, u.fragen);
    fenster.DateiWaehlen(datei);
    EXPECT_EQ(fenster.Positionsliste()->topLevelItemCount(), 0);
    EXPECT_EQ(u.fragen.Meldungen,
              QStringList{QStringLiteral("The file is not a valid Varnel - TRV File")});
    // The open button stays enabled even though the file listed no rows.
    EXPECT_TRUE(fenster.OeffnenKnopf()->isEnabled());
    EXPECT_FALSE(fenster.UebernehmenKnopf()->isEnabled());
}

// A click into the folder tree selects the folder clicked (a tree that scrolled while the
// click was handled selected the one that moved under the mouse), and only project files,
// never folders, are listed as files.
TEST(ProjektverwaltungTest, ClickedFolderIsSelectedAndFoldersAreNoFiles) {
    QTemporaryDir ordner;
    // Two-digit numbers keep name order and number order alike: "Folder 05" sorts before "Folder
    // 10".
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(
            QDir(ordner.path()).mkdir(QStringLiteral("Folder %1").arg(i, 2, 10, QLatin1Char('0'))));
    }
    const QString ziel = ordner.filePath(QStringLiteral("Folder 28"));
    // A folder carrying the project file extension, which the file list must leave out.
    ASSERT_TRUE(QDir(ziel).mkdir(QStringLiteral("Folder.TRV")));
    ASSERT_TRUE(QFile::copy(DreiPositionen, ziel + QStringLiteral("/drei.TRV")));
    Umgebung u;
    TfrmProjektverwaltung fenster(u.befehle, u.fragen);
    // As the window opens in the folder of the last time.
    fenster.OrdnerWaehlen(ordner.filePath(QStringLiteral("Folder 30")));
    fenster.resize(760, 560);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* baum = fenster.findChild<QTreeView*>(QStringLiteral("DirectoryListBox"));
    ASSERT_NE(baum, nullptr);
    auto* ordnerModell = qobject_cast<QFileSystemModel*>(baum->model());
    ASSERT_NE(ordnerModell, nullptr);
    // The folders are listed and sorted in the background: their rows move meanwhile.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ordnerModell->rowCount(ordnerModell->index(ordner.path())) == 60; }));
    // Persistent indexes follow their rows while the model sorts, where a plain QModelIndex would
    // go stale.
    const QPersistentModelIndex gesucht = ordnerModell->index(ziel);
    // Loaded, sorted and "Folder 30" brought to the middle of the tree, two rows below the
    // folder to click.
    const QPersistentModelIndex mitte =
        ordnerModell->index(ordner.filePath(QStringLiteral("Folder 30")));
    const auto inSicht = [&] {
        const QRect bereich = baum->viewport()->rect();
        return bereich.contains(baum->visualRect(gesucht)) &&
               bereich.contains(baum->visualRect(mitte));
    };
    // The extra wait and second check make sure the tree has stopped scrolling before the click's
    // position is taken.
    ASSERT_TRUE(QTest::qWaitFor(inSicht));
    QTest::qWait(100);
    ASSERT_TRUE(inSicht());
    const QRect zeile = baum->visualRect(gesucht);
    // The folder to click lies above "Folder 30" in the view.
    ASSERT_LT(zeile.bottom(), baum->visualRect(mitte).top());

    QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, zeile.center());
    // Exactly one row may be selected, and it must be the one under the mouse.
    const QModelIndexList gewaehlt = baum->selectionModel()->selectedRows();
    ASSERT_EQ(gewaehlt.size(), 1);
    EXPECT_EQ(ordnerModell->filePath(gewaehlt.front()), ziel);
    EXPECT_EQ(QPersistentModelIndex(baum->currentIndex()), gesucht);
    EXPECT_EQ(fenster.Ordner(), ziel);
    // The folder "Folder.TRV" is no project file.
    QAbstractItemModel* dateien = fenster.Dateiliste()->model();
    // Only the copied project file is listed, not the folder named like one.
    ASSERT_EQ(dateien->rowCount(), 1);
    EXPECT_EQ(dateien->index(0, 0).data().toString(), QStringLiteral("drei.TRV"));
    // Clicking the file lists its positions.
    QTest::mouseClick(fenster.Dateiliste()->viewport(), Qt::LeftButton, {},
                      fenster.Dateiliste()->visualRect(dateien->index(0, 0)).center());
    EXPECT_EQ(fenster.Positionsliste()->topLevelItemCount(), 3);
}

} // namespace
} // namespace trv::test
