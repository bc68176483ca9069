// From a fresh deck into the players' hands: the shuffle, the random seat draw,
// the cut for the dealer and the deal.
#pragma once

#include "game.h"

namespace velmora {

// The three computer players in their usual seats: Matteo right, Maria opposite, Carlo left.
void seatComputerPlayers(GameState& s);
// A random order of the 40 cards; an order whose first four card numbers add up to 40 is
// thrown away and made again.
void mescola(Game& g);
// Cards face up round the table until the seven and the king of coins are out; their
// two receivers become partners.
void Scelta_Casuale(Game& g);
// The cut: one card per couple drawn from the deck by the user; the higher card's couple
// provides the dealer, and the player after the dealer plays first.
void mazzo(Game& g);
// The four table cards of the classic game and the hands, in packets.
void daicarte(Game& g);

}  // namespace velmora
