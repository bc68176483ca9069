// Larger text, an Options choice kept in the game's own small settings file
// ("larger_text" = "on"): the status line, the players' names, the menus and the
// boxes are written larger, the names with a dark outline that reads on the green.
// Off, nothing is touched: the look is that of a program without the choice.
#pragma once

#include "computer_players_file.h"

namespace velmora::screens {

inline constexpr const char* kLargerTextKey = "larger_text";

// True when the settings have larger text on; anything else means the usual size.
bool largerTextChosen(const storage::OwnSettings& settings);
// The menus' and the message boxes' fonts, for every window of the program.
void useLargerMenusAndBoxes(bool on);

}  // namespace velmora::screens
