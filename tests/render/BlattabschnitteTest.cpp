/*
 * Draws single sections of a position (input data, loads, results) with Blattabschnitte onto a
 * recording paint device, then checks the recorded text items and lines. The Abschnitt fixture
 * clears the recording before each drawing, so several drawings in one test can be compared. Each
 * drawing returns the vertical end of its section. The searches match whole texts exactly and use
 * their top edges to check order and spacing in units of masse_.Zeile10(). Ergebnisabschnitt adds
 * hand-set results for one selected connector type, so the results section can be drawn without
 * running a design.
 */
#include "printing/Blattabschnitte.h"

#include "Aufzeichner.h"
#include "model/Modell.h"
#include "printing/Seitenmasse.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace trv {
namespace {

using test::Aufzeichner;
using test::Aufzeichnung;

// Draws one section of a position on a recording device of one A4 page at 96 dpi and finds
// the written texts again.
class Abschnitt : public ::testing::Test {
protected:
    // A4 at 96 dpi: 210 mm / 25.4 * 96 ≈ 793.7, so 794 pixels wide, and 297 mm gives ≈ 1122.5, so
    // 1123 high.
    Abschnitt() : geraet_(794, 1123) {}

    // Clears the recording so searches see only this drawing. The page is set up and scaled for 96
    // dpi before Blattabschnitte is built with '.' as decimal separator. The section's return
    // value goes to ende_, and the painter ends when the function returns.
    template <typename F> void Zeichnen(F abschnitt) {
        geraet_.Liste.clear();
        QPainter canvas(&geraet_);
        masse_.SeiteEinrichten(StandardGeometrie());
        masse_.FuerBildschirm(canvas, 96);
        Blattabschnitte b(canvas, masse_, anwendung_, texte_, '.', 96);
        ende_ = abschnitt(b);
    }
    // Each wrapper draws one section at the same start point and returns the end position that
    // section reports.
    int Eingabe() {
        Zeichnen([](Blattabschnitte& b) { return b.EingabeZeichnen({50, 100}, 170, 28); });
        return ende_;
    }
    int Lasten(bool fortsetzung = false) {
        Zeichnen([&](Blattabschnitte& b) {
            return b.LastenZeichnen({50, 100}, 151, fortsetzung, 28);
        });
        return ende_;
    }
    int Ergebnisse() {
        Zeichnen([](Blattabschnitte& b) { return b.ErgebnisseZeichnen({50, 100}, 189, 340, 38); });
        return ende_;
    }
    // The top of the first text that is exactly this one.
    std::optional<double> Oben(const QString& text) const {
        // Returns only the first match in drawing order, so a text drawn twice reports its upper
        // occurrence.
        for (const Aufzeichnung& a : geraet_.Liste) {
            if (a.art == Aufzeichnung::Art::Text && a.text == text) {
                return a.rahmen.top();
            }
        }
        return std::nullopt;
    }
    bool Hat(const QString& text) const { return Oben(text).has_value(); }
    // Counts exact matches over all recorded texts, for checks where the same text must appear a
    // set number of times.
    int Anzahl(const QString& text) const {
        int n = 0;
        for (const QString& t : geraet_.Texte()) {
            n += t == text ? 1 : 0;
        }
        return n;
    }

    // Starts as a default position; each test sets only what its section needs before drawing.
    TKAnwendung anwendung_;
    TKTextlisten texte_ = TextlistenLaden(TKTexte());
    Seitenmasse masse_;
    Aufzeichner geraet_;
    int ende_ = 0;
};

TEST_F(Abschnitt, EinzeldornZeigtRandabstaendeStattFugenlaenge) {
    anwendung_.SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
    anwendung_.Geometrie().SetBauteilRandLinks(350);
    anwendung_.Geometrie().SetBauteilRandRechts(420);
    Eingabe();
    EXPECT_TRUE(Hat(QStringLiteral("Given edge distance")));
    EXPECT_TRUE(Hat(QStringLiteral(" 350 mm")));
    EXPECT_TRUE(Hat(QStringLiteral(" 420 mm")));
    EXPECT_FALSE(Hat(QStringLiteral("Joint length")));

    // The fixture keeps its geometry, so the edge distances set above are still stored; the check
    // that they vanish shows the joint case decides which rows appear.
    anwendung_.SetAnwendungsfall(TAnwendungsfall::PlattePlatte);
    anwendung_.Geometrie().SetFugenlaenge(3000);
    Eingabe();
    EXPECT_TRUE(Hat(QStringLiteral("Joint length")));
    EXPECT_TRUE(Hat(QStringLiteral(" 3000 mm")));
    EXPECT_FALSE(Hat(QStringLiteral("Given edge distance")));
    EXPECT_FALSE(Hat(QStringLiteral("Wall thickness")));
}

TEST_F(Abschnitt, WandFuegtWanddickeEinUndSchiebtDieFolgendenZeilen) {
    anwendung_.SetAnwendungsfall(TAnwendungsfall::PlattePlatte);
    const int endeDecke = Eingabe();
    const double deckungDecke = *Oben(QStringLiteral("Concrete cover above"));
    anwendung_.SetAnwendungsfall(TAnwendungsfall::PlatteWand);
    anwendung_.Geometrie().SetWandDicke(300);
    const int endeWand = Eingabe();
    ASSERT_TRUE(Hat(QStringLiteral("Wall thickness")));
    EXPECT_TRUE(Hat(QStringLiteral(" 300 mm")));
    // Adding the wall-thickness row moves the later rows and the section end down by exactly one
    // line each.
    EXPECT_DOUBLE_EQ(*Oben(QStringLiteral("Concrete cover above")) - deckungDecke,
                     masse_.Zeile10());
    EXPECT_EQ(endeWand - endeDecke, masse_.Zeile10());
}

TEST_F(Abschnitt, EingabeRundetGanzzahligHalbeZurGeraden) {
    anwendung_.Geometrie().SetPlatteDicke(249.5);
    anwendung_.Geometrie().SetBetondeckungOben(250.5);
    anwendung_.Geometrie().SetFugenbreite(TFugenbreite::F30);
    anwendung_.SetBetonguete(TBetonguete::C25_30);
    anwendung_.SetBewehrungCalc(1);
    Eingabe();
    // 249.5 and 250.5 both round to the even 250, so the slab thickness and the top cover give the
    // same text twice.
    EXPECT_EQ(Anzahl(QStringLiteral(" 250 mm")), 2);
    EXPECT_TRUE(Hat(QStringLiteral(" 30 mm")));
    EXPECT_TRUE(Hat(QString::fromUtf8("≤")));
    EXPECT_TRUE(Hat(QStringLiteral("C25/30")));
    EXPECT_TRUE(Hat(QString::fromUtf8(" 25 N/mm² ")));
    EXPECT_TRUE(
        Hat(QStringLiteral("Calculation with reinforcement according optimal connector use")));
}

TEST_F(Abschnitt, EinzellastMitEinerUndZweiStellen) {
    TKLast& p = anwendung_.BelastungDesign().Punktlast();
    anwendung_.BelastungDesign().SetBelastungsfall(TBelastungsfall::Punktlast);
    p.SetGk(12.0);
    p.SetQk(12.44);
    p.SetF1(12.46);
    p.Setgg(1.35);
    p.Setgq(1.5);
    const int ende = Lasten();
    EXPECT_TRUE(Hat(QStringLiteral("Single load to connector")));
    EXPECT_TRUE(Hat(QStringLiteral(" 12 kN")));
    EXPECT_TRUE(Hat(QStringLiteral(" 12.4 kN")));
    EXPECT_TRUE(Hat(QStringLiteral(" 12.5 kN")));
    EXPECT_TRUE(Hat(QStringLiteral(" 1.35 ")));
    EXPECT_TRUE(Hat(QStringLiteral(" 1.5 ")));
    // Fd = 12 * 1.35 + 12.44 * 1.5 + 12.46 = 47.32
    EXPECT_TRUE(Hat(QStringLiteral(" 47.3 kN")));
    // The dot operator comes from a fallback font, so it may be a text item of its own.
    const auto texte = geraet_.Texte();
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(),
                            [](const QString& t) { return t.contains(QChar(0x22C5)); }));
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(),
                            [](const QString& t) { return t.contains(QChar(0x03B3)); }));
    EXPECT_TRUE(Hat(QStringLiteral("Connector design load")));
    EXPECT_FALSE(Hat(QStringLiteral("no. of dowels")));
    // The section ends two lines below the top of its last label.
    EXPECT_EQ(ende, static_cast<int>(*Oben(QStringLiteral("Connector design load"))) +
                        2 * masse_.Zeile10());
}

TEST_F(Abschnitt, LinienlastMitBruchUndGesamtlast) {
    TKBelastung& b = anwendung_.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Konstant);
    b.LinienLastLinks().SetFd(20);
    b.LinienLastRechts().SetFd(20);
    anwendung_.Geometrie().SetFugenlaenge(3000);
    Lasten();
    EXPECT_TRUE(Hat(QStringLiteral("Linear load")));
    EXPECT_TRUE(Hat(QStringLiteral(" 20 kN/m")));
    EXPECT_TRUE(Hat(QStringLiteral(" = no. of dowels")));
    EXPECT_TRUE(Hat(QStringLiteral("with F")));
    // The total the connectors share, as a number: 20 kN/m over 3 m, on the line of its formula.
    ASSERT_TRUE(Hat(QStringLiteral("  =  60 kN")));
    // The total stands on the same line as the text that starts its formula.
    EXPECT_EQ(*Oben(QStringLiteral("  =  60 kN")), *Oben(QStringLiteral("with F")));
    // The bar of the fraction.
    EXPECT_GE(geraet_.Anzahl(Aufzeichnung::Art::Linie), 1);
}

TEST_F(Abschnitt, TrapezlastZweiSpaltenUndHalbeSumme) {
    TKBelastung& b = anwendung_.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::LinearVeraenderlich);
    b.LinienLastLinks().SetFd(10);
    b.LinienLastRechts().SetFd(30);
    anwendung_.Geometrie().SetFugenlaenge(3000);
    Lasten();
    // A varying load is titled as its load case is named, never as a uniform one.
    EXPECT_TRUE(Hat(QStringLiteral("Increasing distributed load")));
    EXPECT_FALSE(Hat(QStringLiteral("Uniform distributed load")));
    EXPECT_TRUE(Hat(QStringLiteral("  =  60 kN"))); // (10 + 30) / 2 kN/m over 3 m
    EXPECT_TRUE(Hat(QStringLiteral(" 10 kN/m")));
    EXPECT_TRUE(Hat(QStringLiteral(" 30 kN/m")));
    EXPECT_TRUE(Hat(QStringLiteral("g,L")));
    EXPECT_TRUE(Hat(QStringLiteral("g,R")));
    EXPECT_TRUE(Hat(QStringLiteral("2")));
    EXPECT_GE(geraet_.Anzahl(Aufzeichnung::Art::Linie), 2); // two fraction bars
}

TEST_F(Abschnitt, BeliebigeLastErsteSeiteVerweistAufDieNaechste) {
    TKBelastung& b = anwendung_.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Beliebig);
    b.PunkteLoeschen();
    b.PunktHinzufuegen(0, 10);
    b.PunktHinzufuegen(2000, 30);
    Lasten(false);
    EXPECT_TRUE(Hat(QStringLiteral("Varying distributed load")));
    EXPECT_TRUE(Hat(QStringLiteral("see next page")));
    EXPECT_TRUE(Hat(QStringLiteral("n = number of data entries"))); // the formula picture
    EXPECT_TRUE(Hat(QStringLiteral(" = no. of dowels")));
    // The sum of the picture as a number below it (20 kN/m over 2 m), then the fraction.
    ASSERT_TRUE(Hat(QStringLiteral("  =  40 kN")));
    // Qt's y axis grows downward: a larger top means lower on the page, so the picture comes
    // first, then the total, then the fraction.
    EXPECT_GT(*Oben(QStringLiteral("  =  40 kN")),
              *Oben(QStringLiteral("n = number of data entries")));
    EXPECT_GT(*Oben(QStringLiteral(" = no. of dowels")), *Oben(QStringLiteral("  =  40 kN")));
}

TEST_F(Abschnitt, BeliebigeLastOhnePunkteNurLabelUndFormel) {
    TKBelastung& b = anwendung_.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Beliebig);
    b.PunkteLoeschen();
    Lasten(true);
    // With no points, the label appears once and no "x" marks or fraction are drawn.
    EXPECT_EQ(Anzahl(QStringLiteral("Total design load")), 1);
    EXPECT_FALSE(Hat(QStringLiteral("x")));
    EXPECT_TRUE(Hat(QStringLiteral("n = number of data entries")));
    EXPECT_FALSE(Hat(QStringLiteral(" = no. of dowels")));
}

TEST_F(Abschnitt, BeliebigeLastListetDiePunkteUndIhreSumme) {
    TKBelastung& b = anwendung_.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Beliebig);
    b.PunkteLoeschen();
    b.PunktHinzufuegen(0, 10);
    b.PunktHinzufuegen(1234, 15.04);
    b.PunktHinzufuegen(2505, 7.25);
    Lasten(true);
    EXPECT_EQ(Anzahl(QStringLiteral("Total design load")), 1);
    EXPECT_TRUE(Hat(QStringLiteral(" 0 m")));
    EXPECT_TRUE(Hat(QStringLiteral(" 1.23 m")));
    // 1234 mm gives 1.23 m, and 15.04 kN/m rounds to 15.
    EXPECT_TRUE(Hat(QStringLiteral(" 2.5 m"))); // 2505 mm: 250.5 to the even 250
    EXPECT_TRUE(Hat(QStringLiteral(" 15 kN/m")));
    // Every load stands beside its place: no load without an x after the list.
    EXPECT_EQ(Anzahl(QStringLiteral(" 7.2 kN/m")), 1);
    // One "x" per point, three points in all.
    EXPECT_EQ(Anzahl(QStringLiteral("x")), 3);
    const auto texte = geraet_.Texte();
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [](const QString& t) { return t.endsWith(QStringLiteral("kN/m")); }),
              3);
    // The total below the formula: 12.52 kN/m over 1.234 m and 11.145 kN/m over 1.271 m.
    EXPECT_TRUE(Hat(QStringLiteral("  =  29.6 kN")));
}

// A selected type with hand-set results: 12 connectors of TRV 22 (index 1).
class Ergebnisabschnitt : public Abschnitt {
protected:
    // Selects type index 1 with 12 connectors and fills its result values by hand, so the section
    // draws without running a design. EtaQ of 1.0 stands for full usage, and the left and right
    // distances differ so the smaller one can be found.
    void SetUp() override {
        TKErgebnisse& e = anwendung_.Ergebnisse();
        e.SetAktDorn(1);
        e.SetAnzDorn(1, 12);
        TKDornErgebnis& d = e.DornErgebnis(1);
        d.SetFRdStahl(80);
        d.SetFRdBeton(64.44);
        d.SetFRdBewehrung(70);
        d.SetFSdIst(64.44);
        d.SetEtaQ(1.0);
        d.SetAbstandLinks(310);
        d.SetAbstandRechts(290);
        d.SetIstMinAchs(333.3);
        d.SetZulMinAchs(250);
        d.SetAsyIst(452.4);
    }
};

TEST_F(Ergebnisabschnitt, GewaehltMitAnzahlUndTyp) {
    anwendung_.SetAnwendungsfall(TAnwendungsfall::PlattePlatte);
    Ergebnisse();
    EXPECT_TRUE(Hat(QStringLiteral("Selected: 12 * TRV 22")));
    EXPECT_TRUE(Hat(QStringLiteral("Results")));
    // 64.44 is shown with one decimal.
    EXPECT_TRUE(Hat(QStringLiteral(" 64.4 kN"))); // FSdIst and FRd
    EXPECT_TRUE(Hat(QStringLiteral(" 100 %")));   // usage of exactly 100 %
    EXPECT_TRUE(Hat(QStringLiteral(" 290 mm")));  // the smaller edge distance
    EXPECT_TRUE(Hat(QString::fromUtf8(" 452 mm²")));
    EXPECT_TRUE(Hat(QStringLiteral("Actual connector spacing")));
    EXPECT_TRUE(Hat(QStringLiteral(" 333 mm")));
    // Four utilisation symbols, one for each result row listed.
    EXPECT_EQ(Anzahl(QString::fromUtf8("η")), 4); // connector, concrete, steel, reinforcement
}

TEST_F(Ergebnisabschnitt, AusnutzungViertelUndOhneBewehrungswiderstandNull) {
    // A usage of 0.25 shows as 25 %, and a reinforcement resistance of 0 shows as 0 %.
    anwendung_.Ergebnisse().DornErgebnis(1).SetEtaQ(0.25);
    anwendung_.Ergebnisse().DornErgebnis(1).SetFRdBewehrung(0);
    Ergebnisse();
    EXPECT_TRUE(Hat(QStringLiteral(" 25 %")));
    EXPECT_TRUE(Hat(QStringLiteral(" 0 %")));
}

TEST_F(Ergebnisabschnitt, OhneAbstaendeBeimEinzeldornUndBeiEinemDorn) {
    anwendung_.SetAnwendungsfall(TAnwendungsfall::PlattePlatte);
    // Keeps the end of the slab-to-slab drawing to compare with the single-dowel one below.
    const int mitAbstand = Ergebnisse();
    anwendung_.SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
    const int einzeln = Ergebnisse();
    EXPECT_FALSE(Hat(QStringLiteral("Actual connector spacing")));
    EXPECT_FALSE(Hat(QStringLiteral("Minimum connector spacing")));
    anwendung_.SetAnwendungsfall(TAnwendungsfall::PlatteWand);
    // With one connector there is no spacing to show, even in a joint case.
    anwendung_.Ergebnisse().SetAnzDorn(1, 1);
    Ergebnisse();
    EXPECT_FALSE(Hat(QStringLiteral("Actual connector spacing")));
    EXPECT_TRUE(Hat(QStringLiteral("Selected: 1 * TRV 22")));
    // Without the spacings the left column ends with the right one, two lines higher.
    EXPECT_EQ(mitAbstand - einzeln, 2 * masse_.Zeile10());
}

TEST_F(Ergebnisabschnitt, UnberechneteWiderstaendeGebenKeineDivisionDurchNull) {
    TKAnwendung leer;
    // Replaces the hand-set results of SetUp with a fresh position, so every resistance is
    // uncalculated and the percentage rows must still produce finite texts.
    anwendung_ = leer;
    Ergebnisse();
    EXPECT_FALSE(Hat(QStringLiteral(" inf %")));
    EXPECT_FALSE(Hat(QStringLiteral(" nan %")));
    EXPECT_FALSE(Hat(QStringLiteral(" - %")));
}

} // namespace
} // namespace trv
