// The user's turn driven by clicks through the mouse handler, on the headless
// platform (every point outside a card reads as table green).
#include "human_turn.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "movement.h"
#include "test_table.h"

using namespace velmora;
using velmora::testing::TestTable;

namespace {

struct UserTurn : TestTable {
    std::deque<std::function<void()>> clicks;  // each answers one wait
    int waitsForMarks = 0;

    UserTurn() {
        s.giocatore = 1;
        game.chooser[1] = Chooser::Person;
        ui.pixelAt = [this](double x, double y) { return onACard(x, y) ? kWhite : kTableGreen; };
        ui.script = [this](Wait what) {
            if (what == Wait::UserMarks) ++waitsForMarks;
            ASSERT_FALSE(clicks.empty()) << "the turn waits for a click nobody makes";
            auto click = clicks.front();
            clicks.pop_front();
            click();
        };
    }

    bool onACard(double x, double y) const {
        for (int c = 1; c <= kCards; ++c)
            if (s.carta[c].left <= x && x < s.carta[c].left + s.larghezza_carta && s.carta[c].top <= y &&
                y < s.carta[c].top + s.altezza_carta)
                return true;
        return false;
    }

    // The user's hand laid out where the deal puts it.
    void userHand(std::initializer_list<int> cards) {
        s.carte_mano = static_cast<int>(cards.size());
        hand(1, cards);
        for (int k = 1; k <= s.carte_mano; ++k)
            if (inHand(s.mani[k][1])) {
                CardImage& image = s.carta[s.mani[k][1]];
                image.left = handLeft(s, 1, k);
                image.top = handTop(s, ui.drawingHeight(), 1, k);
            }
    }
    double handY() const { return ui.drawingHeight() - s.altezza_carta / 2; }
    double slotX(int k, double fraction) const {
        const double x0 = s.centro_x - (s.carte_mano / 2.0) * (s.larghezza_carta / 2);
        return x0 + (k - 1 + fraction) * s.larghezza_carta / 2;
    }
    void clickCell(int col, int row) { Form_MouseDown(game, cellLeft(s, col) + 20, cellTop(s, row) + 20); }
    void playSlot(int k, double fraction = 0.25) {
        clicks.push_back([this, k, fraction] { Form_MouseDown(game, slotX(k, fraction), handY()); });
    }
    void then(std::function<void()> f) { clicks.push_back(std::move(f)); }
};

}  // namespace

TEST(UserTurn, EqualCardOnTableAllowsOnlyThatCard) {
    UserTurn t;
    t.table({3, 4, 7});
    t.userHand({17, 20});
    t.playSlot(1);
    t.then([&] { t.clickCell(1, 1); });                     // the 3: still waiting
    t.then([&] { t.clickCell(2, 1); });                     // 3 + 4 is refused while a 7 lies there
    t.then([&] { t.clickCell(1, 1), t.clickCell(2, 1); });  // both unmarked
    t.then([&] { t.clickCell(3, 1); });                     // the 7 settles it
    gioco1(t.game);
    EXPECT_EQ(t.s.carta_giocata, 17);
    EXPECT_EQ(t.taken(), (std::vector<int>{7}));
    EXPECT_EQ(t.s.mani[1][1], 117);
    EXPECT_EQ(t.s.blocco, 100);
    EXPECT_TRUE(t.clicks.empty());
}

TEST(UserTurn, SumIsTakenInTableOrder) {
    UserTurn t;
    t.table({2, 3, 6});
    t.userHand({5});
    t.playSlot(1);
    t.then([&] { t.clickCell(2, 1); });
    t.then([&] { t.clickCell(1, 1); });
    gioco1(t.game);
    EXPECT_EQ(t.taken(), (std::vector<int>{2, 3}));
}

TEST(UserTurn, OneLegalSetSettlesAtOnce) {
    // 1 + 4 settles the move; 2 and 3 cannot be added to it.
    UserTurn t;
    t.table({1, 2, 3, 4});
    t.userHand({15});
    t.playSlot(1);
    t.then([&] { t.clickCell(1, 1); });
    t.then([&] { t.clickCell(4, 1); });
    gioco1(t.game);
    EXPECT_EQ(t.taken(), (std::vector<int>{1, 4}));
}

TEST(UserTurn, CardThatCannotCaptureIsLaidWithoutMarks) {
    UserTurn t;
    t.table({8, 9});
    t.userHand({3});
    t.playSlot(1);
    gioco1(t.game);
    EXPECT_EQ(t.s.n_prese, 0);
    EXPECT_EQ(t.waitsForMarks, 0);
}

TEST(UserTurn, NineLowerCardsMeanNoSumSoTheCardIsLaid) {
    UserTurn t;
    t.table({1, 2, 3, 4, 5, 6, 7, 8, 9});
    t.userHand({30});
    t.playSlot(1);
    gioco1(t.game);
    EXPECT_EQ(t.s.n_prese, 0);
}

struct SlotCase {
    std::vector<int> hand;  // negative: already played
    int slot;
    double fraction;
    int expectedCard;  // 0: the click is ignored
};

class HandClick : public ::testing::TestWithParam<SlotCase> {};

TEST_P(HandClick, HalfCardSlotsPickTheVisibleCard) {
    const SlotCase c = GetParam();
    UserTurn t;
    t.table({});
    t.s.carte_mano = static_cast<int>(c.hand.size());
    t.hand(1, c.hand);
    t.ui.pixelAt = [](double, double) { return kWhite; };  // something is painted everywhere
    t.s.stato_input = InputState::Gioco1;
    t.s.blocco = 0;
    t.s.carta_giocata = 0;
    Form_MouseDown(t.game, t.slotX(c.slot, c.fraction), t.handY());
    EXPECT_EQ(t.s.carta_giocata, c.expectedCard);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, HandClick,
    ::testing::Values(SlotCase{{1, 2, 3}, 1, 0.5, 1},
                      // The right half of the last card lies over slot n + 1.
                      SlotCase{{1, 2, 3}, 4, 0.5, 3},
                      // Slot 2 was played: its place shows the right half of card 1.
                      SlotCase{{1, -2, 3}, 2, 0.5, 1},
                      // Something painted over two empty slots never plays a played card.
                      SlotCase{{-1, -2, 3}, 2, 0.5, 0}));

TEST(UserTurn, ClicksOutsideTheirMomentDoNothing) {
    UserTurn t;
    t.table({5});
    t.userHand({15, 16});
    // A table card while the hand card is still to be chosen.
    t.s.stato_input = InputState::Gioco1;
    t.s.blocco = 0;
    t.clickCell(1, 1);
    EXPECT_FALSE(t.s.carta[5].sel);
    // Bare table.
    Form_MouseDown(t.game, 2, 2);
    EXPECT_EQ(t.s.carta_giocata, 0);
    // The hand while the computer players play.
    t.s.giocatore = 3;
    Form_MouseDown(t.game, t.slotX(1, 0.25), t.handY());
    EXPECT_EQ(t.s.carta_giocata, 0);
}
