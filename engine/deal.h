// From a fresh deck into the players' hands: the shuffle, the random seat draw,
// the cut for the dealer and the deal.
#pragma once

#include <array>
#include <string_view>

#include "game.h"

namespace velmora {

// The three computer players in their usual seats: Matteo right, Maria opposite, Carlo left.
inline constexpr std::array<std::string_view, 3> kComputerPlayers = {"Matteo", "Maria", "Carlo"};
void seatComputerPlayers(GameState& s);
// A random order of the 40 cards; an order whose first four card numbers add up to 40 is
// thrown away and made again.
void mescola(Game& g);
// Cards face up round the table until the seven and the king of coins are out; their
// two receivers become partners.
void Scelta_Casuale(Game& g);
// The seat draw drawn again for the present geometry, as after a change of the window's
// size: the names as the draw seats them, the deck while cards are drawn, and the cards
// drawn, each in front of its receiver.
void ridisegna_sorteggio(Game& g, bool deckShown);
// The cut: one card per couple drawn from the deck by the user; the higher card's couple
// provides the dealer, and the player after the dealer plays first.
void mazzo(Game& g);
// The four table cards of the classic game and the hands, in packets.
void daicarte(Game& g);

}  // namespace velmora
