// A window's place on the screens as they are now.
#pragma once

#include <QList>
#include <QRect>

namespace velmora::qt {

// The available areas of the screens, the primary screen first.
QList<QRect> availableScreenAreas();

// `wanted` moved onto the screen that holds most of it (the first screen, the
// primary, when none holds any of it: a screen that is gone), no larger than that
// screen's available area and wholly inside it. screens: the available areas.
QRect fitOnScreens(const QRect& wanted, const QList<QRect>& screens);

// Whether a window's frame covers the whole available area of one of the screens.
// A window sized from outside where no window manager runs keeps Qt's maximised
// state: what it covers tells.
bool fillsAScreen(const QRect& frame, const QList<QRect>& screens);

}  // namespace velmora::qt
