/*
 * Paints the icons of the application case and load case buttons from simple vector shapes. Each
 * icon passes a drawing lambda to Symbol, which replays it onto transparent pixmaps of five sizes,
 * scaled from a 32-unit grid. Block, Dorn and Lastflaeche draw the shared shapes: a concrete
 * block, a steel bar and a shaded load area above a baseline. In both switches the last enum value
 * breaks out to the drawing after the switch, which any other value also gets.
 */
#include "ui/main/Fallsymbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <functional>

namespace trv {

namespace {

// Fill colours for concrete, outlines, steel and loads, shared by all icons.
const QColor kBeton(0xb8, 0xb8, 0xb0);
const QColor kKante(0x50, 0x50, 0x50);
const QColor kStahl(0x20, 0x40, 0xa0);
const QColor kLast(0xc0, 0x30, 0x20);

// Drawn on a 32 x 32 grid at every size the buttons use, so they stay sharp.
QIcon Symbol(const std::function<void(QPainter&)>& zeichnen) {
    QIcon symbol;
    for (int groesse : {16, 24, 32, 48, 64}) {
        QPixmap bild(groesse, groesse);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        // One grid unit becomes groesse/32 pixels: half a pixel at 16, two pixels at 64.
        p.scale(groesse / 32.0, groesse / 32.0);
        zeichnen(p);
        p.end();
        // With several pixmaps, QIcon picks the one nearest the size a button asks for.
        symbol.addPixmap(bild);
    }
    return symbol;
}

void Block(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kKante, 1.2));
    p.setBrush(kBeton);
    p.drawRect(r);
}

void Dorn(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kStahl, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void Lastflaeche(QPainter& p, const QPolygonF& oben) {
    QPolygonF flaeche = oben;
    // The shape is closed down to y 26 under the last and first points, so the shading stops just
    // above the baseline drawn at y 27.
    flaeche << QPointF(oben.last().x(), 26) << QPointF(oben.first().x(), 26);
    QColor fuellung = kLast;
    // Alpha 60 of 255 keeps the area pale, so the outline drawn next stands out.
    fuellung.setAlpha(60);
    p.setPen(Qt::NoPen);
    p.setBrush(fuellung);
    p.drawPolygon(flaeche);
    p.setPen(QPen(kLast, 1.6));
    p.drawPolyline(oben);
    p.setPen(QPen(kKante, 2.0));
    p.drawLine(QPointF(3, 27), QPointF(29, 27));
}

} // namespace

QIcon AnwendungsfallSymbol(TAnwendungsfall fall) {
    switch (fall) {
    case TAnwendungsfall::Einzeldorn: // a beam: one double-shear connector across the joint
        return Symbol([](QPainter& p) {
            Block(p, QRectF(2, 9, 12, 14));
            Block(p, QRectF(18, 9, 12, 14));
            Dorn(p, QPointF(8, 16), QPointF(24, 16));
        });
    case TAnwendungsfall::PlattePlatte: // two slabs in plan with a row of connectors
        return Symbol([](QPainter& p) {
            Block(p, QRectF(2, 3, 12, 26));
            Block(p, QRectF(18, 3, 12, 26));
            for (double y : {8.0, 16.0, 24.0}) {
                Dorn(p, QPointF(9, y), QPointF(23, y));
            }
        });
    case TAnwendungsfall::PlatteWand: // a slab meeting a wall in section
        // Falls through to the slab-and-wall drawing after the switch.
        break;
    }
    return Symbol([](QPainter& p) {
        Block(p, QRectF(2, 12, 16, 8));
        Block(p, QRectF(21, 2, 9, 28));
        Dorn(p, QPointF(11, 16), QPointF(26, 16));
    });
}

QIcon BelastungsfallSymbol(TBelastungsfall fall) {
    switch (fall) {
    case TBelastungsfall::Punktlast:
        return Symbol([](QPainter& p) {
            p.setPen(QPen(kLast, 2.0));
            p.drawLine(QPointF(16, 4), QPointF(16, 22));
            p.setBrush(kLast);
            p.drawPolygon(QPolygonF({QPointF(11, 18), QPointF(21, 18), QPointF(16, 26)}));
        });
    case TBelastungsfall::Konstant:
        return Symbol([](QPainter& p) {
            Lastflaeche(p, QPolygonF({QPointF(4, 12), QPointF(28, 12)}));
        });
    case TBelastungsfall::LinearVeraenderlich:
        return Symbol([](QPainter& p) {
            Lastflaeche(p, QPolygonF({QPointF(4, 20), QPointF(28, 6)}));
        });
    case TBelastungsfall::Beliebig:
        // Falls through to the irregular profile after the switch.
        break;
    }
    return Symbol([](QPainter& p) {
        Lastflaeche(p, QPolygonF({QPointF(4, 14), QPointF(10, 8), QPointF(16, 18), QPointF(22, 10),
                                  QPointF(28, 16)}));
    });
}

} // namespace trv
