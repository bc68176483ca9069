// Carrying out a play on the table: captures travel to the couple's pile, other
// cards land in a free cell; sweeps are counted and shown. Also the redrawing
// of the hands and the sorting of a hand.
#pragma once

#include "game.h"

namespace velmora {

// Carries out the play of seat giocatore (or, with fine_mano, the collection of the
// cards left on the table by the last capturer).
void muovicarte(Game& g);
// Where hand position k of a seat is drawn.
double handLeft(const GameState& s, int seat, int k);
double handTop(const GameState& s, double drawingHeight, int seat, int k);
// Redraws the user's face-up hand; played positions stay empty.
void ridisegno_carte(Game& g);
// Redraws the top player's hand of vertical backs.
void cancella_dorsov(Game& g);
// Redraws a side player's hand of horizontal backs (seat 4 left, otherwise right).
void cancella_dorsoo(Game& g);
// Sorts the hand of a seat by ascending value; equal values keep their order.
void ord_crescente_carte(GameState& s, int seat);

// Paints a card face and makes that its recorded position.
void paintCard(Game& g, int card, double x, double y);
// Left and top of a table cell.
double cellLeft(const GameState& s, int col);
double cellTop(const GameState& s, int row);
// Left and top of the play spot, right of the table's middle row.
double playSpotLeft(const GameState& s);
double playSpotTop(const GameState& s);

}  // namespace velmora
