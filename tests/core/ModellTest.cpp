/*
 * Tests TKModell, which owns the positions (TKAnwendung), numbered from 1, with one of them
 * current. The model reads default values from an INI file through TKIniDatei, adds, copies and
 * deletes positions, and uses the text function it was given. When a position is destroyed, it
 * writes its load factors back to the INI file, so the position destroyed last decides the
 * defaults that the next new position reads. The fixture gives each test a fresh folder so these
 * writes cannot leak from one test into another.
 */
#include "model/Modell.h"

#include "files/Einstellungen.h"
#include "files/Ressourcen.h"
#include "schedule/StuecklisteText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace trv {
namespace {

namespace fs = std::filesystem;

// Each test gets its own INI file in a fresh folder.
class ModellTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so separate runs and separate tests
    // get separate files. remove_all first clears whatever an earlier aborted run left behind.
    void SetUp() override {
        ordner_ = fs::temp_directory_path() /
                  ("trv-modell-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        pfad_ = ordner_ / "trv.INI";
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Binary mode writes the text byte for byte, so the INI reader sees exactly the line breaks
    // given here.
    void Schreiben(const std::string& inhalt) { std::ofstream(pfad_, std::ios::binary) << inhalt; }
    // Each call builds a fresh TKIniDatei, so the file is read again and shows what destroyed
    // positions have written in the meantime.
    TKIniDatei Ini() const { return TKIniDatei(pfad_, TKRegional::Standard()); }
    std::unique_ptr<TKModell> NeuesModell() const {
        // The fixed date string lets NeuesModell check the date in the project description.
        return std::make_unique<TKModell>(Ini(), TKRegional::Standard("24.12.2026"));
    }
    // The default of -1 tells a missing key apart from any stored factor.
    double Gespeichert(const einstellung::Schluessel& s) const {
        return Ini().LeseFloat(s.Sektion, s.Name, -1);
    }

    fs::path ordner_;
    fs::path pfad_;
};

// A new model starts with one position, labelled "1" and current, with no sketch shown, no
// calculation flag set and an empty parts list.
TEST_F(ModellTest, NeuesModell) {
    auto m = NeuesModell();
    EXPECT_EQ(m->AnzAnwendung(), 1);
    EXPECT_EQ(m->AktAnwendung(), 1);
    EXPECT_EQ(m->Anwendung(1).Position(), "1");
    EXPECT_EQ(m->SkizzeAnzeige(), TSkizze::Keine);
    EXPECT_FALSE(m->CalcFlag());
    EXPECT_TRUE(m->TempFlag());
    EXPECT_EQ(m->EingabeDorn(), 1);
    EXPECT_EQ(m->EingabeFugenbreite(), 3);
    EXPECT_EQ(m->DornDaten().DornIndex(), 1);
    EXPECT_EQ(m->Projektbeschreibung().Datum(), "24.12.2026");
    EXPECT_TRUE(m->Projektbeschreibung().Firma().empty());
    EXPECT_EQ(m->Stueckliste().AnzEintraege(), 0);
}

// Without an [Anwenderdaten] section, a new position takes the built-in defaults: max spacing 1,
// B500 steel, gamma 1.05, and factors 1.35 and 1.5 on all three loads with no design load yet.
TEST_F(ModellTest, VorgabenOhneAnwenderdaten) {
    Schreiben("[ProjektDaten]\nTBearbeiter=Muster\n");
    auto m = NeuesModell();
    EXPECT_EQ(m->Projektbeschreibung().Bearbeiter(), "Muster");
    m->SetAnzAnwendung(2);
    const TKAnwendung& a = m->Anwendung(2);
    EXPECT_EQ(a.MaxDornabstand(), 1);
    EXPECT_EQ(a.Stahlguete(), TStahlguete::B500);
    EXPECT_EQ(a.GammaMs(), 1.05);
    // A position on its own reads "Land"; only the model applies the language (2055 here).
    EXPECT_EQ(a.AktLand(), 0);
    EXPECT_EQ(m->Anwendung(1).AktLand(), 7);
    for (const TKLast* l :
         {&a.BelastungDesign().Punktlast(), &a.BelastungDesign().LinienLastLinks(),
          &a.BelastungDesign().LinienLastRechts()}) {
        EXPECT_EQ(l->gg(), 1.35);
        EXPECT_EQ(l->gq(), 1.5);
        EXPECT_EQ(l->Fd(), 0);
    }
}

// The comma decimal in "1,1" is read as 1.1. Each key sets only its own load's factor, so the left
// line load keeps the default gq of 1.5.
TEST_F(ModellTest, VorgabenAusDerIni) {
    Schreiben("[Anwenderdaten]\nBemessung=0\nStahlguete=1\nGammaMs=1,1\nLand=3\n"
              "Punktlast_Tgg=1.25\nLinienlastRechts_Tgq=1.6\n");
    auto m = NeuesModell();
    m->SetAnzAnwendung(2);
    const TKAnwendung& a = m->Anwendung(2);
    EXPECT_EQ(a.MaxDornabstand(), 0);
    EXPECT_EQ(a.Stahlguete(), TStahlguete::B450);
    EXPECT_EQ(a.GammaMs(), 1.1);
    EXPECT_EQ(a.AktLand(), 3);
    EXPECT_EQ(a.BelastungDesign().Punktlast().gg(), 1.25);
    EXPECT_EQ(a.BelastungDesign().LinienLastRechts().gq(), 1.6);
    EXPECT_EQ(a.BelastungDesign().LinienLastLinks().gq(), 1.5);
}

TEST_F(ModellTest, FaktorenAusserhalbIhresBereichsGeltenNicht) {
    // A cleared field used to leave 0 here, and a hand-edited file may hold anything: a new
    // position must still design for the factored load.
    Schreiben("[Anwenderdaten]\nPunktlast_Tgg=0\nPunktlast_Tgq=-1.5\nLinienlastLinks_Tgg=0,9\n"
              "LinienlastLinks_Tgq=2.5\nLinienlastRechts_Tgg=1\nLinienlastRechts_Tgq=2\n");
    auto m = NeuesModell();
    TKBelastung& b = m->Anwendung(1).BelastungDesign();
    // Point load 0 and -1.5 and left line load 0.9 and 2.5 are rejected and fall back to 1.35 and
    // 1.5. The right line load keeps its 1 and 2. With these factors a gk of 100 gives Fd = 100 *
    // 1.35 = 135.
    EXPECT_EQ(b.Punktlast().gg(), 1.35);
    EXPECT_EQ(b.Punktlast().gq(), 1.5);
    EXPECT_EQ(b.LinienLastLinks().gg(), 1.35);
    EXPECT_EQ(b.LinienLastLinks().gq(), 1.5);
    EXPECT_EQ(b.LinienLastRechts().gg(), 1.0);
    EXPECT_EQ(b.LinienLastRechts().gq(), 2.0);
    b.Punktlast().SetGk(100);
    EXPECT_DOUBLE_EQ(b.Punktlast().Fd(), 135);
}

// The language id in the INI sets the Land of each position the model creates. Here 1040 gives 6,
// while 2057 and -1 both give 0.
TEST_F(ModellTest, SpracheBestimmtLand) {
    Schreiben("[Anwenderdaten]\nIDSprache=1040\n");
    EXPECT_EQ(NeuesModell()->Anwendung(1).AktLand(), 6);
    Schreiben("[Anwenderdaten]\nIDSprache=2057\n");
    EXPECT_EQ(NeuesModell()->Anwendung(1).AktLand(), 0);
    EXPECT_EQ(LandAusSprache(3082), 1);
    EXPECT_EQ(LandAusSprache(1034), 1);
    EXPECT_EQ(LandAusSprache(1043), 4);
    EXPECT_EQ(LandAusSprache(1036), 5);
    EXPECT_EQ(LandAusSprache(-1), 0);
}

// TFirmaZeilen sets the line count. A missing TFirma2 becomes an empty string instead of
// shortening the list.
TEST_F(ModellTest, FirmenzeilenAusDerIni) {
    Schreiben("[ProjektDaten]\nTFirmaZeilen=2\nTFirma1=A\n");
    auto m = NeuesModell();
    EXPECT_EQ(m->Projektbeschreibung().Firma(), (std::vector<std::string>{"A", ""}));
}

// Deleting position 2 moves C up together with its geometry, and the current number follows that
// position from 3 to 2.
TEST_F(ModellTest, BezeichnungenUeberlebenLoeschen) {
    auto m = NeuesModell();
    m->SetAnzAnwendung(3);
    m->Anwendung(1).SetPosition("A");
    m->Anwendung(2).SetPosition("B");
    m->Anwendung(3).SetPosition("C");
    m->Anwendung(3).Geometrie().SetPlatteDicke(333);
    m->SetAktAnwendung(3);
    ASSERT_TRUE(m->PositionLoeschen(2));
    ASSERT_EQ(m->AnzAnwendung(), 2);
    EXPECT_EQ(m->Anwendung(1).Position(), "A");
    EXPECT_EQ(m->Anwendung(2).Position(), "C");
    EXPECT_EQ(m->Anwendung(2).Geometrie().PlatteDicke(), 333);
    EXPECT_EQ(m->AktAnwendung(), 2);
}

// Deleting the only position fails and fills the message. Deleting a number outside the range
// fails silently and leaves the message empty.
TEST_F(ModellTest, LetztePositionBleibt) {
    auto m = NeuesModell();
    std::string meldung;
    EXPECT_FALSE(m->PositionLoeschen(1, &meldung));
    EXPECT_EQ(meldung, "It is only a position in the existing project.\r\n\r\nThe last position "
                       "cannot be removed!");
    EXPECT_EQ(m->AnzAnwendung(), 1);
    m->SetAnzAnwendung(2);
    meldung.clear();
    EXPECT_FALSE(m->PositionLoeschen(3, &meldung));
    EXPECT_TRUE(meldung.empty());
    EXPECT_EQ(m->AnzAnwendung(), 2);
}

// The new position is labelled with its own number but takes the concrete grade, geometry, loads
// and results, including the current dowel, from the source.
TEST_F(ModellTest, PositionHinzufuegenKopiertDieAktuelle) {
    auto m = NeuesModell();
    m->SetAnzAnwendung(3);
    TKAnwendung& zwei = m->Anwendung(2);
    zwei.SetBetonguete(TBetonguete::C20_25);
    zwei.Geometrie().SetFugenlaenge(4500);
    zwei.BelastungDesign().PunktHinzufuegen(700, 12);
    zwei.Ergebnisse().DornErgebnis(5).Fehler().MeldungHinzufuegen(4);
    zwei.Ergebnisse().SetAktDorn(9);
    m->SetAktAnwendung(2);

    // As the "Add Position" command does it.
    const int n = m->AnzAnwendung();
    m->SetAnzAnwendung(n + 1);
    ASSERT_TRUE(m->PositionKopieren(m->AktAnwendung(), n + 1));
    const TKAnwendung& neu = m->Anwendung(4);
    EXPECT_EQ(neu.Position(), "4");
    EXPECT_EQ(neu.Betonguete(), TBetonguete::C20_25);
    EXPECT_EQ(neu.Geometrie().Fugenlaenge(), 4500);
    EXPECT_EQ(neu.BelastungDesign().beliebigeLast(), zwei.BelastungDesign().beliebigeLast());
    EXPECT_EQ(neu.Ergebnisse().AktDorn(), 9);
    EXPECT_EQ(neu.Ergebnisse().DornErgebnis(5).Fehler().Codes(),
              zwei.Ergebnisse().DornErgebnis(5).Fehler().Codes());

    // Deep: changing the copy leaves the source alone.
    m->Anwendung(4).BelastungDesign().PunkteLoeschen();
    m->Anwendung(4).Ergebnisse().DornErgebnis(5).Fehler().MeldungenLoeschen();
    // The source still has its 3 points and 1 message after the copy's points and messages were
    // cleared.
    EXPECT_EQ(zwei.BelastungDesign().AnzPunkte(), 3);
    EXPECT_EQ(zwei.Ergebnisse().DornErgebnis(5).Fehler().Anzahl(), 1);
}

// Copying from 0 or to 3 fails and changes nothing. Copying a position onto itself succeeds and
// keeps its label.
TEST_F(ModellTest, KopierenAusserhalbAendertNichts) {
    auto m = NeuesModell();
    m->SetAnzAnwendung(2);
    EXPECT_FALSE(m->PositionKopieren(0, 1));
    EXPECT_FALSE(m->PositionKopieren(1, 3));
    EXPECT_EQ(m->Anwendung(2).Position(), "2");
    EXPECT_TRUE(m->PositionKopieren(2, 2));
    EXPECT_EQ(m->Anwendung(2).Position(), "2");
}

// Positions are destroyed last to first, so position 1 writes last. Its gg of 1.2 is stored, and
// the right line load gq goes back to 1.5 because position 1 still had the default.
TEST_F(ModellTest, ZuletztZerstoertePositionEntscheidet) {
    {
        auto m = NeuesModell();
        m->SetAnzAnwendung(2);
        m->Anwendung(1).BelastungDesign().Punktlast().Setgg(1.2);
        m->Anwendung(2).BelastungDesign().Punktlast().Setgg(1.4);
        m->Anwendung(2).BelastungDesign().LinienLastRechts().Setgq(1.7);
    }
    EXPECT_EQ(Gespeichert(einstellung::PunktlastTgg), 1.2);
    EXPECT_EQ(Gespeichert(einstellung::LinienlastRechtsTgq), 1.5);
    // The stored factors are the defaults of the next new position.
    auto m = NeuesModell();
    EXPECT_EQ(m->Anwendung(1).BelastungDesign().Punktlast().gg(), 1.2);
}

TEST_F(ModellTest, VerkleinernSchreibtDieEntferntenRueckwaerts) {
    auto m = NeuesModell();
    m->SetAnzAnwendung(3);
    m->Anwendung(2).BelastungDesign().LinienLastLinks().Setgg(1.1);
    m->Anwendung(3).BelastungDesign().LinienLastLinks().Setgg(1.3);
    m->SetAnzAnwendung(1);
    // Position 3 went first, position 2 last.
    EXPECT_EQ(Gespeichert(einstellung::LinienlastLinksTgg), 1.1);
    EXPECT_EQ(m->AnzAnwendung(), 1);
    // A count of 0 is ignored, so the model keeps at least one position.
    m->SetAnzAnwendung(0);
    EXPECT_EQ(m->AnzAnwendung(), 1);
}

TEST_F(ModellTest, LoeschenSchreibtDieLetztePosition) {
    auto m = NeuesModell();
    m->SetAnzAnwendung(3);
    m->Anwendung(1).BelastungDesign().Punktlast().Setgq(1.1);
    m->Anwendung(2).BelastungDesign().Punktlast().Setgq(1.2);
    m->Anwendung(3).BelastungDesign().Punktlast().Setgq(1.3);
    ASSERT_TRUE(m->PositionLoeschen(1));
    // The contents moved up and the last element was destroyed: it held position 3.
    EXPECT_EQ(Gespeichert(einstellung::PunktlastTgq), 1.3);
    EXPECT_EQ(m->Anwendung(1).BelastungDesign().Punktlast().gq(), 1.2);
    m.reset();
    // Destroyed last to first: the former position 2 is now position 1.
    EXPECT_EQ(Gespeichert(einstellung::PunktlastTgq), 1.2);
}

// Copying over position 2 first destroys its old contents, which write their 1.45 to the INI file
// before the copy's 1.15 takes their place.
TEST_F(ModellTest, ErsetzteZielpositionSchreibtBeimKopieren) {
    auto m = NeuesModell();
    m->SetAnzAnwendung(2);
    m->Anwendung(1).BelastungDesign().Punktlast().Setgg(1.15);
    m->Anwendung(2).BelastungDesign().Punktlast().Setgg(1.45);
    ASSERT_TRUE(m->PositionKopieren(1, 2));
    EXPECT_EQ(Gespeichert(einstellung::PunktlastTgg), 1.45);
    EXPECT_EQ(m->Anwendung(2).BelastungDesign().Punktlast().gg(), 1.15);
}

// A position built without an INI file writes nothing when it is destroyed. Its defaults are the
// English text of res::Unbenannt as label, slab-to-slab, C30/37 and calculation mode 0.
TEST_F(ModellTest, PositionOhneIniSchreibtNichts) {
    {
        TKAnwendung a;
        a.BelastungDesign().Punktlast().Setgg(9);
    }
    EXPECT_FALSE(fs::exists(pfad_));
    const TKAnwendung a;
    EXPECT_EQ(a.Position(), RessourceEnglisch(res::Unbenannt));
    EXPECT_EQ(a.Anwendungsfall(), TAnwendungsfall::PlattePlatte);
    EXPECT_EQ(a.Betonguete(), TBetonguete::C30_37);
    EXPECT_EQ(a.BewehrungCalc(), 0);
}

// Position numbers are clamped: 7 selects the last position, and 0 selects the first.
TEST_F(ModellTest, AnwendungsnummerWirdBegrenzt) {
    auto m = NeuesModell();
    m->SetAnzAnwendung(2);
    m->SetAktAnwendung(7);
    EXPECT_EQ(&m->AktuelleAnwendung(), &m->Anwendung(2));
    EXPECT_EQ(&m->Anwendung(0), &m->Anwendung(1));
}

// A project speaks the language it was made with, whatever language another project beside it
// speaks: the texts are its maker's, the core keeps none of its own.
TEST(ModellSprache, ZweiProjekteInZweiSprachenNebeneinander) {
    // Texts are looked up through a function that takes a key and the English text. This one
    // prefixes "[B] " so its output can be told apart from English.
    const TKTexte markiert(
        [](const char*, const char* englisch) { return "[B] " + std::string(englisch); });
    TKModell englisch(TKIniDatei(), TKRegional::Standard());
    TKModell b(TKIniDatei(), TKRegional::Standard(), markiert);

    // This foreign document fails to open. Both models report the same number of messages, each
    // model in its own language.
    const std::string fremd = "<Fremd><Copyright/><Program Name=\"x\"/></Fremd>";
    const TKDateiErgebnis ea = englisch.OeffnenAusText(fremd);
    const TKDateiErgebnis eb = b.OeffnenAusText(fremd);
    ASSERT_FALSE(ea.Meldungen.empty());
    ASSERT_EQ(eb.Meldungen.size(), ea.Meldungen.size());
    EXPECT_EQ(ea.Meldungen[0], RessourceEnglisch(res::DateiUngueltig));
    EXPECT_EQ(eb.Meldungen[0], "[B] " + RessourceEnglisch(res::DateiUngueltig));

    std::string meldung;
    EXPECT_FALSE(b.PositionLoeschen(1, &meldung));
    EXPECT_EQ(meldung, "[B] " + RessourceEnglisch(res::LetztePositionLoeschen));
    EXPECT_FALSE(englisch.PositionLoeschen(1, &meldung));
    EXPECT_EQ(meldung, RessourceEnglisch(res::LetztePositionLoeschen));

    // The first line of the parts list text is the program title in the language of the model it
    // was built from.
    EXPECT_EQ(StuecklisteTextZeilen(TextDatenAusModell(b)).front(),
              "[B] " + RessourceEnglisch(res::ProgrammTitel));
    EXPECT_EQ(StuecklisteTextZeilen(TextDatenAusModell(englisch)).front(),
              RessourceEnglisch(res::ProgrammTitel));
    EXPECT_EQ(TKAnwendung(TKIniDatei(), markiert).Position(),
              "[B] " + RessourceEnglisch(res::Unbenannt));
    // The file format's identifiers have no key and stay English.
    EXPECT_EQ(b.ProjektText().find("[B]"), std::string::npos);
}

} // namespace
} // namespace trv
