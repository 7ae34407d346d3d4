/*
 * Keeps the design load of a position consistent when its application case, load case or profile
 * changes. AnwendungsfallSetzen sets the edges and may switch the load case through
 * BelastungsfallSetzen, which prepares the arbitrary profile with ProfilVorbereiten;
 * ProfilUebernehmen carries an edited profile back to the line load ends.
 */
#include "calculation/Lastfaelle.h"

#include "model/Modell.h"

#include <algorithm>

namespace trv {

namespace {

// The profile's ends on the line load: it always has both, in ascending order and within the
// effective joint length.
void ProfilVorbereiten(TKAnwendung& a) {
    TKBelastung& b = a.BelastungDesign();
    const double laenge = a.Geometrie().Fugenlaenge();
    const double links = b.LinienLastLinks().Fd();
    const double rechts = b.LinienLastRechts().Fd();
    // With fewer than two points the profile becomes a straight line: a 1200 mm joint with ends 10
    // and 15 kN/m gives (0, 10) and (1200, 15).
    if (b.AnzPunkte() < 2) {
        b.PunkteLoeschen();
        b.PunktHinzufuegen(0, links);
        b.PunktHinzufuegen(laenge, rechts);
        return;
    }
    const auto& punkte = b.beliebigeLast();
    if (std::any_of(punkte.begin(), punkte.end(), [&](const TKPunkt& p) { return p.x > laenge; })) {
        b.SetLastLaenge(laenge);
    }
    b.SetPunkt(0, {0, links});
    b.SetPunkt(b.AnzPunkte() - 1, {laenge, rechts});
    const auto& neu = b.beliebigeLast();
    // Placing the ends at 0 and at the joint length can break the x order; only then is the
    // profile rebuilt.
    if (!std::is_sorted(neu.begin(), neu.end(),
                        [](const TKPunkt& p, const TKPunkt& q) { return p.x < q.x; })) {
        TKBelastung sortiert(b); // a copy inserts point by point, sorted
        b = std::move(sortiert);
    }
}

} // namespace

void AnwendungsfallSetzen(TKAnwendung& a, TAnwendungsfall fall) {
    a.SetAnwendungsfall(fall);
    TKGeometrie& g = a.Geometrie();
    const bool einzeln = fall == TAnwendungsfall::Einzeldorn;
    // The edges are set first, so the final load length reads the joint length of the new case.
    g.SetRandLinks(einzeln);
    g.SetRandRechts(einzeln);
    if (einzeln) {
        BelastungsfallSetzen(a, TBelastungsfall::Punktlast);
    } else if (a.BelastungDesign().Belastungsfall() == TBelastungsfall::Punktlast) {
        BelastungsfallSetzen(a, TBelastungsfall::LinearVeraenderlich);
    }
    // The load spans the joint of the new case (a row's joint, or the connector's edges).
    a.BelastungDesign().SetLastLaenge(g.Fugenlaenge());
}

void BelastungsfallSetzen(TKAnwendung& a, TBelastungsfall fall) {
    TKBelastung& b = a.BelastungDesign();
    // Both ends are read before either is written, so Konstant turns ends 12 and 20 into 12 and
    // 12.
    const double links = b.LinienLastLinks().Fd();
    const double rechts = b.LinienLastRechts().Fd();
    switch (fall) {
    case TBelastungsfall::Konstant:
        b.LinienLastLinks().SetFd(links);
        b.LinienLastRechts().SetFd(links);
        break;
    case TBelastungsfall::LinearVeraenderlich:
        // Writing each end back with its own value, as the header states, folds its dead and
        // imposed parts into the additional design load.
        b.LinienLastLinks().SetFd(links);
        b.LinienLastRechts().SetFd(rechts);
        break;
    case TBelastungsfall::Beliebig:
        ProfilVorbereiten(a);
        break;
    case TBelastungsfall::Punktlast:
        break;
    }
    b.SetBelastungsfall(fall);
    b.LinienLastBestimmen();
}

void ProfilUebernehmen(TKAnwendung& a) {
    TKBelastung& b = a.BelastungDesign();
    // Relies on a profile with at least two points, as ProfilVorbereiten leaves it.
    b.LinienLastLinks().SetFd(b.GetPunkt(0).y);
    b.LinienLastRechts().SetFd(b.GetPunkt(b.AnzPunkte() - 1).y);
    b.LinienLastBestimmen();
}

} // namespace trv
