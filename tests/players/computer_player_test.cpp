#include "computer_player.h"

#include <gtest/gtest.h>

#include "test_table.h"

using namespace velmora;
using velmora::testing::ScriptedRandom;
using velmora::testing::TestTable;

namespace {

struct Case {
    const char* name;
    std::vector<int> table;
    std::vector<int> hand;    // seat 2's hand
    std::vector<int> played;  // cards already played by seat 1
    const char* player;       // the name in seat 2
    int expectedClass;
    int expectedCard;
    std::vector<int> expectedTaken;
};

}  // namespace

class ComputerChoice : public ::testing::TestWithParam<Case> {};

TEST_P(ComputerChoice, FollowsTheDecisionList) {
    const Case& c = GetParam();
    TestTable t;
    t.table(c.table);
    t.hand(2, c.hand);
    std::vector<int> played;
    for (int card : c.played) played.push_back(-card);
    t.hand(1, played);
    t.s.giocatore = 2;
    t.s.nomi[2] = c.player;
    // A random card, when one is drawn, is the first position.
    t.rng.next = {ScriptedRandom::pick(1, 9)};

    gioco2(t.game);
    EXPECT_EQ(t.s.tipo_decisione, c.expectedClass);
    EXPECT_EQ(t.s.carta_giocata, c.expectedCard);
    EXPECT_EQ(t.taken(), c.expectedTaken);
    EXPECT_EQ(t.s.mani[t.s.pos_mano][2], c.expectedCard + kPlayed);
    for (int card : c.expectedTaken) EXPECT_TRUE(t.s.carta[card].sel);
}

INSTANTIATE_TEST_SUITE_P(
    Situations, ComputerChoice,
    ::testing::Values(
        Case{"single_card_taken", {4}, {14}, {}, "Carlo", 1, 14, {4}},
        Case{"single_card_no_match", {4}, {15}, {}, "Carlo", 6, 15, {}},
        // The 6 takes everything, but the first sum capture (the 4 taking 1 and 3) is made.
        Case{"whole_table_by_sum", {1, 2, 3}, {4, 6}, {}, "Carlo", 3, 4, {1, 3}},
        // The 2 would leave a 5 with 5s still out: the 9 keeps the table above 10.
        Case{"risky_equal_lays_safe_card", {5, 2}, {12, 9}, {}, "Carlo", 2, 9, {}},
        // 7 + 3 = 10 is not above 10: no safe card, the 2 takes the 2.
        Case{"risky_equal_no_safe_card", {5, 2}, {12, 3}, {}, "Carlo", 2, 12, {2}},
        // Both kinds risky (table 1, 3, 4 = 8): Maria makes the first equal capture...
        Case{"both_risky_maria", {1, 3, 4}, {11, 17}, {}, "Maria", 5, 11, {1}},
        // ... Carlo the first sum capture ...
        Case{"both_risky_carlo", {1, 3, 4}, {11, 17}, {}, "Carlo", 5, 17, {3, 4}},
        // ... and Matteo a random card (position 1 here: the ace), capturing with it.
        Case{"both_risky_matteo", {1, 3, 4}, {11, 17}, {}, "Matteo", 5, 11, {1}},
        // No capture on a full-ish table: Carlo lays the card of carta_su_vuoto, Matteo a random one.
        Case{"no_capture_carlo", {9, 8}, {3, 4}, {}, "Carlo", 6, 4, {}},
        Case{"no_capture_matteo", {9, 8}, {3, 4}, {}, "Matteo", 6, 3, {}},
        // Empty table: everybody lays the card of carta_su_vuoto.
        Case{"empty_table_matteo", {}, {3, 4}, {}, "Matteo", 6, 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerChoice, RandomCardTakesItsFirstListedPair) {
    // Matteo, both kinds risky. The pairs are listed (6 takes 6), (5 takes 5), (5 takes 15):
    // his random card, the 5, makes the pair in list position 2.
    TestTable t;
    t.table({6, 5, 15});
    t.hand(2, {16, 25, 30});
    for (int seat : {1, 3, 4}) t.hand(seat, {});
    t.s.giocatore = 2;
    t.s.nomi[2] = "Matteo";
    t.rng.next = {ScriptedRandom::pick(2, 9)};
    gioco2(t.game);
    EXPECT_EQ(t.s.tipo_decisione, 5);
    EXPECT_EQ(t.s.carta_giocata, 25);
    EXPECT_EQ(t.taken(), (std::vector<int>{5}));
    EXPECT_TRUE(t.game.play.randomCard);
}
