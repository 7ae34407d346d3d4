// The editing rules of the schedule window, without the window.
#include "ui/main/Stuecklistenbearbeitung.h"
#include "platform/Sprachmodule.h"

#include "files/Ressourcen.h"
#include "model/Modell.h"

#include <gtest/gtest.h>

namespace trv::test {
namespace {

using Zeilen = std::vector<std::string>;

// The fixture's entries have counts 1 and 2, and their sums are 12 and 12×…; the per-piece figures
// 12 for A and 3 for B come out of the sums checked below.
class Bearbeitung : public ::testing::Test {
protected:
    Bearbeitung() {
        modell_.Stueckliste().EintragHinzufuegen(NeuerEintrag("A", 12, "TRV 22", 1, 40.5, '.'));
        modell_.Stueckliste().EintragHinzufuegen(NeuerEintrag("B", 3, "ZEDE 30", 2, 80.0, '.'));
        modell_.Stueckliste().SetBemerkung({"remark"});
        // Laden copies the project's schedule into b_'s working copy, so the tests edit that copy
        // and not the project.
        b_.Laden();
    }
    // modell_ must stay declared before b_: members are built in declaration order, and b_ is
    // constructed from modell_.
    TKModell modell_{TKIniDatei{}, TKRegional::Standard()};
    Stuecklistenbearbeitung b_{modell_};
};

// Counts from 1 to 99999 are taken. A rejected count leaves the field at "1". The sum is the count
// times the entry's per-piece figure: 12×3=36 for A, 3×99999=299997 for B.
TEST_F(Bearbeitung, AnzahlInDenGrenzenSetztAuchDieSumme) {
    EXPECT_FALSE(b_.AnzahlSetzen(0, 0));
    EXPECT_FALSE(b_.AnzahlSetzen(0, -3));
    EXPECT_FALSE(b_.AnzahlSetzen(0, 100000));
    EXPECT_EQ(Feld(b_.Eintrag(0), stk::AnzahlPos), "1");
    EXPECT_TRUE(b_.AnzahlSetzen(0, 1));
    EXPECT_TRUE(b_.AnzahlSetzen(0, 3));
    EXPECT_EQ(Feld(b_.Eintrag(0), stk::Summe), "36");
    EXPECT_TRUE(b_.AnzahlSetzen(1, 99999));
    EXPECT_EQ(Feld(b_.Eintrag(1), stk::Summe), "299997");
    // Rows outside the list change nothing.
    EXPECT_FALSE(b_.AnzahlSetzen(-1, 2));
    // Rows are counted from 0, so with two entries row 2 is already past the end.
    EXPECT_FALSE(b_.AnzahlSetzen(2, 2));
    EXPECT_EQ(b_.Zeilen(), 2);
    // Only the project's schedule as it was until the working copy is taken over.
    EXPECT_EQ(Feld(modell_.Stueckliste().GetEintrag(1), stk::Summe), "12");
}

// Anzahl reads the stored text as the spin box shows it. "2.9" gives 2, while text that is no
// number, or below 1, gives 1. Values above 99999 give 99999, and a row outside the list gives 1.
TEST_F(Bearbeitung, AnzahlWieDasDrehfeldSieZeigt) {
    StuecklistenEintrag e = b_.Eintrag(0);
    const auto zeigt = [&](const std::string& text) {
        e[stk::AnzahlPos] = text;
        // The project counts entries from 1 (entry 1 is row 0), and Laden must follow, since b_
        // only sees its own copy.
        modell_.Stueckliste().EintragErsetzen(e, 1);
        b_.Laden();
        return b_.Anzahl(0);
    };
    EXPECT_EQ(zeigt("4"), 4);
    EXPECT_EQ(zeigt("2.9"), 2);
    EXPECT_EQ(zeigt("no number"), 1);
    EXPECT_EQ(zeigt("-5"), 1);
    EXPECT_EQ(zeigt("0"), 1);
    EXPECT_EQ(zeigt("250000"), 99999);
    EXPECT_EQ(b_.Anzahl(7), 1);
}

TEST_F(Bearbeitung, HakenSchreibtDenStatusDerSprache) {
    EXPECT_TRUE(b_.Aktiv(0));
    EXPECT_TRUE(b_.AktivSetzen(0, false));
    EXPECT_FALSE(b_.Aktiv(0));
    // The status strings come from the installed language texts, so the test asks for them rather
    // than fixing them.
    EXPECT_EQ(Feld(b_.Eintrag(0), stk::Status),
              plattform::InstallierteTexte()(res::StatusNichtAktiv));
    EXPECT_TRUE(b_.AktivSetzen(0, true));
    EXPECT_EQ(Feld(b_.Eintrag(0), stk::Status), plattform::InstallierteTexte()(res::StatusAktiv));
    EXPECT_FALSE(b_.AktivSetzen(2, false));
    EXPECT_FALSE(b_.Aktiv(-1));

    // An entry of a hand-edited file with fewer strings gets its status field.
    modell_.Stueckliste().EintragHinzufuegen({"C", "1"});
    b_.Laden();
    // An entry too short to have a status field reads as not active. Setting it pads the entry to
    // stk::Felder strings.
    EXPECT_FALSE(b_.Aktiv(2));
    EXPECT_TRUE(b_.AktivSetzen(2, true));
    EXPECT_EQ(b_.Eintrag(2).size(), stk::Felder);
    EXPECT_TRUE(b_.Aktiv(2));
}

TEST_F(Bearbeitung, LoeschenUndUebernehmen) {
    EXPECT_FALSE(b_.Loeschen(2));
    EXPECT_FALSE(b_.Loeschen(-1));
    EXPECT_TRUE(b_.Loeschen(0));
    ASSERT_EQ(b_.Zeilen(), 1);
    EXPECT_EQ(Feld(b_.Eintrag(0), stk::Position), "B");
    // Reading past the end of the copy gives an empty entry rather than failing.
    EXPECT_TRUE(b_.Eintrag(1).empty());
    EXPECT_EQ(modell_.Stueckliste().AnzEintraege(), 2);

    // Uebernehmen replaces the project's entries with the copy and stores the remark split into
    // lines.
    b_.Uebernehmen("first\nsecond\n");
    ASSERT_EQ(modell_.Stueckliste().AnzEintraege(), 1);
    EXPECT_EQ(Feld(modell_.Stueckliste().GetEintrag(1), stk::Position), "B");
    EXPECT_EQ(modell_.Stueckliste().GetBemerkung(), (Zeilen{"first", "second"}));
    // Laden starts again from the project.
    b_.AnzahlSetzen(0, 5);
    b_.Laden();
    EXPECT_EQ(Feld(b_.Eintrag(0), stk::AnzahlPos), "1");
}

TEST(Bemerkung, ZeilenAusDemText) {
    using B = Stuecklistenbearbeitung;
    EXPECT_EQ(B::BemerkungZeilen(""), Zeilen{});
    EXPECT_EQ(B::BemerkungZeilen("a"), Zeilen{"a"});
    EXPECT_EQ(B::BemerkungZeilen("a\n"), Zeilen{"a"});
    // A blank line typed at the end stays; only the last break starts no line.
    EXPECT_EQ(B::BemerkungZeilen("a\n\n"), (Zeilen{"a", ""}));
    EXPECT_EQ(B::BemerkungZeilen("\n"), Zeilen{""});
    EXPECT_EQ(B::BemerkungZeilen("a\n\nb"), (Zeilen{"a", "", "b"}));
    EXPECT_EQ(B::BemerkungZeilen("a\r\nb\r\n"), (Zeilen{"a", "b"}));
    EXPECT_EQ(B::BemerkungZeilen(" a \n"), Zeilen{" a "});
    // BemerkungText joins with "\n" and adds no final break, so splitting its result gives the
    // same lines back.
    EXPECT_EQ(B::BemerkungText({"a", "", "b"}), "a\n\nb");
    EXPECT_EQ(B::BemerkungText({}), "");
    EXPECT_EQ(B::BemerkungZeilen(B::BemerkungText({"x", "y"})), (Zeilen{"x", "y"}));
}

} // namespace
} // namespace trv::test
