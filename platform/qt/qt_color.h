// The game's colours as Qt colours.
#pragma once

#include <QColor>

#include "color.h"

namespace velmora::qt {

inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace velmora::qt
