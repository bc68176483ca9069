/*
 * Checks the scoring of a hand: primiera points per card, each couple's primiera total and winner,
 * the point each category gives, when the match ends and what risultato adds and shows. split
 * builds a GameState in which couple 1's cards come first in carte_prese and every other card of
 * the 40 follows, so couple 2 holds exactly the complement. calcsettanta must run on that state
 * before the primiera totals, the per-suit ranks or risultato are read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hand_score.h"
#include "primiera.h"
#include "test_table.h"

using namespace velmora;

namespace {

// carte_prese with couple 1's cards first, then every other card ascending.
GameState split(std::vector<int> couple1) {
    GameState s;
    s.n_carte_prese = static_cast<int>(couple1.size());
    for (std::size_t i = 0; i < couple1.size(); ++i) s.carte_prese[i + 1] = couple1[i];
    // The other cards follow from slot n_carte_prese + 1, in ascending order.
    int next = s.n_carte_prese;
    for (int c = 1; c <= 40; ++c)
        if (std::find(couple1.begin(), couple1.end(), c) == couple1.end()) s.carte_prese[++next] = c;
    return s;
}

}  // namespace

TEST(Primiera, PointsPerDigit) {
    const int expected[10] = {10, 16, 12, 13, 14, 15, 18, 21, 10, 10};
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(punti_primiera(d), expected[d]) << d;
    // Values outside 0..9 score 0 points.
    EXPECT_EQ(punti_primiera(10), 0);
    EXPECT_EQ(punti_primiera(-1), 0);
}

struct PrimieraCase {
    const char* name;
    std::vector<int> couple1;
    int total1, total2, winner;
};

class PrimieraTotals : public ::testing::TestWithParam<PrimieraCase> {};

TEST_P(PrimieraTotals, BestCardPerSuit) {
    const PrimieraCase& c = GetParam();
    GameState s = split(c.couple1);
    calcsettanta(s);
    EXPECT_EQ(totalePrimiera(s, 1), c.total1);
    EXPECT_EQ(totalePrimiera(s, 2), c.total2);
    EXPECT_EQ(s.vince_primiera, c.winner);
}

// With no cards, couple 1 totals 0 and couple 2 holds all four sevens, 4 × 21 = 84. In the
// missing-suit case couple 2 has no swords but still totals 63.
INSTANTIATE_TEST_SUITE_P(
    Hands, PrimieraTotals,
    ::testing::Values(
        PrimieraCase{"couple1_nothing", {}, 0, 84, 2},
        // Sevens of coins and cups, sixes of clubs and swords: 78 against 78 (the other sevens).
        PrimieraCase{"tie", {7, 17, 26, 36}, 78, 78, 0},
        // Every sword and the sixes of the other suits (75) beat three sevens (63).
        PrimieraCase{"missing_suit", {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 6, 16, 26}, 75, 63, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Primiera, FaceCardsRankEightThenNineThenKing) {
    struct {
        std::vector<int> cards;
        int rank;
    } rows[] = {{{9, 10, 8}, 8}, {{10, 9}, 9}, {{10}, 10}};
    for (const auto& row : rows) {
        GameState s = split(row.cards);
        calcsettanta(s);
        // Row 1 is couple 1; in suit 1 the best face card ranks 8 when the 8 is held, 9 with only
        // the 9 and king, and 10 with the king alone. A suit with no card gets rank 11.
        EXPECT_EQ(s.primiera_semi[1][1], row.rank);
        EXPECT_EQ(s.primiera_semi[2][1], 11);  // no cups
        EXPECT_EQ(cartaDaRango(row.rank, 1), row.rank == 10 ? 10 : row.rank);
    }
    EXPECT_EQ(cartaDaRango(1, 4), 37);  // the seven of swords
}

struct PointsCase {
    int cards, coins, primiera;
    bool settebello;
    int sweeps1, sweeps2;
    std::array<int, 2> total;
};

class HandPointsTable : public ::testing::TestWithParam<PointsCase> {};

TEST_P(HandPointsTable, OnePointPerCategoryAndPerSweep) {
    const PointsCase& c = GetParam();
    GameState s;
    s.n_carte_prese = c.cards;
    s.n_denari = c.coins;
    s.vince_primiera = c.primiera;
    s.settebello = c.settebello;
    s.scope = {c.sweeps1, 0, c.sweeps2};
    EXPECT_EQ(puntiMano(s).total, c.total);
}

// The third row worked out: 21 cards, 1 for couple 1; 4 coins, primiera 2 and no settebello, 1
// each for couple 2. Adding sweeps 1 and 2 gives 2 and 5. In the fourth row 19 cards and no
// settebello go to couple 2, while 6 coins and primiera 1 go to couple 1, so 2 against 2.
INSTANTIATE_TEST_SUITE_P(Hands, HandPointsTable,
                         ::testing::Values(PointsCase{20, 5, 0, true, 0, 0, {1, 0}},  // only the settebello
                                           PointsCase{40, 10, 1, true, 3, 0, {7, 0}},
                                           PointsCase{21, 4, 2, false, 1, 2, {2, 5}},
                                           PointsCase{19, 6, 1, false, 0, 0, {2, 2}}));

TEST(MatchEnd, ContinueOnlyWhileNoCoupleHasWon) {
    struct {
        int target, p1, p2;
        bool open;
    } rows[] = {{11, 10, 10, true},  {11, 11, 11, true}, {11, 12, 13, false},
                {11, 10, 11, false}, {21, 20, 19, true}, {21, 22, 3, false}};
    // Below the target, or level at or above it (11-11), the match goes on. Once a couple reaches
    // the target with unequal scores, it ends, even at 10-11.
    for (const auto& r : rows) {
        GameState s;
        s.punti_vittoria = r.target;
        s.punti_coppia1 = r.p1;
        s.punti_coppia2 = r.p2;
        EXPECT_EQ(partitaAperta(s), r.open) << r.p1 << "-" << r.p2 << " to " << r.target;
    }
}

TEST(MatchEnd, RisultatoAddsPointsAndFillsTheScoreWindow) {
    velmora::testing::TestTable t;
    GameState& s = t.s;
    s = split({7, 1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26});
    s.n_denari = 7;
    s.settebello = true;
    s.scope = {1, 0, 0};
    calcsettanta(s);
    s.punti_vittoria = 11;
    s.punti_coppia1 = 9;
    s.punti_coppia2 = 4;
    // risultato adds the hand's points to the running scores and fills the score window.
    risultato(t.game);
    // Couple 1: cards, coins, settebello and a sweep; couple 2 the primiera (62 against 60).
    EXPECT_EQ(s.punti_coppia1, 9 + 4);
    EXPECT_EQ(s.punti_coppia2, 4 + 1);
    // Couple 1 leads 13 to 5 and has passed 11, so the window offers no continue.
    EXPECT_EQ(t.ui.score.rows, 1);
    EXPECT_EQ(t.ui.score.leader, 1);
    EXPECT_FALSE(t.ui.score.continueEnabled);
    // numero pads a one-digit number to two characters with a leading space.
    EXPECT_EQ(numero(7), " 7");
}
