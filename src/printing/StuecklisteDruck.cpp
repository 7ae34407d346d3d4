/*
 * Draws a project's connector schedule onto a page: either an on-screen preview image or one or
 * more printer pages. DruckdatenAusModell gathers the schedule's remark lines, its entries and the
 * decimal separator from the model. StuecklisteZeichnen places the remarks, the wrapped column
 * heads and one block per active entry below the head that Seitenrahmen has drawn; it reads that
 * head's height back from the metrics, so Seitenrahmen must run on the page first. The target
 * decides what happens when space runs out: a printer gets a new framed page before an entry that
 * does not fit, while an image grows. StuecklisteDrucken runs the printer path inside a print job
 * and hands back its result and error text.
 */
#include "printing/StuecklisteDruck.h"

#include "files/Ressourcen.h"
#include "model/Modell.h"
#include "printing/Druckauftrag.h"
#include "printing/Seitenmasse.h"
#include "printing/Seitenrahmen.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace trv {

namespace {

// Looks up resource text nr in the frame's language.
QString Text(const TKTexte& texte, int nr) {
    return QString::fromStdString(texte(nr));
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Leaves the dotted pen set on the painter, so every text drawn after a line sets the black pen
// again.
void Punktlinie(QPainter& canvas, const Seitenmasse& m, int x1, int x2, int y) {
    canvas.setPen(m.Stift(1, Qt::DotLine));
    canvas.drawLine(x1, y, x2, y);
}

// The words of text in lines no wider than breite (a word longer than that keeps a line of
// its own).
QStringList Umbrechen(const QPainter& canvas, const QString& text, int breite) {
    // Greedy wrapping: each word is joined to the last line when the joined text still fits,
    // otherwise it starts a new line. A text that is empty or all spaces gives an empty list.
    QStringList zeilen;
    for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!zeilen.isEmpty() && TextBreite(canvas, zeilen.back() + ' ' + wort) <= breite) {
            zeilen.back() += ' ' + wort;
        } else {
            zeilen.push_back(wort);
        }
    }
    return zeilen;
}

} // namespace

StuecklistenDruckdaten DruckdatenAusModell(const TKModell& modell) {
    return {modell.Stueckliste().GetBemerkung(), modell.Stueckliste().Eintraege(),
            modell.Regional().Dezimaltrenner};
}

void StuecklisteZeichnen(QPainter& canvas, Seitenmasse& m, const std::string& titel,
                         const Kopfdaten& kopf, const StuecklistenDruckdaten& daten,
                         const StuecklistenZiel& ziel) {
    // Column positions in px, from cm offsets to the left print margin: running numbers end at
    // rand+1.0, counts end at rand+2.75, texts start at rand+3.5, and the right end lies at the
    // page width minus the right margin.
    const double rand = m.DruckRandLinks();
    const int xL = m.CmNachPixelX(rand);
    const int xN = m.CmNachPixelX(rand + 1.0);
    const int xS = m.CmNachPixelX(rand + 2.75);
    const int xT = m.CmNachPixelX(rand + 3.5);
    const int xR = m.CmNachPixelX(m.SeitenBreite() - m.DruckRandRechts());
    const int Z = m.Zeile10();
    // The gap between groups of lines in an entry is 1.5 lines, rounded; for example Z = 40 px
    // gives 60 px.
    const int anderthalb = static_cast<int>(std::nearbyint(1.5 * Z));
    const int viertel = m.CmNachPixelY(0.25);
    const QFont schrift = DruckSchrift(9);

    canvas.save();
    canvas.setFont(schrift);
    canvas.setPen(QPen(Qt::black, 0));
    // Starts below the head, whose height in cm Seitenrahmen stored in the metrics.
    int y = m.CmNachPixelY(m.DruckRandOben() + m.KopfHoehe());
    for (const std::string& zeile : daten.Bemerkung) {
        y += Z;
        TextOben(canvas, xL, y, Q(zeile));
    }
    y += Z + viertel;
    Punktlinie(canvas, m, xL, xR, y);
    y += viertel;
    canvas.setPen(QPen(Qt::black, 0));
    // Each column head within its column, wrapped onto further lines where it is wider.
    const int spalte[] = {xL, m.CmNachPixelX(rand + 1.75), m.CmNachPixelX(rand + 3.5), xR};
    const int luecke = m.CmNachPixelX(0.15);
    const QString koepfe[] = {Text(kopf.Texte, res::DruckMatPos),
                              Text(kopf.Texte, res::DruckStueckzahl),
                              Text(kopf.Texte, res::DruckBezeichnung)};
    // Starts at 1 so that a head with no words still takes one line.
    qsizetype kopfzeilen = 1;
    for (int k = 0; k < 3; ++k) {
        // Each head may fill its column up to the next column's start, less a small gap.
        const QStringList zeilen = Umbrechen(canvas, koepfe[k], spalte[k + 1] - spalte[k] - luecke);
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            TextOben(canvas, spalte[k], y + static_cast<int>(i) * Z, zeilen[i]);
        }
        kopfzeilen = std::max(kopfzeilen, zeilen.size());
    }
    y += static_cast<int>(kopfzeilen) * Z + viertel;
    Punktlinie(canvas, m, xL, xR, y);

    const QString doppelpunkt = QStringLiteral(": ");
    int j = 0;
    // j counts only the active entries, so the printed numbers have no gaps.
    for (const StuecklistenEintrag* e : AktiveEintraege(daten.Eintraege)) {
        if (ziel.Drucker != nullptr) {
            // The whole entry, down to its closing line, must fit on the page.
            const bool zusatz = !Feld(*e, stk::Zusatz).empty();
            // Adds up exactly the steps the entry takes below: viertel, four Z, three anderthalb
            // and a closing viertel, plus anderthalb + Z for the fire protection line. With Z = 40
            // and viertel = 30 this is 400 px, or 500 px with that line. Any change to the layout
            // below must keep this sum in step.
            const int hoehe =
                viertel + 4 * Z + 3 * anderthalb + (zusatz ? anderthalb + Z : 0) + viertel;
            PlatzPruefenDrucker(canvas, *ziel.Drucker, m, titel, kopf, y, hoehe);
        } else if (ziel.Bild != nullptr) {
            // Only y is passed here; when it is needed, the image grows by a fixed step whatever
            // the entry's height.
            PlatzPruefenBild(canvas, *ziel.Bild, m, y);
        }
        // The frame of a new page leaves its own font behind; every entry starts afresh.
        canvas.setFont(schrift);
        canvas.setPen(QPen(Qt::black, 0));
        y += viertel;
        // The running number is right-aligned so that it ends at xN.
        TextRechts(canvas, xN, y, QString::number(++j));
        TextOben(canvas, xT, y, Text(kopf.Texte, res::DruckLieferung1));
        y += Z;
        TextOben(canvas, xT, y, Text(kopf.Texte, res::DruckLieferung2));
        y += anderthalb;
        TextOben(canvas, xT, y,
                 Text(kopf.Texte, res::DruckWiderstand) + doppelpunkt +
                     Q(FRdText(*e, daten.Dezimaltrenner)) + " kN");
        y += Z;
        TextOben(canvas, xT, y,
                 Text(kopf.Texte, res::DruckMaterial) + doppelpunkt +
                     Text(kopf.Texte, res::DruckMaterialText));
        y += anderthalb;
        TextOben(canvas, xT, y,
                 Text(kopf.Texte, res::DruckPositionen) + Q(Feld(*e, stk::Position)));
        y += anderthalb;
        TextOben(canvas, xT, y, Text(kopf.Texte, res::DruckEinzeldorn));
        y += Z;
        // The count is right-aligned so that it ends at xS.
        TextRechts(canvas, xS, y, Q(Feld(*e, stk::Summe)));
        TextOben(canvas, xT, y, Text(kopf.Texte, res::DruckTyp) + Q(Feld(*e, stk::Bezeichnung)));
        // The fire protection line repeats the same count with the added type.
        if (!Feld(*e, stk::Zusatz).empty()) {
            y += anderthalb;
            TextOben(canvas, xT, y, Text(kopf.Texte, res::DruckBrandschutz));
            y += Z;
            TextRechts(canvas, xS, y, Q(Feld(*e, stk::Summe)));
            TextOben(canvas, xT, y, Text(kopf.Texte, res::DruckTyp) + Q(Feld(*e, stk::Zusatz)));
        }
        y += Z + viertel;
        Punktlinie(canvas, m, xL, xR, y);
    }
    canvas.restore();
}

QImage StuecklisteVorschau(Seitenmasse& m, const Druckergeometrie& seite, int bildschirmDpi,
                           const Kopfdaten& kopf, const StuecklistenDruckdaten& daten) {
    // The page is set up before the image is made from the metrics.
    m.SeiteEinrichten(seite);
    QImage bild = SeitenBild(m, bildschirmDpi);
    QPainter canvas(&bild);
    m.FuerBildschirm(canvas, bildschirmDpi);
    const std::string titel = kopf.Texte(res::StuecklisteTitel);
    Seitenrahmen(canvas, m, titel, kopf);
    StuecklisteZeichnen(canvas, m, titel, kopf, daten, StuecklistenZiel{nullptr, &bild});
    // The painter is ended before the image is returned, so all drawing is finished.
    canvas.end();
    return bild;
}

bool StuecklisteDrucken(QPrinter& drucker, Seitenmasse& m, const Kopfdaten& kopf,
                        const StuecklistenDruckdaten& daten, std::string& fehler) {
    // The lambda holds references to the arguments, which stay valid only while Druckauftrag runs.
    return Druckauftrag(
        drucker, m,
        [&](QPainter& canvas) { StuecklisteSeitenDrucken(canvas, drucker, m, kopf, daten); },
        fehler);
}

void StuecklisteSeitenDrucken(QPainter& canvas, QPrinter& drucker, Seitenmasse& m,
                              const Kopfdaten& kopf, const StuecklistenDruckdaten& daten) {
    const std::string titel = kopf.Texte(res::StuecklisteTitel);
    // The frame comes first, so the head height is in the metrics before the schedule reads it.
    Seitenrahmen(canvas, m, titel, kopf);
    StuecklisteZeichnen(canvas, m, titel, kopf, daten, StuecklistenZiel{&drucker, nullptr});
}

} // namespace trv
