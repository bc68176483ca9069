#include "card_memory.h"

#include <gtest/gtest.h>

#include "test_table.h"

using namespace velmora;
using velmora::testing::TestTable;

namespace {

// Seat 2 on turn with its hand; seat 1 holds the given played cards.
void setUp(TestTable& t, std::initializer_list<int> hand, std::initializer_list<int> playedElsewhere) {
    t.s.giocatore = 2;
    t.hand(2, hand);
    std::vector<int> played;
    for (int c : playedElsewhere) played.push_back(-c);
    t.hand(1, played);
}

void search(TestTable& t) { cerca_prese_giocatore(t.game); }

}  // namespace

TEST(CardMemory, KnownCountsOwnHandAndEveryPlayedCard) {
    TestTable t;
    setUp(t, {5, 9, -15}, {25, 36});
    EXPECT_EQ(Carte_In_dorsov(t.game, 5), 1);
    EXPECT_EQ(t.s.pos_mano, 1);
    EXPECT_EQ(Carte_Uscite(t.s, 5), 2);  // its own played 5 and seat 1's
    EXPECT_EQ(Carte_Uscite(t.s, 6), 1);
    EXPECT_EQ(Carte_In_dorsov(t.game, 11), 0);
    EXPECT_EQ(Carte_Uscite(t.s, 11), 0);
}

TEST(SweepRisk, EqualCaptureLeavingAValueStillOut) {
    // Table 5 and 3; the 3 takes the 3, leaving 5. One 5 held, two played: known 3 -> risk.
    TestTable t;
    t.table({5, 3});
    setUp(t, {13, 15}, {25, 35});
    search(t);
    EXPECT_EQ(rischio_scopa_uguale(t.game), 4);
    // Once the fourth 5 has been played nobody can sweep.
    setUp(t, {13, 15}, {25, 35, 5});
    search(t);
    EXPECT_EQ(rischio_scopa_uguale(t.game), 0);
}

TEST(SweepRisk, MoreThanTenLeftIsSafe) {
    TestTable t;
    t.table({9, 8, 2});
    setUp(t, {12}, {});
    search(t);
    EXPECT_EQ(rischio_scopa_uguale(t.game), 0);
}

TEST(SweepRisk, SumCapturesAreExaminedInOrder) {
    // Table 4, 3, 2 (9). The 5 takes 3+2 leaving 4; the 6 takes 4+2 leaving 3.
    TestTable t;
    t.table({4, 3, 2});
    setUp(t, {5, 6}, {});
    search(t);
    ASSERT_EQ(t.s.n_somme, 2);
    EXPECT_EQ(rischio_scopa_somme(t.game), 4);  // known(4) = 0 < 2: risk at the first capture
    setUp(t, {5, 6}, {14, 24, 13, 23, 33});     // known(4) = 2, known(3) = 3: both examined, still 4
    search(t);
    EXPECT_EQ(rischio_scopa_somme(t.game), 4);
}

TEST(SweepRisk, FirstSumLeavingMoreThanTenIsSafe) {
    TestTable t;
    t.table({9, 4, 2, 1});
    setUp(t, {3}, {});
    search(t);
    EXPECT_EQ(rischio_scopa_somme(t.game), 0);
}

TEST(LayCard, EqualCountsLayTheHighestValue) {
    TestTable t;
    t.table({});
    t.s.carte_mano = 10;
    t.s.giocatore = 2;
    t.hand(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    search(t);
    carta_su_vuoto(t.game);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(t.s.ordine_valori[i], i);
    EXPECT_EQ(t.s.carta_giocata, 10);
    EXPECT_EQ(t.s.n_prese, 0);
}

TEST(LayCard, TwoKingsLayTheOneInTheHigherPosition) {
    TestTable t;
    t.table({});
    setUp(t, {1, 12, 23, 20, 30}, {});
    search(t);
    carta_su_vuoto(t.game);
    EXPECT_EQ(t.s.pos_mano, 5);
    EXPECT_EQ(t.s.carta_giocata, 30);
}

TEST(LayCard, CardsThatCouldCaptureAreNotLaid) {
    // Table 4: the 4 would capture it; the 8 cannot capture: it is laid.
    TestTable t;
    t.table({4});
    setUp(t, {14, 18}, {24, 34});  // known(4) = 3 makes the 4 the first candidate
    search(t);
    carta_su_vuoto(t.game);
    EXPECT_EQ(t.s.carta_giocata, 18);
}

TEST(LayCard, OrderKeepsLowerValueFirstOnEqualCounts) {
    GameState s;
    s.conta_valori = {0, 2, 1, 1, 0, 3, 0, 0, 0, 0, 1};
    ord_massimo(s);
    EXPECT_EQ(std::vector<int>(s.ordine_valori.begin() + 1, s.ordine_valori.end()),
              (std::vector<int>{4, 6, 7, 8, 9, 2, 3, 10, 1, 5}));
}
