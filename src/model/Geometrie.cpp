/*
 * Writes and reads the twelve geometry values of a joint as children of one project-file element.
 * The joint width is stored as its code number, the two edge flags as booleans, and the rest as
 * floats with the caller's decimal separator. The reader passes each current value as the fallback
 * and assigns it at once.
 */
#include "model/Geometrie.h"

#include "calculation/Katalog.h"
#include "files/XmlWerte.h"

namespace trv {

// fugenlaenge_ is written rather than Fugenlaenge(), so the stored length survives even while both
// edges are set.
void TKGeometrie::XMLSchreiben(xml::TKElement eltern, const std::string& name,
                               char dezimaltrenner) const {
    xml::TKElement e = eltern.KindAnhaengen(name);
    const char t = dezimaltrenner;
    xml::SchreibeInt(e, "TFugenbreite", CodeZahl(fugenbreite_));
    xml::SchreibeFloat(e, "TNutzhoehe", nutzhoehe_, t);
    xml::SchreibeFloat(e, "TFugenlaenge", fugenlaenge_, t);
    xml::SchreibeFloat(e, "TBetondeckungUnten", betondeckungUnten_, t);
    xml::SchreibeFloat(e, "TBetondeckungOben", betondeckungOben_, t);
    xml::SchreibeFloat(e, "TBetondeckungVorn", betondeckungVorn_, t);
    xml::SchreibeFloat(e, "TPlatteDicke", platteDicke_, t);
    xml::SchreibeFloat(e, "TWandDicke", wandDicke_, t);
    xml::SchreibeBool(e, "TRandLinks", randLinks_);
    xml::SchreibeBool(e, "TRandRechts", randRechts_);
    xml::SchreibeFloat(e, "TBauteilRandLinks", bauteilRandLinks_, t);
    xml::SchreibeFloat(e, "TBauteilRandRechts", bauteilRandRechts_, t);
}

// A missing or childless element returns false before any member changes.
bool TKGeometrie::XMLLesen(xml::TKElement eltern, const std::string& name) {
    xml::TKLeser l(eltern.Kind(name));
    if (!l.HatKinder()) {
        return false;
    }
    // Each value is stored as soon as it is read, so that a failure keeps the ones before.
    fugenbreite_ = l.Code("TFugenbreite", fugenbreite_);
    nutzhoehe_ = l.Float("TNutzhoehe", nutzhoehe_);
    fugenlaenge_ = l.Float("TFugenlaenge", fugenlaenge_);
    betondeckungUnten_ = l.Float("TBetondeckungUnten", betondeckungUnten_);
    betondeckungOben_ = l.Float("TBetondeckungOben", betondeckungOben_);
    betondeckungVorn_ = l.Float("TBetondeckungVorn", betondeckungVorn_);
    platteDicke_ = l.Float("TPlatteDicke", platteDicke_);
    wandDicke_ = l.Float("TWandDicke", wandDicke_);
    randLinks_ = l.Bool("TRandLinks", randLinks_);
    randRechts_ = l.Bool("TRandRechts", randRechts_);
    bauteilRandLinks_ = l.Float("TBauteilRandLinks", bauteilRandLinks_);
    bauteilRandRechts_ = l.Float("TBauteilRandRechts", bauteilRandRechts_);
    // This returns false once any read has failed. Members assigned up to that point keep their
    // new values.
    return l.Ok();
}

} // namespace trv
