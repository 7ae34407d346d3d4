/*
 * Writes the stored results of every position of a model as a fixed-width text table or as JSON,
 * without recalculating anything. Both writers load the text lists once in the model's language,
 * then walk positions 1 to AnzAnwendung. An uncalculated position gets only its header lines, or
 * calculated=false in JSON. A calculated position lists every connector type with its
 * reinforcement, resistance, usage, connector count and short status, and marks the type AktDorn.
 * Only that selected type's warnings and errors are then written. Text numbers use the model's
 * regional decimal separator.
 */
#include "cli/Bericht.h"

#include "calculation/Katalog.h"
#include "cli/Json.h"
#include "files/Ressourcen.h"
#include "model/Modell.h"
#include "model/Textlisten.h"
#include "model/Zahlen.h"

#include <iomanip>
#include <string>

namespace trv::cli {

namespace {

// Maps the load case to its text in the model's language. The return after the switch gives an
// empty string for a value outside the four listed enumerators.
std::string Lastfall(TBelastungsfall belastungsfall, const TKTexte& texte) {
    switch (belastungsfall) {
    case TBelastungsfall::Punktlast:
        return texte(res::LastfallEinzel);
    case TBelastungsfall::Konstant:
        return texte(res::LastfallKonstant);
    case TBelastungsfall::LinearVeraenderlich:
        return texte(res::LastfallLinear);
    case TBelastungsfall::Beliebig:
        return texte(res::LastfallBeliebig);
    }
    return {};
}

// Left-aligns text in at least breite columns. A text that already fills the width gets one
// trailing space so columns never run together, e.g. "Connector" at width 11 is followed by 2
// spaces.
std::string Links(const std::string& text, std::size_t breite) {
    return text.size() >= breite ? text + " " : text + std::string(breite - text.size(), ' ');
}

// Right-aligned counterpart of Links, with an overlong text getting one leading space. For example
// "1234.5" at width 9 gets three spaces in front.
std::string Rechts(const std::string& text, std::size_t breite) {
    return text.size() >= breite ? " " + text : std::string(breite - text.size(), ' ') + text;
}

// Writes one line per code, in the order Codes() holds them, with the text looked up in the given
// list.
void MeldungenText(std::ostream& out, const char* titel, const TKMeldungen& meldungen,
                   const std::vector<std::string>& texte) {
    for (std::uint16_t code : meldungen.Codes()) {
        out << "  " << titel << ": " << TKTextlisten::Text(texte, code) << "\n";
    }
}

// Writes name as a JSON array of {code, text} objects; with no codes the array is still written,
// empty.
void MeldungenJson(JsonSchreiber& json, const char* name, const TKMeldungen& meldungen,
                   const std::vector<std::string>& texte) {
    json.Schluessel(name);
    json.ListeBeginn();
    for (std::uint16_t code : meldungen.Codes()) {
        json.ObjektBeginn();
        json.Schluessel("code");
        json.Ganzzahl(code);
        json.Schluessel("text");
        json.Text(TKTextlisten::Text(texte, code));
        json.ObjektEnde();
    }
    json.ListeEnde();
}

} // namespace

void BerichtText(const TKModell& modell, std::ostream& out) {
    // Loaded once for the whole report, not per position.
    const TKTextlisten listen = TextlistenLaden(modell.Texte());
    const char trenner = modell.Regional().Dezimaltrenner;
    for (int nr = 1; nr <= modell.AnzAnwendung(); ++nr) {
        const TKAnwendung& a = modell.Anwendung(nr);
        const TKErgebnisse& e = a.Ergebnisse();
        out << "Position " << nr << ": " << a.Position() << "\n";
        out << "  " << TKTextlisten::Text(listen.AnwendungsfallLang(), CodeZahl(a.Anwendungsfall()))
            << "; " << Lastfall(a.BelastungDesign().Belastungsfall(), modell.Texte()) << "\n";
        // An uncalculated position ends with a blank line here and skips the table and the
        // messages.
        if (!e.Berechnet()) {
            out << "  " << modell.Texte()(res::BerichtNichtBerechnet) << "\n\n";
            continue;
        }
        // The header widths equal the column widths of each row below, so labels line up with
        // their values.
        out << "  " << Links("Connector", 11) << Rechts("Asx", 7) << Rechts("Asy", 7)
            << Rechts("FRd", 9) << Rechts("Vsd/VRd", 9) << Rechts("nD", 5) << "  Remarks\n";
        for (int typ = 0; typ < AnzDornTypen; ++typ) {
            const TKDornErgebnis& d = e.DornErgebnis(typ);
            // The selected type gets an asterisk in place of the first of the two leading spaces,
            // which keeps the columns aligned. Asx and Asy are shown with no decimals, FRd with
            // one and the usage with two.
            out << (typ == e.AktDorn() ? "* " : "  ") << Links(DornName(typ), 11)
                << Rechts(ZahlFest(d.AsxIst(), 0, trenner), 7)
                << Rechts(ZahlFest(d.AsyIst(), 0, trenner), 7)
                << Rechts(ZahlFest(d.FRd(), 1, trenner), 9)
                << Rechts(ZahlFest(d.EtaQ(), 2, trenner), 9)
                << Rechts(std::to_string(e.GetAnzDorn(typ)), 5) << "  "
                << TKTextlisten::Text(listen.StatusKurz(), d.Status()) << "\n";
        }
        // Warnings are looked up in Hinweistexte and errors in the long status texts.
        const TKDornErgebnis& gewaehlt = e.DornErgebnis(e.AktDorn());
        out << "  Selected: " << DornName(e.AktDorn()) << "\n";
        MeldungenText(out, "Warning", gewaehlt.Warnungen(), listen.Hinweistexte());
        MeldungenText(out, "Error", gewaehlt.Fehler(), listen.StatusLang());
        out << "\n";
    }
}

void BerichtJson(const TKModell& modell, std::ostream& out) {
    // The whole report is one JSON object holding the project name and a positions array.
    const TKTextlisten listen = TextlistenLaden(modell.Texte());
    JsonSchreiber json(out);
    json.ObjektBeginn();
    json.Schluessel("project");
    json.Text(modell.Projektbeschreibung().Bauvorhaben());
    json.Schluessel("positions");
    json.ListeBeginn();
    for (int nr = 1; nr <= modell.AnzAnwendung(); ++nr) {
        const TKAnwendung& a = modell.Anwendung(nr);
        const TKErgebnisse& e = a.Ergebnisse();
        json.ObjektBeginn();
        json.Schluessel("number");
        json.Ganzzahl(nr);
        json.Schluessel("label");
        json.Text(a.Position());
        json.Schluessel("application_case");
        // Both the numeric code and its text in the model's language are written.
        json.Ganzzahl(CodeZahl(a.Anwendungsfall()));
        json.Schluessel("application_case_text");
        json.Text(TKTextlisten::Text(listen.AnwendungsfallLang(), CodeZahl(a.Anwendungsfall())));
        json.Schluessel("load_case");
        json.Ganzzahl(CodeZahl(a.BelastungDesign().Belastungsfall()));
        json.Schluessel("load_case_text");
        json.Text(Lastfall(a.BelastungDesign().Belastungsfall(), modell.Texte()));
        json.Schluessel("calculated");
        json.Wahrheit(e.Berechnet());
        // The keys from selected_type on appear only for calculated positions.
        if (e.Berechnet()) {
            json.Schluessel("selected_type");
            json.Ganzzahl(e.AktDorn());
            json.Schluessel("selected_connector");
            json.Text(DornName(e.AktDorn()));
            json.Schluessel("types");
            json.ListeBeginn();
            // Lists all AnzDornTypen types; selected is true for the entry whose index equals
            // AktDorn.
            for (int typ = 0; typ < AnzDornTypen; ++typ) {
                const TKDornErgebnis& d = e.DornErgebnis(typ);
                json.ObjektBeginn();
                json.Schluessel("type");
                json.Ganzzahl(typ);
                json.Schluessel("connector");
                json.Text(DornName(typ));
                json.Schluessel("asx_mm2");
                json.Zahl(d.AsxIst());
                json.Schluessel("asy_mm2");
                json.Zahl(d.AsyIst());
                json.Schluessel("frd_kn");
                json.Zahl(d.FRd());
                json.Schluessel("usage");
                json.Zahl(d.EtaQ());
                json.Schluessel("connectors");
                json.Ganzzahl(e.GetAnzDorn(typ));
                json.Schluessel("status");
                json.Ganzzahl(d.Status());
                json.Schluessel("status_text");
                json.Text(TKTextlisten::Text(listen.StatusKurz(), d.Status()));
                json.Schluessel("selected");
                json.Wahrheit(typ == e.AktDorn());
                json.ObjektEnde();
            }
            json.ListeEnde();
            // As in the text report, the messages are those of the selected type only.
            const TKDornErgebnis& gewaehlt = e.DornErgebnis(e.AktDorn());
            MeldungenJson(json, "warnings", gewaehlt.Warnungen(), listen.Hinweistexte());
            MeldungenJson(json, "errors", gewaehlt.Fehler(), listen.StatusLang());
        }
        json.ObjektEnde();
    }
    json.ListeEnde();
    json.ObjektEnde();
}

} // namespace trv::cli
