/*
 * Defines the "schedule" subcommand, which writes a project's connector schedule as text or as
 * PDF. The handler works in this order: it checks the argument count and -o, opens the project,
 * checks the output's extension, and sets up the graphics environment for PDF only. It then calls
 * StuecklisteSchreiben. Each step maps to its own exit code: usage error, unreadable file, failure
 * to write, or success.
 */
#include "cli/Kommandozeile.h"
#include "cli/Projekt.h"
#include "model/Modell.h"
#include "printing/Ausgabedatei.h"
#include "printing/Ausgaben.h"
#include "printing/Grafikumgebung.h"

#include <ostream>

namespace trv::cli {

namespace {

// The same usage string appears in the command overview, in --help and in every usage error.
constexpr const char* Aufruf = "schedule IN.TRV -o OUT.txt|OUT.pdf [--language CODE]";

int Stueckliste(const Argumente& args, std::ostream&, std::ostream& err) {
    const std::optional<std::string> ziel = args.Wert("-o");
    const auto aufruf = [&] {
        err << "trv-cli schedule: expects one input file and -o OUT.txt or OUT.pdf\nusage: trv-cli "
            << Aufruf << "\n";
        return ExitAufruf;
    };
    // Exactly one positional argument, the input file, is accepted; -o must also be given.
    if (args.Positionen().size() != 1 || !ziel) {
        return aufruf();
    }
    // The project is read first: an unreadable input is reported as such whatever the output.
    const std::unique_ptr<TKModell> modell =
        ProjektOeffnen(args.Positionen().front(), args.Texte(), err);
    if (!modell) {
        return ExitDatei;
    }
    const std::string endung = Endung(*ziel);
    if (endung != "txt" && endung != "pdf") {
        return aufruf();
    }
    // Only the printed pages need Qt's fonts.
    std::optional<Grafikumgebung> grafik;
    if (endung == "pdf") {
        // grafik is destroyed only when the function returns, so the environment stays alive
        // through the whole StuecklisteSchreiben call.
        grafik.emplace();
    }
    std::string fehler;
    const bool ok = StuecklisteSchreiben(*modell, *ziel, fehler);
    if (!ok) {
        err << "trv-cli schedule: " << *ziel << ": " << fehler << "\n";
        return ExitFehler;
    }
    return ExitOk;
}

} // namespace

// Registration entry: the name, the usage, the description, the options (both of which take a
// value) and the handler.
Unterbefehl StuecklisteBefehl() {
    return {"schedule",
            Aufruf,
            "the connector schedule: the fixed-column text export or the printed pages as PDF",
            {{"-o", true}, {"--language", true}},
            Stueckliste};
}

} // namespace trv::cli
