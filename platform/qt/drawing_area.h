// The table window's drawing area: a persistent surface (what is drawn stays
// until it is cleared) kept as an image the size of the area and copied to the
// screen when the window paints. Pixel colours are read from the image, so they
// are exactly the colours painted.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "drawn_accessible.h"

namespace velmora::qt {

class DrawingArea : public QWidget {
    Q_OBJECT
public:
    explicit DrawingArea(QColor background, QWidget* parent = nullptr);

    const QImage& surface() {
        sync();
        return surface_;
    }

    void clear();
    // Corners are included, as the game gives them; coordinates are rounded to pixels.
    void fillBox(double x1, double y1, double x2, double y2, QColor colour);
    void outlineBox(double x1, double y1, double x2, double y2, QColor colour);
    // Draws `image` with its top-left corner at (x, y), rounded.
    void paste(const QImage& image, double x, double y);
    // Text with its top-left corner at (x, y); the size in points at 96 dots per inch.
    void print(double x, double y, const QString& text, QColor colour, double points);
    // Printed text gets a dark outline, so that any colour reads on the green.
    void setOutlinedText(bool on) { outlinedText_ = on; }
    static QColor textOutlineColour() { return QColor(0, 0, 0); }
    QRgb pixel(double x, double y);

    // The keyboard's focus ring, drawn over the surface (never into it, so the
    // pixels the game reads stay its own) and only once a key has been pressed on
    // the area; a mouse press hides it again. An empty box: no ring.
    void setFocusRing(const QRectF& box);
    bool focusRingShown() const { return keyboardInUse_ && !ring_.isEmpty(); }
    static QColor focusRingColour();

    // What a screen reader is told of the things drawn on the area (see drawn_accessible.h).
    std::function<std::vector<DrawnItem>()> accessibleItems;
    std::function<std::vector<DrawnTable>()> accessibleTables;

    // Raised by a key pressed on the area (Tab included); true when it was used.
    std::function<bool(QKeyEvent*)> onKey;

    // Raised by a mouse-down of any button and by a mouse move, in surface pixels.
    std::function<void(double, double)> onMouseDown;
    std::function<void()> onMouseMove;
    // Raised after the area changed size, with the old size.
    std::function<void(QSize)> onResized;
    // Raised after the first paint that reached the screen.
    std::function<void()> onFirstPaint;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool outlinedText_ = false;
    // Brings the image to the area's size, keeping what is drawn.
    void sync();
    static QRect box(double x1, double y1, double x2, double y2);
    // The ring's outer rectangle and its line width, in pixels.
    QRect ringRect() const;
    int ringWidth() const;
    void setKeyboardInUse(bool inUse);

    QImage surface_;
    QColor background_;
    bool painted_ = false;
    QRectF ring_;
    bool keyboardInUse_ = false;
};

}  // namespace velmora::qt
