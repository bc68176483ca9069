// One hand: the players play a card each in turn until every card is out, the
// last capturer's couple takes what is left, and the tallies are made.
#pragma once

#include "game.h"

namespace velmora {

void Gioco(Game& g);
// At the hand's end, from couple 1's cards: its coins and whether it holds the seven of
// coins; couple 2's cards (every other card, ascending) after couple 1's in carte_prese.
void tallies(GameState& s);

}  // namespace velmora
