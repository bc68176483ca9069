#include "ui_scale.h"

#include <QFontInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace velmora::qt {

QSize cardSizeFor(QSize area) {
    const double aspect = kCardPictureHeight / kCardPictureWidth;
    const double halfW = area.width() / 2.0, halfH = area.height() / 2.0;
    // Height: grid (3 h + 8) centred, a hand of h plus its name (30 + 12) above and below.
    const double hFromHeight = (halfH - 42) / 2.5;
    // Width: from the centre, the bottom hand of ten cards reaches 3 w; beside it
    // couple 2's sweep card (w) and pile (h) with their margins of 22 and 2.
    const double wFromWidth = (halfW - 24) / (4 + aspect);
    const double w = std::max(20.0, std::floor(std::min(hFromHeight / aspect, wFromWidth)));
    return {static_cast<int>(w), px(w * aspect)};
}

double controlScaleFor(QSize area) {
    const double s = std::min(area.width() / 1024.0, area.height() / 779.0);
    return std::max(0.75, s);
}

void shrinkFontUntil(QWidget* w, const std::function<bool()>& fits) {
    constexpr int kSmallest = 8;
    QFont f = w->font();
    int size = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    while (!fits() && size > kSmallest) {
        f.setPixelSize(--size);
        w->setFont(f);
    }
}

}  // namespace velmora::qt
