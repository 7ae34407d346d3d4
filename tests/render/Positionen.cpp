/*
 * Builds calculated test projects for the rendering tests. Each builder starts from a fresh model
 * made from default ini settings and the standard regional settings, then fills in the current
 * application's case, geometry and design load. Berechnen runs last, because it designs from those
 * inputs. It then copies the chosen dowel and the geometry into the model as its input, so
 * sketches drawn from the model agree with the application.
 */
#include "Positionen.h"

#include "calculation/Bemessung.h"
#include "files/Regional.h"

namespace trv::test {

namespace {

Projekt Neu() {
    // The model is created inside the returned Projekt, so it belongs to that project and moves
    // out with it.
    return {std::make_unique<TKModell>(TKIniDatei(), TKRegional::Standard())};
}

} // namespace

void Berechnen(Projekt& p) {
    TKAnwendung& a = p.Anwendung();
    // The design of all types has to run first, because the current dowel in the results only
    // exists after it.
    TKTRVBemessung(a).AlleTypenBemessen();
    // The designed dowel becomes the model's input dowel, and its data are loaded before any
    // sketch reads them.
    p.Modell->SetEingabeDorn(a.Ergebnisse().AktDorn());
    p.Modell->DornDatenLaden();
    // The geometry is copied after the design, so the model's input geometry equals the one the
    // dowel was designed for.
    p.Modell->EingabeGeometrie() = a.Geometrie();
}

Projekt Einzeldorn(double last) {
    Projekt p = Neu();
    TKAnwendung& a = p.Anwendung();
    a.SetAnwendungsfall(TAnwendungsfall::Einzeldorn);
    TKGeometrie& g = a.Geometrie();
    // Both edges are on, so the single dowel sits between a 400 mm left edge and a 600 mm right
    // edge.
    g.SetRandLinks(true);
    g.SetRandRechts(true);
    g.SetBauteilRandLinks(400);
    g.SetBauteilRandRechts(600);
    g.SetPlatteDicke(300);
    g.SetNutzhoehe(260);
    a.BelastungDesign().SetBelastungsfall(TBelastungsfall::Punktlast);
    a.BelastungDesign().Punktlast().SetFd(last);
    Berechnen(p);
    return p;
}

Projekt ReiheDecke(double links, double rechts, double laenge) {
    Projekt p = Neu();
    TKAnwendung& a = p.Anwendung();
    a.SetAnwendungsfall(TAnwendungsfall::PlattePlatte);
    a.Geometrie().SetFugenlaenge(laenge);
    a.Geometrie().SetPlatteDicke(300);
    a.Geometrie().SetNutzhoehe(260);
    TKBelastung& b = a.BelastungDesign();
    // Equal end values choose a constant load and different ones a linearly varying load, e.g. 30
    // and 30 give Konstant, and 10 and 40 give LinearVeraenderlich.
    b.SetBelastungsfall(links == rechts ? TBelastungsfall::Konstant
                                        : TBelastungsfall::LinearVeraenderlich);
    b.LinienLastLinks().SetFd(links);
    b.LinienLastRechts().SetFd(rechts);
    // The line load form is derived only after both end values are set; the tests expect Steigend
    // for 10 to 40.
    b.LinienLastBestimmen();
    b.SetLastLaenge(laenge);
    Berechnen(p);
    return p;
}

Projekt ReiheWand() {
    Projekt p = Neu();
    TKAnwendung& a = p.Anwendung();
    a.SetAnwendungsfall(TAnwendungsfall::PlatteWand);
    a.Geometrie().SetFugenlaenge(3000);
    a.Geometrie().SetPlatteDicke(350);
    a.Geometrie().SetNutzhoehe(310);
    a.Geometrie().SetWandDicke(400);
    TKBelastung& b = a.BelastungDesign();
    b.SetBelastungsfall(TBelastungsfall::Beliebig);
    b.SetLastLaenge(3000);
    // Any existing points are cleared first. The four points then span the full 3000 mm, with the
    // peak of 60 at 800 mm.
    b.PunkteLoeschen();
    b.PunktHinzufuegen(0, 20);
    b.PunktHinzufuegen(800, 60);
    b.PunktHinzufuegen(1500, 35);
    b.PunktHinzufuegen(3000, 10);
    Berechnen(p);
    return p;
}

} // namespace trv::test
