/*
 * Textausschnitt is a paint device whose engine, Weitergabe, passes every state change and drawing
 * call on to another painter, ziel. Text items whose baseline lies outside the band and pictures
 * that reach less than one unit into it are dropped; all other drawing goes through, and ziel's
 * own clipping decides what shows. The painter of this device sets ziel's transform through
 * updateState, so the band is compared in ziel's device coordinates. Metrics are read from ziel's
 * device, so text laid out for this device has ziel's sizes and resolution.
 */
#include "Textausschnitt.h"

#include <QPainter>
#include <QPainterPath>

namespace trv::handbuch {

namespace {

class Weitergabe : public QPaintEngine {
public:
    // AllFeatures tells QPainter the engine can do everything, so QPainter passes calls and state
    // on instead of emulating features with other primitives.
    Weitergabe(QPainter& ziel, const QRectF& band)
        : QPaintEngine(QPaintEngine::AllFeatures), ziel_(ziel), band_(band) {}

    // Nothing to open or close: ziel is already painting on its own device.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts marked changed are copied. The state's transform replaces ziel's transform
    // entirely.
    void updateState(const QPaintEngineState& s) override {
        const DirtyFlags f = s.state();
        if (f & DirtyTransform) {
            ziel_.setTransform(s.transform());
        }
        if (f & DirtyPen) {
            ziel_.setPen(s.pen());
        }
        if (f & DirtyBrush) {
            ziel_.setBrush(s.brush());
        }
        if (f & DirtyBrushOrigin) {
            ziel_.setBrushOrigin(s.brushOrigin());
        }
        if (f & DirtyBackground) {
            ziel_.setBackground(s.backgroundBrush());
        }
        if (f & DirtyBackgroundMode) {
            ziel_.setBackgroundMode(s.backgroundMode());
        }
        if (f & DirtyFont) {
            ziel_.setFont(s.font());
        }
        // Both clip kinds keep the state's clip operation, so replacing and intersecting clips
        // behave as on the painter of this device.
        if (f & DirtyClipRegion) {
            ziel_.setClipRegion(s.clipRegion(), s.clipOperation());
        }
        if (f & DirtyClipPath) {
            ziel_.setClipPath(s.clipPath(), s.clipOperation());
        }
        if (f & DirtyClipEnabled) {
            ziel_.setClipping(s.isClipEnabled());
        }
        if (f & DirtyHints) {
            ziel_.setRenderHints(s.renderHints());
        }
        if (f & DirtyCompositionMode) {
            ziel_.setCompositionMode(s.compositionMode());
        }
        if (f & DirtyOpacity) {
            ziel_.setOpacity(s.opacity());
        }
    }

    void drawTextItem(const QPointF& p, const QTextItem& text) override {
        // The baseline is mapped with ziel's transform as updateState last set it, giving device
        // coordinates to compare with the band; both edges count as inside.
        const qreal grundlinie = ziel_.transform().map(p).y();
        if (grundlinie >= band_.top() && grundlinie <= band_.bottom()) {
            ziel_.drawTextItem(p, text);
        }
    }

    void drawPixmap(const QRectF& r, const QPixmap& bild, const QRectF& aus) override {
        if (ImBand(r)) {
            ziel_.drawPixmap(r, bild, aus);
        }
    }
    void drawImage(const QRectF& r, const QImage& bild, const QRectF& aus,
                   Qt::ImageConversionFlags flags) override {
        if (ImBand(r)) {
            ziel_.drawImage(r, bild, aus, flags);
        }
    }
    // Tiled pixmaps and the shapes below pass unfiltered; on paper ziel's clip removes what lies
    // outside.
    void drawTiledPixmap(const QRectF& r, const QPixmap& bild, const QPointF& ab) override {
        ziel_.drawTiledPixmap(r, bild, ab);
    }
    void drawPath(const QPainterPath& pfad) override { ziel_.drawPath(pfad); }
    void drawRects(const QRectF* rechtecke, int anzahl) override {
        ziel_.drawRects(rechtecke, anzahl);
    }
    void drawLines(const QLineF* linien, int anzahl) override { ziel_.drawLines(linien, anzahl); }
    void drawEllipse(const QRectF& r) override { ziel_.drawEllipse(r); }
    void drawPoints(const QPointF* punkte, int anzahl) override {
        ziel_.drawPoints(punkte, anzahl);
    }
    void drawPolygon(const QPointF* punkte, int anzahl, PolygonDrawMode modus) override {
        // Each mode goes to the QPainter call that fills or strokes the points the same way.
        switch (modus) {
        case PolylineMode:
            ziel_.drawPolyline(punkte, anzahl);
            break;
        case ConvexMode:
            ziel_.drawConvexPolygon(punkte, anzahl);
            break;
        case OddEvenMode:
            ziel_.drawPolygon(punkte, anzahl, Qt::OddEvenFill);
            break;
        case WindingMode:
            ziel_.drawPolygon(punkte, anzahl, Qt::WindingFill);
            break;
        }
    }

private:
    // Pictures outside the band would be clipped away but still written into the PDF.
    bool ImBand(const QRectF& r) const {
        // Example: a picture mapped to y 95 to 105 with the band's top at 100 overlaps by 5 and is
        // drawn; one mapped to 99.5 to 100.3 overlaps by 0.8 and is dropped.
        const QRectF schnitt = ziel_.transform().mapRect(r) & band_;
        return schnitt.height() >= 1;
    }

    QPainter& ziel_;
    QRectF band_;
};

} // namespace

// The engine keeps a reference to ziel, so ziel must outlive this device.
Textausschnitt::Textausschnitt(QPainter& ziel, const QRectF& band)
    : ziel_(ziel), engine_(std::make_unique<Weitergabe>(ziel, band)) {}

Textausschnitt::~Textausschnitt() = default;

QPaintEngine* Textausschnitt::paintEngine() const {
    return engine_.get();
}

int Textausschnitt::metric(PaintDeviceMetric m) const {
    // ziel must be active on a device, since its device is dereferenced for every metric.
    const QPaintDevice& geraet = *ziel_.device();
    switch (m) {
    case PdmWidth:
        return geraet.width();
    case PdmHeight:
        return geraet.height();
    case PdmWidthMM:
        return geraet.widthMM();
    case PdmHeightMM:
        return geraet.heightMM();
    case PdmNumColors:
        return geraet.colorCount();
    case PdmDepth:
        return geraet.depth();
    case PdmDpiX:
        return geraet.logicalDpiX();
    case PdmDpiY:
        return geraet.logicalDpiY();
    case PdmPhysicalDpiX:
        return geraet.physicalDpiX();
    case PdmPhysicalDpiY:
        return geraet.physicalDpiY();
    case PdmDevicePixelRatio:
        // The ratio is cut to an integer, so 1.5 gives 1; the scaled variant keeps the fraction
        // through devicePixelRatioFScale.
        return static_cast<int>(geraet.devicePixelRatio());
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(geraet.devicePixelRatio() * devicePixelRatioFScale());
    }
    // Metrics not listed above take QPaintDevice's own answer.
    return QPaintDevice::metric(m);
}

} // namespace trv::handbuch
