// The main window's side of the project overview and of "Calculate all positions": kept apart
// from the rest of the window, which only calls ProjektuebersichtEinrichten once.
#include "ui/main/AlleBerechnen.h"
#include "ui/main/Befehle.h"
#include "ui/main/Druckbefehle.h"
#include "ui/main/Eingabe.h"
#include "ui/main/Projektbefehle.h"
#include "ui/main/Projektuebersicht.h"
#include "ui/main/Projektuebersichtsfenster.h"
#include "ui/main/Rueckfragen.h"
#include "ui/main/Tabellenausgabe.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QTableView>

namespace trv {

namespace {

// The progress of a run in a window-modal progress dialog: the window keeps painting and the
// Cancel button answers, but nothing can change the project while the run goes on.
class Fortschrittsdialog : public Fortschritt {
public:
    explicit Fortschrittsdialog(QWidget* fenster) : fenster_(fenster) {}

    void Beginnen(int schritte) override {
        dialog_ = std::make_unique<QProgressDialog>(fenster_);
        dialog_->setWindowTitle(Programmtitel());
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(300);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setCancelButtonText(TfrmHauptMaske::tr("Cancel"));
        dialog_->setRange(0, schritte);
        dialog_->setValue(0);
    }
    bool Weiter(int erledigt, const QString& position) override {
        // Twenty times a second is enough for the eye: painting after every one of a thousand
        // quick positions would take longer than calculating them.
        if (!uhr_.isValid() || uhr_.elapsed() >= 50) {
            uhr_.start();
            dialog_->setLabelText(TfrmHauptMaske::tr("Calculating %1 ...").arg(position));
            dialog_->setValue(erledigt);
            QCoreApplication::processEvents();
        }
        return !dialog_->wasCanceled();
    }
    void Beenden() override { dialog_.reset(); }

private:
    QWidget* fenster_;
    std::unique_ptr<QProgressDialog> dialog_;
    QElapsedTimer uhr_;
};

} // namespace

void TfrmHauptMaske::ProjektuebersichtEinrichten() {
    Befehle& b = *befehle_;
    uebersicht_ = new TProjektuebersicht(*kommandos_, b, this);
    addDockWidget(Qt::BottomDockWidgetArea, uebersicht_);
    uebersicht_->hide();
    uebersicht_->Modell().SetAktiv(false);
    connect(b.mnuProjektuebersicht, &QAction::triggered, this, [this] { uebersicht_->Zeigen(); });
    connect(b.mnuAlleBerechnen, &QAction::triggered, this, [this] { AlleBerechnen(); });
    // Every command of the overview finishes the field being edited first; a refused value
    // keeps its position.
    const auto befehl = [this](std::function<void()> ausfuehren) {
        return [this, ausfuehren = std::move(ausfuehren)] {
            if (EingabeUebernehmen()) {
                Sicher(ausfuehren);
            }
        };
    };
    connect(uebersicht_, &TProjektuebersicht::PositionGewuenscht, this, [this](int nr) {
        if (EingabeUebernehmen()) {
            Sicher([&] { kommandos_->PositionWaehlen(nr); });
        }
    });
    connect(uebersicht_, &TProjektuebersicht::DruckenGewuenscht, this,
            befehl([this] { druck_->UebersichtDrucken(*uebersicht_->Tabelle()->model()); }));
    connect(uebersicht_, &TProjektuebersicht::ExportGewuenscht, this, befehl([this] {
                TabelleExportieren(*uebersicht_->Tabelle()->model(), zustand_, *fragen_);
            }));
}

void TfrmHauptMaske::AlleBerechnen(Fortschritt* fortschritt) {
    if (!EingabeUebernehmen()) {
        return;
    }
    Sicher([&] {
        trv::AlleBerechnen befehl(*kommandos_);
        Fortschrittsdialog dialog(this);
        const TAlleBerechnet ergebnis = befehl.Ausfuehren(fortschritt ? *fortschritt : dialog);
        QString zusammenfassung = tr("%n position(s) calculated.", nullptr, ergebnis.Berechnet);
        if (ergebnis.NichtPlausibel > 0) {
            zusammenfassung +=
                QLatin1Char(' ') + tr("%n position(s) fail the plausibility checks and stay "
                                      "uncalculated.",
                                      nullptr, ergebnis.NichtPlausibel);
        }
        if (ergebnis.Offen > 0) {
            zusammenfassung += QLatin1Char(' ') + tr("Cancelled: %n position(s) not calculated.",
                                                     nullptr, ergebnis.Offen);
        }
        Statusfeld(0)->setText(QStringLiteral("  ") + zusammenfassung);
        if (!ergebnis.Meldungen.isEmpty() || ergebnis.Offen > 0) {
            QStringList zeilen{zusammenfassung};
            // A message box of a thousand lines helps nobody: the overview lists them all.
            constexpr qsizetype MaxZeilen = 25;
            if (!ergebnis.Meldungen.isEmpty()) {
                zeilen << QString() << ergebnis.Meldungen.mid(0, MaxZeilen);
            }
            if (ergebnis.Meldungen.size() > MaxZeilen) {
                zeilen << tr("... and %n more; the project overview shows every position's state.",
                             nullptr, static_cast<int>(ergebnis.Meldungen.size() - MaxZeilen));
            }
            fragen_->Meldung(zeilen.join(QLatin1Char('\n')));
        }
    });
}

} // namespace trv
