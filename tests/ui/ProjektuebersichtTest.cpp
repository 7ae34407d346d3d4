// The project overview and "Calculate all positions" on projects of many positions: the table
// follows the project, shows which results belong to the inputs, and the command calculates
// exactly what calculating each position alone gives.
#include "ui/main/Projektuebersicht.h"
#include "../render/PdfText.h"
#include "Hauptfenster.h"
#include "Testrueckfragen.h"
#include "files/XmlDokument.h"
#include "model/Modell.h"
#include "ui/main/AlleBerechnen.h"
#include "ui/main/Befehle.h"
#include "ui/main/Druckbefehle.h"
#include "ui/main/Druckerwahl.h"
#include "ui/main/Eingabebaum.h"
#include "ui/main/Eingabefeld.h"
#include "ui/main/Eingabepanel.h"
#include "ui/main/Projektbefehle.h"
#include "ui/main/Projektuebersichtsfenster.h"
#include "ui/main/Tabellenausgabe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace trv::test {
namespace {

using Spalte = TProjektuebersichtModell::Spalte;

// Progress that never shows a window; cancels before step abbrechenBei when one is given.
class Testfortschritt : public Fortschritt {
public:
    // The default is -1. A count of finished steps never equals -1, so with the default no step
    // cancels.
    explicit Testfortschritt(int abbrechenBei = -1) : abbrechenBei_(abbrechenBei) {}
    // Keeps the announced step count; it stays -1 if Beginnen is never called.
    void Beginnen(int n) override { Schritte = n; }
    // Logs each position label and returns false only when erledigt equals abbrechenBei_. With
    // abbrechenBei 2, the step that would follow two finished ones is cancelled.
    bool Weiter(int erledigt, const QString& position) override {
        Positionen << position;
        return erledigt != abbrechenBei_;
    }
    // Lets a test check that the run was closed, including after a cancel.
    void Beenden() override { Beendet = true; }
    int Schritte = -1;
    QStringList Positionen;
    bool Beendet = false;

private:
    int abbrechenBei_;
};

// A position's whole file element (inputs and results) as text.
std::string Positionstext(const TKAnwendung& a) {
    // Writes the position into a fresh document under root "P", so two positions can be compared
    // by their whole serialized text.
    xml::TKDokument d;
    a.XMLSchreiben(d.WurzelAnlegen("P"), "Position", '.');
    return d.AlsText();
}

// The design figures of every type, the proposed type and the flag.
std::string Ergebniszahlen(const TKAnwendung& a) {
    const TKErgebnisse& e = a.Ergebnisse();
    // std::to_string prints doubles with six decimals, so comparisons of this text ignore
    // differences below 0.000001.
    std::string text = std::to_string(e.Berechnet()) + " " + std::to_string(e.AktDorn());
    // Each type adds its count, EtaQ, FRd and status, joined with " | ", so any change in any
    // type's figures changes the text.
    for (int typ = 0; typ < 14; ++typ) {
        const TKDornErgebnis& d = e.DornErgebnis(typ);
        text += " | " + std::to_string(e.GetAnzDorn(typ)) + " " + std::to_string(d.EtaQ()) + " " +
                std::to_string(d.FRd()) + " " + std::to_string(d.Status());
    }
    return text;
}

// n calculated row positions of growing joint length and load, position 1 failing the
// plausibility checks; saved into datei.
void ProjektSchreiben(const QString& datei, int n) {
    // A fresh model with default ini and regional settings, unrelated to any window.
    TKModell m{TKIniDatei{}, TKRegional::Standard()};
    // Positions are numbered from 1 to n.
    m.SetAnzAnwendung(n);
    for (int nr = 1; nr <= n; ++nr) {
        TKAnwendung& a = m.Anwendung(nr);
        a.SetPosition("Axis " + std::to_string(nr));
        // Joint length and load length grow by 100 per position: position 1 gets 1100, position 50
        // gets 6000.
        a.Geometrie().SetFugenlaenge(1000.0 + 100.0 * nr);
        a.BelastungDesign().SetLastLaenge(1000.0 + 100.0 * nr);
        // The line loads cycle with nr % 13: position 1 gets 27, position 13 gets 20 and position
        // 50 gets 97. The utilisations therefore differ, and sorting has something to order.
        a.BelastungDesign().LinienLastLinks().SetF1(20.0 + 7.0 * (nr % 13));
        a.BelastungDesign().LinienLastRechts().SetF1(20.0 + 7.0 * (nr % 13));
        // A slab thickness below the effective depth makes position 1 fail its plausibility
        // checks.
        if (nr == 1) {
            a.Geometrie().SetPlatteDicke(100);
            a.Geometrie().SetNutzhoehe(200);
        }
        // Calculated before saving, so the file holds results for every position that passes its
        // checks.
        a.BemessungStarten();
    }
    ASSERT_TRUE(m.Speichern(datei.toStdString()).Ok);
}

int Stand(const QAbstractItemModel& m, int zeile) {
    // The state is read through the custom role of column 0, not from displayed text.
    return m.index(zeile, 0).data(TProjektuebersichtModell::ZustandRolle).toInt();
}

int Nummer(const QAbstractItemModel& m, int zeile) {
    // The displayed Nr, used to find positions after sorting has moved the rows.
    return m.index(zeile, Spalte::Nr).data().toInt();
}

TEST(ProjektuebersichtTest, FuenfzigPositionenSortierenOeffnenAendernAlleBerechnen) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("fuenfzig.TRV"));
    ProjektSchreiben(datei, 50);
    Hauptfenster f;
    // The key clicks further down need the main window to be active, so the test waits until it
    // is.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.fenster.get()));
    ASSERT_TRUE(f->Kommandos().ProjektLaden(datei));

    // Reached from the tree's node.
    TProjektuebersicht& uebersicht = *f->Projektuebersicht();
    // The overview is opened the way a user opens it: its node is selected in the input tree and
    // Return is pressed.
    QTreeWidgetItem* knoten = f->Baum()->KnotenVon(f->Aktionen().mnuProjektuebersicht);
    ASSERT_NE(knoten, nullptr);
    f->Baum()->setCurrentItem(knoten);
    QTest::keyClick(f->Baum(), Qt::Key_Return);
    // Handles the pending events before the overview's visibility is checked.
    QApplication::processEvents();
    ASSERT_TRUE(uebersicht.isVisible());
    QTableView& tabelle = *uebersicht.Tabelle();
    const QAbstractItemModel& zeilen = *tabelle.model();
    ASSERT_EQ(zeilen.rowCount(), 50);
    // Before sorting, rows follow position numbers: row 0 is position 1 and row 1 is position 2.
    EXPECT_EQ(Stand(zeilen, 0), static_cast<int>(TRechenstand::NichtPlausibel));
    EXPECT_EQ(Stand(zeilen, 1), static_cast<int>(TRechenstand::Berechnet));

    // Sorted by utilisation, highest first, with a click on the head (twice: descending).
    QHeaderView* kopf = tabelle.horizontalHeader();
    // A point 5 pixels into the section and 5 pixels down lands on the utilisation head whatever
    // the column widths are.
    const int x = kopf->sectionViewportPosition(Spalte::Ausnutzung) + 5;
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    // The direction of the first click is not assumed; a second click turns it to descending.
    if (kopf->sortIndicatorOrder() != Qt::DescendingOrder) {
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    }
    ASSERT_EQ(kopf->sortIndicatorSection(), Spalte::Ausnutzung);
    // Compared on the sort role, not the displayed text, so the order checked is numeric.
    for (int r = 1; r < zeilen.rowCount(); ++r) {
        ASSERT_GE(zeilen.index(r - 1, Spalte::Ausnutzung)
                      .data(TProjektuebersichtModell::SortierRolle)
                      .toDouble(),
                  zeilen.index(r, Spalte::Ausnutzung)
                      .data(TProjektuebersichtModell::SortierRolle)
                      .toDouble());
    }
    // The position failing its checks has no utilisation and comes last.
    EXPECT_EQ(Nummer(zeilen, 49), 1);
    EXPECT_TRUE(zeilen.index(49, Spalte::Ausnutzung).data().toString().isEmpty());

    // The most utilised position opened with Enter.
    const int nr = Nummer(zeilen, 0);
    // Results before the edit, kept to compare against the recalculated results and against the
    // results after undo.
    const std::string vorher = Ergebniszahlen(f->Zustand().Modell().Anwendung(nr));
    tabelle.setFocus();
    // After the descending sort, row 0 holds the most utilised position.
    tabelle.setCurrentIndex(zeilen.index(0, Spalte::Position));
    QTest::keyClick(&tabelle, Qt::Key_Return);
    // Opening makes it the current position, while the window stays in overview mode.
    ASSERT_EQ(f->Zustand().Modell().AktAnwendung(), nr);
    EXPECT_EQ(f->Zustand().Modus(), amUebersicht);

    // Its joint length changed in the window: the overview shows it as changed, still sorted.
    TEingabefeld* laenge = f->Eingaben()->Feld(TFeld::Fugenlaenge);
    laenge->setFocus();
    // Ctrl+A selects the old value so that the typed text replaces it; Tab leaves the field and
    // commits the value.
    QTest::keyClick(laenge, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(laenge, QStringLiteral("2500"));
    QTest::keyClick(laenge, Qt::Key_Tab);
    ASSERT_DOUBLE_EQ(f->Zustand().Anwendung().Geometrie().Fugenlaenge(), 2500);
    // Rows move with sorting, so each call finds a position by its Nr. It returns -1 when the
    // position is absent.
    const auto zeileVon = [&](int position) {
        for (int r = 0; r < zeilen.rowCount(); ++r) {
            if (Nummer(zeilen, r) == position) {
                return r;
            }
        }
        return -1;
    };
    ASSERT_GE(zeileVon(nr), 0);
    EXPECT_EQ(Stand(zeilen, zeileVon(nr)), static_cast<int>(TRechenstand::EingabenGeaendert));
    EXPECT_EQ(zeilen.index(zeileVon(nr), Spalte::Fugenlaenge).data().toString(),
              QStringLiteral("2500"));
    // The count column stays empty while the results no longer belong to the inputs.
    EXPECT_TRUE(zeilen.index(zeileVon(nr), Spalte::Anzahl).data().toString().isEmpty());
    // The filter by state finds it alone.
    uebersicht.Standwahl()->setCurrentIndex(2);
    ASSERT_EQ(zeilen.rowCount(), 1);
    EXPECT_EQ(Nummer(zeilen, 0), nr);
    // Entry 0 brings all 50 rows back for the checks that follow.
    uebersicht.Standwahl()->setCurrentIndex(0);

    // Calculate all brings it back, as calculating it alone does, and leaves the position
    // failing its checks uncalculated with its message.
    Testfortschritt fortschritt;
    // The two steps are the edited position and position 1, which still fails its checks.
    f->AlleBerechnen(&fortschritt);
    EXPECT_EQ(fortschritt.Schritte, 2);
    EXPECT_TRUE(fortschritt.Beendet);
    EXPECT_EQ(Stand(zeilen, zeileVon(nr)), static_cast<int>(TRechenstand::Berechnet));
    EXPECT_EQ(Stand(zeilen, zeileVon(1)), static_cast<int>(TRechenstand::NichtPlausibel));
    ASSERT_FALSE(f.fragen.Meldungen.isEmpty());
    EXPECT_TRUE(f.fragen.Meldungen.front().contains(QStringLiteral("Position 1 (Axis 1): ")));
    EXPECT_EQ(f->Zustand().Modus(), amUebersicht);

    // A separate model reopens the saved file, makes the same edit with the load length included,
    // and calculates that position alone. The window's results must match it.
    TKModell allein{TKIniDatei{}, TKRegional::Standard()};
    ASSERT_TRUE(allein.Oeffnen(datei.toStdString()).Ok);
    allein.Anwendung(nr).Geometrie().SetFugenlaenge(2500);
    allein.Anwendung(nr).BelastungDesign().SetLastLaenge(2500);
    allein.Anwendung(nr).BemessungStarten();
    EXPECT_EQ(Ergebniszahlen(f->Zustand().Modell().Anwendung(nr)),
              Ergebniszahlen(allein.Anwendung(nr)));
    // Recalculating must actually have changed the figures.
    EXPECT_NE(Ergebniszahlen(f->Zustand().Modell().Anwendung(nr)), vorher);

    // Undo names the change and takes it back with the results it had: the old length, its
    // old results, the overview following, and the project as it was opened.
    QAction& rueckgaengig = *f->Aktionen().mnuRueckgaengig;
    ASSERT_TRUE(rueckgaengig.isEnabled());
    // The undo text names the step and the new value with its unit.
    EXPECT_TRUE(rueckgaengig.text().startsWith(QStringLiteral("&Undo: ")));
    EXPECT_TRUE(rueckgaengig.text().contains(QStringLiteral("2500 mm")))
        << rueckgaengig.text().toStdString();
    // Ctrl+Z is sent to the main window, not to a field.
    QTest::keyClick(f.fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    const TKAnwendung& zurueck = f->Zustand().Modell().Anwendung(nr);
    EXPECT_EQ(f->Zustand().Modell().AktAnwendung(), nr);
    EXPECT_NE(zurueck.Geometrie().Fugenlaenge(), 2500);
    // Undo restores the stored results exactly; it does not calculate them again.
    EXPECT_EQ(Ergebniszahlen(zurueck), vorher);
    EXPECT_EQ(Stand(zeilen, zeileVon(nr)), static_cast<int>(TRechenstand::Berechnet));
    EXPECT_EQ(f->Eingaben()->Feld(TFeld::Fugenlaenge)->text(),
              QString::number(zurueck.Geometrie().Fugenlaenge()));
    // Nothing is left to undo, and the project counts as unchanged, as it was right after loading.
    EXPECT_FALSE(rueckgaengig.isEnabled());
    EXPECT_FALSE(f->Kommandos().Geaendert());

    // Redo makes the change again, without results that belong to other inputs.
    QAction& wiederholen = *f->Aktionen().mnuWiederholen;
    ASSERT_TRUE(wiederholen.isEnabled());
    QTest::keyClick(f.fenster.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f->Zustand().Modell().Anwendung(nr).Geometrie().Fugenlaenge(), 2500);
    // Redo brings back the inputs but not the results that Calculate all produced. The position is
    // therefore uncalculated, and the window switches to input mode.
    EXPECT_FALSE(f->Zustand().Modell().Anwendung(nr).Ergebnisse().Berechnet());
    EXPECT_EQ(f->Zustand().Modus(), amEingabe);
    EXPECT_TRUE(f->Kommandos().Geaendert());
}

TEST(ProjektuebersichtTest, AlleBerechnenGleichtDerRechnungJederPositionAllein) {
    for (const char* name : {"row-12m-load-profile.TRV", "several-positions-with-schedule.TRV",
                             "single-connector-point-load.TRV", "slab-to-slab-6m-constant.TRV",
                             "slab-to-wall-linear.TRV"}) {
        SCOPED_TRACE(name);
        Testrueckfragen fragen;
        Projektzustand zustand(TKIniDatei{}, TKRegional::Standard());
        Projektbefehle befehle(zustand, fragen);
        ASSERT_TRUE(befehle.ProjektLaden(Beispiel(name)));
        TKModell& modell = zustand.Modell();
        // Every position without results, the way the window leaves an edited one.
        for (int nr = 1; nr <= modell.AnzAnwendung(); ++nr) {
            // With the flag cleared on every position, each one is listed in Offene, as the next
            // assertion requires.
            modell.Anwendung(nr).Ergebnisse().SetBerechnet(false);
        }
        AlleBerechnen befehl(befehle);
        ASSERT_EQ(static_cast<int>(befehl.Offene().size()), modell.AnzAnwendung());
        Testfortschritt fortschritt;
        const TAlleBerechnet ergebnis = befehl.Ausfuehren(fortschritt);
        // Every position counts as calculated, so none of these samples fails its checks.
        EXPECT_EQ(ergebnis.Berechnet, modell.AnzAnwendung());
        EXPECT_TRUE(befehl.Offene().empty());

        // The reference model is opened from the same file, and each of its positions is
        // calculated alone with BemessungStarten.
        TKModell allein{TKIniDatei{}, TKRegional::Standard()};
        ASSERT_TRUE(allein.Oeffnen(Beispiel(name).toStdString()).Ok);
        for (int nr = 1; nr <= allein.AnzAnwendung(); ++nr) {
            allein.Anwendung(nr).BemessungStarten();
            // Comparing whole elements, inputs and results together, catches any difference, not
            // only the design figures.
            EXPECT_EQ(Positionstext(modell.Anwendung(nr)), Positionstext(allein.Anwendung(nr)))
                << "position " << nr;
        }
    }
}

TEST(ProjektuebersichtTest, AbbrechenLaesstDieUebrigenUnberechnetUndDieTabelleFolgt) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("zehn.TRV"));
    ProjektSchreiben(datei, 10);
    Testrueckfragen fragen;
    Projektzustand zustand(TKIniDatei{}, TKRegional::Standard());
    Projektbefehle befehle(zustand, fragen);
    // The table model exists before the project is loaded, so its 10 rows show that it follows the
    // load.
    TProjektuebersichtModell tabelle(befehle);
    ASSERT_TRUE(befehle.ProjektLaden(datei));
    ASSERT_EQ(tabelle.rowCount(), 10);

    // Positions 4 and 7 changed, 9 dropped its results: three to calculate besides 1.
    for (int nr : {4, 7}) {
        // 3333 differs from both old lengths, 1400 for position 4 and 1700 for position 7.
        zustand.Modell().Anwendung(nr).Geometrie().SetFugenlaenge(3333);
        // Each change is reported to befehle so that the table can update that row.
        befehle.PositionGeaendertMelden(nr);
    }
    zustand.Modell().Anwendung(9).Ergebnisse().SetBerechnet(false);
    befehle.PositionGeaendertMelden(9);
    // Row 3 is position 4 and row 8 is position 9. Changed inputs and dropped results show
    // different states.
    EXPECT_EQ(Stand(tabelle, 3), static_cast<int>(TRechenstand::EingabenGeaendert));
    EXPECT_EQ(Stand(tabelle, 8), static_cast<int>(TRechenstand::NichtBerechnet));
    AlleBerechnen befehl(befehle);
    // Position 1 is open as well, because it has no results. The list is in position order.
    EXPECT_EQ(befehl.Offene(), (std::vector<int>{1, 4, 7, 9}));

    // Cancels once two steps are done: position 1 (not plausible) and position 4 are handled,
    // while 7 and 9 stay open.
    Testfortschritt fortschritt(2);
    const TAlleBerechnet ergebnis = befehl.Ausfuehren(fortschritt);
    EXPECT_EQ(ergebnis.NichtPlausibel, 1);
    EXPECT_EQ(ergebnis.Berechnet, 1);
    EXPECT_EQ(ergebnis.Offen, 2);
    EXPECT_EQ(Stand(tabelle, 3), static_cast<int>(TRechenstand::Berechnet));
    EXPECT_EQ(Stand(tabelle, 6), static_cast<int>(TRechenstand::EingabenGeaendert));
    // Position 1 stays open because it still fails its checks.
    EXPECT_EQ(befehl.Offene(), (std::vector<int>{1, 7, 9}));

    // A copy of a changed position is changed too; deleting moves the rows up.
    befehle.PositionWaehlen(7);
    // With 7 selected, the new position is a copy of it. It goes to the end as position 11 and
    // carries 7's changed state.
    befehle.PositionHinzufuegen();
    ASSERT_EQ(tabelle.rowCount(), 11);
    EXPECT_EQ(Stand(tabelle, 10), static_cast<int>(TRechenstand::EingabenGeaendert));
    befehle.PositionWaehlen(2);
    // Deleting position 2 moves every later row up by one.
    ASSERT_TRUE(befehle.PositionLoeschen());
    ASSERT_EQ(tabelle.rowCount(), 10);
    // Row 2 is now position 4, still calculated. Row 5 is the former position 7, which is
    // renumbered 6 but keeps its label.
    EXPECT_EQ(Stand(tabelle, 2), static_cast<int>(TRechenstand::Berechnet));
    EXPECT_EQ(Stand(tabelle, 5), static_cast<int>(TRechenstand::EingabenGeaendert));
    EXPECT_EQ(tabelle.index(5, Spalte::Position).data().toString(), QStringLiteral("Axis 7"));
    EXPECT_EQ(tabelle.index(5, Spalte::Nr).data().toString(), QStringLiteral("6"));
    // Row 9 is the copy, now position 10.
    EXPECT_EQ(Stand(tabelle, 9), static_cast<int>(TRechenstand::EingabenGeaendert));
}

TEST(ProjektuebersichtTest, CsvMitRegionalemTrennerUndFilter) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("drei.TRV"));
    ProjektSchreiben(datei, 3);
    // A copy of the default regional settings with a decimal comma, to show that the CSV field
    // separator changes with it.
    TKRegional komma = TKRegional::Standard();
    komma.Dezimaltrenner = ',';
    Testrueckfragen fragen;
    Projektzustand zustand(TKIniDatei{}, komma);
    Projektbefehle befehle(zustand, fragen);
    ASSERT_TRUE(befehle.ProjektLaden(datei));
    // A label that starts with '=' and contains the field separator and quotes.
    zustand.Modell().Anwendung(3).SetPosition("=1+2; \"Axis\" C");
    TProjektuebersichtModell tabelle(befehle);
    TProjektuebersichtFilter filter;
    filter.setSourceModel(&tabelle);
    // "axis" matches all three labels, including "Axis" inside position 3's, so the text filter
    // ignores case.
    filter.SetText(QStringLiteral("axis"));
    ASSERT_EQ(filter.rowCount(), 3);
    filter.SetStand(TRechenstand::Berechnet);
    // Position 1, which is not calculated, drops out under the state filter.
    ASSERT_EQ(filter.rowCount(), 2);

    // With ',' as decimal separator the fields come out separated by ';', as the checks below
    // show. Lines end in CRLF.
    const QStringList zeilen = TabelleAlsCsv(filter, ',').split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 4); // head, two rows, the empty text after the last line end
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("No.;Position;Application case;")));
    const QStringList zweite = zeilen[1].split(QLatin1Char(';'));
    ASSERT_EQ(zweite.size(), TProjektuebersichtModell::AnzSpalten);
    EXPECT_EQ(zweite[Spalte::Nr], QStringLiteral("2"));
    // Decimal numbers in the table use the regional comma.
    EXPECT_TRUE(zweite[Spalte::Bemessungslast].endsWith(QStringLiteral(",0 kN/m")));
    EXPECT_TRUE(zweite[Spalte::Ausnutzung].contains(QLatin1Char(',')));
    // The label that looks like a formula is quoted and defused.
    EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("3;\"'=1+2; \"\"Axis\"\" C\";")));

    // The export writes exactly that text; a cancelled dialog writes nothing.
    const QString ziel = ordner.filePath(QStringLiteral("uebersicht.csv"));
    // The file dialog's answers are taken from this queue in order: first an empty name, then
    // ziel.
    fragen.Dateien.push_back(QString());
    EXPECT_FALSE(TabelleExportieren(filter, zustand, fragen));
    EXPECT_FALSE(QFile::exists(ziel));
    fragen.Dateien.push_back(ziel);
    ASSERT_TRUE(TabelleExportieren(filter, zustand, fragen));
    QFile csv(ziel);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The file, read as UTF-8, must equal the text TabelleAlsCsv gives for the same filter.
    EXPECT_EQ(QString::fromUtf8(csv.readAll()), TabelleAlsCsv(filter, ','));

    // Printed as shown: the two calculated rows, not the one failing its checks.
    if (!Druckerwahl::DruckerInstalliert()) {
        Druckerwahl drucker;
        Druckbefehle druck(zustand, drucker, fragen);
        const QString pdf = ordner.filePath(QStringLiteral("uebersicht.pdf"));
        fragen.Dateien.push_back(pdf);
        ASSERT_TRUE(druck.UebersichtDrucken(filter));
        const QString text = PdfTextLesen(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Project overview"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Axis 2")));
        // Only the filter's rows are printed, so the position that fails its checks is absent.
        EXPECT_FALSE(text.contains(QStringLiteral("Axis 1")));
    }
}

} // namespace
} // namespace trv::test
