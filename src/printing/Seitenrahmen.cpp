/*
 * Draws the frame shared by every printed page: logo, program title and given title, version line
 * and rule. Below them come date, printing and editor lines, company, project, an optional
 * position, an optional list of reasons, and the contact block at the foot. It stores where the
 * header ends in Seitenmasse as KopfHoehe in centimetres, which page bodies read as their top.
 * KopfAusModell builds the header data from the model, with the error texts of the current
 * connector as reasons when asked. PlatzPruefenDrucker and PlatzPruefenBild keep a block on the
 * page, the first by starting a new page and redrawing the frame, the second by growing the image.
 */
#include "printing/Seitenrahmen.h"

#include "files/Ressourcen.h"
#include "model/Modell.h"
#include "model/Textlisten.h"
#include "printing/Druckbilder.h"
#include "printing/Seitenmasse.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>

namespace trv {

namespace {

QString Text(const TKTexte& texte, int nr) {
    return QString::fromStdString(texte(nr));
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The lines of one contact column (a resource of backslash-terminated items).
std::vector<QString> KontaktZeilen(const TKTexte& texte, int nr) {
    // Text after the last backslash is dropped and empty items are kept, so "A\\\\B\\\\C" yields
    // "A" and "B".
    std::vector<QString> zeilen;
    const QString text = Text(texte, nr);
    qsizetype anfang = 0;
    for (qsizetype ende = text.indexOf('\\'); ende >= 0; ende = text.indexOf('\\', anfang)) {
        zeilen.push_back(text.mid(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

int Breite(QPainter& canvas, const QString& text) {
    // Measured with the painter's device, so widths are in the device's pixels, not the screen's.
    return QFontMetrics(canvas.font(), canvas.device()).horizontalAdvance(text);
}

// The top of the contact block at the foot of every page (px).
int KontaktblockOben(const Seitenmasse& m) {
    // Five 6-pt lines end exactly at the bottom margin, matching the at most five lines
    // Kontaktblock draws.
    return m.CmNachPixelY(m.SeitenHoehe() - m.DruckRandUnten()) - 5 * m.Zeile6();
}

void Kontaktblock(QPainter& canvas, const Seitenmasse& m, const TKTexte& texte) {
    const int L = m.CmNachPixelX(m.DruckRandLinks());
    const int B = KontaktblockOben(m);
    // Six columns at fixed offsets in cm from the left margin, each paired by index with its
    // resource.
    constexpr std::array spalten{0.0, 2.7, 5.15, 8.75, 11.5, 14.9};
    constexpr std::array nummern{res::KontaktSpalte1, res::KontaktSpalte2, res::KontaktSpalte3,
                                 res::KontaktSpalte4, res::KontaktSpalte5, res::KontaktSpalte6};
    for (std::size_t s = 0; s < spalten.size(); ++s) {
        const int x = L + m.CmNachPixelX(spalten[s]);
        const std::vector<QString> zeilen = KontaktZeilen(texte, nummern[s]);
        // Lines past the fifth are not drawn, so the block never passes the bottom margin.
        for (std::size_t z = 0; z < zeilen.size() && z < 5; ++z) {
            canvas.setFont(DruckSchrift(6, z == 0)); // the country in bold
            TextOben(canvas, x, B + static_cast<int>(z) * m.Zeile6(), zeilen[z]);
        }
    }
}

} // namespace

Kopfdaten KopfAusModell(const TKModell& modell, const TKAnwendung& anwendung, bool mitGruenden) {
    const TKProjektdaten& p = modell.Projektbeschreibung();
    Kopfdaten kopf;
    kopf.Bauvorhaben = p.Bauvorhaben();
    kopf.Firma = p.Firma();
    kopf.Bearbeiter = p.Bearbeiter();
    kopf.Datum = p.Datum();
    kopf.Heute = modell.Regional().HeuteKurz;
    kopf.Texte = modell.Texte();
    kopf.Position = anwendung.Position();
    // Reasons are the long status texts of the error codes of the current connector, in code
    // order.
    if (mitGruenden) {
        const TKErgebnisse& e = anwendung.Ergebnisse();
        const std::vector<std::string> texte = TextlistenLaden(modell.Texte()).StatusLang();
        for (std::uint16_t code : e.DornErgebnis(e.AktDorn()).Fehler().Codes()) {
            kopf.Gruende.push_back(TKTextlisten::Text(texte, code));
        }
    }
    return kopf;
}

double Seitenrahmen(QPainter& canvas, Seitenmasse& m, const std::string& titel,
                    const Kopfdaten& kopf) {
    const int L = m.CmNachPixelX(m.DruckRandLinks());
    const int R = m.CmNachPixelX(m.SeitenBreite() - m.DruckRandRechts());
    const int T = m.CmNachPixelY(m.DruckRandOben());
    canvas.save();
    canvas.setPen(m.Stift());
    canvas.setBrush(Qt::NoBrush);

    BitmapAusRessource(canvas, LogoBild,
                       QRect(m.CmNachPixelX(m.SeitenBreite() - m.DruckRandRechts() - 3.69), T,
                             m.CmNachPixelX(3.69), m.CmNachPixelY(1.23)));

    canvas.setFont(DruckSchrift(14));
    TextOben(canvas, L, T, Text(kopf.Texte, res::ProgrammTitel));
    TextOben(canvas, L, T + m.Zeile14(), Q(titel));

    canvas.setFont(DruckSchrift(6));
    TextRechts(canvas, R, m.CmNachPixelY(m.DruckRandOben() + 1.5),
               Text(kopf.Texte, res::ProgrammTitel) + " " + Text(kopf.Texte, res::ProgrammVersion));

    const int h = m.CmNachPixelY(m.DruckRandOben() + 1.8);
    canvas.drawLine(L, h, R, h);

    canvas.setFont(DruckSchrift(11));
    int z = h + m.Zeile14();
    TextRechts(canvas, R, z, Text(kopf.Texte, res::KopfDatum) + Q(kopf.Datum));
    TextRechts(canvas, R, z + m.Zeile11(), Text(kopf.Texte, res::KopfGedruckt) + Q(kopf.Heute));
    TextRechts(canvas, R, z + 2 * m.Zeile11(),
               Text(kopf.Texte, res::KopfBearbeiter) + Q(kopf.Bearbeiter));

    TextOben(canvas, L, z, Text(kopf.Texte, res::KopfFirma));
    // The value column starts after the longer of the project and company labels, so both values
    // align.
    int S = L + std::max(Breite(canvas, Text(kopf.Texte, res::KopfProjekt)),
                         Breite(canvas, Text(kopf.Texte, res::KopfFirma)));
    if (kopf.PositionZeigen) {
        // Its label is longer than the other two in some languages; a blank keeps them apart.
        S = std::max(S, L + Breite(canvas, Text(kopf.Texte, res::KopfPosition).trimmed() +
                                               QLatin1Char(' ')));
    }
    // Without a company one 10-pt line keeps the project line clear of the date lines; at most
    // three company lines are drawn.
    if (kopf.Firma.empty()) {
        z += m.Zeile10();
    }
    for (std::size_t i = 0; i < kopf.Firma.size() && i < 3; ++i) {
        TextOben(canvas, S, z, Q(kopf.Firma[i]));
        z += m.Zeile11();
    }

    z += m.CmNachPixelY(0.15);
    TextOben(canvas, L, z, Text(kopf.Texte, res::KopfProjekt));
    TextOben(canvas, S, z, Q(kopf.Bauvorhaben));

    if (kopf.PositionZeigen) {
        z += m.Zeile11();
        TextOben(canvas, L, z, Text(kopf.Texte, res::KopfPosition));
        TextOben(canvas, S, z, Q(kopf.Position));
    }

    if (!kopf.Gruende.empty()) {
        z += 2 * m.Zeile10();
        canvas.setFont(DruckSchrift(12, true, true));
        TextOben(canvas, L, z, Text(kopf.Texte, res::KopfGruende));
        canvas.setFont(DruckSchrift(10));
        z += m.CmNachPixelY(0.15);
        for (const std::string& grund : kopf.Gruende) {
            z += m.Zeile10();
            TextOben(canvas, L, z, Q(grund));
        }
    }

    const double zentimeter = m.CmNachPixelY(1);
    // z is the y of the last header line from the page top, so at 118 px per cm z = 1180 gives 10
    // cm. A non-positive resolution or a result that is NaN or below 1 falls back to 1 cm.
    double kopfHoehe = zentimeter > 0 ? z / zentimeter : 1.0;
    if (!(kopfHoehe > 1.0)) {
        kopfHoehe = 1.0;
    }
    m.SetKopfHoehe(kopfHoehe);

    Kontaktblock(canvas, m, kopf.Texte);
    canvas.restore();
    return kopfHoehe;
}

void PlatzPruefenDrucker(QPainter& canvas, QPrinter& drucker, Seitenmasse& m,
                         const std::string& titel, const Kopfdaten& kopf, int& y, int hoehe) {
    // device height is the page in device pixels, so the bottom reserve is 2.9 cm plus 170 pixels.
    const int unten = canvas.device()->height();
    // 170 device pixels, not converted: the fixed reserve of the printed schedule. On a
    // printer of much more than 300 dpi that is only millimetres, so the block must also end
    // above the contact block (one small line clear of it), or it would run into the foot of
    // the page and beyond.
    const int fuss = KontaktblockOben(m) - m.Zeile6();
    // The block breaks when y has reached the bottom reserve or would end below the contact block.
    // After the break, y is set to the header bottom of the new page and passed back through the
    // reference.
    if (unten - m.CmNachPixelY(2.9) - 170 < y || y + hoehe > fuss) {
        drucker.newPage();
        Seitenrahmen(canvas, m, titel, kopf);
        y = m.CmNachPixelY(m.KopfHoehe() + m.DruckRandOben());
    }
}

void PlatzPruefenBild(QPainter& canvas, QImage& bild, Seitenmasse& m, int y) {
    // Grows the image by 250 pixels once per call when y enters the bottom reserve; a single
    // larger jump may still need another call.
    if (bild.height() - m.CmNachPixelY(2.9) - 250 < y) {
        // The painter must be ended before its image is replaced, and begin resets its state, so
        // font and pen are saved here and set again afterwards.
        const QFont schrift = canvas.font();
        const QPen stift = canvas.pen();
        canvas.end();
        QImage groesser(bild.width(), bild.height() + 250, bild.format());
        // The resolution is copied so the cm conversions stay valid, and the white fill covers the
        // uninitialized new rows.
        groesser.setDotsPerMeterX(bild.dotsPerMeterX());
        groesser.setDotsPerMeterY(bild.dotsPerMeterY());
        groesser.fill(Qt::white);
        {
            QPainter kopie(&groesser);
            kopie.drawImage(0, 0, bild);
        }
        bild = std::move(groesser);
        canvas.begin(&bild);
        canvas.setFont(schrift);
        canvas.setPen(stift);
    }
}

} // namespace trv
