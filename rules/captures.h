// The captures a card allows on the current table.
//
// 1. A table card of equal value must be taken, one card only; then no sum is considered.
// 2. Otherwise two or more lower table cards whose values add up to the card's may be
//    taken; the search runs only when at most eight lower cards lie on the table.
// 3. A card that can capture must capture; one that cannot is laid on the table.
//
// For the user's card the search only answers whether an equal or a sum capture exists
// (esiste_uguale, esiste_somma). For a computer player it lists every capture of every
// card of the hand: pairs (uguali_pos, uguali_carta) and columns of somme, in hand order,
// each card's sums in the order of the subset patterns of combinazioni.
#pragma once

#include "game.h"

namespace velmora {

// Fills the 255 subset patterns: entry n has digit i at place i when bit i-1 of n is set.
void Trova_Combinazioni(GameState& s);
// Table cards of equal value to carta_giocata.
void carta_uguale(Game& g);
// The lower-valued table cards into prese, their total into somma; none for a card with an equal pair.
void carte_minori(Game& g);
// The subsets of prese adding up to valore_giocata.
void combina(Game& g);

// The captures of carta_giocata alone (at pos_mano): the lists cleared, then the three steps.
void cerca_prese_carta(Game& g);
// The first equal pair (or sum capture) listed for hand position pos: its number from 1,
// or 0 when none is listed.
int firstEqualPair(const GameState& s, int pos);
int firstSumCapture(const GameState& s, int pos);

// Both passes of a computer player's search over the unplayed cards of seat giocatore.
void cerca_prese_giocatore(Game& g);

}  // namespace velmora
