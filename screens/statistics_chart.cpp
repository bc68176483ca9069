#include "statistics_chart.h"

#include <QPainter>

namespace velmora::screens {
namespace {

// The frame's design size and the bars' lines, in twips; the lines' width in design pixels.
constexpr double kWidthTwips = 430, kHeightTwips = 2640, kTwipsPerPixel = 15;
constexpr double kLineWidthPixels = 8, kLowerEnd = 2662;
struct Bar {
    double x1, x2;
    QColor colour;
};
const Bar kWins{120, 132, QColor(192, 0, 0)}, kLosses{310, 322, QColor(0, 128, 0)};

}  // namespace

StatisticsChart::StatisticsChart(QWidget* parent) : QFrame(parent) {}

void StatisticsChart::setBars(int winsTop, int lossesTop) {
    winsTop_ = winsTop;
    lossesTop_ = lossesTop;
    shown_ = true;
    update();
}

void StatisticsChart::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!shown_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Twips of the design to pixels of the frame as it is now; the lower ends lie
    // below the frame's edge and are cut by it.
    const double sx = width() / kWidthTwips, sy = height() / kHeightTwips;
    const auto draw = [&](const Bar& bar, int top) {
        if (top >= kHeightTwips) return;  // zero height
        QPen pen(bar.colour, kLineWidthPixels * kTwipsPerPixel * sx, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(bar.x1 * sx, top * sy), QPointF(bar.x2 * sx, kLowerEnd * sy));
    };
    draw(kWins, winsTop_);
    draw(kLosses, lossesTop_);
}

}  // namespace velmora::screens
