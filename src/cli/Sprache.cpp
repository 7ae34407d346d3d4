/*
 * Loads the translation module for a three-letter language code and turns it into a text lookup.
 * The code is first checked against a fixed list. Then a file named "trv.<code>" is searched for
 * in the executable's folder and in share/trv under that folder's parent. The file is loaded into
 * a QTranslator held by a shared pointer that the returned lookup captures. The lookup falls back
 * to the English text wherever the module gives no translation.
 */
#include "cli/Sprache.h"

#include "cli/Kommandozeile.h"
#include "files/Ressourcen.h"

#include <QString>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace trv::cli {

namespace {

namespace fs = std::filesystem;

// Only membership in this list is checked, so the order of the codes does not matter.
constexpr std::array<std::string_view, 6> kKuerzel{"des", "eng", "fra", "ita", "nld", "esp"};

// Both strings are taken by value so they can be lowered in place. Only ASCII A to Z are folded,
// so "TRV.DES" matches "trv.des" but other letters must match exactly.
bool GleichOhneGross(std::string a, std::string b) {
    auto klein = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    };
    klein(a);
    klein(b);
    return a == b;
}

// Beside the executable first, then <prefix>/share/trv, names compared without regard to case
// as the desktop program does.
fs::path ModulSuchen(const std::string& name) {
    std::error_code ec;
    // The folder comes from the /proc/self/exe link. If the link cannot be read, the search finds
    // nothing. For /opt/trv/bin/trv-cli the folders searched are /opt/trv/bin, then
    // /opt/trv/share/trv.
    const fs::path programm = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) {
        return {};
    }
    for (const fs::path& ordner : {programm, programm.parent_path() / "share" / "trv"}) {
        // A folder that cannot be opened, or an error while iterating, ends the search in that
        // folder only.
        for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
            // The first matching regular file in iteration order is taken. That order is
            // unspecified, so if two files differ only in case, either one may be found.
            if (it->is_regular_file(ec) && GleichOhneGross(it->path().filename().string(), name)) {
                return it->path();
            }
        }
        // The error is cleared so that a failure in the first folder does not stop the second
        // folder from being searched.
        ec.clear();
    }
    return {};
}

} // namespace

std::optional<TKTexte> SpracheLaden(const std::string& kuerzel, std::ostream& err, int& code) {
    if (std::find(kKuerzel.begin(), kKuerzel.end(), kuerzel) == kKuerzel.end()) {
        err << "--language: '" << kuerzel << "' is not a language (des, eng, fra, ita, nld, esp)\n";
        code = ExitAufruf;
        return std::nullopt;
    }
    const fs::path datei = ModulSuchen("trv." + kuerzel);
    auto modul = std::make_shared<QTranslator>();
    // A missing file and a file Qt cannot load give the same message and the same exit code.
    if (datei.empty() || !modul->load(QString::fromStdString(datei.string()))) {
        err << "trv." << kuerzel << ": Selected language not available!\n";
        code = ExitFehler;
        return std::nullopt;
    }
    code = ExitOk;
    // Every copy of the texts keeps the module.
    return TKTexte([modul](const char* schluessel, const char* englisch) {
        // The lookup uses context "Ressource", the English text as the source and the key as the
        // disambiguation.
        const QString text = modul->translate("Ressource", englisch, schluessel);
        return text.isEmpty() ? std::string(englisch) : text.toStdString();
    });
}

} // namespace trv::cli
