/*
 * Parses the γMs text of the options dialog and refuses it outside the INI range before anything
 * changes; an accepted value is stored with the spacing rule and the steel grade in the position
 * and also written to the INI file.
 */
#include "calculation/Bemessungsoptionen.h"

#include "files/Einstellungen.h"
#include "model/Modell.h"
#include "model/Zahlen.h"

#include <algorithm>
#include <optional>

namespace trv {

TEingabeFehler BemessungsoptionenUebernehmen(TKAnwendung& a, const TKIniDatei& ini,
                                             int maxDornabstand, const std::string& gammaMsText,
                                             TStahlguete stahlguete, char dezimaltrenner) {
    const std::optional<double> zahl = EingabeZahl(gammaMsText, dezimaltrenner);
    const double gamma = zahl.value_or(GammaMsErsatz);
    if (gamma < einstellung::GammaMs.Min) {
        return TEingabeFehler::ZuKlein;
    }
    if (gamma > einstellung::GammaMs.Max) {
        return TEingabeFehler::ZuGross;
    }
    // A spacing code other than 0 or 1 is pulled to the nearer of them, so -3 becomes 0 and 7
    // becomes 1.
    maxDornabstand = std::clamp(maxDornabstand, 0, 1);
    a.SetMaxDornabstand(static_cast<std::uint8_t>(maxDornabstand));
    a.SetGammaMs(gamma);
    a.SetStahlguete(stahlguete);
    SchreibeInt(ini, einstellung::Bemessung, maxDornabstand);
    SchreibeInt(ini, einstellung::Stahlguete, CodeZahl(stahlguete));
    SchreibeFloat(ini, einstellung::GammaMs, gamma);
    return TEingabeFehler::Keiner;
}

} // namespace trv
