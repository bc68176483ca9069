// How the table follows the size of its drawing area.
//
// The card size is taken from the drawing area once (one factor for both sides,
// so the cards keep the 100 x 186 shape of their pictures), chosen as the largest
// size at which everything on the table fits: the top and bottom hands with their
// names, the 4 x 3 grid between them, the side hands, the piles with a sweep card
// beside them and the play spot. Controls designed in twips are converted at
// 15 twips a pixel and scaled by one factor that follows the window size.
#pragma once

#include <QSize>
#include <algorithm>
#include <cmath>
#include <functional>

class QWidget;

namespace velmora::qt {

inline constexpr double kTwipsPerPixel = 15;  // at 96 dots per inch
inline constexpr double kCardPictureWidth = 100, kCardPictureHeight = 186;

// A length in whole pixels, halves rounded away from zero.
inline int px(double v) { return static_cast<int>(std::lround(v)); }

// Pixel size of a font as large as the table's names (11 points) at least, growing
// with the window's control scale: the status line and the score window's buttons.
inline int namesFontPixels(double scale) { return std::max(px(11 * 96 / 72.0), px(11 * 96 / 72.0 * scale)); }

// How much larger the texts are with the Options menu's larger text.
inline constexpr double kLargerTextFactor = 1.35;

// Card width and height in pixels for a drawing area of `area` pixels.
QSize cardSizeFor(QSize area);
// Scale of the controls and their fonts: 1 on the designed 1024 x 779 area.
double controlScaleFor(QSize area);

// Makes the widget's font smaller, a pixel at a time, until fits() holds: the
// system's fonts may be wider than the ones the boxes were designed for.
void shrinkFontUntil(QWidget* w, const std::function<bool()>& fits);

}  // namespace velmora::qt
