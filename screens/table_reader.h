// What the table shows, told to a screen reader: the user's hand, the table's
// cards, the card in play and the sweep cards, each with its name and place, the
// keyboard's focus among them, and the status line's words as the table's
// description. The names come from the core's card names, translated.
#pragma once

#include <vector>

#include "drawn_accessible.h"
#include "game.h"
#include "qt_platform.h"
#include "table_focus.h"

namespace velmora::screens {

// The items of the table for the present state and focus.
std::vector<qt::DrawnItem> tableItems(const Game& g, const TableFocus& focus, double drawingHeight);

class TableReader {
public:
    TableReader(qt::QtPlatform& platform, const Game& game, const TableFocus& focus);
    // The focus moved: the screen reader is told which card has it now.
    void focusChanged();

private:
    qt::QtPlatform& ui_;
    const Game& g_;
    const TableFocus& focus_;
};

}  // namespace velmora::screens
