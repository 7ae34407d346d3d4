#pragma once

// A paint device that passes what is drawn on it to another painter but leaves out the text
// whose baseline lies outside a band and the pictures that do not reach into it. A text layout
// draws a line above the clip rectangle it is given, clipped away on paper but still in a PDF's
// text layer; drawn through this device, a page of the manual holds only the lines that stand on
// it.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>

#include <memory>

class QPainter;

namespace trv::handbuch {

class Textausschnitt : public QPaintDevice {
public:
    // band in the device coordinates of ziel's device, whose metrics this device takes.
    Textausschnitt(QPainter& ziel, const QRectF& band);
    ~Textausschnitt() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    QPainter& ziel_;
    std::unique_ptr<QPaintEngine> engine_;
};

} // namespace trv::handbuch
