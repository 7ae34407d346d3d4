/*
 * Tests TKExplorer::ProjektLesen, which reads a saved project file and appends one row of six
 * strings per position to Zeilen(), returning a TKDateiErgebnis with an Ok flag, messages and a
 * reason. SetUp saves a three-position model into a temporary folder. Each test then reads that
 * file, or first overwrites it with edited or hand-written XML. The tests separate three outcomes:
 * a foreign file (Ok false with the invalid-file message), an unreadable file (Ok false and no
 * message), and an old version (Ok true with a warning).
 */
#include "files/Explorer.h"

#include "Testprojekte.h"
#include "files/Ressourcen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trv {
namespace {

using Zeile = std::vector<std::string>;

class Explorer : public ::testing::Test {
protected:
    // A saved project of three positions: a single connector whose stored joint length
    // (2345 mm) differs from the sum of its edge distances, and two rows.
    void SetUp() override {
        auto modell = test::NeuesModell();
        modell->Projektbeschreibung().SetBauvorhaben("Brücke Nord");
        modell->Projektbeschreibung().SetDatum("24.12.2026");
        modell->SetAnzAnwendung(3);
        TKAnwendung& einzeln = modell->Anwendung(1);
        einzeln.SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
        // The row reports this stored value in centimetres with one decimal (2345 mm gives "234.5
        // cm"), not the edge distances set as flags here.
        einzeln.Geometrie().SetFugenlaenge(2345);
        einzeln.Geometrie().SetRandLinks(true);
        einzeln.Geometrie().SetRandRechts(true);
        modell->Anwendung(2).SetPosition("Achse B");
        modell->Anwendung(3).SetAnwendungsfall(TAnwendungsfall::PlatteWand);
        modell->Anwendung(3).Geometrie().SetFugenlaenge(6000);
        // ASSERT aborts the test when saving fails, so no test goes on to read a file that was
        // never written.
        ASSERT_TRUE(modell->Speichern(datei_).Ok);
    }

    // The separator only changes how lengths are formatted; '.' is the default.
    TKDateiErgebnis Lesen(char trenner = '.') { return explorer_.ProjektLesen(datei_, trenner); }

    test::TempOrdner ordner_;
    // Members are initialised in declaration order, so ordner_ must stay above datei_, whose path
    // it supplies.
    std::string datei_ = ordner_.Datei("p.TRV");
    TKExplorer explorer_;
};

TEST_F(Explorer, OneRowOfSixStringsPerPosition) {
    const TKDateiErgebnis e = Lesen();
    EXPECT_TRUE(e.Ok);
    EXPECT_TRUE(e.Meldungen.empty());
    ASSERT_EQ(explorer_.Zeilen().size(), 3u);
    // The position without a label shows "1" in the label column, and the unchanged second
    // position shows a joint of "200.0 cm".
    EXPECT_EQ(explorer_.Zeilen()[0], (Zeile{"TRV_1.0", "Brücke Nord", "1", "Single shear connector",
                                            "234.5 cm", "24.12.2026"}));
    EXPECT_EQ(explorer_.Zeilen()[1],
              (Zeile{"TRV_1.0", "Brücke Nord", "Achse B", "Connector row, slab to slab", "200.0 cm",
                     "24.12.2026"}));
    // TKExplorer::Verbindung and TKExplorer::Fugenlaenge are column indices into a row.
    EXPECT_EQ(explorer_.Zeilen()[2][TKExplorer::Verbindung], "Connector row, slab to wall");
    EXPECT_EQ(explorer_.Zeilen()[2][TKExplorer::Fugenlaenge], "600.0 cm");
}

TEST_F(Explorer, LengthsUseTheRegionalSeparator) {
    // With ',' the same 2345 mm becomes "234,5 cm"; nothing else in the row depends on the
    // separator.
    Lesen(',');
    ASSERT_FALSE(explorer_.Zeilen().empty());
    EXPECT_EQ(explorer_.Zeilen()[0][TKExplorer::Fugenlaenge], "234,5 cm");
}

TEST_F(Explorer, RowsAreAppendedToTheExistingOnes) {
    // ProjektLesen does not clear earlier rows: this row stays at index 0 and the three positions
    // follow it, giving four.
    explorer_.ZeileHinzufuegen({"a", "b", "c", "d", "e", "f"});
    Lesen();
    EXPECT_EQ(explorer_.Zeilen().size(), 4u);
    EXPECT_EQ(explorer_.Zeilen()[0][0], "a");
}

TEST_F(Explorer, ForeignFileGivesItsMessageAndNoRows) {
    // The file parses but names another program, so it is reported as invalid and yields no rows.
    test::DateiSchreiben(datei_,
                         "<TRV_1.0><Copyright/><Program Name=\"Other\"/><Projekt/></TRV_1.0>");
    const TKDateiErgebnis e = Lesen();
    EXPECT_FALSE(e.Ok);
    EXPECT_EQ(e.Meldungen, (std::vector<std::string>{RessourceEnglisch(res::DateiUngueltig)}));
    EXPECT_TRUE(explorer_.Zeilen().empty());
}

TEST_F(Explorer, OldVersionWarnsAndReads) {
    std::string text = test::DateiInhalt(datei_);
    // The version attribute "TRV - 1.0" is nine characters; only the version changes, so all three
    // positions are still read.
    text.replace(text.find("TRV - 1.0"), 9, "TRV - 0.9");
    test::DateiSchreiben(datei_, text);
    const TKDateiErgebnis e = Lesen();
    EXPECT_TRUE(e.Ok);
    EXPECT_EQ(e.Meldungen, (std::vector<std::string>{RessourceEnglisch(res::DateiAlteVersion)}));
    EXPECT_EQ(explorer_.Zeilen().size(), 3u);
}

TEST_F(Explorer, UnreadableFileGivesNoRowsAndNoMessage) {
    // The XML is cut off before it closes; this is reported as Ok false with no message, unlike
    // the foreign file.
    test::DateiSchreiben(datei_, "<TRV_1.0><Copyright/>");
    const TKDateiErgebnis e = Lesen();
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Meldungen.empty());
    EXPECT_TRUE(explorer_.Zeilen().empty());
}

TEST_F(Explorer, ReadingStopsAtAValueThatCannotBeShown) {
    std::string text = test::DateiInhalt(datei_);
    const std::string fall = "<TAnwendungsfall>2</TAnwendungsfall>";
    // find hits the first element holding 2, and the two rows kept afterwards show it lies in the
    // third position; 7 is no known application case.
    text.replace(text.find(fall), fall.size(), "<TAnwendungsfall>7</TAnwendungsfall>");
    test::DateiSchreiben(datei_, text);
    const TKDateiErgebnis e = Lesen();
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Meldungen.empty());
    // Rows read before the failing position are kept, and no message is added.
    EXPECT_EQ(explorer_.Zeilen().size(), 2u);
}

TEST_F(Explorer, ElementsWithoutChildrenReadAsNotAvailable) {
    // Only the count, the application case, the label and the joint of position 1 are present; the
    // project name and date are missing.
    test::DateiSchreiben(
        datei_, "<TRV_1.0><Copyright/><Program Name=\"Varnel - TRV / ZEDE Shear Connector\" "
                "Version=\"TRV - 1.0\"/><Projekt><TAnzAnwendung>2</TAnzAnwendung><Position_1>"
                "<TAnwendungsfall>1</TAnwendungsfall><TPosition>P</TPosition><cGeometrie>"
                "<TFugenlaenge>1000</TFugenlaenge></cGeometrie></Position_1></Projekt></TRV_1.0>");
    const TKDateiErgebnis e = Lesen();
    // e.Grund is streamed only when the check fails, to show why reading stopped.
    EXPECT_TRUE(e.Ok) << e.Grund;
    ASSERT_EQ(explorer_.Zeilen().size(), 2u);
    EXPECT_EQ(explorer_.Zeilen()[0],
              (Zeile{"TRV_1.0", "#NV", "P", "Connector row, slab to slab", "100.0 cm", "#NV"}));
    // No element at all for position 2: every value is its default.
    EXPECT_EQ(explorer_.Zeilen()[1],
              (Zeile{"TRV_1.0", "#NV", "#NV", "Single shear connector", "0.0 cm", "#NV"}));
}

TEST_F(Explorer, MissingNumberInAPositionWithValuesEndsTheReading) {
    // Here the position element exists but lacks its number fields, which ends reading with no
    // rows, in contrast to the absent position above.
    test::DateiSchreiben(
        datei_, "<TRV_1.0><Copyright/><Program Name=\"Varnel - TRV / ZEDE Shear Connector\" "
                "Version=\"TRV - 1.0\"/><Projekt><TAnzAnwendung>1</TAnzAnwendung><Position_1>"
                "<TPosition>P</TPosition></Position_1></Projekt></TRV_1.0>");
    EXPECT_FALSE(Lesen().Ok);
    EXPECT_TRUE(explorer_.Zeilen().empty());
}

} // namespace
} // namespace trv
