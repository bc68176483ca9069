// The user's turn played from the keyboard through the focus, on the headless
// platform: the same plays as the mouse makes, and a focus that stays on cards
// that are there.
#include "table_focus.h"

#include <gtest/gtest.h>

#include <deque>

#include "human_turn.h"
#include "test_table.h"

using namespace velmora;
using velmora::testing::TestTable;

namespace {

struct KeyTurn : TestTable {
    TableFocus focus;
    std::deque<std::vector<TableKey>> keys;  // each answers one wait

    KeyTurn() {
        s.giocatore = 1;
        game.chooser[1] = Chooser::Person;
        ui.script = [this](Wait) {
            ASSERT_FALSE(keys.empty()) << "the turn waits for a key nobody presses";
            for (const TableKey k : keys.front()) pressKey(game, focus, k);
            keys.pop_front();
        };
    }
    void userHand(std::initializer_list<int> cards) {
        s.carte_mano = static_cast<int>(cards.size());
        hand(1, cards);
    }
};

TEST(TableFocus, RightAndEnterPlayTheFocusedCardAndSpaceMarksTheTable) {
    KeyTurn t;
    t.table({2, 3, 6});
    t.userHand({17, 15, 21});  // the 7 of cups, the 5 of cups, the ace of clubs
    // Right to the 5, Enter; then the table: Space on the 2, Right Right Space on the 6
    // (2 + 6 is no capture), Space again to unmark it, Left Space on the 3.
    t.keys.push_back({TableKey::Right, TableKey::Enter});
    t.keys.push_back({TableKey::Space});
    t.keys.push_back({TableKey::Right, TableKey::Right, TableKey::Space});
    t.keys.push_back({TableKey::Space});
    t.keys.push_back({TableKey::Left, TableKey::Space});
    gioco1(t.game);
    EXPECT_EQ(t.s.carta_giocata, 15);
    EXPECT_EQ(t.s.mani[2][1], 115);
    EXPECT_EQ(t.taken(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(t.keys.empty());
}

TEST(TableFocus, ZoneFollowsWhatTheGameWaitsForAndTabSwitches) {
    KeyTurn t;
    t.table({4, 8});
    t.userHand({1, -2, 3});  // position 2 already played
    struct Case {
        InputState input;
        FocusZone zone;
    };
    const Case cases[] = {{InputState::Mazzo, FocusZone::Deck},
                          {InputState::None, FocusZone::None},
                          {InputState::Gioco1, FocusZone::Hand},
                          {InputState::Verifica, FocusZone::Table}};
    for (const Case& c : cases) {
        t.s.stato_input = c.input;
        settleFocus(t.s, t.focus);
        EXPECT_EQ(t.focus.zone, c.zone) << static_cast<int>(c.input);
    }
    EXPECT_EQ(focusedCard(t.s, t.focus), 4);
    EXPECT_TRUE(pressKey(t.game, t.focus, TableKey::Tab));
    EXPECT_EQ(t.focus.zone, FocusZone::Hand);
    EXPECT_EQ(focusedCard(t.s, t.focus), 1);
    // Right skips the played position; the end of the hand holds the focus.
    pressKey(t.game, t.focus, TableKey::Right);
    EXPECT_EQ(t.focus.handPosition, 3);
    pressKey(t.game, t.focus, TableKey::Right);
    EXPECT_EQ(t.focus.handPosition, 3);
    // The focused card played elsewhere: the focus goes to the nearest one left.
    t.s.mani[3][1] = 103;
    settleFocus(t.s, t.focus);
    EXPECT_EQ(t.focus.handPosition, 1);
    // Outside the user's turn Enter plays nothing.
    t.s.stato_input = InputState::None;
    EXPECT_FALSE(pressKey(t.game, t.focus, TableKey::Enter));
    EXPECT_EQ(t.s.mani[1][1], 1);
}

TEST(TableFocus, TheRingGoesRoundTheVisiblePartOfAHandCard) {
    KeyTurn t;
    t.userHand({1, 2, -3});
    t.s.stato_input = InputState::Gioco1;
    settleFocus(t.s, t.focus);
    const double w = t.s.larghezza_carta;
    EXPECT_DOUBLE_EQ(focusBox(t.game, t.focus).width, w / 2);  // the 2 lies over its right half
    pressKey(t.game, t.focus, TableKey::Right);
    EXPECT_DOUBLE_EQ(focusBox(t.game, t.focus).width, w);  // nothing lies over the 2
    EXPECT_DOUBLE_EQ(focusBox(t.game, t.focus).x, handLeft(t.s, 1, 2));
}

}  // namespace
