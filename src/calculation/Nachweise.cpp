/*
 * Computes the design resistances of one connector and the status of a position from them.
 * WiderstandsDatenFuer gathers record geometry and catalog and material constants into one flat
 * set; FRdStahlBerechnen iterates the steel resistance on it, and FRdBetonBerechnen limits that
 * steel result by concrete strut and punching capacities. StatusBestimmen compares actions,
 * resistances and spacings and reports error codes. Intermediate arithmetic runs in long double,
 * and an undefined result comes out as NaN or an invalid flag.
 */
#include "calculation/Nachweise.h"

#include "calculation/Katalog.h"
#include "model/Zahlen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace trv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

long double Bogenmass(long double grad) {
    return grad * kPi / 180;
}

// Strut angles of the concrete check (degrees).
constexpr long double kAlpha1 = 60;
constexpr long double kAlpha2 = 25;

bool Endlich(long double x) {
    return std::isfinite(x);
}

// Comparison to 0.1 mm or 0.1 kN: both sides rounded to tenths, halves to even.
bool GroesserInZehnteln(double a, double b) {
    // Example: a = 150.04 and b = 150.0 give 1500 against 1500, so a is not greater; a difference
    // must reach the next tenth to count.
    return RundeGerade(10.0 * a) > RundeGerade(10.0 * b);
}

// Status always holds the latest code, while Fehler lists each code once in the order first
// reported.
void Melden(TKStatus& s, std::uint16_t code) {
    s.Status = code;
    if (std::find(s.Fehler.begin(), s.Fehler.end(), code) == s.Fehler.end()) {
        s.Fehler.push_back(code);
    }
}

} // namespace

TKWiderstandsDaten WiderstandsDatenFuer(const TKDornDaten& dd, TFugenbreite fuge, double gammaMs,
                                        TBetonguete guete, double h) {
    // Geometry comes from the record, whose fields the calculation may have rewritten; the design
    // constants come from the catalog by type index.
    const int typ = dd.DornIndex();
    TKWiderstandsDaten w;
    w.DornDurchmesser = dd.DornDurchmesser();
    w.WplDorn = WplDorn(typ);
    w.FestigkeitDorn = FestigkeitDorn(typ);
    w.Blechdicke = dd.Blechdicke();
    w.PlattenBreite = dd.PlattenBreite();
    w.PlattenHoehe = dd.PlattenHoehe();
    w.HuelsenLaenge = dd.HuelsenLaenge();
    w.StreckgrenzeBlech = StreckgrenzeBlech(typ);
    w.ZugfestigkeitBlech = ZugfestigkeitBlech(typ);
    w.BetonFaktor1 = BetonFaktor1(typ);
    w.BetonFaktor2 = BetonFaktor2(typ);
    w.DurchstanzFaktor = DurchstanzFaktor(typ);
    w.DickeAbzug = DickeAbzug(typ);
    w.DickeGrenze = DickeGrenze(typ);
    w.Fugenbreite = Fugenbreiten(fuge);
    w.GammaMs = gammaMs;
    w.BetonFestigkeit = BetonFestigkeit(guete);
    w.TauRd = TauRd(guete);
    w.PlatteDicke = h;
    return w;
}

TKMinAbstaende MinAbstaende(double h) {
    TKMinAbstaende m;
    // Both minimum distances scale with slab thickness: h = 200 mm gives 300 mm axis and 150 mm
    // edge distance.
    m.ZulMinAchs = static_cast<double>(1.5L * h);
    m.ZulMinRand = static_cast<double>(0.75L * h);
    return m;
}

TKStahlWiderstand FRdStahlBerechnen(const TKWiderstandsDaten& w) {
    const long double gammaM = w.GammaMs;
    const long double d = w.DornDurchmesser;
    const long double fD = w.FestigkeitDorn;
    const long double t = w.Blechdicke;
    const long double fw = w.Fugenbreite;
    const long double bP = w.PlattenBreite;
    const long double lH = w.HuelsenLaenge;
    const long double fuP = w.ZugfestigkeitBlech;

    // Plastic moment (kN·mm) and plain shear capacity (kN) of the dowel; v0 reduces that shear for
    // the moment at lever e and is the start value of the iteration.
    const long double mpl = w.WplDorn * fD / gammaM / 1000;
    const long double vpl = (d * d / 4 * kPi * fD) / (std::sqrt(3.0L) * gammaM) / 1000;
    const long double e = fw + t;
    const long double v0 = vpl * (1 - e * vpl / (8 * mpl));

    // Three plate capacities: bearing, gross section yield, and net section with a hole of d + 2
    // mm (a 100 mm plate and a 22 mm dowel leave 76 mm); only the smallest enters the loop.
    const long double r1 = 2.5L * fuP * d * t / 1.25L / 1000;
    const long double r2 = bP * t * w.StreckgrenzeBlech / gammaM / 1000;
    const long double r3 = (bP - d - 2) * t * 0.9L * fuP / 1.25L / 1000;
    const long double rmin = std::min({r1, r2, r3});

    const long double p = 3.3L * w.BetonFestigkeit / 1.5L;
    const long double hebel = fw / 2 + t / 2;

    TKStahlWiderstand s;
    long double v = v0;
    long double vVorher = v;
    long double va = 0;
    long double fc1 = 0;
    bool konvergiert = false;
    // Each pass takes the moment left after the shear, the concrete bearing length it needs (at
    // most half the sleeve), and the smaller of two equilibrium forms; it stops once two passes
    // differ by less than 0.001 kN.
    while (s.Durchlaeufe < MaxStahlDurchlaeufe) {
        ++s.Durchlaeufe;
        vVorher = v;
        const long double mr = std::max(0.0L, mpl - e * v / 2);
        const long double x = std::sqrt(2000 * mr / (p * d));
        const long double xc = std::min(x, lH / 2);
        fc1 = xc * p * d / 1000;
        long double y = xc;
        // When v cannot use the whole concrete force, the bearing length shrinks to what v − rmin
        // needs, never below 0.
        if (v - rmin - fc1 < 0) {
            y = std::max(0.0L, (v - rmin) * 1000 / (p * d));
        }
        va = (y * y / 2 * p * d / 1000 + rmin * y + mpl) / (hebel + y);
        const long double vb = (mpl + rmin * lH + fc1 * (lH - xc / 2)) / (hebel + lH);
        v = std::min(va, vb);
        if (std::fabs(vVorher - v) < 0.001L) {
            konvergiert = true;
            break;
        }
    }
    // The result is the value before the last pass; exhausting MaxStahlDurchlaeufe leaves Gueltig
    // false, so callers check it before using FRd.
    s.FRd = vVorher;
    s.o1 = std::min(rmin, va);
    s.o2 = fc1;
    // o3 keeps the converged value while it stays below half the plain shear capacity, otherwise
    // the start value v0.
    s.o3 = 2 * vVorher < vpl ? vVorher : v0;
    s.Gueltig = konvergiert && Endlich(s.FRd) && Endlich(s.o1) && Endlich(s.o2) && Endlich(s.o3);
    return s;
}

long double FRdBetonBerechnen(const TKWiderstandsDaten& w) {
    const long double fcd = w.BetonFestigkeit / 1.5L;
    const long double tau = w.TauRd;
    const long double h = w.PlatteDicke;
    const long double hP = w.PlattenHoehe;
    const long double t = w.Blechdicke;
    const long double lH = w.HuelsenLaenge;
    const long double bP = w.PlattenBreite;
    const long double k1 = w.BetonFaktor1;
    const long double c0 = w.DickeAbzug;

    const long double a1 = Bogenmass(kAlpha1);
    const long double a2 = Bogenmass(kAlpha2);
    const long double am = (a1 + a2) / 2;

    // Struts between 60° and 25°; fs2 scales by (h − c0)/(hlim − c0), which is 1 from DickeGrenze
    // up: limit 250, offset 50 and h = 200 give 0.75.
    const long double h0 = (hP - 2 * t) / (std::tan(a1) - std::tan(a2));
    const long double flaeche1 = (a1 - a2) * h0 / std::cos(a2) * k1 * lH;
    const long double fs1 = 2 * flaeche1 * std::sin(am) * fcd * 4 / 1000;
    const long double flaeche2 = (a1 - a2) * h0 / std::cos(a1) * k1 * lH;
    const long double hlim = std::max(static_cast<long double>(w.DickeGrenze), h);
    const long double l2 = (h / 2 - 35 - (hP - 2 * t) / 2) / std::tan(a2) - 10;
    const long double rand = std::max(0.0L, l2 * std::sin(a2) * k1 * lH * w.BetonFaktor2);
    const long double fs2 =
        (flaeche2 * std::sin(am) + rand) * 0.001L * fcd * 2 * (h - c0) / (hlim - c0);
    // Punching perimeter at distance r around the plate; kappa takes r in metres, so r = 150 mm
    // gives 1.45.
    const long double r = h / 2 + hP / 2;
    const long double kappa = std::max(1.0L, 1.6L - r / 1000);
    const long double fp =
        (2 * lH + bP + 1.5L * kPi * r) * r * kappa * 1.2L * tau * w.DurchstanzFaktor / 1000;

    const TKStahlWiderstand stahl = FRdStahlBerechnen(w);
    if (!stahl.Gueltig) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
    // q reduces the steel resistance when the struts cannot carry the plate forces and never
    // raises it above 1.
    const long double q = std::min({1.0L, fs1 / 2 / stahl.o1, fs2 / (2 * stahl.o1 + stahl.o2)});
    const long double ergebnis = std::min({q * stahl.FRd, fp, stahl.o3});
    // min() lets a NaN operand through depending on its position; undefined stays undefined.
    if (!Endlich(q) || !Endlich(fs1) || !Endlich(fs2) || !Endlich(fp)) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
    return ergebnis;
}

TKStatus StatusBestimmen(const TKStatusDaten& d) {
    TKStatus s;
    const double amin = std::min(d.AbstandLinks, d.AbstandRechts);
    const double h = d.PlatteDicke;
    // Checks run in a fixed order and Status keeps the last code reported: with codes 2 and 4 both
    // failing, Status is 4 and Fehler holds both.
    if (d.Anwendungsfall == TAnwendungsfall::PlatteWand && d.Einbindelaenge + 50 > d.WandDicke) {
        Melden(s, 9);
    }
    // Too many connectors is reported as code 3 below, so the resistance comparison is skipped
    // then unless the load was marked as not carriable.
    if (d.LastNichtAufnehmbar || (!d.ZuVieleDorne && GroesserInZehnteln(d.FSdIst, d.FRd))) {
        Melden(s, 2);
    }
    if (GroesserInZehnteln(d.DickeMin, h)) {
        Melden(s, 1);
    }
    if (GroesserInZehnteln(d.BreiteBewY, d.by - d.ZuschlagBewY)) {
        Melden(s, 5);
    }
    if (GroesserInZehnteln(d.ZulMinAchs / 2, amin) && d.BewehrungCalc == 0) {
        Melden(s, 8);
    }
    // Axis spacing is checked only for rows of more than one connector; code 3 may be reported
    // again below but is listed once.
    if (d.Anwendungsfall != TAnwendungsfall::Einzeldorn && d.AnzDorn > 1) {
        if (GroesserInZehnteln(d.ZulMinAchs, d.IstMinAchs) && d.BewehrungCalc == 0) {
            Melden(s, 7);
        }
        if (GroesserInZehnteln(d.ZulMinAchs, d.IstMinAchs)) {
            Melden(s, 3);
        }
    }
    if (d.AnordnungGescheitert || d.ZuVieleDorne) {
        Melden(s, 3);
    }
    if (GroesserInZehnteln(d.GroessterDornAbstand, 5 * h)) {
        s.Warnung0 = true;
    }
    if (GroesserInZehnteln(d.ZulMinRand, amin)) {
        Melden(s, 4);
    }
    if (!d.FugenbreiteZulaessig) {
        Melden(s, 6);
    }
    // Utilisation is 0 when FRd is not positive or the quotient is not finite.
    s.EtaQ = d.FRd > 0 ? d.FSdIst / d.FRd : 0.0;
    if (!std::isfinite(s.EtaQ)) {
        s.EtaQ = 0;
    }
    return s;
}

} // namespace trv
