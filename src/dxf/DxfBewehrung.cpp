/*
 * Produces the DXF reinforcement drawing for the connector type selected in a calculated position.
 * BewehrungsmasseLesen copies the geometry, results and type data into a TKBewehrungsmasse and
 * rejects any record whose counts, arrays or values the views cannot draw. TKBewehrungszeichnung
 * then draws the title, plan view, view onto the joint face and cut onto layer "0" through one
 * TKDxfZeichner. It keeps only a reference to the measures, so they must outlive it.
 * DxfBewehrungErzeugen runs both steps, and DxfBewehrungSpeichern then writes the file.
 */
#include "dxf/DxfBewehrung.h"

#include "calculation/Katalog.h"
#include "dxf/DxfZeichnung.h"
#include "files/Ressourcen.h"
#include "model/Modell.h"
#include "model/Zahlen.h"

#include <algorithm>
#include <cmath>

namespace trv::dxf {

namespace {

// Styles of the title and of everything else.
constexpr TKMassstil TitelStil{20, 7.5, 20, 45};
// Differs from the title style only in its last value, 30 against 45, which gives the text heights
// the class states.
constexpr TKMassstil ZeichnungsStil{20, 7.5, 20, 30};

// Staggering and group distance of bars in a group.
constexpr double Gruppenabstand = 50;

// Every double and every entry of Ax and Ay must be finite; a single NaN or infinity rejects the
// record. The integer fields are checked separately in BewehrungsmasseLesen.
bool Endlich(const TKBewehrungsmasse& m) {
    for (double v : {m.d, m.co, m.cu, m.cv, m.bx, m.by, m.PB, m.PH, m.HL, m.DD, m.EL, m.OB, m.OH,
                     m.HB, m.HH, m.BD, m.BY}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    for (const auto* feld : {&m.Ax, &m.Ay}) {
        for (double v : *feld) {
            if (!std::isfinite(v)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Running sum of Ax[0..k]. For Ax = {50, 100, 100}, Tx(0) is 50 and Tx(2) is 250. at() throws
// std::out_of_range for a k past the array.
double TKBewehrungsmasse::Tx(int k) const {
    double s = 0;
    for (int i = 0; i <= k; ++i) {
        s += Ax.at(static_cast<std::size_t>(i));
    }
    return s;
}

// Running sum of Ay[0..j], the distance of pair j from the zone's edge. For Ay = {80, 120}, Ty(1)
// is 200.
double TKBewehrungsmasse::Ty(int j) const {
    double s = 0;
    for (int i = 0; i <= j; ++i) {
        s += Ay.at(static_cast<std::size_t>(i));
    }
    return s;
}

bool BewehrungsmasseLesen(const TKAnwendung& anwendung, TKBewehrungsmasse& m, std::string& fehler,
                          const TKTexte& texte) {
    const TKErgebnisse& e = anwendung.Ergebnisse();
    if (!e.Berechnet()) {
        fehler = texte(res::DxfNichtBerechnet);
        return false;
    }
    // The same clamped index selects the results, the data and the name, so all three describe one
    // type.
    const int typ = DornTypBegrenzt(e.AktDorn()); // the results read it clamped as well
    const TKGeometrie& geo = anwendung.Geometrie();
    const TKDornErgebnis& de = e.DornErgebnis(typ);
    const TKDornDaten& dd = e.DornDaten(typ);
    // Resetting first means no array or count from an earlier record survives, and g starts at 1.
    m = TKBewehrungsmasse{};
    m.d = geo.PlatteDicke();
    m.co = geo.BetondeckungOben();
    m.cu = geo.BetondeckungUnten();
    m.cv = geo.BetondeckungVorn();
    m.bx = de.bx();
    m.by = de.by();
    m.PB = dd.PlattenBreite();
    m.PH = dd.PlattenHoehe();
    m.HL = dd.HuelsenLaenge();
    m.DD = dd.DornDurchmesser();
    m.EL = dd.Einbindelaenge();
    m.OB = dd.OeffnungBreite();
    m.OH = dd.OeffnungHoehe();
    m.HB = dd.HuelsenBreite();
    m.HH = dd.HuelsenHoehe();
    m.BD = dd.Blechdicke();
    m.BY = dd.BreiteBewY();
    m.dx = dd.DurchmesserBewX();
    m.dy = dd.DurchmesserBewY();
    m.nx = dd.AnzahlBewX();
    m.ny = dd.AnzahlBewY();
    m.g = dd.GruppeBewY();
    m.Ax = dd.AbstaendeBewX();
    m.Ay = dd.AbstaendeBewY();
    m.DornName = DornName(typ);
    // The views read Ax[0 .. nx-1] and Ay[0 .. ny/2-2]; a record edited by hand or read from
    // a damaged file must not make them read past the arrays.
    const bool stimmig = m.nx >= 1 && static_cast<std::size_t>(m.nx) <= m.Ax.size() && m.ny >= 2 &&
                         static_cast<std::size_t>(m.my()) <= m.Ay.size() && m.g >= 1 && m.g <= 10 &&
                         m.dx > 0 && m.dy > 0 && Endlich(m);
    // my() is ny/2 - 1. For example, ny = 6 needs two entries in Ay, while ny = 2 or 3 needs none,
    // which is why the plan view guards Ay[0].
    if (!stimmig) {
        fehler = texte(res::DxfBewehrungUngueltig);
        return false;
    }
    return true;
}

// The find_or_add_layer call with "0" and true returns the layer that z_ draws on. The drawing
// style is set at once, so every part starts at text height 30.
TKBewehrungszeichnung::TKBewehrungszeichnung(DXF_Object& zeichnung, const TKBewehrungsmasse& masse,
                                             char dezimaltrenner, TKTexte texte)
    : m_(masse), z_(zeichnung.find_or_add_layer("0", true)), dezimaltrenner_(dezimaltrenner),
      texte_(std::move(texte)) {
    z_.SetStil(ZeichnungsStil);
}

std::string TKBewehrungszeichnung::Zahl(double wert) const {
    return ZahlAlsText(wert, "0", dezimaltrenner_);
}

// Puts the joint view below the plan view's dowel. For d = 200 and EL = 300, the origin is at
// -800, the view's top edge at -700 and the dowel's lower end at -300.
double TKBewehrungszeichnung::FugenansichtY() const {
    return -m_.d - 2 * m_.EL;
}

// Puts the cut to the right of the joint view. For by = 1000 and EL = 300, X is 1600, so the cut's
// dowel starts at 1300 while the joint view's edge is at 500.
double TKBewehrungszeichnung::SchnittX() const {
    return m_.by + 2 * m_.EL;
}

// The joint view and the cut share one height, so their slab edges line up.
void TKBewehrungszeichnung::Zeichnen() {
    Titel();
    Draufsicht(0, 0);
    Fugenansicht(0, FugenansichtY());
    Schnitt(SchnittX(), FugenansichtY());
}

// For d = 250 and by = 1200, the title goes at max(750, 800) = 800.
double TKBewehrungszeichnung::TitelX() const {
    // Right of the plan view; a wide region of main reinforcement (connectors far apart)
    // would otherwise put the title across the plan view's dimensions.
    return std::max(m_.d + 500, m_.by / 2 + 200);
}

void TKBewehrungszeichnung::Titel() {
    // The title style is switched in and then back, so the views drawn afterwards keep height 30.
    z_.SetStil(TitelStil);
    z_.TextZeichnen(texte_(res::DxfTitel) + m_.DornName, TitelX(), 0, 0, Ausrichtung::Links);
    z_.SetStil(ZeichnungsStil);
}

// The joint runs along y = Y, and the reinforcement region reaches up to Y + R, where R = Ax[0] +
// bx. x-bars run across the region's full width at their distances Tx(k), and the y-bars stand
// vertically at positions mirrored about X.
void TKBewehrungszeichnung::Draufsicht(double X, double Y) {
    const TKBewehrungsmasse& m = m_;
    const double R = m.R();
    const double links = X - m.by / 2;
    const double rechts = X + m.by / 2;

    // Joint, and the boundary of the region drawn.
    z_.LinieZeichnen(links, rechts, Y, Y, FarbeBauteil);
    // The region's boundaries are cut lines that run 20 past the region on each side.
    z_.LinieZeichnen(links, links, Y - 20, Y + R + 20, FarbeSchnitt);
    z_.LinieZeichnen(rechts, rechts, Y - 20, Y + R + 20, FarbeSchnitt);
    z_.LinieZeichnen(links - 20, rechts + 20, Y + R, Y + R, FarbeSchnitt);

    // Sleeve, its plate and the dowel.
    z_.RechteckZeichnen(X - m.PB / 2, X + m.PB / 2, Y + m.BD, Y + m.HL);
    z_.KreisZeichnen(X, Y + m.HL / 2, m.DD / 2);
    z_.RechteckZeichnen(X - m.HB / 2, X + m.HB / 2, Y, Y + m.BD);
    // The dowel crosses the joint, embedded EL on each side.
    z_.StabZeichnen(Stabende::Flach, Stabende::Flach, m.DD, X, X, Y - m.EL, Y + m.EL);

    for (int k = 0; k < m.nx; ++k) {
        z_.StabZeichnen(Stabende::Offen, Stabende::Offen, m.dx, links, rechts, Y + m.Tx(k),
                        Y + m.Tx(k));
    }

    // Each y-bar's centre line starts at the front cover plus half its diameter, with a semicircle
    // end at the joint side. It stays open at the region's far end.
    const auto yStab = [&](double x) {
        z_.StabZeichnen(Stabende::Halbkreis, Stabende::Offen, m.dy, x, x, Y + m.cv + m.dy / 2.0,
                        Y + R);
    };
    yStab(X - m.BY / 2);
    yStab(X + m.BY / 2);
    // Pairs are mirrored inward from both zone edges. For BY = 400 and Ay[0] = 100, the edge bars
    // stand at X-200 and X+200, and pair 0 at X-100 and X+100.
    for (int j = 0; j < m.my(); ++j) {
        yStab(X - m.BY / 2 + m.Ty(j));
        yStab(X + m.BY / 2 - m.Ty(j));
    }

    // The label above the region's boundary: where the bars' region is deeper than the bars
    // reach, the y-bars would run through it.
    const double yLabel = std::max(Y + 2 * m.cv + m.Sx() + 100, Y + R + 50);
    z_.TextZeichnen(texte_(res::DxfDraufsicht), links, yLabel + 75, 0, Ausrichtung::Links);
    const std::string label =
        texte_(res::DxfObenUnten) + "2 x " + std::to_string(m.nx) + " - T" + std::to_string(m.dx);
    // The leader sits halfway into the first spacing, or on the zone edge when Ay is empty.
    const double xl = X - m.BY / 2 + (m.Ay.empty() ? 0.0 : m.Ay[0] / 2);
    z_.LinieZeichnen(xl, xl, Y + m.Ax[0], yLabel);
    z_.BeschriftungZeichnen(label, xl, yLabel);
    // The chain starts at the joint and gets one point per x-bar, labelled with its spacing. Ax =
    // {50, 100} gives points Y, Y+50, Y+150 and texts "50", "100".
    std::vector<double> punkte{Y};
    std::vector<std::string> texte;
    for (int k = 0; k < m.nx; ++k) {
        punkte.push_back(Y + m.Tx(k));
        texte.push_back(Zahl(m.Ax[static_cast<std::size_t>(k)]));
    }
    // Further rows of numbers to the right, away from the slab.
    z_.MasskettenZeichnen(punkte, rechts + 50, true, texte, true);
}

// Looks onto the joint face. The slab lies between ±d/2, and the plate, sleeve and opening
// rectangles and the dowel circle are centred on (X, Y).
void TKBewehrungszeichnung::Fugenansicht(double X, double Y) {
    const TKBewehrungsmasse& m = m_;
    const double links = X - m.by / 2;
    const double rechts = X + m.by / 2;
    const double oben = Y + m.d / 2;
    const double unten = Y - m.d / 2;

    z_.LinieZeichnen(links, rechts, unten, unten, FarbeBauteil);
    z_.LinieZeichnen(links, rechts, oben, oben, FarbeBauteil);
    z_.LinieZeichnen(links, links, unten - 20, oben + 20, FarbeSchnitt);
    z_.LinieZeichnen(rechts, rechts, unten - 20, oben + 20, FarbeSchnitt);

    z_.RechteckZeichnen(X - m.PB / 2, X + m.PB / 2, Y - m.PH / 2, Y + m.PH / 2);
    z_.RechteckZeichnen(X - m.HB / 2, X + m.HB / 2, Y - m.HH / 2, Y + m.HH / 2);
    z_.RechteckZeichnen(X - m.OB / 2, X + m.OB / 2, Y - m.OH / 2, Y + m.OH / 2);
    z_.KreisZeichnen(X, Y, m.DD / 2);

    const auto xStab = [&](double y) {
        z_.StabZeichnen(Stabende::Offen, Stabende::Offen, m.dx, links, rechts, y, y);
    };
    // The outer x-bars lie inside the cover and the y-bar legs. For oben = Y+100, co = 30, dy = 10
    // and dx = 12, the top bar is at Y+54.
    xStab(oben - m.co - m.dy - m.dx / 2.0);
    xStab(unten + m.cu + m.dy + m.dx / 2.0);
    // Further layers only for bar groups, as in the cut.
    for (int k = 1; k < m.g; ++k) {
        xStab(oben - m.co - Gruppenabstand * k - m.dx);
        xStab(unten + m.cu + Gruppenabstand * k + m.dx);
    }

    // Legs of the U-bars, drawn with the x-bar diameter.
    const double yAnfang = unten + m.cu + m.dx / 2.0;
    const double yEnde = oben - m.co - m.dx / 2.0;
    const bool versetzt = m.g >= 2;
    const auto schenkelpaar = [&](double abstand, double anfang, double ende) {
        for (double x : {X - m.BY / 2 + abstand, X + m.BY / 2 - abstand}) {
            z_.StabZeichnen(Stabende::Halbkreis, Stabende::Halbkreis, m.dx, x, x, anfang, ende);
        }
    };
    // When g ≥ 2 the legs are staggered. Even pairs end 50 lower at the top, odd pairs start 50
    // higher at the bottom, and the edge pair starts higher only when ny is a multiple of 4. For
    // ny = 8: the edge pair starts higher, j=0 ends lower, j=1 starts higher, j=2 ends lower.
    schenkelpaar(0, yAnfang + (versetzt && m.ny % 4 == 0 ? Gruppenabstand : 0), yEnde);
    for (int j = 0; j < m.my(); ++j) {
        const bool gerade = j % 2 == 0;
        schenkelpaar(m.Ty(j), yAnfang + (versetzt && !gerade ? Gruppenabstand : 0),
                     yEnde - (versetzt && gerade ? Gruppenabstand : 0));
    }

    const auto s = Massende::Schraegstrich;
    // The slab thickness is given as a vertical dimension to the right of the view.
    z_.MassZeichnen(s, s, rechts + 50, rechts + 50, oben, unten, 90, Zahl(m.d));
    // The spacings of the pairs from both edges of the zone inwards; the two chains meet in
    // the middle, so no number moves past their inner ends.
    std::vector<double> linksPunkte{X - m.BY / 2};
    std::vector<double> rechtsPunkte{X + m.BY / 2};
    std::vector<std::string> texte;
    for (int j = 0; j < m.my(); ++j) {
        linksPunkte.push_back(X - m.BY / 2 + m.Ty(j));
        rechtsPunkte.push_back(X + m.BY / 2 - m.Ty(j));
        texte.push_back(Zahl(m.Ay[static_cast<std::size_t>(j)]));
    }
    const double kette = oben + 50;
    // Both chains carry the same texts. The larger Textseite of the two decides how far up the
    // width dimension goes: a weite of 20 gives kette+50, and 60 gives kette+75.
    const double weite =
        std::max(z_.MasskettenZeichnen(linksPunkte, kette, false, texte, false, false).Textseite,
                 z_.MasskettenZeichnen(rechtsPunkte, kette, false, texte, false, false).Textseite);
    // The zone's width above the chain's numbers, its ticks clear of them.
    const double yBreite = kette + std::max(50.0, weite + 15);
    z_.MassZeichnen(s, s, X - m.BY / 2, X + m.BY / 2, yBreite, yBreite, 0, Zahl(m.BY));
    z_.TextZeichnen(texte_(res::DxfAnsicht), links, yBreite + 75, 0, Ausrichtung::Links);
    const std::string label = texte_(res::DxfVertikal) + std::to_string(m.ny) + " - T" +
                              std::to_string(m.dy) + texte_(res::DxfBuegel);
    const double xl = X - m.BY / 2;
    // The leader runs from a quarter of the slab thickness down to 100 below the slab's lower
    // edge.
    z_.LinieZeichnen(xl, xl, Y - m.d / 4, unten - 100);
    // To the left, where nothing else stands: to the right the cut follows.
    z_.BeschriftungZeichnen(label, xl, unten - 100, true);
}

// The outline is centred at X + HL/2, and s(i) steps ten times from BD - HL/2. h(i) is the
// ellipse's half-height, or 0 beyond the ellipse. For HL = 300, BD = 10 and a step of 29, x runs
// from X+10 to X+300. Here s(0) = -140, so h(0) = b·√(1 - 19600/a²).
void TKBewehrungszeichnung::Ellipsenzug(double X, double Y, double a, double b, double schritt) {
    const double mitte = X + m_.HL / 2;
    const auto s = [&](int i) { return m_.BD - m_.HL / 2 + i * schritt; };
    const auto h = [&](int i) {
        const double q = 1 - s(i) * s(i) / (a * a);
        return q > 0 ? b * std::sqrt(q) : 0.0;
    };
    for (int i = 0; i < 10; ++i) {
        z_.LinieZeichnen(mitte + s(i), mitte + s(i + 1), Y + h(i), Y + h(i + 1));
        z_.LinieZeichnen(mitte + s(i), mitte + s(i + 1), Y - h(i), Y - h(i + 1));
    }
    z_.LinieZeichnen(mitte + s(10), mitte + s(10), Y + h(10), Y - h(10));
}

// The cut runs perpendicular to the joint. The joint face is the component line at X, and the slab
// runs to the cut line at X + R.
void TKBewehrungszeichnung::Schnitt(double X, double Y) {
    const TKBewehrungsmasse& m = m_;
    const double R = m.R();
    const double oben = Y + m.d / 2;
    const double unten = Y - m.d / 2;

    z_.LinieZeichnen(X, X + R, unten, unten, FarbeBauteil);
    z_.LinieZeichnen(X, X + R, oben, oben, FarbeBauteil);
    z_.LinieZeichnen(X, X, unten, oben, FarbeBauteil);
    z_.LinieZeichnen(X + R, X + R, unten - 20, oben + 20, FarbeSchnitt);

    z_.RechteckZeichnen(X, X + m.BD, Y - m.HH / 2, Y + m.HH / 2);
    // The outer sleeve ellipse has semi-axes 2HL/3 and PH/2. The inner one is BD smaller on both,
    // with its step reduced to match.
    const double aussen = 2 * m.HL / 3;
    Ellipsenzug(X, Y, aussen, m.PH / 2, (m.HL - m.BD) / 10);
    Ellipsenzug(X, Y, aussen - m.BD, m.PH / 2 - m.BD, (m.HL - 2 * m.BD) / 10);
    z_.StabZeichnen(Stabende::Flach, Stabende::Flach, m.DD, X - m.EL, X + m.EL, Y, Y);

    // Each x-bar is shown as circles at Tx(k), with each further group 50 further inward from the
    // top and the bottom.
    const double yOben = oben - m.co - m.dy - m.dx / 2.0;
    const double yUnten = unten + m.cu + m.dy + m.dx / 2.0;
    for (int k = 0; k < m.nx; ++k) {
        const double x = X + m.Tx(k);
        for (int g = 0; g < m.g; ++g) {
            z_.KreisZeichnen(x, yOben - Gruppenabstand * g, m.dx / 2.0);
            z_.KreisZeichnen(x, yUnten + Gruppenabstand * g, m.dx / 2.0);
        }
    }

    const double xRuecken = X + m.cv + m.dx / 2.0;
    const double bOben = oben - m.co - m.dx / 2.0;
    const double bUnten = unten + m.cu + m.dx / 2.0;
    // With groups, two stirrups overlap, each shortened by 50 at one end, matching the staggered
    // legs of the joint view.
    if (m.g >= 2) {
        z_.BuegelZeichnen(xRuecken, X + R, bOben, bUnten + Gruppenabstand, 2.0 * m.dy, m.dy);
        z_.BuegelZeichnen(xRuecken, X + R, bOben - Gruppenabstand, bUnten, 2.0 * m.dy, m.dy);
    } else {
        z_.BuegelZeichnen(xRuecken, X + R, bOben, bUnten, 2.0 * m.dy, m.dy);
    }

    const auto s = Massende::Schraegstrich;
    z_.TextZeichnen(texte_(res::DxfSchnitt), X - m.EL, oben + 175, 0, Ausrichtung::Links);
    std::vector<double> punkte{X};
    std::vector<std::string> texte;
    for (int k = 0; k < m.nx; ++k) {
        punkte.push_back(X + m.Tx(k));
        texte.push_back(Zahl(m.Ax[static_cast<std::size_t>(k)]));
    }
    // Further rows of numbers below the line, away from the slab.
    z_.MasskettenZeichnen(punkte, unten - 100, false, texte, true);
    // Above the slab is the distance from the joint to the last x-bar. The thickness stands left
    // of the dowel end, at 1.1·EL.
    z_.MassZeichnen(s, s, X, X + m.Sx(), oben + 50, oben + 50, 0, Zahl(m.Sx()));
    z_.MassZeichnen(s, s, X - 1.1 * m.EL, X - 1.1 * m.EL, oben, unten, 90, Zahl(m.d));

    // Each leader runs from a bar to half its spacing further along, at the plate's edge height.
    // For Ax = {50, 100}, leaders end at X+75 and X+200, and the collector at 571 spans X+75
    // (1.5·Ax[0]) to X+200.
    for (int k = 0; k < m.nx; ++k) {
        const double x = X + m.Tx(k);
        const double ziel = x + m.Ax[static_cast<std::size_t>(k)] / 2;
        z_.LinieZeichnen(x, ziel, yOben, Y + m.PH / 2);
        z_.LinieZeichnen(x, ziel, yUnten, Y - m.PH / 2);
    }
    const double xe = X + m.Tx(m.nx - 1) + m.Ax[static_cast<std::size_t>(m.nx - 1)] / 2;
    z_.LinieZeichnen(X + 1.5 * m.Ax[0], xe, Y + m.PH / 2, Y + m.PH / 2);
    z_.LinieZeichnen(X + 1.5 * m.Ax[0], xe, Y - m.PH / 2, Y - m.PH / 2);
    // The labels stand beyond the end line of the cut, their leaders run on out to them.
    const double xs = std::max(xe, X + R);
    const std::string staebe = std::to_string(m.nx) + " - T" + std::to_string(m.dx);
    for (const auto& [text, y] : {std::pair{texte_(res::DxfOben) + staebe, Y + m.PH / 2},
                                  std::pair{texte_(res::DxfUnten) + staebe, Y - m.PH / 2}}) {
        // The extension is drawn only when the region's far end lies beyond the collector.
        if (xs > xe) {
            z_.LinieZeichnen(xe, xs, y, y);
        }
        z_.BeschriftungZeichnen(text, xs, y);
    }
}

// masse is local, but the drawing object that references it lives only within the one statement
// that draws.
std::unique_ptr<DXF_Object> DxfBewehrungErzeugen(const TKAnwendung& anwendung, char dezimaltrenner,
                                                 std::string& fehler, const TKTexte& texte) {
    TKBewehrungsmasse masse;
    if (!BewehrungsmasseLesen(anwendung, masse, fehler, texte)) {
        return nullptr;
    }
    auto zeichnung = std::make_unique<DXF_Object>(masse.DornName);
    TKBewehrungszeichnung(*zeichnung, masse, dezimaltrenner, texte).Zeichnen();
    return zeichnung;
}

bool DxfBewehrungSpeichern(const TKAnwendung& anwendung, const std::filesystem::path& datei,
                           char dezimaltrenner, std::string& fehler, const TKTexte& texte) {
    const auto zeichnung = DxfBewehrungErzeugen(anwendung, dezimaltrenner, fehler, texte);
    // A null drawing returns false with BewehrungsmasseLesen's message; otherwise save_as sets the
    // message.
    return zeichnung && zeichnung->save_as(datei, fehler);
}

} // namespace trv::dxf
