// Playing from the keyboard: a focus that moves among the cards the user may act
// on (the deck in the cut, the hand's cards, the table's cards), and keys that do
// to the focused card what a click on it does, through the same code as the mouse.
//
// Left/Right (and Up/Down) move among the hand's or the table's cards; Tab goes from
// the hand to the table and back; Enter or Space plays the focused hand card, draws
// from the deck, or marks and unmarks the focused table card (the capture settles as
// soon as the marks form one, as with the mouse).
#pragma once

#include <vector>

#include "game.h"
#include "table_layout.h"

namespace velmora {

enum class TableKey { Left, Right, Up, Down, Tab, Enter, Space };
enum class FocusZone { None, Deck, Hand, Table };

struct TableFocus {
    FocusZone zone = FocusZone::None;
    int handPosition = 0;  // 1.. in the user's hand
    int tableCard = 0;     // the card, while it lies on the table
    InputState seenInput = InputState::None;
};

// The user's hand positions that hold a card, left to right.
std::vector<int> handPositions(const GameState& s);
// The table's cards in table order.
std::vector<int> tableCards(const GameState& s);

// The focus brought to what the game waits for now, and onto a card still there.
void settleFocus(const GameState& s, TableFocus& f);
// A key on the table: moves the focus, or acts as a click on the focused card. True
// when the key meant something here.
bool pressKey(Game& g, TableFocus& f, TableKey key);
// The card under the focus (0 for the deck or none).
int focusedCard(const GameState& s, const TableFocus& f);
// What the focus ring goes round, in drawing units: the focused card's visible part;
// zero size when nothing has the focus.
Box focusBox(const Game& g, const TableFocus& f);

}  // namespace velmora
