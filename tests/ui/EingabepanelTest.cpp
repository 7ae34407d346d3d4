/*
 * Tests the input panel as a user would drive it. Each test builds a Panelaufbau with a decimal
 * separator and requires it to be active. It then types through Tippen or QTest, clicks the case
 * buttons, and checks four things: the messages collected in eigeneFragen.Meldungen, the focus
 * widget, the model values read through zustand.Anwendung(), and the texts of the fields and
 * totals. Several expected totals follow from the default factors 1.35 and 1.5, for example Gk 10
 * and Qk 5 giving 21.
 */
#include "Panelhilfen.h"
#include "files/Ressourcen.h"
#include "platform/Sprachmodule.h"
#include "ui/dialogs/beliebigeLast.h"
#include "ui/main/Projektbefehle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace trv::test {
namespace {

// Read from the installed texts by its resource key, so it matches them word for word. The two
// range messages below are compared as literal English.
const QString kKeineZahl =
    QString::fromStdString(plattform::InstallierteTexte()(res::EingabeKeineZahl));
const QString kZuKlein = QStringLiteral("Input value is smaller than allowed!");
const QString kZuGross = QStringLiteral("Input value is greater than allowed!");

// Returns the text a field currently shows; the field is assumed to exist for the given TFeld.
QString Text(const Panelaufbau& p, TFeld feld) {
    return p.panel.Feld(feld)->text();
}

// Runs the same steps once with '.' and once with ',' as the region's separator; "1,4" is refused
// only in the '.' region.
TEST(Eingabepanel, DecimalSeparatorOfTheRegionDecides) {
    for (char trenner : {'.', ','}) {
        Panelaufbau p(trenner);
        ASSERT_TRUE(p.Aktiv);
        const TKLast& links = p.zustand.Anwendung().BelastungDesign().LinienLastLinks();
        p.Tippen(TFeld::Linksgg, QStringLiteral("1,4"));
        if (trenner == '.') {
            // Refused: the message, the focus back in the field, the calculation blocked.
            ASSERT_EQ(p.eigeneFragen.Meldungen, QStringList{kKeineZahl});
            EXPECT_EQ(QApplication::focusWidget(), p.panel.Feld(TFeld::Linksgg));
            EXPECT_FALSE(p.zustand.EingabeOk());
            // The refused text leaves the stored factor at its earlier value of 1.35.
            EXPECT_DOUBLE_EQ(links.gg(), 1.35);
            // Finishing the input fails while a refused value is still waiting in a field.
            EXPECT_FALSE(p.panel.EingabeAbschliessen());
            p.Tippen(TFeld::Linksgg, QStringLiteral("1.4"));
        }
        EXPECT_TRUE(p.zustand.EingabeOk());
        EXPECT_DOUBLE_EQ(links.gg(), 1.4) << trenner;
        // The field and the total show the stored value with the region's separator.
        p.Tippen(TFeld::LinksGk, QStringLiteral("10"));
        // 1.4 × 10 = 14 is whole, so no separator appears and both regions expect the same text.
        EXPECT_EQ(p.panel.Summenfeld(1)->text(), trenner == ',' ? "14" : "14");
        p.Tippen(TFeld::LinksF1, trenner == ',' ? QStringLiteral("0,5") : QStringLiteral("0.5"));
        // 1.4 × 10 + 0.5 = 14.5, written with the region's separator.
        EXPECT_EQ(p.panel.Summenfeld(1)->text(), trenner == ',' ? "14,5" : "14.5");
    }
}

// An emptied factor counts as too small, not as zero or a default.
TEST(Eingabepanel, ClearedFactorIsRefusedAndTheLoadKeepsItsFactor) {
    Panelaufbau p(',');
    ASSERT_TRUE(p.Aktiv);
    p.Tippen(TFeld::LinksQk, QStringLiteral("10"));
    p.Tippen(TFeld::Linksgq, QString());
    EXPECT_EQ(p.eigeneFragen.Meldungen, QStringList{kZuKlein});
    EXPECT_EQ(QApplication::focusWidget(), p.panel.Feld(TFeld::Linksgq));
    const TKLast& links = p.zustand.Anwendung().BelastungDesign().LinienLastLinks();
    EXPECT_DOUBLE_EQ(links.gq(), 1.5);
    // Fd = 1.5 × 10 = 15, computed with the kept factor.
    EXPECT_DOUBLE_EQ(links.Fd(), 15);
    p.Tippen(TFeld::Linksgq, QStringLiteral("0"));
    p.Tippen(TFeld::Linksgq, QStringLiteral("-1,5"));
    // The emptied value, 0 and −1,5 each add one message, giving three in all, and Fd stays 15.
    EXPECT_EQ(p.eigeneFragen.Meldungen.size(), 3);
    EXPECT_DOUBLE_EQ(links.Fd(), 15);
    // Rewrites the fields from the model, so the refused text gives way to the stored 1,5.
    p.panel.EingabenAnzeigen();
    EXPECT_EQ(Text(p, TFeld::Linksgq), "1,5");
    EXPECT_EQ(p.panel.Summenfeld(1)->text(), "15");
}

// 300 and 30000 are accepted as the joint length's bounds; 299 and 30001 are refused, in that
// order.
TEST(Eingabepanel, JointLengthLimitsAndSlabFollowUp) {
    Panelaufbau p(',');
    ASSERT_TRUE(p.Aktiv);
    const TKGeometrie& g = p.zustand.Anwendung().Geometrie();
    p.Tippen(TFeld::Fugenlaenge, QStringLiteral("300"));
    EXPECT_DOUBLE_EQ(g.Fugenlaenge(), 300);
    p.Tippen(TFeld::Fugenlaenge, QStringLiteral("30000"));
    EXPECT_DOUBLE_EQ(g.Fugenlaenge(), 30000);
    EXPECT_TRUE(p.eigeneFragen.Meldungen.isEmpty());
    p.Tippen(TFeld::Fugenlaenge, QStringLiteral("299"));
    p.Tippen(TFeld::Fugenlaenge, QStringLiteral("30001"));
    EXPECT_EQ(p.eigeneFragen.Meldungen, (QStringList{kZuKlein, kZuGross}));
    EXPECT_DOUBLE_EQ(g.Fugenlaenge(), 30000);
    p.Tippen(TFeld::Fugenlaenge, QStringLiteral("6000"));
    // Setting the joint length also sets the load length to the same 6000.
    EXPECT_DOUBLE_EQ(p.zustand.Anwendung().BelastungDesign().LastLaenge(), 6000);

    p.Tippen(TFeld::PlatteDicke, QStringLiteral("200"));
    // 160 = 200 − 40; the later test expects 260 for 300, the same difference.
    EXPECT_DOUBLE_EQ(g.Nutzhoehe(), 160);
    EXPECT_EQ(Text(p, TFeld::Nutzhoehe), "160");
    // An emptied length is refused, not replaced by a fallback: the field keeps the focus.
    p.Tippen(TFeld::BetondeckungOben, QStringLiteral("45"));
    p.Tippen(TFeld::BetondeckungOben, QString());
    EXPECT_EQ(p.eigeneFragen.Meldungen.last(), kZuKlein);
    EXPECT_DOUBLE_EQ(g.BetondeckungOben(), 45);
    EXPECT_FALSE(p.zustand.EingabeOk());
    p.Tippen(TFeld::BetondeckungOben, QStringLiteral("45"));
    // Numbers beyond reason never reach the model.
    p.panel.AnwendungsfallKnopf(TAnwendungsfall::PlatteWand)->click();
    // 1e308 is a finite double, so it fails the upper bound check rather than the number check;
    // the wall keeps its 400.
    p.Tippen(TFeld::WandDicke, QStringLiteral("1e308"));
    EXPECT_EQ(p.eigeneFragen.Meldungen.last(), kZuGross);
    EXPECT_DOUBLE_EQ(g.WandDicke(), 400);
}

TEST(Eingabepanel, ConstantLoadMirrorsTheStart) {
    Panelaufbau p(',');
    ASSERT_TRUE(p.Aktiv);
    p.panel.BelastungsfallKnopf(TBelastungsfall::Konstant)->click();
    ASSERT_EQ(p.zustand.Anwendung().BelastungDesign().Belastungsfall(), TBelastungsfall::Konstant);
    // In the constant case the end's fields are disabled and only the start's take input.
    EXPECT_FALSE(p.panel.Feld(TFeld::RechtsF1)->isEnabled());
    EXPECT_TRUE(p.panel.Feld(TFeld::LinksF1)->isEnabled());
    TEingabefeld* links = p.panel.Feld(TFeld::LinksF1);
    links->setFocus();
    QTest::keyClick(links, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(links, QStringLiteral("12,5"));
    // The end field copies the start while the user is still typing, before the value is
    // committed.
    EXPECT_EQ(Text(p, TFeld::RechtsF1), "12,5"); // as it is typed
    QTest::keyClick(links, Qt::Key_Return);
    const TKBelastung& b = p.zustand.Anwendung().BelastungDesign();
    EXPECT_DOUBLE_EQ(b.LinienLastLinks().F1(), 12.5);
    EXPECT_DOUBLE_EQ(b.LinienLastRechts().F1(), 12.5);
    EXPECT_EQ(p.panel.Summenfeld(2)->text(), "12,5");
    // Leaving another start field writes the end too, and the end's field shows it.
    p.Tippen(TFeld::LinksGk, QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(b.LinienLastRechts().Gk(), 4);
    EXPECT_EQ(Text(p, TFeld::RechtsGk), "4");
    // 4 × 1.35 + 12.5 = 17.9, the end's total after the mirrored Gk.
    EXPECT_EQ(p.panel.Summenfeld(2)->text(), "17,9");
}

TEST(Eingabepanel, ApplicationCasesArrangeThePanels) {
    Panelaufbau p(',');
    ASSERT_TRUE(p.Aktiv);
    p.panel.BelastungsfallKnopf(TBelastungsfall::Konstant)->click();
    auto* lblBelastung = p.panel.findChild<QLabel*>(QStringLiteral("lblBelastung"));
    auto* lastfaelle = p.panel.findChild<QWidget*>(QStringLiteral("tbarBelastungsfall"));
    // The spy is attached before the click, so exactly that one switch is counted.
    QSignalSpy gewechselt(&p.panel, &TEingabepanel::AnwendungsfallGewechselt);
    p.panel.AnwendungsfallKnopf(TAnwendungsfall::Einzeldorn)->click();
    const TKAnwendung& a = p.zustand.Anwendung();
    EXPECT_EQ(a.Anwendungsfall(), TAnwendungsfall::Einzeldorn);
    // The single dowel case forces a point load, even though Konstant was chosen just before.
    EXPECT_EQ(a.BelastungDesign().Belastungsfall(), TBelastungsfall::Punktlast);
    EXPECT_TRUE(a.Geometrie().RandLinks() && a.Geometrie().RandRechts());
    EXPECT_TRUE(p.panel.FeldSichtbar(TFeld::PunktlastGk));
    EXPECT_FALSE(p.panel.FeldSichtbar(TFeld::LinksGk));
    EXPECT_TRUE(p.panel.FeldSichtbar(TFeld::BauteilRandLinks));
    EXPECT_FALSE(p.panel.FeldSichtbar(TFeld::Fugenlaenge));
    EXPECT_FALSE(p.panel.FeldSichtbar(TFeld::WandDicke));
    EXPECT_TRUE(lastfaelle->isHidden());
    EXPECT_EQ(lblBelastung->text(), "Point Load");
    EXPECT_EQ(gewechselt.count(), 1);
    // Back to a row: the linearly varying line load, its button down.
    p.panel.AnwendungsfallKnopf(TAnwendungsfall::PlattePlatte)->click();
    // Returning to a row does not restore the earlier Konstant; the case becomes the linearly
    // varying load.
    EXPECT_EQ(a.BelastungDesign().Belastungsfall(), TBelastungsfall::LinearVeraenderlich);
    EXPECT_TRUE(p.panel.BelastungsfallKnopf(TBelastungsfall::LinearVeraenderlich)->isChecked());
    EXPECT_FALSE(lastfaelle->isHidden());
    EXPECT_EQ(lblBelastung->text(), "Distributed Load");
    EXPECT_TRUE(p.panel.Feld(TFeld::RechtsGk)->isEnabled());
    EXPECT_FALSE(p.panel.FeldSichtbar(TFeld::BauteilRandLinks));
    EXPECT_FALSE(p.panel.FeldSichtbar(TFeld::WandDicke));
    p.panel.AnwendungsfallKnopf(TAnwendungsfall::PlatteWand)->click();
    EXPECT_TRUE(p.panel.FeldSichtbar(TFeld::WandDicke));
    EXPECT_EQ(a.BelastungDesign().Belastungsfall(), TBelastungsfall::LinearVeraenderlich);
    // The front cover is never shown.
    EXPECT_FALSE(p.panel.FeldSichtbar(TFeld::BetondeckungVorn));
}

TEST(Eingabepanel, FirstKeystrokeEndsTheResultsOnce) {
    Panelaufbau p(',');
    ASSERT_TRUE(p.Aktiv);
    Projektbefehle befehle(p.zustand, p.eigeneFragen);
    // Links the first keystroke to EingabenGeaendert, which is what moves the mode from overview
    // to input.
    QObject::connect(&p.panel, &TEingabepanel::EingabeBegonnen, &befehle,
                     [&] { befehle.EingabenGeaendert(); });
    QSignalSpy begonnen(&p.panel, &TEingabepanel::EingabeBegonnen);
    QSignalSpy geschrieben(&p.panel, &TEingabepanel::EingabeGeschrieben);
    // The test starts in overview mode so that the switch to input can be seen.
    befehle.AnzeigeModusSetzen(amUebersicht);
    TEingabefeld* f = p.panel.Feld(TFeld::PlatteDicke);
    f->setFocus();
    QTest::keyClick(f, Qt::Key_5);
    EXPECT_EQ(begonnen.count(), 1);
    EXPECT_EQ(p.zustand.Modus(), amEingabe);
    EXPECT_EQ(geschrieben.count(), 0); // nothing written before the field is left
    QTest::keyClick(f, Qt::Key_0);
    QTest::keyClick(f, Qt::Key_Tab);
    // The second key and the Tab emit no further EingabeBegonnen; the Tab writes the value once.
    EXPECT_EQ(begonnen.count(), 1);
    EXPECT_EQ(geschrieben.count(), 1);
    // Leaving a field unchanged while results are shown keeps them.
    befehle.AnzeigeModusSetzen(amUebersicht);
    p.panel.Feld(TFeld::Nutzhoehe)->setFocus();
    p.panel.Feld(TFeld::BetondeckungOben)->setFocus();
    EXPECT_EQ(p.zustand.Modus(), amUebersicht);
    // So does showing the position again; choosing a case does not.
    p.panel.EingabenAnzeigen();
    EXPECT_EQ(p.zustand.Modus(), amUebersicht);
    // An arrow key in the grade combo box changes the choice, which ends the overview just as
    // typing does.
    p.panel.Betonguete()->setFocus();
    QTest::keyClick(p.panel.Betonguete(), Qt::Key_Up);
    EXPECT_EQ(p.zustand.Modus(), amEingabe);
    EXPECT_EQ(p.zustand.Anwendung().Betonguete(), TBetonguete::C25_30);
}

TEST(Eingabepanel, LoadCaseResetShowsWhatThePositionHolds) {
    Panelaufbau p(',');
    ASSERT_TRUE(p.Aktiv);
    p.panel.BelastungsfallKnopf(TBelastungsfall::LinearVeraenderlich)->click();
    p.Tippen(TFeld::LinksGk, QStringLiteral("10"));
    p.Tippen(TFeld::LinksQk, QStringLiteral("5"));
    const TKLast& links = p.zustand.Anwendung().BelastungDesign().LinienLastLinks();
    // 10 × 1.35 + 5 × 1.5 = 21.
    ASSERT_DOUBLE_EQ(links.Fd(), 21);
    p.panel.BelastungsfallKnopf(TBelastungsfall::Konstant)->click();
    // The reset moved the loads into the design part; the fields say so.
    EXPECT_EQ(Text(p, TFeld::LinksGk), "0");
    EXPECT_EQ(Text(p, TFeld::LinksQk), "0");
    EXPECT_EQ(Text(p, TFeld::LinksF1), "21");
    EXPECT_EQ(Text(p, TFeld::RechtsF1), "21");
    EXPECT_EQ(p.panel.Summenfeld(2)->text(), "21");
    // Walking through the fields cannot count the dead load twice.
    for (TFeld f : {TFeld::LinksGk, TFeld::Linksgg, TFeld::LinksQk, TFeld::Linksgq}) {
        p.panel.Feld(f)->setFocus();
    }
    p.panel.Feld(TFeld::PlatteDicke)->setFocus();
    EXPECT_DOUBLE_EQ(links.Fd(), 21);
}

TEST(Eingabepanel, EnterMovesOnAndShiftEnterOnlyAfterASuccessfulCheck) {
    Panelaufbau p(',');
    ASSERT_TRUE(p.Aktiv);
    TEingabefeld* dicke = p.panel.Feld(TFeld::PlatteDicke);
    TEingabefeld* wand = p.panel.Feld(TFeld::WandDicke);
    TEingabefeld* nutz = p.panel.Feld(TFeld::Nutzhoehe);
    p.panel.AnwendungsfallKnopf(TAnwendungsfall::PlatteWand)->click();
    // The third argument makes Tippen finish with Return instead of leaving the field another way.
    p.Tippen(TFeld::PlatteDicke, QStringLiteral("300"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), nutz);
    // 260 = 300 − 40, the effective height following the new thickness.
    EXPECT_EQ(Text(p, TFeld::Nutzhoehe), "260"); // the Enter reached no field
    QTest::keyClick(nutz, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dicke);
    // After a refused value Shift+Enter goes forward as well.
    p.Tippen(TFeld::WandDicke, QStringLiteral("50"), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), wand);
    ASSERT_FALSE(p.zustand.EingabeOk());
    // Replaces the refused text before the Shift+Enter.
    QTest::keyClick(wand, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(wand, QStringLiteral("250"));
    QTest::keyClick(wand, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dicke);
    // The corrected 250 is stored, so the refused state has cleared.
    EXPECT_DOUBLE_EQ(p.zustand.Anwendung().Geometrie().WandDicke(), 250);
}

TEST(Eingabepanel, ArbitraryLoadOpensTheProfileDialog) {
    Panelaufbau p(',');
    ASSERT_TRUE(p.Aktiv);
    p.panel.BelastungsfallKnopf(TBelastungsfall::LinearVeraenderlich)->click();
    p.Tippen(TFeld::LinksF1, QStringLiteral("10"));
    p.Tippen(TFeld::RechtsF1, QStringLiteral("30"));
    // A joint length typed but not yet left is written before the profile is made.
    TEingabefeld* laenge = p.panel.Feld(TFeld::Fugenlaenge);
    laenge->setFocus();
    QTest::keyClick(laenge, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(laenge, QStringLiteral("4000"));
    int aufrufe = 0;
    // SetDialogstart replaces running the dialog. The callback receives the dialog, checks the
    // profile made from the linear loads, edits one point and returns Accepted.
    p.panel.SetDialogstart([&](TfrmbeliebigeLast& d) {
        ++aufrufe;
        d.Aktivieren();
        const TKBelastung& b = p.zustand.Anwendung().BelastungDesign();
        EXPECT_EQ(b.Belastungsfall(), TBelastungsfall::Beliebig);
        // The start point is (0, 10), taken from the start's F1.
        EXPECT_EQ(b.GetPunkt(0), (TKPunkt{0, 10}));
        // The end point is (4000, 30), built from the unleft joint length and the end's F1.
        EXPECT_EQ(b.GetPunkt(b.AnzPunkte() - 1), (TKPunkt{4000, 30}));
        d.xKoordinate()->setText(QStringLiteral("0"));
        d.Lastwert()->setText(QStringLiteral("12,5"));
        // Queues a yes for any yes/no question Hinzufuegen asks while adding the point at x 0.
        p.eigeneFragen.JaNeinAntworten.push_back(true);
        EXPECT_TRUE(d.Hinzufuegen());
        d.accept();
        return static_cast<int>(QDialog::Accepted);
    });
    p.panel.BelastungsfallKnopf(TBelastungsfall::Beliebig)->click();
    EXPECT_EQ(aufrufe, 1);
    const TKBelastung& b = p.zustand.Anwendung().BelastungDesign();
    // Only the start changes, from 10 to 12.5; the end keeps 30.
    EXPECT_DOUBLE_EQ(b.LinienLastLinks().Fd(), 12.5);
    EXPECT_DOUBLE_EQ(b.LinienLastRechts().Fd(), 30);
    EXPECT_EQ(Text(p, TFeld::LinksF1), "12,5");
    // With an arbitrary profile the line load fields are disabled, while the start field shows the
    // edited 12,5.
    for (TFeld f : {TFeld::LinksGk, TFeld::LinksF1, TFeld::RechtsF1}) {
        EXPECT_FALSE(p.panel.Feld(f)->isEnabled());
    }
    EXPECT_TRUE(p.panel.BelastungsfallKnopf(TBelastungsfall::Beliebig)->isChecked());
}

TEST(Eingabepanel, RefusedFieldHoldsTheCaseButtons) {
    Panelaufbau p(',');
    ASSERT_TRUE(p.Aktiv);
    TEingabefeld* dicke = p.panel.Feld(TFeld::PlatteDicke);
    dicke->setFocus();
    QTest::keyClick(dicke, Qt::Key_A, Qt::ControlModifier);
    // "abc" is typed but not committed; the click on a case button triggers the check.
    QTest::keyClicks(dicke, QStringLiteral("abc"));
    p.panel.AnwendungsfallKnopf(TAnwendungsfall::Einzeldorn)->click();
    EXPECT_EQ(p.eigeneFragen.Meldungen, QStringList{kKeineZahl});
    // The refused check keeps the old case in the model, keeps its button down and returns the
    // focus to the field.
    EXPECT_EQ(p.zustand.Anwendung().Anwendungsfall(), TAnwendungsfall::PlattePlatte);
    EXPECT_TRUE(p.panel.AnwendungsfallKnopf(TAnwendungsfall::PlattePlatte)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), dicke);
}

} // namespace
} // namespace trv::test
