// The names of the cards as a player says them ("7 of Coins", "King of Swords"),
// made once here for the screen reader, the keyboard's focus and the tests. The
// texts are English source texts; the window side translates each part.
#pragma once

#include <string>

#include "texts.h"

namespace velmora {

// "Ace", "2" .. "7", "Jack", "Knight", "King".
const char* rankName(int card);
// "Coins", "Cups", "Clubs", "Swords".
const char* suitName(int card);
// How a rank and a suit make a card's name: "%1 of %2".
inline constexpr const char* kCardNamePattern = VELMORA_TEXT("cards", "%1 of %2");
// "7 of Coins", in the player's language.
std::string cardName(int card);

}  // namespace velmora
