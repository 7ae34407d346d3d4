// The project overview and "Calculate all positions" on a project of 1 000 positions, offscreen:
// the overview opened (table built, laid out and painted), sorted by a number column and by a
// text column, and Calculate all in the main window beside the same calculation as trv-cli calc
// runs it (in this process, without the file, and as the trv-cli process with its file).
#include "model/Modell.h"
#include "ui/main/AlleBerechnen.h"
#include "ui/main/Befehle.h"
#include "ui/main/Eingabe.h"
#include "ui/main/Projektbefehle.h"
#include "ui/main/Projektuebersicht.h"
#include "ui/main/Projektuebersichtsfenster.h"
#include "ui/main/Rueckfragen.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <map>

namespace {

using namespace trv;

class KeineFragen : public Rueckfragen {
public:
    void Meldung(const QString&) override {}
    bool JaNein(const QString&) override { return false; }
    Antwort JaNeinAbbrechen(const QString&) override { return Antwort::Nein; }
    std::optional<QString> DateiZumOeffnen(const Dateidialog&) override { return std::nullopt; }
    std::optional<QString> DateiZumSpeichern(const Dateidialog&) override { return std::nullopt; }
    bool DruckerEinrichten(QPrinter&) override { return false; }
};

QTemporaryDir& Ordner() {
    static QTemporaryDir ordner;
    return ordner;
}

// The mixed project of trv_projekte: n uncalculated positions of every kind.
QString Gemischt(int n) {
    static std::map<int, QString> dateien;
    QString& datei = dateien[n];
    if (datei.isEmpty()) {
        datei = Ordner().filePath(QStringLiteral("gemischt-%1.TRV").arg(n));
        if (QProcess::execute(QStringLiteral(TRV_PROJEKTE),
                              {QStringLiteral("mixed"), QString::number(n), datei}) != 0) {
            std::abort();
        }
    }
    return datei;
}

// The same project calculated by trv-cli calc (a few positions fail their checks).
QString Berechnet(int n) {
    static std::map<int, QString> dateien;
    QString& datei = dateien[n];
    if (datei.isEmpty()) {
        datei = Ordner().filePath(QStringLiteral("berechnet-%1.TRV").arg(n));
        QProcess::execute(QStringLiteral(TRV_CLI),
                          {QStringLiteral("calc"), Gemischt(n), QStringLiteral("-o"), datei});
    }
    return datei;
}

std::unique_ptr<TfrmHauptMaske> Fenster(KeineFragen& fragen, const QString& datei) {
    auto f = std::make_unique<TfrmHauptMaske>(TKIniDatei{}, TKRegional::Standard(),
                                              QStringList{datei}, &fragen);
    f->resize(1280, 800);
    f->show();
    QApplication::processEvents();
    return f;
}

// From the command until the table of every position is on the screen, the first time after
// the project was opened (every row built).
void BM_UebersichtOeffnen(benchmark::State& state) {
    KeineFragen fragen;
    const QString datei = Berechnet(static_cast<int>(state.range(0)));
    auto f = Fenster(fragen, datei);
    TProjektuebersicht& uebersicht = *f->Projektuebersicht();
    for (auto _ : state) {
        state.PauseTiming();
        uebersicht.hide();
        f->Kommandos().ProjektLaden(datei);
        QApplication::processEvents();
        state.ResumeTiming();
        f->Aktionen().mnuProjektuebersicht->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_UebersichtOeffnen)->Arg(1000)->Unit(benchmark::kMillisecond);

// One click on a head: sorting 1 000 rows and painting the visible ones.
void BM_UebersichtSortieren(benchmark::State& state) {
    KeineFragen fragen;
    auto f = Fenster(fragen, Berechnet(static_cast<int>(state.range(0))));
    f->Aktionen().mnuProjektuebersicht->trigger();
    QApplication::processEvents();
    QTableView& tabelle = *f->Projektuebersicht()->Tabelle();
    const int spalte = static_cast<int>(state.range(1));
    Qt::SortOrder folge = Qt::AscendingOrder;
    for (auto _ : state) {
        folge = folge == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        tabelle.sortByColumn(spalte, folge);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_UebersichtSortieren)
    ->Args({1000, TProjektuebersichtModell::Ausnutzung})
    ->Args({1000, TProjektuebersichtModell::Position})
    ->Unit(benchmark::kMillisecond);

// Calculate all in the main window, progress window and overview included.
void BM_AlleBerechnenImFenster(benchmark::State& state) {
    KeineFragen fragen;
    const QString datei = Gemischt(static_cast<int>(state.range(0)));
    auto f = Fenster(fragen, datei);
    f->Aktionen().mnuProjektuebersicht->trigger();
    for (auto _ : state) {
        state.PauseTiming();
        f->Kommandos().ProjektLaden(datei);
        QApplication::processEvents();
        state.ResumeTiming();
        f->Aktionen().mnuAlleBerechnen->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AlleBerechnenImFenster)->Arg(1000)->Unit(benchmark::kMillisecond);

// What trv-cli calc does between reading and writing the file: the core function on every
// position.
void BM_KernRechnungAllerPositionen(benchmark::State& state) {
    const QString datei = Gemischt(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        TKModell modell{TKIniDatei{}, TKRegional::Standard()};
        modell.Oeffnen(datei.toStdString());
        state.ResumeTiming();
        for (int nr = 1; nr <= modell.AnzAnwendung(); ++nr) {
            benchmark::DoNotOptimize(modell.Anwendung(nr).BemessungStarten());
        }
    }
}
BENCHMARK(BM_KernRechnungAllerPositionen)->Arg(1000)->Unit(benchmark::kMillisecond);

// trv-cli calc as a process: reading, calculating, writing.
void BM_TrvCliCalc(benchmark::State& state) {
    const QString datei = Gemischt(static_cast<int>(state.range(0)));
    const QString ziel = Ordner().filePath(QStringLiteral("cli.TRV"));
    for (auto _ : state) {
        QProcess::execute(QStringLiteral(TRV_CLI),
                          {QStringLiteral("calc"), datei, QStringLiteral("-o"), ziel});
    }
}
BENCHMARK(BM_TrvCliCalc)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
