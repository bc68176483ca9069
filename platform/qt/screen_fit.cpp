/*
 * Places a top-level window on the screens as they are now. availableScreenAreas lists each
 * screen's usable rectangle with the primary first; fitOnScreens picks the rectangle overlapping
 * the wanted one most and shrinks and clamps into it; fillsAScreen tells whether a frame covers
 * any whole rectangle.
 */
#include "screen_fit.h"

// Qt
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace velmora::qt {

QList<QRect> availableScreenAreas() {
    QList<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary) areas << screen->availableGeometry();
    return areas;
}

QRect fitOnScreens(const QRect& wanted, const QList<QRect>& screens) {
    if (screens.isEmpty()) return wanted;
    QRect screen = screens.first();
    qint64 most = 0;
    for (const QRect& s : screens) {
        const QRect common = s.intersected(wanted);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > most) {
            most = area;
            screen = s;
        }
    }
    QRect place(wanted.topLeft(), wanted.size().boundedTo(screen.size()));
    // QRect::right() is left + width - 1, hence the + 1: on a screen spanning 0 to 1919, an
    // 800-wide place may start at most at 1120.
    place.moveLeft(std::clamp(place.left(), screen.left(), screen.right() - place.width() + 1));
    place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() - place.height() + 1));
    return place;
}

bool fillsAScreen(const QRect& frame, const QList<QRect>& screens) {
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& s) { return frame.contains(s); });
}

}  // namespace velmora::qt
