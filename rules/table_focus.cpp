/*
 * Keeps a keyboard focus in step with what the game waits for, and turns keys into the same
 * actions a click would take. settleFocus runs first on every key. When stato_input has changed
 * since it was last seen, it picks the zone for the new state. It then moves the focus off a table
 * card or hand position that has gone, falling from Table to Hand to None. pressKey steps through
 * lists rebuilt from the state on each call, or on Enter and Space calls pesca_dal_mazzo,
 * playHandCard or toggleTableMark.
 */
#include "table_focus.h"

#include <algorithm>

#include "cards.h"
#include "human_turn.h"
#include "movement.h"
#include "table_order.h"

namespace velmora {
namespace {

// For InputState::None the present zone is kept, except Deck, which falls to None. A Hand focus
// stays Hand.
FocusZone zoneFor(InputState input, FocusZone now) {
    switch (input) {
        case InputState::Mazzo:
            return FocusZone::Deck;
        case InputState::Gioco1:
            return FocusZone::Hand;
        case InputState::Verifica:
            return FocusZone::Table;
        case InputState::None:
            break;
    }
    return now == FocusZone::Deck ? FocusZone::None : now;
}

// The item after (step +1) or before (-1) the present one in `items`; the present
// one when it is at the end; the nearest one when the present one has gone.
int stepWithin(const std::vector<int>& items, int present, int step) {
    if (items.empty()) return 0;
    const auto it = std::find(items.begin(), items.end(), present);
    // When the present item has gone, a forward step lands on the first item and a back step on
    // the last.
    if (it == items.end()) return step == 0 ? items.front() : (step > 0 ? items.front() : items.back());
    // Steps stop at the ends instead of wrapping. With items {2,3,5} and present 5, step +1 gives
    // index 3, clamped to 2, so 5 again.
    const long i = std::clamp<long>((it - items.begin()) + step, 0, static_cast<long>(items.size()) - 1);
    return items[static_cast<size_t>(i)];
}

// The first position at or after k, else the last, and 0 for an empty list. With {1,4,6}, k 5
// gives 6 and k 7 gives 6.
int nearestPosition(const std::vector<int>& positions, int k) {
    for (const int p : positions)
        if (p >= k) return p;
    return positions.empty() ? 0 : positions.back();
}

}  // namespace

std::vector<int> handPositions(const GameState& s) {
    std::vector<int> positions;
    // Slots count from 1 to carte_mano, and a slot is kept only while inHand holds for its card,
    // so played cards leave gaps.
    for (int k = 1; k <= s.carte_mano; ++k)
        if (inHand(s.mani[k][1])) positions.push_back(k);
    return positions;
}

std::vector<int> tableCards(const GameState& s) {
    std::vector<int> cards;
    forEachCell(s, [&](int col, int row) {
        if (const int c = s.tavolo[col][row]) cards.push_back(c);
    });
    return cards;
}

void settleFocus(const GameState& s, TableFocus& f) {
    // The zone is re-chosen only when the input state changes, so a Tab to the table survives
    // further keys within one state.
    if (f.seenInput != s.stato_input) {
        f.zone = zoneFor(s.stato_input, f.zone);
        f.seenInput = s.stato_input;
    }
    if (f.zone == FocusZone::Table) {
        const std::vector<int> cards = tableCards(s);
        if (std::find(cards.begin(), cards.end(), f.tableCard) == cards.end())
            f.tableCard = cards.empty() ? 0 : cards.front();
        // With no table cards, the focus falls to the hand, and the hand check below may drop it
        // further to None.
        if (f.tableCard == 0) f.zone = FocusZone::Hand;
    }
    if (f.zone == FocusZone::Hand) {
        // max(1, ...) starts a fresh focus (position 0) at the leftmost card.
        f.handPosition = nearestPosition(handPositions(s), std::max(1, f.handPosition));
        if (f.handPosition == 0) f.zone = FocusZone::None;
    }
}

bool pressKey(Game& g, TableFocus& f, TableKey key) {
    GameState& s = g.st;
    settleFocus(s, f);
    const int step = key == TableKey::Left || key == TableKey::Up ? -1 : 1;
    switch (key) {
        case TableKey::Tab:
            // Tab goes to the table only while it holds a card; otherwise the key is unused and
            // returns false. Settling again picks a present card or position.
            if (f.zone == FocusZone::Hand && !tableCards(s).empty())
                f.zone = FocusZone::Table;
            else if (f.zone == FocusZone::Table)
                f.zone = FocusZone::Hand;
            else
                return false;
            settleFocus(s, f);
            return true;
        case TableKey::Left:
        case TableKey::Right:
        case TableKey::Up:
        case TableKey::Down:
            if (f.zone == FocusZone::Hand)
                f.handPosition = stepWithin(handPositions(s), f.handPosition, step);
            if (f.zone == FocusZone::Table) f.tableCard = stepWithin(tableCards(s), f.tableCard, step);
            // Arrows count as used in the Hand and Table zones even when the focus stays put at an
            // end.
            return f.zone == FocusZone::Hand || f.zone == FocusZone::Table;
        case TableKey::Enter:
        case TableKey::Space:
            break;
    }
    // The draw is checked before userMayPlay, so only the zone and the input state decide it.
    if (f.zone == FocusZone::Deck && s.stato_input == InputState::Mazzo) {
        pesca_dal_mazzo(g);
        return true;
    }
    // Each action needs the input state matching its zone, so a zone left over from another state
    // does nothing.
    if (!userMayPlay(s)) return false;
    if (f.zone == FocusZone::Hand && s.stato_input == InputState::Gioco1) {
        playHandCard(g, f.handPosition);
        return true;
    }
    if (f.zone == FocusZone::Table && s.stato_input == InputState::Verifica) {
        toggleTableMark(g, f.tableCard);
        return true;
    }
    return false;
}

int focusedCard(const GameState& s, const TableFocus& f) {
    // Checked again here because focusedCard does not settle the focus: a position whose card was
    // played gives 0.
    if (f.zone == FocusZone::Hand && f.handPosition > 0 && inHand(s.mani[f.handPosition][1]))
        return s.mani[f.handPosition][1];
    if (f.zone == FocusZone::Table) return f.tableCard;
    return 0;
}

Box focusBox(const Game& g, const TableFocus& f) {
    const GameState& s = g.st;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    switch (f.zone) {
        case FocusZone::Deck:
            return {s.centro_x - w / 2, s.centro_y - h / 2, w, h};
        case FocusZone::Hand: {
            const int k = f.handPosition;
            if (k < 1 || !inHand(s.mani[k][1])) return {};
            // The next card of the hand covers the right half of this one.
            const bool covered = k < s.carte_mano && inHand(s.mani[k + 1][1]);
            return {handLeft(s, 1, k), handTop(s, g.ui.drawingHeight(), 1, k), covered ? w / 2 : w, h};
        }
        case FocusZone::Table:
            if (f.tableCard == 0) return {};
            return {s.carta[f.tableCard].left, s.carta[f.tableCard].top, w, h};
        case FocusZone::None:
            break;
    }
    return {};
}

}  // namespace velmora
