// A computer player's turn: which card to play and what it takes.
//
// The situation is classified from the capture lists (tipo_decisione):
//   1 one card on the table, taken by equal value (a sweep)   -> take it
//   2 only equal-value captures -> take the first, unless it leaves the next player a
//     sweep and a card can be laid that brings the table above 10
//   3 some sum capture takes the whole table                  -> take the first sum capture
//   4 only sum captures -> take the first, unless it is risky and carta_su_vuoto finds a card
//   5 both kinds -> the safe kind (equal when the sums are risky); both risky: personality
//   6 no capture -> personality
// Personality, by the name in the seat: "Matteo" plays a random card; "Maria" takes the
// first equal capture when both kinds are risky, else a random card; anyone else takes the
// first sum capture when both are risky, else lays the card of carta_su_vuoto. On an empty
// table every player lays the card of carta_su_vuoto.
#pragma once

#include "game.h"

namespace velmora {

// The whole turn of seat giocatore: chooses, marks the cards to take, shows the card.
void gioco2(Game& g);
// Sets tipo_decisione from the capture lists.
void decisione_prima(GameState& s);
// Takes equal-value capture k (1-based) with the card at pos_mano.
void scelta_uguale(Game& g, int k);
// Takes sum capture k (1-based), its own card included.
void scelta_somme(Game& g, int k);

// Shows a chosen card on the play spot and redraws the player's hand (end of a turn).
void mostra_carta_giocata(Game& g);

}  // namespace velmora
