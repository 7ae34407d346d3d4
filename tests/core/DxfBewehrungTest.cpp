/*
 * Tests the DXF drawing of a connector type's reinforcement. Two calculated positions serve as
 * input: a slab-to-slab row and a single connector. Masse selects a type and reads its drawing
 * dimensions, and the tests draw either the whole drawing or a single view (plan view, joint face
 * view, cut or title) into its own DXF_Object. Entities are collected from every layer by their
 * list name and compared with positions and radii derived from those dimensions. Further tests
 * cover the overall drawing structure, text sizes, label clearance and extents. They also cover
 * refusal of uncalculated or inconsistent positions and saving to disk.
 */
#include "dxf/DxfBewehrung.h"

#include "calculation/Bemessung.h"
#include "calculation/Katalog.h"
#include "dxf/DxfEntitaeten.h"
#include "dxf/DxfSchreiber.h"
#include "dxf/DxfZeichnung.h"
#include "files/Ressourcen.h"
#include "model/Modell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <unistd.h>

namespace trv::dxf {

namespace {

// A row slab to slab, 20 kN/m over 2 m: one connector per type, wide bar regions.
TKAnwendung Reihe(double dicke = 450) {
    // The position runs through TKTRVBemessung so that its results exist before any drawing is
    // made. The thickness is a parameter so one test can use 452.5.
    TKAnwendung a;
    a.SetAnwendungsfall(TAnwendungsfall::PlattePlatte);
    a.Geometrie().SetFugenlaenge(2000);
    a.Geometrie().SetPlatteDicke(dicke);
    TKBelastung& b = a.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Konstant);
    b.LinienLastLinks().SetFd(20);
    b.LinienLastRechts().SetFd(20);
    b.LinienLastBestimmen();
    b.SetLastLaenge(2000);
    TKTRVBemessung(a).AlleTypenBemessen();
    return a;
}

// A single connector between two edges, 60 kN on a 300 mm slab.
TKAnwendung Einzeldorn() {
    // Both edges are set, with one point load of 60.
    TKAnwendung a;
    a.SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
    a.Geometrie().SetRandLinks(true);
    a.Geometrie().SetRandRechts(true);
    a.Geometrie().SetPlatteDicke(300);
    a.BelastungDesign().SetBelastungsfall(TBelastungsfall::Punktlast);
    a.BelastungDesign().Punktlast().SetFd(60);
    TKTRVBemessung(a).AlleTypenBemessen();
    return a;
}

TKBewehrungsmasse Masse(TKAnwendung& a, int typ) {
    // BewehrungsmasseLesen reads the dimensions of the selected type, so the type is selected
    // first.
    a.Ergebnisse().SetAktDorn(static_cast<std::uint8_t>(typ));
    TKBewehrungsmasse m;
    std::string fehler;
    // EXPECT rather than ASSERT is used here. If reading fails, the test reports it and carries on
    // with a default-built m.
    EXPECT_TRUE(BewehrungsmasseLesen(a, m, fehler)) << fehler;
    return m;
}

// Walks every layer and gathers the entities of each list whose name matches. The static_cast
// relies on the list name matching the entity class.
template <class T> std::vector<const T*> Alle(const DXF_Object& z, const std::string& klasse) {
    std::vector<const T*> r;
    for (const auto& ebene : z.layers()) {
        for (const auto& liste : ebene->entity_lists()) {
            if (liste->list_name() == klasse) {
                for (const auto& e : liste->entities()) {
                    r.push_back(static_cast<const T*>(e.get()));
                }
            }
        }
    }
    return r;
}
std::vector<const Line_*> Linien(const DXF_Object& z) {
    return Alle<Line_>(z, "Line_");
}
std::vector<const Circle_*> Kreise(const DXF_Object& z) {
    return Alle<Circle_>(z, "Circle_");
}
std::vector<const Arc_*> Boegen(const DXF_Object& z) {
    return Alle<Arc_>(z, "Arc_");
}
std::vector<const Text_*> Texte(const DXF_Object& z) {
    return Alle<Text_>(z, "Text_");
}

// Absolute tolerance of 1e-6, in drawing units.
bool Nahe(double a, double b) {
    return std::fabs(a - b) < 1e-6;
}

// The box starts inverted, with max far below min, so the first point grown into it sets both
// corners. An empty drawing leaves it inverted.
struct Box {
    Coord3D max{-1e10, -1e10, -1e10};
    Coord3D min{1e10, 1e10, 1e10};
    // Enthaelt and Trifft look only at x and y; z is ignored. Trifft uses strict inequalities, so
    // boxes that merely touch do not count as overlapping.
    bool Enthaelt(const Box& b) const {
        return min.x <= b.min.x && min.y <= b.min.y && max.x >= b.max.x && max.y >= b.max.y;
    }
    bool Trifft(const Box& b) const {
        return min.x < b.max.x && b.min.x < max.x && min.y < b.max.y && b.min.y < max.y;
    }
};

Box Ausdehnung(const DXF_Object& z) {
    Box b;
    // grow_extents takes max before min.
    z.grow_extents(b.max, b.min);
    return b;
}

std::string Lesen(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folder name combines the process id and the test name, so parallel runs and different tests
// do not share a folder. Leftovers from an earlier run are removed first.
std::filesystem::path NeuerOrdner() {
    auto p = std::filesystem::temp_directory_path() /
             ("trv-bewehrung-test-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

// Catalog indices: TRV18 is type 0 and TRV30 is type 3.
constexpr int TRV18 = 0;
constexpr int TRV30 = 3;

} // namespace

TEST(DxfBewehrung, EveryTypeOfCalculatedPositionsIsDrawn) {
    // Each position is copied, so selecting a type on one copy does not carry over to the next
    // loop.
    for (TKAnwendung a : {Reihe(), Einzeldorn()}) {
        for (int typ = 0; typ < AnzDornTypen; ++typ) {
            a.Ergebnisse().SetAktDorn(static_cast<std::uint8_t>(typ));
            std::string fehler;
            const auto z = DxfBewehrungErzeugen(a, '.', fehler);
            ASSERT_TRUE(z) << typ << ": " << fehler;
            EXPECT_EQ(z->drawing_name(), DornName(typ));
            ASSERT_EQ(z->layers().size(), 1u);
            EXPECT_EQ(z->layers()[0]->layer_name(), "0");
            // Texts are drawn first, so the file lists texts, lines, circles, arcs.
            EXPECT_EQ(z->layers()[0]->list_names(),
                      (std::vector<std::string>{"Text_", "Line_", "Circle_", "Arc_"}));
            std::set<std::string> texte;
            for (const Text_* t : Texte(*z)) {
                texte.insert(t->text());
            }
            // The title is the English title resource followed by the type's name.
            EXPECT_TRUE(texte.count(RessourceEnglisch(res::DxfTitel) + DornName(typ))) << typ;
            for (const char* ueberschrift : {"Plan view", "View", "Cut"}) {
                EXPECT_TRUE(texte.count(ueberschrift)) << typ << " " << ueberschrift;
            }
        }
    }
}

// Three x-bars give six LINEs across the region and three vertical dimensions, and no arcs
// of their own.
TEST(DxfBewehrung, PlanViewOfThreeXBars) {
    TKAnwendung a = Reihe();
    const TKBewehrungsmasse m = Masse(a, TRV30);
    // The rest of the test assumes exactly three x-bars.
    ASSERT_EQ(m.nx, 3);
    DXF_Object z;
    TKBewehrungszeichnung b(z, m, '.');
    b.Draufsicht(0, 0);

    std::vector<double> stabY;
    for (const Line_* l : Linien(z)) {
        // Keeps only horizontal lines in the standard colour that run the full region width from
        // -by/2 to by/2. These are the x-bars' outlines.
        if (l->colour_number() == FarbeStandard && Nahe(l->position().x, -m.by / 2) &&
            Nahe(l->end_point().x, m.by / 2) && Nahe(l->position().y, l->end_point().y)) {
            stabY.push_back(l->position().y);
        }
    }
    std::sort(stabY.begin(), stabY.end());
    std::vector<double> erwartet;
    for (int k = 0; k < 3; ++k) {
        // Each x-bar is drawn as two lines at its axis Tx(k) ± dx/2, so three bars give six
        // values.
        erwartet.push_back(m.Tx(k) - m.dx / 2.0);
        erwartet.push_back(m.Tx(k) + m.dx / 2.0);
    }
    std::sort(erwartet.begin(), erwartet.end());
    ASSERT_EQ(stabY.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(stabY[i], erwartet[i], 1e-9);
    }
    // The only arcs are the half circles at the start of the y-bars.
    EXPECT_EQ(Boegen(z).size(), static_cast<std::size_t>(m.ny));
    for (const Arc_* bogen : Boegen(z)) {
        // Exact comparison: the radius is expected to be dy / 2 with no rounding.
        EXPECT_EQ(bogen->radius(), m.dy / 2.0);
        EXPECT_NEAR(bogen->position().y, m.cv + m.dy / 2.0, 1e-9);
    }
    std::vector<std::string> masse;
    for (const Text_* t : Texte(z)) {
        // Dimension texts are the ones rotated 90 degrees. They stand at the region's half width +
        // 50 - 6.
        if (t->rotation() == 90) {
            masse.push_back(t->text());
            EXPECT_NEAR(t->position().x, m.by / 2 + 50 - 6, 1e-9);
        }
    }
    EXPECT_EQ(masse, (std::vector<std::string>{"60", "70", "70"}));
}

TEST(DxfBewehrung, CutHasTwoCirclesPerXBar) {
    TKAnwendung a = Reihe();
    const TKBewehrungsmasse m = Masse(a, TRV30);
    DXF_Object z;
    TKBewehrungszeichnung(z, m, '.').Schnitt(1000, -500);
    std::vector<const Circle_*> staebe;
    for (const Circle_* k : Kreise(z)) {
        // Only circles of radius dx/2 are x-bars. This separates them from the dowel's circle and
        // any other circles.
        if (k->radius() == m.dx / 2.0) {
            staebe.push_back(k);
        }
    }
    ASSERT_EQ(staebe.size(), 6u);
    // The x-bars lie inside the y-bars. At the top, the centre is the slab face minus cover, minus
    // the y-bar diameter, minus half the x-bar diameter; the bottom mirrors this.
    const double oben = -500 + m.d / 2 - m.co - m.dy - m.dx / 2.0;
    const double unten = -500 - m.d / 2 + m.cu + m.dy + m.dx / 2.0;
    for (int k = 0; k < 3; ++k) {
        const double x = 1000 + m.Tx(k);
        EXPECT_EQ(std::count_if(staebe.begin(), staebe.end(),
                                [&](const Circle_* c) {
                                    return Nahe(c->position().x, x) &&
                                           (Nahe(c->position().y, oben) ||
                                            Nahe(c->position().y, unten));
                                }),
                  2)
            << k;
    }
    // One U-bar (one bar group): four bend arcs of radii 2 dy and 3 dy.
    const auto b = Boegen(z);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0]->radius(), 2.0 * m.dy);
    EXPECT_EQ(b[1]->radius(), 3.0 * m.dy);
}

TEST(DxfBewehrung, JointFaceViewOfFourUBarLegs) {
    TKAnwendung a = Reihe();
    const TKBewehrungsmasse m = Masse(a, TRV18);
    // The test relies on TRV18 giving four y-bars.
    ASSERT_EQ(m.ny, 4);
    DXF_Object z;
    TKBewehrungszeichnung(z, m, '.').Fugenansicht(0, 0);
    const auto b = Boegen(z);
    ASSERT_EQ(b.size(), 8u); // half circles at both ends of four legs
    std::set<double> x;
    for (const Arc_* bogen : b) {
        EXPECT_EQ(bogen->radius(), m.dx / 2.0);
        x.insert(bogen->position().x);
        const double y = bogen->position().y;
        EXPECT_TRUE(Nahe(y, -m.d / 2 + m.cu + m.dx / 2.0) || Nahe(y, m.d / 2 - m.co - m.dx / 2.0))
            << y;
    }
    const double a0 = m.Ay[0];
    // The outer legs stand at ±BY/2. The inner legs stand one first spacing Ay[0] inward from each
    // side.
    EXPECT_EQ(x, (std::set<double>{-m.BY / 2, -m.BY / 2 + a0, m.BY / 2 - a0, m.BY / 2}));
    // The slab thickness as a vertical dimension right of the view.
    bool dicke = false;
    for (const Text_* t : Texte(z)) {
        dicke = dicke || (t->text() == "450" && t->rotation() == 90);
    }
    EXPECT_TRUE(dicke);
}

TEST(DxfBewehrung, TitleIsTallerThanEveryOtherText) {
    TKAnwendung a = Einzeldorn();
    a.Ergebnisse().SetAktDorn(TRV30);
    std::string fehler;
    const auto z = DxfBewehrungErzeugen(a, '.', fehler);
    ASSERT_TRUE(z);
    int titel = 0;
    for (const Text_* t : Texte(*z)) {
        // The title is the only text at height 45. Every other text must be 30.
        if (t->text_height() == 45) {
            ++titel;
            // On the narrow single-connector plan view, the title stands at d + 500 with d = 300.
            // This is the value the wide-view test compares against.
            EXPECT_EQ(t->position(), (Coord3D{300 + 500, 0, 0}));
            EXPECT_EQ(t->h_justify(), 0);
        } else {
            EXPECT_EQ(t->text_height(), 30) << t->text();
        }
    }
    EXPECT_EQ(titel, 1);
}

// With connectors far apart the plan view is wide; the title moves right of it instead of
// running across its dimensions.
TEST(DxfBewehrung, TitleStaysClearOfAWidePlanView) {
    TKAnwendung a = Reihe();
    const TKBewehrungsmasse m = Masse(a, TRV30);
    // Precondition: the row's plan view is wide enough for its half width + 100 to exceed d + 500.
    ASSERT_GT(m.by / 2 + 100, m.d + 500);
    DXF_Object plan;
    TKBewehrungszeichnung(plan, m, '.').Draufsicht(0, 0);
    DXF_Object z;
    TKBewehrungszeichnung b(z, m, '.');
    b.Titel();
    // Titel is drawn alone and compared with the extents of a separately drawn plan view at the
    // same origin.
    EXPECT_GT(Texte(z)[0]->position().x, Ausdehnung(plan).max.x + 100);
}

// The labels once ran over 15 or 18 units per character, less than Arial's letters need at
// height 30, so their leaders and the cut's end line ran through the text. Now each label
// stands on an underline that reaches past both its ends, no line runs through its letters,
// and the cut's labels stand beyond the cut's end line.
TEST(DxfBewehrung, LabelsStandOnTheirUnderlineClearOfEveryLine) {
    TKAnwendung a = Einzeldorn();
    const TKBewehrungsmasse m = Masse(a, TRV30);
    DXF_Object z;
    TKBewehrungszeichnung b(z, m, '.');
    b.Zeichnen();
    // rfind with start 0 tests only for a prefix.
    const auto beginnt = [](const std::string& s, const std::string& anfang) {
        return s.rfind(anfang, 0) == 0;
    };
    int labels = 0;
    for (const Text_* t : Texte(z)) {
        const std::string& s = t->text();
        const bool schnitt = beginnt(s, "Top: ") || beginnt(s, "Bottom: ");
        if (!schnitt && !beginnt(s, "Top and Bottom: ") && !beginnt(s, "Vertical Reinforcement")) {
            continue;
        }
        ++labels;
        // Arial at height 30: 19.6 to 20.2 units per character for these texts. A label left
        // of its leader ends at its position.
        const double zeichen = static_cast<double>(s.size());
        // h_justify 2 marks right-aligned text, which extends left of its position.
        const bool rechtsbuendig = t->h_justify() == 2;
        // The 19 per character gives a slightly narrow text box that no line may cross. The 19.5
        // gives a slightly wide box that the underline must reach past.
        const double links = t->position().x - (rechtsbuendig ? 19.0 * zeichen : 0.0);
        const double rechts = t->position().x + (rechtsbuendig ? 0.0 : 19.0 * zeichen);
        const double linksMax = t->position().x - (rechtsbuendig ? 19.5 * zeichen : 0.0);
        const double rechtsMax = t->position().x + (rechtsbuendig ? 0.0 : 19.5 * zeichen);
        const double unten = t->position().y;
        const double oben = unten + t->text_height();
        bool unterstrichen = false;
        for (const Line_* l : Linien(z)) {
            const double x1 = std::min(l->position().x, l->end_point().x);
            const double x2 = std::max(l->position().x, l->end_point().x);
            const double y1 = std::min(l->position().y, l->end_point().y);
            const double y2 = std::max(l->position().y, l->end_point().y);
            // The underline lies 6 below the baseline and must be horizontal.
            unterstrichen = unterstrichen || (Nahe(y1, unten - 6) && Nahe(y2, unten - 6) &&
                                              x1 < linksMax && x2 > rechtsMax);
            // Strict inequalities: a line that only touches the text box is allowed.
            EXPECT_FALSE(x1 < rechts && x2 > links && y1 < oben && y2 > unten)
                << s << " crossed by a line at x " << x1 << ".." << x2;
        }
        EXPECT_TRUE(unterstrichen) << s;
        if (schnitt) {
            // The cut's labels must start right of the cut's end line at SchnittX + R.
            EXPECT_GT(links, b.SchnittX() + m.R()) << s;
        }
    }
    // The single connector gives exactly four labels of these kinds.
    EXPECT_EQ(labels, 4);
}

// The header extents must enclose the three views and the title, and the views must not
// overlap. Sizes are millimetres: the plan view is the region by wide plus its frame.
TEST(DxfBewehrung, ExtentsEncloseViewsAndTitleInMillimetres) {
    for (TKAnwendung a : {Reihe(), Einzeldorn()}) {
        for (int typ : {TRV18, TRV30, 6, 13}) {
            const TKBewehrungsmasse m = Masse(a, typ);
            DXF_Object ganz;
            TKBewehrungszeichnung(ganz, m, '.').Zeichnen();
            Box kopf;
            // The header box comes from the writer over all layers of the full drawing. This is
            // independent of each view's grow_extents.
            DXF_Writer("unbenutzt.dxf", ganz.layers()).compute_extents(kopf.max, kopf.min);

            DXF_Object plan, ansicht, schnitt;
            TKBewehrungszeichnung p(plan, m, '.');
            p.Draufsicht(0, 0);
            // Each view is placed where the plan-view drawer reports it, so each single view lands
            // where the full drawing puts it.
            TKBewehrungszeichnung(ansicht, m, '.').Fugenansicht(0, p.FugenansichtY());
            TKBewehrungszeichnung(schnitt, m, '.').Schnitt(p.SchnittX(), p.FugenansichtY());
            const Box bp = Ausdehnung(plan), ba = Ausdehnung(ansicht), bs = Ausdehnung(schnitt);
            EXPECT_TRUE(kopf.Enthaelt(bp) && kopf.Enthaelt(ba) && kopf.Enthaelt(bs)) << typ;
            EXPECT_FALSE(bp.Trifft(ba)) << typ;
            EXPECT_FALSE(ba.Trifft(bs)) << typ;
            EXPECT_FALSE(bp.Trifft(bs)) << typ;
            EXPECT_GE(kopf.max.x, p.TitelX());
            // The plan view's width covers the region of width by plus at least 40 of frame.
            EXPECT_GE(bp.max.x - bp.min.x, m.by + 40);
            // Flat: only the circles reach out of z = 0, by their radius (the dowel's is largest).
            EXPECT_NEAR(kopf.min.z, -m.DD / 2, 1e-9);
            EXPECT_NEAR(kopf.max.z, m.DD / 2, 1e-9);
        }
    }
}

TEST(DxfBewehrung, DimensionNumbersUseTheDecimalSeparator) {
    TKAnwendung a = Reihe(452.5);
    a.Ergebnisse().SetAktDorn(TRV30);
    std::string fehler;
    const auto z = DxfBewehrungErzeugen(a, ',', fehler);
    ASSERT_TRUE(z) << fehler;
    int dicke = 0;
    for (const Text_* t : Texte(*z)) {
        // Adding a bool counts the matching texts.
        dicke += t->text() == "452,5";
    }
    EXPECT_EQ(dicke, 2); // in the view and in the cut
}

// A selected type beyond the catalog draws the last type under its own name, as the results
// read it.
TEST(DxfBewehrung, SelectedTypeBeyondTheCatalogIsClamped) {
    TKAnwendung a = Einzeldorn();
    // Index 200 lies beyond the catalog, so the drawing must carry the name of the last type, 13.
    a.Ergebnisse().SetAktDorn(200);
    std::string fehler;
    const auto z = DxfBewehrungErzeugen(a, '.', fehler);
    ASSERT_TRUE(z) << fehler;
    EXPECT_EQ(z->drawing_name(), DornName(13));
}

TEST(DxfBewehrung, UncalculatedOrIncompletePositionsAreRefused) {
    const auto ablehnen = [](const TKAnwendung& a, int text) {
        std::string fehler;
        EXPECT_EQ(DxfBewehrungErzeugen(a, '.', fehler), nullptr);
        EXPECT_EQ(fehler, RessourceEnglisch(text));
    };
    ablehnen(TKAnwendung(), res::DxfNichtBerechnet);

    TKAnwendung leer = Reihe();
    // An empty x-bar spacing list makes the bar data inconsistent.
    leer.Ergebnisse().DornDaten(TRV30).SetAbstaendeBewX({});
    leer.Ergebnisse().SetAktDorn(TRV30);
    ablehnen(leer, res::DxfBewehrungUngueltig);

    TKAnwendung kurz = Reihe();
    kurz.Ergebnisse().DornDaten(TRV30).SetAnzahlBewY(40); // more bars than spacings
    kurz.Ergebnisse().SetAktDorn(TRV30);
    ablehnen(kurz, res::DxfBewehrungUngueltig);

    TKAnwendung unendlich = Reihe();
    // An infinite slab thickness must be refused, not drawn.
    unendlich.Geometrie().SetPlatteDicke(std::numeric_limits<double>::infinity());
    ablehnen(unendlich, res::DxfBewehrungUngueltig);
}

TEST(DxfBewehrung, SavedFileIsCompleteOrNotThere) {
    const auto ordner = NeuerOrdner();
    TKAnwendung a = Reihe();
    a.Ergebnisse().SetAktDorn(TRV30);
    std::string fehler;
    ASSERT_TRUE(DxfBewehrungSpeichern(a, ordner / "b.dxf", '.', fehler)) << fehler;
    const std::string text = Lesen(ordner / "b.dxf");
    // The file starts with a 999 comment group and ends with the EOF group, with CRLF line
    // endings.
    EXPECT_EQ(text.rfind("999\r\n", 0), 0u);
    EXPECT_TRUE(text.ends_with("  0\r\nEOF\r\n"));
    EXPECT_NE(text.find("TRV 30"), std::string::npos);

    // Saving into a missing folder fails. The error names the file, and no folder is created.
    EXPECT_FALSE(DxfBewehrungSpeichern(a, ordner / "fehlt" / "b.dxf", '.', fehler));
    EXPECT_NE(fehler.find("b.dxf"), std::string::npos) << fehler;
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));

    // A refused drawing leaves an existing file untouched.
    EXPECT_FALSE(DxfBewehrungSpeichern(TKAnwendung(), ordner / "b.dxf", '.', fehler));
    EXPECT_EQ(Lesen(ordner / "b.dxf"), text);
    std::filesystem::remove_all(ordner);
}

} // namespace trv::dxf
