/*
 * Keeps the sketch as a QImage in device pixels: a request only marks it stale and schedules a
 * paint, and the image is drawn on the next paint or when Bild asks for it. paintEvent copies the
 * image onto the widget and draws the focus frame on top. Mouse presses, the context menu and the
 * menu keys all end in MenueGewuenscht with a global position.
 */
#include "ui/main/Skizzenbild.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace trv {

TSkizzenbild::TSkizzenbild(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("imgAnsicht"));
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintEvent covers every pixel itself, with the image or a fill, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TSkizzenbild::SetZeichner(Zeichner zeichner) {
    zeichner_ = std::move(zeichner);
    SkizzeZeichnen();
}

void TSkizzenbild::SkizzeZeichnen() {
    veraltet_ = true;
    update();
}

const QImage& TSkizzenbild::Bild() {
    if (veraltet_) {
        Rendern();
    }
    return bild_;
}

void TSkizzenbild::Rendern() {
    // The flag is cleared before drawing, so a zero-sized widget with a null image is not redrawn
    // on every paint.
    veraltet_ = false;
    const qreal dpr = devicePixelRatioF();
    // Sized in device pixels: 400 by 300 logical pixels at ratio 1.5 gives 600 by 450. With the
    // ratio set, the painter works in logical pixels, so the drawing function gets rect().
    bild_ = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
    bild_.setDevicePixelRatio(dpr);
    // Without a drawing function the picture stays a plain window-coloured area.
    bild_.fill(palette().color(QPalette::Window));
    // A widget of zero size gives a null image, which cannot be painted on.
    if (zeichner_ && !bild_.isNull()) {
        QPainter maler(&bild_);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setRenderHint(QPainter::TextAntialiasing);
        zeichner_(maler, rect());
    }
}

void TSkizzenbild::paintEvent(QPaintEvent*) {
    // The size check also catches a new device pixel ratio, for example on another screen, which
    // brings no resize event.
    if (veraltet_ || bild_.size() != (QSizeF(size()) * devicePixelRatioF()).toSize()) {
        Rendern();
    }
    QPainter maler(this);
    if (bild_.isNull()) {
        maler.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    maler.drawImage(QPoint(0, 0), bild_);
    if (hasFocus()) {
        // Drawn over the picture, never into it: copies and exports stay without it.
        QStyleOptionFocusRect rahmen;
        rahmen.initFrom(this);
        // Drawn one pixel inside the edge, so the frame stays visible.
        rahmen.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &rahmen, &maler, this);
    }
}

void TSkizzenbild::resizeEvent(QResizeEvent*) {
    SkizzeZeichnen();
}

void TSkizzenbild::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton || ereignis->button() == Qt::MiddleButton) {
        // Left and middle presses open the menu and do not reach the base class.
        emit MenueGewuenscht(ereignis->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(ereignis);
}

void TSkizzenbild::contextMenuEvent(QContextMenuEvent* ereignis) {
    // From the keyboard the mouse may be anywhere: the menu opens over the picture.
    emit MenueGewuenscht(ereignis->reason() == QContextMenuEvent::Keyboard ? Mitte()
                                                                           : ereignis->globalPos());
}

void TSkizzenbild::keyPressEvent(QKeyEvent* ereignis) {
    const bool menuetaste =
        ereignis->key() == Qt::Key_Menu && ereignis->modifiers() == Qt::NoModifier;
    const bool umschaltF10 =
        ereignis->key() == Qt::Key_F10 && ereignis->modifiers() == Qt::ShiftModifier;
    if (menuetaste || umschaltF10) {
        emit MenueGewuenscht(Mitte());
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void TSkizzenbild::focusInEvent(QFocusEvent* ereignis) {
    QWidget::focusInEvent(ereignis);
    // The focus frame appears or disappears, so the widget is repainted; the picture itself stays.
    update();
}

void TSkizzenbild::focusOutEvent(QFocusEvent* ereignis) {
    QWidget::focusOutEvent(ereignis);
    update();
}

QPoint TSkizzenbild::Mitte() const {
    // The middle of the widget in screen coordinates, where keyboard-opened menus appear.
    return mapToGlobal(rect().center());
}

} // namespace trv
