#pragma once

#include "files/Ressourcen.h"

#include <optional>
#include <ostream>
#include <string>

namespace trv::cli {

// The language module of --language CODE (des, eng, fra, ita, nld, esp): "trv.<code>" beside the
// executable or in the installation's data folder: the texts of that language. On failure the
// message is on err and the result is empty; code tells the exit code (ExitAufruf for an
// unknown code, ExitFehler for a missing module).
std::optional<TKTexte> SpracheLaden(const std::string& kuerzel, std::ostream& err, int& code);

} // namespace trv::cli
