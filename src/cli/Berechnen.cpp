/*
 * Implements the calc subcommand. It opens one project, calls BemessungStarten on each position in
 * turn, then saves the whole project to the -o file. Each position's plausibility messages go to
 * err, and whether the position counts as calculated is read back from its results afterwards. The
 * outcome of the model's current position sets the model's CalcFlag. Saving happens even when
 * positions failed; the exit code reports a save failure first, then any uncalculated positions.
 */
#include "calculation/Katalog.h"
#include "cli/Kommandozeile.h"
#include "cli/Projekt.h"
#include "model/Modell.h"

#include <ostream>
#include <string>
#include <vector>

namespace trv::cli {

namespace {

// Prefix used on both streams, e.g. position 2 with label "A1" gives "position 2 (A1)".
std::string PositionText(int nr, const TKAnwendung& a) {
    return "position " + std::to_string(nr) + " (" + a.Position() + ")";
}

// The Calculation command on one position. False when its inputs are not plausible: it is
// then saved as not calculated.
bool PositionBerechnen(int nr, TKAnwendung& a, const TKTexte& texte, std::ostream& out,
                       std::ostream& err) {
    // The messages are printed before the results are read. Whether the position counts as
    // calculated is judged from Berechnet(), not from whether any message was printed.
    for (const std::string& m : a.BemessungStarten(texte)) {
        err << PositionText(nr, a) << ": " << m << "\n";
    }
    const TKErgebnisse& e = a.Ergebnisse();
    if (!e.Berechnet()) {
        out << PositionText(nr, a) << ": not calculated\n";
        return false;
    }
    // The proposed type is the results' AktDorn, with its connector count from GetAnzDorn.
    out << PositionText(nr, a) << ": calculated, proposed " << DornName(e.AktDorn()) << " ("
        << e.GetAnzDorn(e.AktDorn()) << ")\n";
    return true;
}

int Berechnen(const Argumente& args, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> ziel = args.Wert("-o");
    if (args.Positionen().size() != 1 || !ziel || ziel->empty()) {
        err << "trv-cli calc: expects one input file and -o OUT.TRV\nusage: trv-cli calc IN.TRV "
               "-o OUT.TRV\n";
        return ExitAufruf;
    }
    std::unique_ptr<TKModell> modell = ProjektOeffnen(args.Positionen().front(), args.Texte(), err);
    if (!modell) {
        return ExitDatei;
    }
    int nichtBerechnet = 0;
    // Positions are numbered from 1 to AnzAnwendung inclusive.
    for (int nr = 1; nr <= modell->AnzAnwendung(); ++nr) {
        const bool plausibel =
            PositionBerechnen(nr, modell->Anwendung(nr), modell->Texte(), out, err);
        nichtBerechnet += plausibel ? 0 : 1;
        // Only the current position's outcome sets CalcFlag; every other position only adds to the
        // count.
        if (nr == modell->AktAnwendung()) {
            modell->SetCalcFlag(plausibel);
        }
    }
    // Saved all the same, so that no input is lost.
    const TKDateiErgebnis gespeichert = modell->Speichern(*ziel);
    if (!gespeichert.Ok) {
        for (const std::string& m : gespeichert.Meldungen) {
            err << *ziel << ": " << m << "\n";
        }
        err << *ziel << ": (" << gespeichert.Grund << ")\n";
        return ExitFehler;
    }
    // Reached only after a successful save, so the project is on disk but the exit code is still
    // ExitFehler.
    if (nichtBerechnet > 0) {
        err << "trv-cli calc: " << nichtBerechnet << " of " << modell->AnzAnwendung()
            << " positions not calculated (inputs not plausible); saved as not calculated\n";
        return ExitFehler;
    }
    return ExitOk;
}

} // namespace

Unterbefehl BerechnenBefehl() {
    return {"calc",
            "calc IN.TRV -o OUT.TRV",
            "runs the plausibility checks and the calculation of every position and saves the "
            "project; exits 1 when a position was left uncalculated",
            {{"-o", true}},
            Berechnen};
}

} // namespace trv::cli
