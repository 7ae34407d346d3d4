/*
 * Drives the input panel, the calculation settings dialog and the arbitrary-load dialog with
 * thousands of random user actions. After each action it checks that the model holds only values
 * its fields accept and that the controls show those values. Affe supplies seeded random numbers
 * and input texts, and Zufallsfragen answers questions from the same generator, so a run can be
 * repeated from its seed. Each step picks an action by a weighted draw from 0 to 99, then runs
 * ModellPruefen and AnzeigePruefen. The first fatal failure ends the run, so the step number in
 * the message points at the action that broke it.
 */
#include "Panelhilfen.h"
#include "calculation/Lastprofilraster.h"
#include "files/Einstellungen.h"
#include "model/Zahlen.h"
#include "ui/dialogs/Bemessung.h"
#include "ui/dialogs/beliebigeLast.h"
#include "ui/main/Projektbefehle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace trv::test {
namespace {

// Answers every question at random and counts the messages.
class Zufallsfragen : public Rueckfragen {
public:
    // Holds the Affe's generator by reference, so the Affe must outlive this object, and every
    // yes/no answer advances the same sequence.
    explicit Zufallsfragen(std::mt19937& zufall) : zufall_(zufall) {}
    void Meldung(const QString&) override { ++Meldungen; }
    bool JaNein(const QString&) override { return zufall_() % 2 == 0; }
    // Three-way questions are always cancelled, and file dialogs and printer setup are always
    // declined, so the run never opens, saves or prints anything.
    Antwort JaNeinAbbrechen(const QString&) override { return Antwort::Abbrechen; }
    std::optional<QString> DateiZumOeffnen(const Dateidialog&) override { return {}; }
    std::optional<QString> DateiZumSpeichern(const Dateidialog&) override { return {}; }
    bool DruckerEinrichten(QPrinter&) override { return false; }
    int Meldungen = 0;

private:
    std::mt19937& zufall_;
};

class Affe {
public:
    explicit Affe(unsigned saat) : zufall_(saat) {}
    // Both bounds are inclusive: Ganz(0, 3) yields 0, 1, 2 or 3.
    int Ganz(int von, int bis) { return std::uniform_int_distribution<>(von, bis)(zufall_); }
    double Zahl(double von, double bis) {
        return std::uniform_real_distribution<>(von, bis)(zufall_);
    }
    std::mt19937& Zufall() { return zufall_; }

    // Mostly plausible numbers, often limits, sometimes anything a user might type.
    QString Text() {
        static const char* const seltsam[] = {
            "",       " ",      "abc",      "1.5",     "1,5,5",   "1e308",
            "-1e308", "-5",     "+7",       "0",       "1e3",     "inf",
            "nan",    "1e-400", "299",      "30001",   "300",     "30000",
            "0,5",    "9,99",   "12a",      "1 000",   "1.000",   "0x10",
            "149",    "150",    "\xc2\xb5", "1000000", "1000001", "99999999999999999999",
            "1,35",   "--1",    ",5",       "5,"};
        // Four cases of equal weight: a fixed odd text, a comma-formatted number below 40000, a
        // whole number up to 600, or a comma-formatted number below 3.
        switch (Ganz(0, 3)) {
        case 0:
            // std::size minus one keeps the index inside the table.
            return QString::fromUtf8(seltsam[Ganz(0, std::size(seltsam) - 1)]);
        case 1:
            return QString::fromStdString(ZahlAlsText(Zahl(0, 40000), "0", ','));
        case 2:
            return QString::number(Ganz(0, 600));
        default:
            return QString::fromStdString(ZahlAlsText(Zahl(0, 3), "0", ','));
        }
    }

private:
    std::mt19937 zufall_;
};

// A value passes when it is finite, at least the field's minimum and at most Eingabegrenze. The
// field's own maximum applies only when its check code is Beide.
bool Erlaubt(TFeld feld, double wert) {
    const TFeldregel r = Feldregel(feld);
    const bool oben = r.Pruefcode == pruefcode::Beide ? wert <= r.Maximum : true;
    return std::isfinite(wert) && wert >= r.Minimum && oben && wert <= Eingabegrenze;
}

// Every value the position holds is one its field accepts. A line
// load end reset to its design value keeps that value as its additional design load, which
// may be more than one can type (a large dead load times a large factor).
void ModellPruefen(const Projektzustand& zustand, int schritt) {
    const TKAnwendung& a = zustand.Anwendung();
    const TKBelastung& b = a.BelastungDesign();
    for (int i = 0; i < AnzFelder; ++i) {
        const auto feld = static_cast<TFeld>(i);
        if (feld == TFeld::Fugenlaenge && a.Anwendungsfall() == TAnwendungsfall::Einzeldorn) {
            continue; // the sum of the edge distances, checked through them
        }
        const double wert = FeldWert(a, feld);
        bool ok = Erlaubt(feld, wert);
        // The left and right F1 ends may keep a design value above what can be typed, so for them
        // it is enough to be finite and non-negative.
        if (!ok && (feld == TFeld::LinksF1 || feld == TFeld::RechtsF1)) {
            ok = std::isfinite(wert) && wert >= 0;
        }
        ASSERT_TRUE(ok) << "step " << schritt << " field " << i << " value " << wert;
    }
    // Both edge flags are set exactly in the single-connector case, and only that case uses a
    // point load.
    ASSERT_EQ(a.Geometrie().RandLinks(), a.Anwendungsfall() == TAnwendungsfall::Einzeldorn)
        << schritt;
    ASSERT_EQ(a.Geometrie().RandRechts(), a.Anwendungsfall() == TAnwendungsfall::Einzeldorn)
        << schritt;
    ASSERT_EQ(b.Belastungsfall() == TBelastungsfall::Punktlast,
              a.Anwendungsfall() == TAnwendungsfall::Einzeldorn)
        << schritt;
    // Coded choices must stay within their ranges however the controls were used.
    ASSERT_LE(a.Anwendungsfall(), TAnwendungsfall::PlatteWand);
    ASSERT_LE(b.Belastungsfall(), TBelastungsfall::Beliebig);
    ASSERT_LE(CodeZahl(a.Betonguete()), 3);
    ASSERT_LE(CodeZahl(a.Geometrie().Fugenbreite()), 6);
    ASSERT_LE(a.BewehrungCalc(), 1);
    ASSERT_LE(a.MaxDornabstand(), 1);
    ASSERT_LE(CodeZahl(a.Stahlguete()), 1);
    ASSERT_GE(a.GammaMs(), einstellung::GammaMs.Min);
    ASSERT_LE(a.GammaMs(), einstellung::GammaMs.Max);
    // Profile points must not fall in x and must lie between 0 and the larger of the load length
    // and the joint length. Equal neighbours pass because the check uses >=.
    const double grenze = std::max(b.LastLaenge(), a.Geometrie().Fugenlaenge());
    double vorher = 0;
    for (const TKPunkt& p : b.beliebigeLast()) {
        ASSERT_TRUE(p.x >= vorher && p.x <= grenze) << schritt << " x " << p.x;
        ASSERT_TRUE(std::isfinite(p.y) && p.y >= 0) << schritt << " q " << p.y;
        vorher = p.x;
    }
}

// The controls show what the position holds, except the field being typed into (and the
// constant load's end, which mirrors it).
void AnzeigePruefen(const Panelaufbau& p, int schritt) {
    const TKAnwendung& a = p.zustand.Anwendung();
    const QWidget* fokus = QApplication::focusWidget();
    for (int i = 0; i < AnzFelder; ++i) {
        const auto feld = static_cast<TFeld>(i);
        const TEingabefeld* f = p.panel.Feld(feld);
        // The focused field may hold half-typed text that differs from the model. When the focus
        // is on LinksF1, RechtsF1 is skipped as well.
        if (f == fokus || (feld == TFeld::RechtsF1 && fokus == p.panel.Feld(TFeld::LinksF1))) {
            continue;
        }
        ASSERT_EQ(f->text().toStdString(), FeldText(a, feld, ','))
            << "step " << schritt << " field " << i;
    }
    ASSERT_TRUE(p.panel.AnwendungsfallKnopf(a.Anwendungsfall())->isChecked()) << schritt;
    ASSERT_TRUE(p.panel.BelastungsfallKnopf(a.BelastungDesign().Belastungsfall())->isChecked())
        << schritt;
    ASSERT_EQ(p.panel.Betonguete()->currentIndex(), CodeZahl(a.Betonguete())) << schritt;
    ASSERT_EQ(p.panel.Fugenbreite()->currentIndex(), CodeZahl(a.Geometrie().Fugenbreite()))
        << schritt;
    // The sum field must show the design load of the left line load in the same comma format.
    ASSERT_EQ(p.panel.Summenfeld(1)->text().toStdString(),
              LastText(a.BelastungDesign().LinienLastLinks().Fd(), ','));
    // A failed check keeps its field focused with the refused text.
    if (!p.zustand.EingabeOk()) {
        const auto* f = qobject_cast<const TEingabefeld*>(fokus);
        ASSERT_TRUE(f != nullptr) << schritt;
    }
}

// Called from the panel's dialog-start hook, so it acts on the live dialog between activation and
// close.
void ProfilSchritte(Affe& affe, TfrmbeliebigeLast& d, const Projektzustand& zustand) {
    // Cancel restores the loading as it was before the list rebuilt it.
    const TKBelastung vorher = zustand.Anwendung().BelastungDesign();
    // Aktivieren fills the grid from the current loading before any random step.
    d.Aktivieren();
    const int schritte = affe.Ganz(0, 12);
    for (int s = 0; s < schritte; ++s) {
        switch (affe.Ganz(0, 5)) {
        case 0:
            d.xKoordinate()->setText(affe.Text());
            break;
        case 1:
            d.Lastwert()->setText(affe.Text());
            break;
        case 2:
            d.Hinzufuegen();
            break;
        case 3:
            d.Aendern();
            break;
        case 4:
            d.Loeschen();
            break;
        default:
            // The drawn row ranges from -1 to rowCount, one past each end of the grid.
            d.ZeileWaehlen(affe.Ganz(-1, d.Raster()->rowCount()));
            break;
        }
        // The profile always mirrors the list.
        const TKProfilraster& r = d.Profilraster();
        const int punkte = zustand.Anwendung().BelastungDesign().AnzPunkte();
        // An empty profile still shows one blank row whose x is empty, and that row counts as zero
        // points.
        ASSERT_EQ(punkte, r.Zeilen()[0].x.empty() ? 0 : r.AnzZeilen());
        ASSERT_EQ(d.Raster()->rowCount(), r.AnzZeilen());
    }
    // OK and Cancel are equally likely. After Cancel, the points must equal those saved before
    // Aktivieren.
    if (affe.Ganz(0, 1) == 0) {
        d.accept();
    } else {
        d.reject();
        ASSERT_EQ(zustand.Anwendung().BelastungDesign().beliebigeLast(), vorher.beliebigeLast());
    }
}

TEST(EingabeMonkey, EveryFieldAndBothDialogs) {
    // A fixed seed makes every run take the same path, so a failure at a given step can be
    // reproduced.
    Affe affe(20261210);
    Zufallsfragen fragen(affe.Zufall());
    Panelaufbau p(',', &fragen);
    ASSERT_TRUE(p.Aktiv);
    Projektbefehle befehle(p.zustand, fragen);
    // The first keystroke in a field marks the inputs as changed, so calculated results drop back
    // to input mode.
    QObject::connect(&p.panel, &TEingabepanel::EingabeBegonnen, &befehle,
                     [&] { befehle.EingabenGeaendert(); });
    TfrmBemessung bemessung(p.zustand, fragen, &p.panel);
    // The panel hands the arbitrary-load dialog to this hook, which plays random steps and returns
    // the dialog's result.
    p.panel.SetDialogstart([&](TfrmbeliebigeLast& d) {
        ProfilSchritte(affe, d, p.zustand);
        return d.result();
    });

    const int anzahl = 5000;
    int berechnet = 0;
    for (int schritt = 0; schritt < anzahl; ++schritt) {
        const int wahl = affe.Ganz(0, 99);
        // Weights of the draw from 0 to 99: typing 55, application case 8, load case 10,
        // reinforcement 3, combo boxes 4, settings dialog 8, redisplay 4, finish and calculate 3,
        // add position 2, choose position 3.
        if (wahl < 55) {
            // Type into a field the user can reach, then leave it somehow.
            std::vector<TEingabefeld*> erreichbar;
            for (int i = 0; i < AnzFelder; ++i) {
                TEingabefeld* f = p.panel.Feld(static_cast<TFeld>(i));
                if (f->isVisible() && f->isEnabled()) {
                    erreichbar.push_back(f);
                }
            }
            TEingabefeld* f = erreichbar[static_cast<std::size_t>(
                affe.Ganz(0, static_cast<int>(erreichbar.size()) - 1))];
            f->setFocus(Qt::MouseFocusReason);
            // Taking the focus can fail while another field still holds a refused text, and then
            // nothing is typed in this step.
            if (QApplication::focusWidget() == f) {
                // Ctrl+A selects the old text so that the typed text replaces it.
                QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(f, affe.Text());
                switch (affe.Ganz(0, 4)) {
                case 0:
                    QTest::keyClick(f, Qt::Key_Tab);
                    break;
                case 1:
                    QTest::keyClick(f, Qt::Key_Return);
                    break;
                case 2:
                    QTest::keyClick(f, Qt::Key_Return, Qt::ShiftModifier);
                    break;
                case 3:
                    QTest::keyClick(f, Qt::Key_Backtab, Qt::ShiftModifier);
                    break;
                default:
                    break; // stays in the field
                }
            }
        } else if (wahl < 63) {
            // Codes 0 to 2 select the application case. CodeAusZahl returns an optional, which is
            // dereferenced here.
            p.panel.AnwendungsfallKnopf(*CodeAusZahl<TAnwendungsfall>(affe.Ganz(0, 2)))->click();
        } else if (wahl < 73) {
            QAbstractButton* k =
                p.panel.BelastungsfallKnopf(*CodeAusZahl<TBelastungsfall>(affe.Ganz(1, 3)));
            // Only load cases 1 to 3 are drawn, and a button is clicked only while the panel shows
            // it.
            if (k->isVisible()) {
                k->click();
            }
        } else if (wahl < 76) {
            p.panel.BewehrungsKnopf(affe.Ganz(0, 1))->click();
        } else if (wahl < 80) {
            QComboBox* box = affe.Ganz(0, 1) == 0 ? p.panel.Betonguete() : p.panel.Fugenbreite();
            box->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(box, affe.Ganz(0, 1) == 0 ? Qt::Key_Down : Qt::Key_Up);
        } else if (wahl < 88) {
            // The settings dialog is used without exec: load the position, fill the controls at
            // random, then apply. Applying may refuse a bad factor with a message.
            bemessung.WerteLaden();
            bemessung.GammaMs()->setText(affe.Text());
            bemessung.MaxDornabstand()->button(affe.Ganz(0, 1))->setChecked(true);
            bemessung.Stahlguete()->setCurrentIndex(affe.Ganz(0, 1));
            bemessung.Uebernehmen();
        } else if (wahl < 92) {
            p.panel.EingabenAnzeigen();
        } else if (wahl < 95) {
            // The calculation runs only when the current entry could be finished.
            if (p.panel.EingabeAbschliessen()) {
                QStringList hinweise;
                berechnet += befehle.Berechnen(hinweise) ? 1 : 0;
            }
        } else if (wahl < 97) {
            befehle.PositionHinzufuegen();
            p.panel.EingabenAnzeigen();
        } else {
            // Positions are numbered from 1 up to their count.
            befehle.PositionWaehlen(affe.Ganz(1, p.zustand.Modell().AnzAnwendung()));
            p.panel.EingabenAnzeigen();
        }
        ModellPruefen(p.zustand, schritt);
        AnzeigePruefen(p, schritt);
        // ASSERTs inside the check functions only return from those functions, so the loop has to
        // test for a fatal failure itself and stop.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    // The run reached the interesting places.
    EXPECT_GT(fragen.Meldungen, 100);
    EXPECT_GT(berechnet, 0);
    EXPECT_GT(p.zustand.Modell().AnzAnwendung(), 5);
}

} // namespace
} // namespace trv::test
