/*
 * Holds the loads of one position and reads and writes them in the project file. TKLast keeps its
 * design value Fd in step with its inputs: each single setter stores its value and then calls
 * FdBerechnen, while SetFd, SetAlleWerte and SetFaktoren store values without recomputing.
 * TKBelastung owns three TKLast values, a line-load shape and a profile of points.
 * PunktHinzufuegen keeps the profile in ascending x, and SummeBerechnen refreshes its trapezoidal
 * resultant after every change to the points. XMLLesen reads the header values, then the points,
 * then the shape and then the three loads, and returns false at the first check that fails.
 */
#include "model/Belastung.h"

#include "files/XmlWerte.h"

#include <cstddef>
#include <utility>

namespace trv {

// Example: Gk = 10, gg = 1.35, Qk = 5, gq = 1.5 and F1 = 0 give Fd = 13.5 + 7.5 + 0 = 21.
void TKLast::FdBerechnen() {
    // Extended precision, so the sum is rounded once.
    const long double fd = static_cast<long double>(gk_) * gg_ +
                           static_cast<long double>(qk_) * gq_ + static_cast<long double>(f1_);
    fd_ = static_cast<double>(fd);
}

void TKLast::SetGk(double v) {
    gk_ = v;
    FdBerechnen();
}

void TKLast::SetQk(double v) {
    qk_ = v;
    FdBerechnen();
}

void TKLast::SetF1(double v) {
    f1_ = v;
    FdBerechnen();
}

void TKLast::Setgg(double v) {
    gg_ = v;
    FdBerechnen();
}

void TKLast::Setgq(double v) {
    gq_ = v;
    FdBerechnen();
}

// Gk and Qk are cleared so that a later Setgg or Setgq, which recomputes Fd, reproduces v. For
// example, after SetFd(20), Setgg(1.5) gives 0 x 1.5 + 0 x gq + 20 = 20.
void TKLast::SetFd(double v) {
    gk_ = 0;
    qk_ = 0;
    f1_ = v;
    fd_ = v;
}

// Fd may then differ from Gk x gg + Qk x gq + F1 until the next single setter recomputes it.
void TKLast::SetAlleWerte(double gk, double qk, double f1, double fd, double gg, double gq) {
    gk_ = gk;
    qk_ = qk;
    f1_ = f1;
    fd_ = fd;
    gg_ = gg;
    gq_ = gq;
}

void TKLast::SetFaktoren(double gg, double gq) {
    gg_ = gg;
    gq_ = gq;
}

// Both ends start with design value 0 because all the default loads are 0. The resultant is
// therefore 0, and LinienLastBestimmen yields Konstant.
TKBelastung::TKBelastung() {
    PunktHinzufuegen(0, linienLastLinks_.Fd());
    PunktHinzufuegen(lastLaenge_, linienLastRechts_.Fd());
    LinienLastBestimmen();
}

TKBelastung::TKBelastung(const TKBelastung& andere)
    : belastungsfall_(andere.belastungsfall_), gammaf_(andere.gammaf_),
      linienLast_(andere.linienLast_), lastLaenge_(andere.lastLaenge_),
      linienLastLinks_(andere.linienLastLinks_), linienLastRechts_(andere.linienLastRechts_),
      punktlast_(andere.punktlast_) {
    // beliebigeLastSumme_ is not copied. Each PunktHinzufuegen recomputes it, and for a source
    // with fewer than two points it stays at its default of 0.
    beliebigeLast_.reserve(andere.beliebigeLast_.size());
    for (const TKPunkt& p : andere.beliebigeLast_) {
        PunktHinzufuegen(p.x, p.y);
    }
}

TKBelastung& TKBelastung::operator=(const TKBelastung& andere) {
    if (this != &andere) {
        // A full copy is built before anything is assigned, so a throw while copying leaves *this
        // unchanged.
        TKBelastung kopie(andere);
        *this = std::move(kopie);
    }
    return *this;
}

TKPunkt TKBelastung::GetPunkt(int i) const {
    // A negative index and one past the end both take this branch.
    if (i < 0 || static_cast<std::size_t>(i) >= beliebigeLast_.size()) {
        return {};
    }
    return beliebigeLast_[static_cast<std::size_t>(i)];
}

bool TKBelastung::SetPunkt(int i, TKPunkt p) {
    if (i < 0 || static_cast<std::size_t>(i) >= beliebigeLast_.size()) {
        return false;
    }
    // The point is not re-sorted. An x out of order stays where it is until a copy rebuilds the
    // profile.
    beliebigeLast_[static_cast<std::size_t>(i)] = p;
    SummeBerechnen();
    return true;
}

void TKBelastung::PunkteLoeschen() {
    beliebigeLast_.clear();
    // This matches what SummeBerechnen gives for fewer than two points.
    beliebigeLastSumme_ = 0;
}

void TKBelastung::PunktHinzufuegen(double x, double y) {
    // Walk down from the end: the new point goes after the last point with x <= new x, so
    // points with equal x keep the order in which they were added.
    auto stelle = beliebigeLast_.end();
    // Example: with x = 0, 500, 500, 2000 and a new x of 500, the walk stops in front of 2000, so
    // the new point becomes the third 500.
    while (stelle != beliebigeLast_.begin() && (stelle - 1)->x > x) {
        --stelle;
    }
    beliebigeLast_.insert(stelle, TKPunkt{x, y});
    SummeBerechnen();
}

// Only x beyond the new length is clamped, and every moved point lands on the same largest x, so
// the list stays sorted. The segments between moved points have zero width and add nothing to the
// resultant.
void TKBelastung::SetLastLaenge(double laenge) {
    lastLaenge_ = laenge;
    for (TKPunkt& p : beliebigeLast_) {
        if (p.x > laenge) {
            p.x = laenge;
        }
    }
    SummeBerechnen();
}

void TKBelastung::LinienLastBestimmen() {
    const double a = linienLastLinks_.Fd();
    const double b = linienLastRechts_.Fd();
    // The comparison is exact, so any difference between the two ends picks Steigend or Fallend.
    // For example, 10 and 15 give Steigend.
    linienLast_ = a < b ? TLinienlastform::Steigend
                        : (a > b ? TLinienlastform::Fallend : TLinienlastform::Konstant);
}

void TKBelastung::SummeBerechnen() {
    long double summe = 0;
    // Writing the bound as j + 1 < size avoids unsigned underflow on an empty profile, and fewer
    // than two points leave the sum at 0.
    for (std::size_t j = 0; j + 1 < beliebigeLast_.size(); ++j) {
        const TKPunkt& a = beliebigeLast_[j];
        const TKPunkt& b = beliebigeLast_[j + 1];
        // This is the trapezoid area of one segment. Example: (0, 10) and (2000, 10) give 2000 x
        // 20 / 2 = 20000.
        summe += (static_cast<long double>(b.x) - a.x) * (static_cast<long double>(b.y) + a.y) / 2;
    }
    // Dividing by 1000 turns mm x kN/m into kN, so the example above gives 20 kN.
    beliebigeLastSumme_ = static_cast<double>(summe / 1000);
}

} // namespace trv

namespace trv {

// The stored Fd is written as well, so XMLLesen can restore it without recomputing.
void TKLast::XMLSchreiben(xml::TKElement eltern, const std::string& name,
                          char dezimaltrenner) const {
    xml::TKElement e = eltern.KindAnhaengen(name);
    xml::SchreibeFloat(e, "TGk", gk_, dezimaltrenner);
    xml::SchreibeFloat(e, "TQk", qk_, dezimaltrenner);
    xml::SchreibeFloat(e, "TFd", fd_, dezimaltrenner);
    xml::SchreibeFloat(e, "TF1", f1_, dezimaltrenner);
    xml::SchreibeFloat(e, "Tgg", gg_, dezimaltrenner);
    xml::SchreibeFloat(e, "Tgq", gq_, dezimaltrenner);
}

// A missing or childless element returns false before any value changes.
bool TKLast::XMLLesen(xml::TKElement eltern, const std::string& name) {
    xml::TKLeser l(eltern.Kind(name));
    if (!l.HatKinder()) {
        return false;
    }
    // The design value is read as stored, not recomputed; after a failure the reader hands
    // back the current values, so those read before it are kept.
    const double gk = l.Float("TGk", gk_);
    const double qk = l.Float("TQk", qk_);
    const double fd = l.Float("TFd", fd_);
    const double f1 = l.Float("TF1", f1_);
    const double gg = l.Float("Tgg", gg_);
    const double gq = l.Float("Tgq", gq_);
    // All six values are stored at once, so the Fd read from the file is not overwritten by a
    // recomputation.
    SetAlleWerte(gk, qk, f1, fd, gg, gq);
    return l.Ok();
}

namespace {

// Example: PunktName(3, "y") gives "TbeliebigeLast_3_y".
std::string PunktName(std::size_t j, const char* achse) {
    return "TbeliebigeLast_" + std::to_string(j) + "_" + achse;
}

} // namespace

// The number of points is not written. XMLLesen derives it from the number of children.
void TKBelastung::XMLSchreiben(xml::TKElement eltern, const std::string& name,
                               char dezimaltrenner) const {
    xml::TKElement e = eltern.KindAnhaengen(name);
    xml::SchreibeInt(e, "TBelastungsfall", CodeZahl(belastungsfall_));
    xml::SchreibeFloat(e, "TGammaf", gammaf_, dezimaltrenner);
    xml::SchreibeFloat(e, "TLastLaenge", lastLaenge_, dezimaltrenner);
    xml::SchreibeInt(e, "TLinienLast", CodeZahl(linienLast_));
    for (std::size_t j = 0; j < beliebigeLast_.size(); ++j) {
        xml::SchreibeFloat(e, PunktName(j, "x"), beliebigeLast_[j].x, dezimaltrenner);
        xml::SchreibeFloat(e, PunktName(j, "y"), beliebigeLast_[j].y, dezimaltrenner);
    }
    linienLastLinks_.XMLSchreiben(e, "cLinienLastLinks", dezimaltrenner);
    linienLastRechts_.XMLSchreiben(e, "cLinienLastRechts", dezimaltrenner);
    punktlast_.XMLSchreiben(e, "cPunktlast", dezimaltrenner);
}

bool TKBelastung::XMLLesen(xml::TKElement eltern, const std::string& name) {
    xml::TKLeser l(eltern.Kind(name));
    if (!l.HatKinder()) {
        return false;
    }
    belastungsfall_ = l.Code("TBelastungsfall", belastungsfall_);
    gammaf_ = l.Float("TGammaf", gammaf_);
    lastLaenge_ = l.Float("TLastLaenge", lastLaenge_);
    // Four values and three loads besides the points, two elements per point.
    const std::size_t c = l.AnzahlKinder();
    // The seven non-point children are the three header values, TLinienLast and the three loads.
    // Example: c = 11 gives (11 - 7) / 2 = 2 points, and c <= 8 gives none.
    const std::size_t punkte = c > 8 ? (c - 7) / 2 : 0;
    // The limit is checked before PunkteLoeschen, so a rejected file leaves the profile untouched.
    if (punkte > static_cast<std::size_t>(MaxDateiPunkte)) {
        return false;
    }
    PunkteLoeschen();
    // The loop stops at the first failed read, and a pair that fails is not added.
    for (std::size_t j = 0; j < punkte && l.Ok(); ++j) {
        const double x = l.Float(PunktName(j, "x"), 0);
        const double y = l.Float(PunktName(j, "y"), 0);
        if (l.Ok()) {
            PunktHinzufuegen(x, y);
        }
    }
    // The shape is taken as stored and is not re-derived with LinienLastBestimmen.
    linienLast_ = l.Code("TLinienLast", linienLast_);
    if (!l.Ok()) {
        return false;
    }
    // Because of short-circuiting, a load that fails leaves the loads after it unread.
    return linienLastLinks_.XMLLesen(l.Element(), "cLinienLastLinks") &&
           linienLastRechts_.XMLLesen(l.Element(), "cLinienLastRechts") &&
           punktlast_.XMLLesen(l.Element(), "cPunktlast");
}

} // namespace trv
