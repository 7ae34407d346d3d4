/*
 * Designs the reinforcement of one connector type. It derives the required x and y bar areas from
 * the design force, the bar counts from those areas, then the spacings and zone widths, and
 * finally the load the provided bars carry. BewehrungsDatenFuer fills only the catalog part of
 * TKBewehrungsDaten. The caller must add the position and result values before the area, layout
 * and resistance functions read them.
 */
#include "calculation/Bewehrung.h"

#include "calculation/Katalog.h"
#include "model/Zahlen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Angle of the strut that the vertical bars catch (degrees).
constexpr long double kWinkelBewY = 34;

// x bar area needed for the connector load fs (kN) at the spacing a (mm).
long double XFlaeche(long double fs, const TKBewehrungsDaten& b, long double a) {
    // z is the lever arm: the slab thickness less the top cover and half an x bar. Whichever of
    // the two areas is larger wins. a1 does not depend on the spacing, while a2 grows with it; the
    // factor 1000 turns kN into N, so both are in mm². Example: fs = 100 kN, fyd = 434.8 and a1 =
    // 50 · 1.2 / 434.8 · 1000 = 138 mm². With h = 200, cO = 30, dx = 10 and a = 225, a2 = 34.9
    // mm², so 138 mm² is taken.
    const long double z = b.PlatteDicke - b.DeckungOben - b.DurchmesserBewX / 2.0L;
    const long double a1 = fs / 2 * 1.2L / b.fyd * 1000;
    const long double a2 = (fs / 10 * a) / (z * 0.9L * b.fyd) * 1000;
    return std::max(a1, a2);
}

} // namespace

TKBewehrungsDaten BewehrungsDatenFuer(const TKDornDaten& dd, TStahlguete stahl, TBetonguete guete) {
    const int typ = dd.DornIndex();
    TKBewehrungsDaten b;
    // fyd = fyk / γs, e.g. 500 / 1.15 = 434.8 N/mm².
    b.fyd = static_cast<long double>(StahlFyk(stahl)) / StahlGammaS(stahl);
    b.fbd = Verbundspannung(guete);
    b.DurchmesserBewX = dd.DurchmesserBewX();
    b.DurchmesserBewY = dd.DurchmesserBewY();
    // StabIndex maps a diameter that is not listed to the first row, so such a bar takes the 6 mm
    // values.
    b.FlaecheBewX = StabQuerschnitt(StabIndex(dd.DurchmesserBewX()));
    b.FlaecheBewY = StabQuerschnitt(StabIndex(dd.DurchmesserBewY()));
    b.StabBewY = StabDurchmesser(StabIndex(dd.DurchmesserBewY()));
    b.GruppeBewY = dd.GruppeBewY();
    b.Einbindelaenge = dd.Einbindelaenge();
    b.DornDurchmesser = dd.DornDurchmesser();
    b.HuelsenBreite = dd.HuelsenBreite();
    b.PlattenHoehe = PlattenHoeheKatalog(typ);
    b.ZuschlagBewY = ZuschlagBewY(typ);
    b.AbstandBewX0 = AbstandBewX0(typ);
    b.AbstandBewX1 = AbstandBewX1(typ);
    b.AbstandBewY0 = AbstandBewY0(typ);
    return b;
}

double Bemessungskraft(const TKBewehrungsDaten& b) {
    // BewehrungCalc 1 designs for the actual load FSdIst; any other value designs for the
    // resistance FRd.
    return b.BewehrungCalc == 1 ? b.FSdIst : b.FRd;
}

long double AsxErfBerechnen(const TKBewehrungsDaten& b) {
    return XFlaeche(Bemessungskraft(b), b, b.IstMinAchs);
}

long double StabKapazitaet(const TKBewehrungsDaten& b) {
    const long double dy = b.DurchmesserBewY;
    const long double h = b.PlatteDicke;
    const long double cO = b.DeckungOben;
    // Adds two parts. The steel part is 30 % of the bar's yield force. The bond part acts over the
    // length h − 2·cO − 6·dy. Both are in kN. Example: dy = 10, fyd = 434.8, fbd = 2.4, h = 200
    // and cO = 30 give 10.24 + 1.51 = 11.75 kN per bar.
    return dy * dy * kPi / 4 * b.fyd * 0.3L / 1000 +
           b.fbd * (kPi / 4 * dy * (h - 2 * cO - 6 * dy)) / 1000;
}

long double AsyErfBerechnen(const TKBewehrungsDaten& b) {
    const long double dy = b.DurchmesserBewY;
    // The number of bars the force needs (force / capacity per bar) times the area of one bar.
    return dy * dy * kPi / 4 * Bemessungskraft(b) / StabKapazitaet(b);
}

int StaebeFuer(long double erforderlich, double stabflaeche) {
    // The 0.01 absorbs rounding: a need of exactly 2.0 bars gives 1.99, hence 2 bars, while 2.02
    // gives 3. The negated comparison also sends NaN and infinity (e.g. a zero bar area) to the
    // cap.
    const long double anteil = erforderlich / stabflaeche - 0.01L;
    if (!(anteil < MaxStaebe)) {
        return MaxStaebe;
    }
    // A negative requirement (a bar that can carry nothing) still gets one bar.
    return std::max(1, static_cast<int>(std::trunc(anteil)) + 1);
}

TKBewehrungX BewehrungXAnordnen(int n, const TKBewehrungsDaten& b) {
    // The first x bar sits at AbstandBewX0 and each further one AbstandBewX1 on; bx is at least
    // the embedment length plus the dowel diameter. Example for TRV 18 with one bar: Breite 60 and
    // bx = max(155 + 18, 60) = 173.
    n = std::clamp(n, 0, MaxStaebe);
    TKBewehrungX x;
    x.Anzahl = n;
    long double breite = 0;
    for (int k = 0; k < n; ++k) {
        const double abstand = k == 0 ? b.AbstandBewX0 : b.AbstandBewX1;
        x.Abstaende.push_back(abstand);
        breite += abstand;
    }
    x.Breite = static_cast<double>(breite);
    x.bx = std::max(
        static_cast<double>(static_cast<long double>(b.Einbindelaenge) + b.DornDurchmesser),
        x.Breite);
    return x;
}

TKBewehrungX BewehrungXAuslegen(long double asxErf, const TKBewehrungsDaten& b) {
    return BewehrungXAnordnen(StaebeFuer(asxErf, b.FlaecheBewX), b);
}

TKBewehrungY BewehrungYAnordnen(int n, const TKBewehrungsDaten& b, bool abschneiden) {
    n = std::clamp(n, 0, MaxStaebe);
    TKBewehrungY y;
    y.Anzahl = n;
    // The central width is the listed y bar diameter plus the sleeve width for actual-load design,
    // otherwise the catalog's central spacing.
    const long double w0 = b.BewehrungCalc == 1
                               ? static_cast<long double>(b.StabBewY) + b.HuelsenBreite
                               : static_cast<long double>(b.AbstandBewY0);
    long double s = 0;
    if (n > 2) {
        const long double dy = b.DurchmesserBewY;
        // x is the vertical reach of the 34° strut. The horizontal reach a is limited by it and by
        // half of the width left after ZuschlagBewY. The outer spacing s spreads 2a − w0 over the
        // n − 2 outer gaps. With two bars or fewer, s stays 0.
        const long double x = b.PlatteDicke / 2.0L - b.DeckungOben - 3 * dy + b.PlattenHoehe / 2.0L;
        const long double verfuegbar = (static_cast<long double>(b.by) - b.ZuschlagBewY) / 2;
        const long double a = std::min(x / std::tan(kWinkelBewY * kPi / 180), verfuegbar);
        s = RundeAufRaster(static_cast<double>((2 * a - w0) / (n - 2)), 1, 0.1);
    }
    // One side holds n/2 − 1 spacings. The loop fills them from the outermost inwards, and every
    // gruppe-th one counted from outside takes s, the others 30 mm. With gruppe 2 and three
    // entries, the outermost gets 30, the middle one s and the inner one 30.
    const int eintraege = std::max(0, n / 2 - 1);
    // A group size below 1 cannot come from the catalog; it counts as 1.
    const int gruppe = std::max(1, b.GruppeBewY);
    y.Abstaende.assign(static_cast<std::size_t>(eintraege), 0.0);
    long double summe = 0;
    int zaehler = 1;
    for (int k = eintraege - 1; k >= 0; --k, ++zaehler) {
        const long double abstand = zaehler % gruppe == 0 ? s : 30.0L;
        y.Abstaende[static_cast<std::size_t>(k)] = static_cast<double>(abstand);
        summe += abstand;
    }
    const long double w = w0 + 2 * summe;
    // Truncating rather than rounding: 412.3456 becomes 412.34.
    y.Breite = static_cast<double>(abschneiden ? std::trunc(w * 100) / 100 : w);
    return y;
}

TKBewehrungY BewehrungYAuslegen(long double asyErf, const TKBewehrungsDaten& b) {
    int n = StaebeFuer(asyErf, b.FlaecheBewY);
    // An odd count is raised so both sides get the same bars, e.g. 5 becomes 6.
    if (n % 2 != 0) {
        ++n;
    }
    return BewehrungYAnordnen(n, b, true);
}

long double FRdBewehrungBerechnen(const TKBewehrungsDaten& b, double asxIst, int anzahlBewY) {
    const long double fs = b.FSdIst;
    long double fx = 0;
    // fx scales the actual load by provided over required x area. Without a positive load fx stays
    // 0, and then so does the result.
    if (fs > 0) {
        fx = asxIst * fs / XFlaeche(fs, b, b.IstMinAchs);
    }
    const long double fy = anzahlBewY * StabKapazitaet(b);
    return std::min(fx, fy);
}

} // namespace trv
