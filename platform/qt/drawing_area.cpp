#include "drawing_area.h"

// Qt
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

// own
#include "ui_scale.h"

namespace velmora::qt {

DrawingArea::DrawingArea(QColor background, QWidget* parent) : QWidget(parent), background_(background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    installDrawnAccessibility();
    surface_ = QImage(QSize(1, 1), QImage::Format_RGB32);
    surface_.fill(background_);
}

QRect DrawingArea::box(double x1, double y1, double x2, double y2) {
    return QRect(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2))).normalized();
}

void DrawingArea::clear() {
    sync();
    surface_.fill(background_);
    update();
}

void DrawingArea::fillBox(double x1, double y1, double x2, double y2, QColor colour) {
    sync();
    const QRect r = box(x1, y1, x2, y2).intersected(rect());
    if (r.isEmpty()) return;
    QPainter p(&surface_);
    p.fillRect(r, colour);
    update(r);
}

void DrawingArea::outlineBox(double x1, double y1, double x2, double y2, QColor colour) {
    sync();
    const QRect r = box(x1, y1, x2, y2);
    // The line grows inwards with the box, so a mark stays visible on large cards.
    const int t = std::max(1, px(std::min(r.width(), r.height()) / 35.0));
    QPainter p(&surface_);
    p.fillRect(QRect(r.left(), r.top(), r.width(), t), colour);
    p.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), colour);
    p.fillRect(QRect(r.left(), r.top(), t, r.height()), colour);
    p.fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), colour);
    update(r);
}

void DrawingArea::paste(const QImage& image, double x, double y) {
    sync();
    const QRect r(QPoint(px(x), px(y)), image.deviceIndependentSize().toSize());
    QPainter p(&surface_);
    p.drawImage(r.topLeft(), image);
    update(r);
}

void DrawingArea::print(double x, double y, const QString& text, QColor colour, double points) {
    sync();
    QFont f = font();
    f.setPixelSize(std::max(1, px(points * 96 / 72)));
    // Names are printed again over themselves in other colours: without smoothing
    // the edges do not build up.
    f.setStyleStrategy(QFont::NoAntialias);
    QPainter p(&surface_);
    p.setFont(f);
    const QRect bounds(px(x), px(y), 4000, 4000);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // The outline: the text in the dark colour at every offset of a ring round it.
    const int ring = outlinedText_ ? std::max(1, f.pixelSize() / 10) : 0;
    p.setPen(textOutlineColour());
    for (int dx = -ring; dx <= ring; ++dx)
        for (int dy = -ring; dy <= ring; ++dy)
            if (dx != 0 || dy != 0) p.drawText(bounds.translated(dx, dy), flags, text);
    p.setPen(colour);
    QRect used;
    p.drawText(bounds, flags, text, &used);
    update(used.adjusted(-1 - ring, -1 - ring, 1 + ring, 1 + ring));
}

QRgb DrawingArea::pixel(double x, double y) {
    sync();
    // The colour of the logical pixel (x, y): the top-left device pixel under it.
    const QPoint logical(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    if (!rect().contains(logical)) return background_.rgb();
    const qreal ratio = surface_.devicePixelRatio();
    const QPoint device(static_cast<int>(std::floor(logical.x() * ratio)),
                        static_cast<int>(std::floor(logical.y() * ratio)));
    return surface_.pixel(device);
}

QColor DrawingArea::focusRingColour() {
    // Cyan: none of the table's own colours (the red marks, the blue hint, the
    // names' colours), and bright on the green and on the cards alike.
    return QColor(0, 255, 255);
}

int DrawingArea::ringWidth() const { return std::max(3, px(std::min(ring_.width(), ring_.height()) / 20)); }

QRect DrawingArea::ringRect() const {
    const int t = ringWidth();
    return ring_.toAlignedRect().adjusted(-t, -t, t, t);
}

void DrawingArea::setFocusRing(const QRectF& box) {
    if (box == ring_) return;
    if (focusRingShown()) update(ringRect());
    ring_ = box;
    if (focusRingShown()) update(ringRect());
}

void DrawingArea::setKeyboardInUse(bool inUse) {
    if (inUse == keyboardInUse_) return;
    keyboardInUse_ = inUse;
    if (!ring_.isEmpty()) update(ringRect());
}

void DrawingArea::paintEvent(QPaintEvent* event) {
    sync();
    QPainter p(this);
    const qreal ratio = surface_.devicePixelRatio();
    for (const QRect& r : event->region())
        p.drawImage(QRectF(r), surface_,
                    QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    if (focusRingShown()) {
        // A cyan band with a thin black edge inside, so it shows on a white card too.
        const int t = ringWidth();
        const QRect outer = ringRect();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
        const QRegion band = QRegion(outer).subtracted(QRegion(outer.adjusted(t, t, -t, -t)));
        for (const QRect& r : band) p.fillRect(r, focusRingColour());
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(outer.adjusted(t, t, -t - 1, -t - 1));
    }
    if (!painted_) {
        painted_ = true;
        if (onFirstPaint) onFirstPaint();
    }
}

void DrawingArea::sync() {
    // The surface has the screen's device pixels, so drawing is as sharp as the screen.
    const qreal ratio = devicePixelRatioF();
    if (size().isEmpty() ||
        (surface_.deviceIndependentSize() == QSizeF(size()) && surface_.devicePixelRatio() == ratio))
        return;
    // What is drawn stays; new parts are table green.
    QImage grown(size() * ratio, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(background_);
    QPainter p(&grown);
    p.drawImage(0, 0, surface_);
    p.end();
    surface_ = grown;
}

void DrawingArea::resizeEvent(QResizeEvent* event) {
    sync();
    QWidget::resizeEvent(event);
    if (onResized && event->oldSize() != event->size()) onResized(event->oldSize());
}

bool DrawingArea::event(QEvent* event) {
    // Tab moves the focus among the table's cards, not to another control.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && onKey) {
            setKeyboardInUse(true);
            if (onKey(key)) return true;
        }
    }
    return QWidget::event(event);
}

void DrawingArea::keyPressEvent(QKeyEvent* event) {
    setKeyboardInUse(true);
    if (onKey && onKey(event)) return;
    QWidget::keyPressEvent(event);
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    setKeyboardInUse(false);
    if (onMouseDown) onMouseDown(event->position().x(), event->position().y());
    event->accept();
}

// The second press of a double-click was already delivered as its own press:
// one press of the mouse is one click.
void DrawingArea::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) onMouseMove();
    event->accept();
}

}  // namespace velmora::qt
