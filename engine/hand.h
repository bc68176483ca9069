// One hand: the players play a card each in turn until every card is out, the
// last capturer's couple takes what is left, and the tallies are made.
#pragma once

#include "game.h"

namespace velmora {

void Gioco(Game& g);

}  // namespace velmora
