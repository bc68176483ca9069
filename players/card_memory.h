// What a computer player knows at its turn: its own hand and every card played
// from any hand so far. From that, whether a capture leaves the next player a
// sweep, and which card is the safest to lay.
#pragma once

#include "game.h"

namespace velmora {

// Unplayed cards of value crt in the hand of giocatore; when there is one, pos_mano
// becomes the highest hand position holding one. 0 for crt above 10.
int Carte_In_dorsov(Game& g, int crt);
// Cards of value crt played from any hand so far (the table's dealt cards never count).
int Carte_Uscite(const GameState& s, int crt);
// Cards of value v the player on turn knows are not in another player's hand.
int conosciute(Game& g, int v);

bool fra_le_uguali(const GameState& s);
bool fra_le_somme(const GameState& s);
// 0 when the first equal-value capture leaves no sweep to the next player, 4 when it may.
int rischio_scopa_uguale(Game& g);
// 0 or 4 for the sum captures, examined in list order.
int rischio_scopa_somme(Game& g);
// ordine_valori: the values by ascending conta_valori, equal counts keeping their order.
void ord_massimo(GameState& s);
// The card to lay: pos_mano (0 when none qualifies) and carta_giocata; n_prese = 0.
void carta_su_vuoto(Game& g);

}  // namespace velmora
