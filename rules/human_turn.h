// The user's turn with the mouse, and the table window's mouse-down handling.
//
// The user clicks a card of the hand, which goes to the play spot; if it can
// capture, the user clicks table cards (outlined in red) until they form a legal
// capture, which settles the move at once. A click on the bare table is ignored.
#pragma once

#include "game.h"

namespace velmora {

// Mouse-down on the table window at (x, y) in drawing units; the button does not matter.
void Form_MouseDown(Game& g, double x, double y);
// What a click on hand position k of the user does (the keyboard does the same).
void playHandCard(Game& g, int k);
// What a click on a table card does while marks are awaited: marks or unmarks it.
void toggleTableMark(Game& g, int card);
// True while a click of the user on the hand or the table may act.
bool userMayPlay(const GameState& s);
// A click on the deck during the cut: draws the card at deck position pos_mano.
void pesca_dal_mazzo(Game& g);
// The user's turn: waits for a card and, when it can capture, for a legal marking.
void gioco1(Game& g);
// The capture check of the user's card; called by gioco1.
void Verifica(Game& g);

}  // namespace velmora
