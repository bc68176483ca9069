// The table window played from the keyboard: the keys pressed on the drawing area
// move the focus among the cards or act on the focused one (see table_focus.h),
// Enter or Space presses the seat-draw button while it shows, and the focus ring
// follows the focus and the game.
#pragma once

#include <functional>

#include "game.h"
#include "qt_platform.h"
#include "table_focus.h"

class QKeyEvent;

namespace velmora::screens {

class TableKeyboard {
public:
    TableKeyboard(qt::QtPlatform& platform, Game& game);

    const TableFocus& focus() const { return focus_; }
    // The focus brought to what the game waits for, and the ring moved with it.
    void refresh();

    // Told after the focus moved to another card, or away from all of them.
    std::function<void()> onFocusChanged;

private:
    bool key(QKeyEvent* event);

    qt::QtPlatform& ui_;
    Game& g_;
    TableFocus focus_;
    int shownCard_ = -1;
    FocusZone shownZone_ = FocusZone::None;
};

}  // namespace velmora::screens
