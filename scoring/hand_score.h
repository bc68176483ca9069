// The points of a hand, the match totals, and the end of a match.
//
// One point each for the most cards (Carte, over 20), the most coins (Denari, over 5),
// the better primiera and the seven of coins (Settebello); one per sweep (Scope).
// The match is over when a couple has reached the target and the totals differ.
#pragma once

#include "game.h"

namespace velmora {

// The points of the hand just played, from the tallies.
HandPoints puntiMano(const GameState& s);
// True when the match may go on: no couple at the target, or equal totals.
bool partitaAperta(const GameState& s);
// Scores the hand: adds the points to the totals and fills the score window.
void risultato(Game& g);
// The primiera cards of both couples in the score window.
void mostra_primiera(Game& g);
// A number as the score window writes it: one blank, the place of the sign, then the digits.
std::string numero(int n);

}  // namespace velmora
