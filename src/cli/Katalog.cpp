/*
 * The catalog subcommand prints the catalog data of every connector type as one fixed-width table,
 * one row per type. Cells are built as (text, width) pairs and laid out by Zeile. After the fixed
 * dimension columns comes one steel-resistance column per joint width, in the order of AlleCodes.
 * The command reads only TKDornDaten and needs no project file.
 */
#include "calculation/Katalog.h"
#include "cli/Kommandozeile.h"
#include "model/Zahlen.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace trv::cli {

namespace {

// Every number in the table goes through here, so all cells share one format.
std::string Zahl(double wert) {
    return ZahlAlsText(wert, "0");
}

std::string Mal(double a, double b) {
    return Zahl(a) + "x" + Zahl(b);
}

// "n x Tdiameter", as bars are written on drawings.
std::string Staebe(int anzahl, int durchmesser) {
    // For example 4 bars of diameter 12 give "4xT12".
    return std::to_string(anzahl) + "xT" + std::to_string(durchmesser);
}

// Pads each cell to its width. A cell as wide or wider gets one space so cells never touch, e.g.
// "sleeve" at width 9 is followed by 3 spaces.
void Zeile(std::ostream& out, const std::vector<std::pair<std::string, int>>& spalten) {
    std::string text;
    for (const auto& [wert, breite] : spalten) {
        text += wert;
        text.append(wert.size() < static_cast<std::size_t>(breite)
                        ? static_cast<std::size_t>(breite) - wert.size()
                        : 1,
                    ' ');
    }
    // Cuts the trailing spaces. On an all-space line find_last_not_of gives npos, and npos + 1
    // wraps to 0, so such a line becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << "\n";
}

int KatalogAusgeben(const Argumente& args, std::ostream& out, std::ostream& err) {
    // The command takes no positional arguments; the first stray one is named in the message.
    if (!args.Positionen().empty()) {
        err << "trv-cli catalog: unexpected argument '" << args.Positionen().front() << "'\n";
        return ExitAufruf;
    }
    out << "Connector catalog: lengths in mm, FRd,s in kN for joint widths 0 to 60 mm\n\n";
    std::vector<std::pair<std::string, int>> kopf{
        {"Type", 9},   {"dowel", 7},  {"d min", 7},   {"e std", 7}, {"c std", 7},
        {"plate", 9},  {"sleeve", 9}, {"opening", 9}, {"L sl.", 7}, {"embed", 7},
        {"x bars", 8}, {"y bars", 8}, {"t sheet", 9}};
    // Adds one header per joint width, labelled with the width that Fugenbreiten gives for the
    // code.
    for (const TFugenbreite f : AlleCodes<TFugenbreite>()) {
        kopf.emplace_back("f=" + Zahl(Fugenbreiten(f)), 8);
    }
    Zeile(out, kopf);
    for (int typ = 0; typ < AnzDornTypen; ++typ) {
        const TKDornDaten d(typ);
        std::vector<std::pair<std::string, int>> zeile{
            {DornName(typ), 9},
            {Zahl(d.DornDurchmesser()), 7},
            {Zahl(d.DickeMin()), 7},
            {Zahl(d.StdAchsabstand()), 7},
            {Zahl(d.StdRandabstand()), 7},
            {Mal(d.PlattenBreite(), d.PlattenHoehe()), 9},
            {Mal(d.HuelsenBreite(), d.HuelsenHoehe()), 9},
            {Mal(d.OeffnungBreite(), d.OeffnungHoehe()), 9},
            {Zahl(d.HuelsenLaenge()), 7},
            {Zahl(d.Einbindelaenge()), 7},
            {Staebe(d.AnzahlBewX(), d.DurchmesserBewX()), 8},
            {Staebe(d.AnzahlBewY(), d.DurchmesserBewY()), 8},
            {Zahl(d.Blechdicke()), 9}};
        for (const TFugenbreite f : AlleCodes<TFugenbreite>()) {
            // A joint width the type does not permit is marked, its tabulated value kept.
            const std::string wert = Zahl(d.FRdStahlTabelle()[CodeZahl(f)]);
            // A value of 25 at a joint width that is not permitted shows as "(25)", which still
            // fits the cell width of 8.
            zeile.emplace_back(FugenbreiteZulaessig(typ, f) ? wert : "(" + wert + ")", 8);
        }
        Zeile(out, zeile);
    }
    out << "\n(values in brackets: joint width not permitted for the type)\n";
    return ExitOk;
}

} // namespace

Unterbefehl KatalogBefehl() {
    return {"catalog",
            "catalog",
            "prints the 14 connector types with their catalog data as a table",
            {},
            KatalogAusgeben};
}

} // namespace trv::cli
