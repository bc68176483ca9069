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
// Left and top of a table cell; rows of a grown grid overlap (rowPitch below a card's height).
double cellLeft(const GameState& s, int col);
double cellTop(const GameState& s, int row);
double rowPitch(const GameState& s);

// The side players' names reach this far below the centre (six letters).
inline constexpr double kSideNamesBelowCentre = 70;
// Where sweep card k (1..) of a couple (1, 2) lies: beside its pile, each a tenth of a card
// higher; a column that would reach the side names goes on in a new column nearer the middle.
double sweepLeft(const GameState& s, int couple, int k);
double sweepTop(const GameState& s, int k);
int sweepsPerColumn(const GameState& s);

// A hand at its place (1 bottom, 2 right, 3 top, 4 left), face up for place 1, else
// backs; the cards are those of `seat`.
void disegna_mano(Game& g, int place, int seat);
// Every table card painted again at its cell, in table order, with its capture mark.
void ridisegna_griglia(Game& g);
// The couples' piles and sweep cards of the hand.
void disegna_mucchi(Game& g);
// The red capture mark on a table card.
void marca_carta(Game& g, int card);
// Left and top of the play spot, right of the table's middle row.
double playSpotLeft(const GameState& s);
double playSpotTop(const GameState& s);

}  // namespace velmora
