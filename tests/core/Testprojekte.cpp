/*
 * Builds the calculated example projects used by the tests and gives them file helpers. Each
 * position helper fills one TKAnwendung with geometry and a design load, then runs the design of
 * all types last, so the stored results always match the inputs. The public builders set a project
 * description and fill position 1; DreiPositionenProjekt fills three positions with non-ASCII
 * texts and adds schedule entries built from the results of positions 2 and 3. TempOrdner gives
 * each test its own temporary folder and removes it on destruction. DateiInhalt and DateiSchreiben
 * read and write files byte for byte.
 */
#include "Testprojekte.h"

#include "calculation/Bemessung.h"
#include "calculation/Katalog.h"
#include "schedule/Stuecklistenregeln.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace trv::test {

namespace {

// Runs the design of every connector type on the position. Each helper calls it only after all
// inputs are set, because results derived before a later setter would no longer match the saved
// inputs.
void Berechnen(TKAnwendung& a) {
    TKTRVBemessung(a).AlleTypenBemessen();
}

void Einzeldorn(TKAnwendung& a) {
    a.SetPosition("Pos. 1 single dowel");
    a.SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
    TKGeometrie& g = a.Geometrie();
    g.SetPlatteDicke(300);
    g.SetNutzhoehe(250);
    g.SetFugenbreite(TFugenbreite::F20);
    g.SetRandLinks(true);
    g.SetRandRechts(true);
    g.SetBauteilRandLinks(400);
    g.SetBauteilRandRechts(600);
    TKBelastung& b = a.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Punktlast);
    b.Punktlast().SetGk(30);
    b.Punktlast().SetQk(20);
    Berechnen(a);
}

void PlattePlatte(TKAnwendung& a) {
    a.SetPosition("Pos. 2 slab to slab");
    a.SetAnwendungsfall(TAnwendungsfall::PlattePlatte);
    a.SetBetonguete(TBetonguete::C25_30);
    TKGeometrie& g = a.Geometrie();
    g.SetFugenlaenge(3000);
    g.SetPlatteDicke(250);
    g.SetNutzhoehe(210);
    g.SetFugenbreite(TFugenbreite::F30);
    TKBelastung& b = a.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Konstant);
    b.LinienLastLinks().SetGk(20);
    b.LinienLastLinks().SetQk(10);
    b.LinienLastRechts().SetGk(20);
    b.LinienLastRechts().SetQk(10);
    // Called after both sides have their Gk and Qk, so it works from the final characteristic
    // values of 20 and 10 on each side.
    b.LinienLastBestimmen();
    b.SetLastLaenge(3000);
    Berechnen(a);
}

void PlatteWand(TKAnwendung& a) {
    a.SetPosition("Pos. 3 slab to wall");
    a.SetAnwendungsfall(TAnwendungsfall::PlatteWand);
    a.SetBewehrungCalc(1);
    TKGeometrie& g = a.Geometrie();
    g.SetFugenlaenge(2500);
    g.SetPlatteDicke(280);
    g.SetNutzhoehe(240);
    g.SetWandDicke(300);
    g.SetFugenbreite(TFugenbreite::F20);
    TKBelastung& b = a.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Beliebig);
    b.SetLastLaenge(2500);
    // Clears any existing points first, so the arbitrary load is exactly (0, 60), (1000, 110.5)
    // and (2500, 40); the last x equals the load length of 2500 set above.
    b.PunkteLoeschen();
    b.PunktHinzufuegen(0, 60);
    b.PunktHinzufuegen(1000, 110.5);
    b.PunktHinzufuegen(2500, 40);
    Berechnen(a);
}

void Beschreibung(TKModell& m, const std::string& name) {
    m.Projektbeschreibung().SetBauvorhaben(name);
    m.Projektbeschreibung().SetBearbeiter("A. Engineer");
    m.Projektbeschreibung().SetFirma({"Example Engineers Ltd", "1 Bridge Street", "Newtown"});
    m.Projektbeschreibung().SetDatum("01.03.2026");
}

} // namespace

// Starts from the standard regional settings and replaces only the decimal separator, so a test
// can build a model that writes numbers with a comma.
std::unique_ptr<TKModell> NeuesModell(char dezimaltrenner) {
    TKRegional r = TKRegional::Standard("01.03.2026");
    r.Dezimaltrenner = dezimaltrenner;
    return std::make_unique<TKModell>(TKIniDatei(), r);
}

void EinzeldornProjekt(TKModell& modell) {
    Beschreibung(modell, "Single dowel under a point load");
    Einzeldorn(modell.Anwendung(1));
}

void PlattePlatteProjekt(TKModell& modell) {
    Beschreibung(modell, "Row of dowels, slab to slab");
    PlattePlatte(modell.Anwendung(1));
}

void PlatteWandProjekt(TKModell& modell) {
    Beschreibung(modell, "Row of dowels, slab to wall, arbitrary load");
    PlatteWand(modell.Anwendung(1));
}

void DreiPositionenProjekt(TKModell& modell) {
    Beschreibung(modell, "Parkhaus Süd – Fugenplan");
    modell.Projektbeschreibung().SetFirma({"Ingénieurs associés Müller & Fils",
                                           "Straße der Brücken 5",
                                           "Ζυρίχη – 苏黎世 – 🏗"});
    modell.Projektbeschreibung().SetBearbeiter("Zoë Œhlenschläger");
    // Must come before Anwendung(2) and Anwendung(3) are used below.
    modell.SetAnzAnwendung(3);
    Einzeldorn(modell.Anwendung(1));
    PlattePlatte(modell.Anwendung(2));
    PlatteWand(modell.Anwendung(3));
    // Overrides the position text that PlattePlatte set, so this line has to come after that call.
    modell.Anwendung(2).SetPosition("Décke über UG – Achse 3");
    modell.SetAktAnwendung(2);
    modell.Stueckliste().SetBemerkung({"Lieferung bis März", "Remarque : livrer à l'entrée B"});
    // Only positions 2 and 3 get schedule entries. Each reads the selected type from AktDorn,
    // which is set only because the helpers above ran the design; the entry takes the count and
    // resistance FRd of that type and uses '.' as separator.
    for (int nr = 2; nr <= 3; ++nr) {
        const TKAnwendung& a = modell.Anwendung(nr);
        const int typ = a.Ergebnisse().AktDorn();
        modell.Stueckliste().EintragHinzufuegen(
            NeuerEintrag(a.Position(), a.Ergebnisse().GetAnzDorn(typ), DornName(typ), nr,
                         a.Ergebnisse().DornErgebnis(typ).FRd(), '.'));
    }
}

// The name joins the process id, a per-process counter and the test name, falling back to "x"
// outside a running test. remove_all clears anything left under the same name from an earlier run,
// so each test starts from an empty folder.
TempOrdner::TempOrdner() {
    static std::atomic<int> zaehler{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    pfad_ = std::filesystem::temp_directory_path() /
            ("trv-test-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++) + "-" +
             (info ? info->name() : "x"));
    std::filesystem::remove_all(pfad_);
    std::filesystem::create_directories(pfad_);
}

// Grants the owner full rights first, so a test that made the folder read-only cannot block
// removal. The error_code overloads keep the destructor from throwing.
TempOrdner::~TempOrdner() {
    std::error_code ec;
    std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(pfad_, ec);
}

// Binary mode keeps line endings unchanged, which byte-for-byte comparisons depend on. A file that
// cannot be opened yields an empty string.
std::string DateiInhalt(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DateiSchreiben(const std::string& pfad, const std::string& inhalt) {
    // The temporary stream is closed at the end of the statement, so the file is complete as soon
    // as the call returns.
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

} // namespace trv::test
