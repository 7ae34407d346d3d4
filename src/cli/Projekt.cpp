/*
 * Helpers shared by the subcommands: one opens a project file into a batch model and prints its
 * messages, the other chooses the position a command works on.
 */
#include "cli/Projekt.h"

#include "platform/Umgebung.h"

#include "model/Modell.h"
#include <algorithm>

namespace trv::cli {

std::unique_ptr<TKModell> ProjektOeffnen(const std::string& pfad, const TKTexte& texte,
                                         std::ostream& err) {
    std::unique_ptr<TKModell> modell = plattform::BatchModell(texte);
    const TKDateiErgebnis ergebnis = modell->Oeffnen(pfad);
    // Messages are printed even when opening succeeds, so warnings about a file that was read
    // still reach err.
    for (const std::string& meldung : ergebnis.Meldungen) {
        err << pfad << ": " << meldung << "\n";
    }
    if (!ergebnis.Ok) {
        // An empty reason adds no extra line.
        if (!ergebnis.Grund.empty()) {
            err << pfad << ": (" << ergebnis.Grund << ")\n";
        }
        return nullptr;
    }
    return modell;
}

std::optional<int> GewaehltePosition(const Argumente& args, const TKModell& modell,
                                     std::ostream& err) {
    const int anzahl = modell.AnzAnwendung();
    const std::optional<std::string> wert = args.Wert("--position");
    if (!wert) {
        // Without --position the current position is clamped into 1..anzahl, so an AktAnwendung of
        // 0 gives 1.
        return std::clamp(static_cast<int>(modell.AktAnwendung()), 1, anzahl);
    }
    const std::optional<int> nr = PositiveZahl(*wert);
    // PositiveZahl already refuses zero, negatives and non-numbers; numbers past the last position
    // are refused here.
    if (!nr || *nr > anzahl) {
        err << "--position: '" << *wert << "' is not a position of the project (1.." << anzahl
            << ")\n";
        return std::nullopt;
    }
    return nr;
}

} // namespace trv::cli
