/*
 * The command-line entry point that dispatches to the registered subcommands. Checks run in a
 * fixed order: no arguments, --version, general help, then matching the command by name. For a
 * matched command, a help flag anywhere after it wins before the options are parsed. Next an
 * optional --language module is loaded into the parsed arguments, and finally the handler runs. A
 * std::exception from the handler becomes ExitFehler.
 */
#include "cli/Kommandozeile.h"
#include "cli/Sprache.h"

#include "Programmversion.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// For each command, the usage line is followed by the description, indented further.
void Uebersicht(std::ostream& out, const std::vector<trv::cli::Unterbefehl>& befehle) {
    out << "usage: trv-cli <command> [options]\n\ncommands:\n";
    for (const auto& b : befehle) {
        out << "  " << b.Aufruf << "\n      " << b.Beschreibung << "\n";
    }
    out << "\n'trv-cli <command> --help' shows the usage of one command; 'trv-cli --version' "
           "the version.\n";
}

} // namespace

int main(int argc, char** argv) {
    using namespace trv::cli;
    const std::vector<Unterbefehl> befehle = AlleUnterbefehle();
    // The program name is dropped, so args[0] is the command.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        Uebersicht(std::cerr, befehle);
        return ExitAufruf;
    }
    if (args[0] == "--version") {
        std::cout << "trv-cli " << TRV_PROGRAMMVERSION << "\n";
        return ExitOk;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        Uebersicht(std::cout, befehle);
        return ExitOk;
    }
    for (const auto& b : befehle) {
        if (b.Name != args[0]) {
            continue;
        }
        std::vector<std::string> rest(args.begin() + 1, args.end());
        // This check comes before Parsen, so "schedule --bogus -h" or "schedule -o -h" still
        // prints the usage and exits with ExitOk.
        for (const auto& a : rest) {
            if (a == "--help" || a == "-h") {
                std::cout << "usage: trv-cli " << b.Aufruf << "\n" << b.Beschreibung << "\n";
                return ExitOk;
            }
        }
        Argumente parsed;
        if (!parsed.Parsen(rest, b.Optionen)) {
            std::cerr << "trv-cli " << b.Name << ": " << parsed.Fehler() << "\nusage: trv-cli "
                      << b.Aufruf << "\n";
            return ExitAufruf;
        }
        // The language is loaded only after a successful parse. If it fails, SpracheLaden has
        // already written the message, and its code (ExitAufruf or ExitFehler) becomes the exit
        // code.
        if (const std::optional<std::string> kuerzel = parsed.Wert("--language")) {
            int code = ExitOk;
            std::optional<trv::TKTexte> sprache = SpracheLaden(*kuerzel, std::cerr, code);
            if (!sprache) {
                return code;
            }
            parsed.SetTexte(std::move(*sprache));
        }
        try {
            return b.Ausfuehren(parsed, std::cout, std::cerr);
        } catch (const std::exception& e) {
            std::cerr << "trv-cli " << b.Name << ": " << e.what() << "\n";
            return ExitFehler;
        }
    }
    // Reached only when no registered name equals args[0].
    std::cerr << "trv-cli: unknown command '" << args[0] << "'\n";
    Uebersicht(std::cerr, befehle);
    return ExitAufruf;
}
