/*
 * Draws the joint sketches into a rectangle of a Qt painter for one model and application. Each
 * public method goes through Zeichnen, which builds a new sketch context, saves the painter, hands
 * the context and the rectangle to a free sketch function and restores the painter. The methods
 * differ only in which sketch function they call and what data they pass it.
 */
#include "sketches/Skizzen.h"

#include "model/Modell.h"
#include "sketches/Fugenskizzen.h"
#include "sketches/Skizzenkontext.h"
#include "sketches/Systemskizzen.h"

#include <QPainter>
#include <QRect>

namespace trv {

TKSkizzen::TKSkizzen(const TKModell& modell, const TKAnwendung& anwendung, TKFarbe farbe,
                     char dezimaltrenner)
    : modell_(modell), anwendung_(anwendung), farbe_(farbe), dezimaltrenner_(dezimaltrenner) {}

template <typename F>
void TKSkizzen::Zeichnen(QPainter& canvas, const QRect& rechteck, double bildpunkt,
                         F skizze) const {
    // The context is new for each sketch and its pen factor starts at 1, so a factor one sketch
    // leaves behind never reaches the next. The context falls back to 1 for an unusable bildpunkt,
    // and the labels come from the model's texts.
    Skizzenkontext kontext(farbe_, dezimaltrenner_, 1, bildpunkt, modell_.Texte());
    // The save/restore pair keeps pens, brushes and fonts set inside the sketch from reaching the
    // caller or the next sketch.
    canvas.save();
    skizze(kontext, Skizzenrechteck::Aus(rechteck));
    canvas.restore();
}

void TKSkizzen::Ansicht(QPainter& canvas, const QRect& rechteck, double bildpunkt) const {
    Zeichnen(canvas, rechteck, bildpunkt, [&](Skizzenkontext& k, const Skizzenrechteck& r) {
        SkizzeAnsicht(canvas, k, r, anwendung_);
    });
}

void TKSkizzen::Draufsicht(QPainter& canvas, const QRect& rechteck, double bildpunkt) const {
    Zeichnen(canvas, rechteck, bildpunkt, [&](Skizzenkontext& k, const Skizzenrechteck& r) {
        SkizzeDraufsicht(canvas, k, r, anwendung_);
    });
}

void TKSkizzen::Schnitt(QPainter& canvas, const QRect& rechteck, double bildpunkt) const {
    Zeichnen(canvas, rechteck, bildpunkt, [&](Skizzenkontext& k, const Skizzenrechteck& r) {
        SkizzeSchnitt(canvas, k, r, anwendung_);
    });
}

void TKSkizzen::Reihe(QPainter& canvas, const QRect& rechteck, double bildpunkt) const {
    Zeichnen(canvas, rechteck, bildpunkt, [&](Skizzenkontext& k, const Skizzenrechteck& r) {
        SkizzeReihe(canvas, k, r, anwendung_, true);
    });
}

void TKSkizzen::Lastprofil(QPainter& canvas, const QRect& rechteck, double bildpunkt) const {
    Zeichnen(canvas, rechteck, bildpunkt, [&](Skizzenkontext& k, const Skizzenrechteck& r) {
        SkizzeLastprofil(canvas, k, r, anwendung_);
    });
}

void TKSkizzen::Eingabe(QPainter& canvas, const QRect& rechteck, double bildpunkt) const {
    Zeichnen(canvas, rechteck, bildpunkt, [&](Skizzenkontext& k, const Skizzenrechteck& r) {
        // The input sketch gets the model itself, together with the application's case and load
        // case.
        SkizzeEingabe(canvas, k, r, modell_, anwendung_, anwendung_.Anwendungsfall(),
                      anwendung_.BelastungDesign().Belastungsfall());
    });
}

void TKSkizzen::System(QPainter& canvas, const QRect& rechteck, double bildpunkt) const {
    Zeichnen(canvas, rechteck, bildpunkt, [&](Skizzenkontext& k, const Skizzenrechteck& r) {
        // BlattQuelle pairs the current result connector with the model's input geometry, not the
        // result geometry.
        SkizzeSystem(canvas, k, r, BlattQuelle(modell_, anwendung_), anwendung_.Anwendungsfall(),
                     anwendung_.BelastungDesign().Belastungsfall());
    });
}

void TKSkizzen::Last(QPainter& canvas, const QRect& rechteck, double bildpunkt) const {
    Zeichnen(canvas, rechteck, bildpunkt, [&](Skizzenkontext& k, const Skizzenrechteck& r) {
        SkizzeLast(canvas, k, r, BlattQuelle(modell_, anwendung_), anwendung_,
                   anwendung_.Anwendungsfall(), anwendung_.BelastungDesign().Belastungsfall());
    });
}

} // namespace trv
