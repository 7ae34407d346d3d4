#include "model/Eingabestand.h"

#include "files/XmlDokument.h"
#include "files/XmlWerte.h"
#include "model/Modell.h"

#include <string>
#include <string_view>

namespace trv {

namespace {

// FNV-1a: quick, and stable from run to run (unlike std::hash, which need not be).
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

std::uint64_t EingabenFingerabdruck(const TKAnwendung& a) {
    // The inputs are written as the project file writes them: every value the file keeps (and
    // with it every value the calculation reads) takes part, as precisely as the file keeps it.
    xml::TKDokument dokument;
    xml::TKElement e = dokument.WurzelAnlegen("Eingaben");
    xml::SchreibeInt(e, "TMaxDornabstand", a.MaxDornabstand());
    xml::SchreibeInt(e, "TBewehrungCalc", a.BewehrungCalc());
    xml::SchreibeInt(e, "TAnwendungsfall", CodeZahl(a.Anwendungsfall()));
    xml::SchreibeInt(e, "TBetonguete", CodeZahl(a.Betonguete()));
    xml::SchreibeInt(e, "TStahlguete", CodeZahl(a.Stahlguete()));
    xml::SchreibeFloat(e, "TGammaMs", a.GammaMs(), '.');
    a.tmpLast().XMLSchreiben(e, "ctmpLast", '.');
    a.BelastungDesign().XMLSchreiben(e, "cBelastungDesign", '.');
    a.Geometrie().XMLSchreiben(e, "cGeometrie", '.');
    return Fnv1a(dokument.AlsText());
}

} // namespace trv
