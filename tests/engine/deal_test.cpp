#include "deal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "human_turn.h"
#include "test_table.h"

using namespace velmora;
using velmora::testing::TestTable;

namespace {

// The draws that make the shuffle produce `order` (then the remaining cards ascending).
std::vector<double> shuffleDraws(std::vector<int> order) {
    std::vector<bool> used(41);
    for (int c : order) used[c] = true;
    for (int c = 1; c <= 40; ++c)
        if (!used[c]) order.push_back(c);
    std::vector<double> draws;
    for (int c : order) draws.push_back((c + 0.5) / 41);
    return draws;
}

void queue(TestTable& t, const std::vector<double>& draws) {
    t.rng.next.insert(t.rng.next.end(), draws.begin(), draws.end());
}

std::vector<int> deckStart(const GameState& s, int n) {
    return {s.ordine_mazzo.begin() + 1, s.ordine_mazzo.begin() + 1 + n};
}

}  // namespace

TEST(Shuffle, FirstFourCardsAddingUpToFortyAreShuffledAgain) {
    TestTable t;
    queue(t, shuffleDraws({1, 2, 3, 34}));
    // The second shuffle also draws 0 and an already drawn card: both are drawn again.
    std::vector<double> second = shuffleDraws({1, 2, 3, 35});
    second.insert(second.begin() + 1, {0.1 / 41, (1 + 0.5) / 41});
    queue(t, second);
    mescola(t.game);
    EXPECT_EQ(deckStart(t.s, 4), (std::vector<int>{1, 2, 3, 35}));
    EXPECT_TRUE(t.rng.next.empty());
}

TEST(Shuffle, SeedOneGivesThisOrder) {
    // Pins the generator and the shuffle: a change here changes every recorded game.
    HeadlessPlatform ui;
    Random rng(1);
    Game game(ui, rng);
    mescola(game);
    EXPECT_EQ(deckStart(game.st, 12), (std::vector<int>{28, 21, 23, 16, 5, 2, 15, 35, 22, 38, 39, 27}));
}

TEST(Shuffle, EveryCardIsEquallyLikelyAtEveryPosition) {
    // Chi-square of the card counts at each deck position over many seeded shuffles.
    HeadlessPlatform ui;
    Random rng(2026);
    Game game(ui, rng);
    constexpr int kShuffles = 40000;
    static int counts[41][41];
    for (int i = 0; i < kShuffles; ++i) {
        mescola(game);
        for (int p = 1; p <= 40; ++p) ++counts[p][game.st.ordine_mazzo[p]];
    }
    const double expected = kShuffles / 40.0;
    for (int p = 1; p <= 40; ++p) {
        double chi2 = 0;
        for (int c = 1; c <= 40; ++c) chi2 += std::pow(counts[p][c] - expected, 2) / expected;
        // 39 degrees of freedom: 80 is beyond the 0.01% point.
        EXPECT_LT(chi2, 80) << "deck position " << p;
    }
}

struct SeatDrawCase {
    int sevenSeat, kingSeat;
    std::array<const char*, 3> names;  // seats 2..4 afterwards
    int sorteggiato1;
};

class SeatDraw : public ::testing::TestWithParam<SeatDrawCase> {};

TEST_P(SeatDraw, ReceiversOfSevenAndKingOfCoinsBecomePartners) {
    const SeatDrawCase c = GetParam();
    TestTable t;
    // Cards go to seats 4, 3, 2, 1 in turn: deck position 5 - seat is a seat's first card.
    int order[41];
    for (int p = 1; p <= 40; ++p) order[p] = 10 + p;  // cups upwards: neither special card
    order[5 - c.sevenSeat] = 7;
    order[5 - c.kingSeat] = 10;
    for (int p = 1; p <= 40; ++p) t.s.ordine_mazzo[p] = order[p] > 40 ? order[p] - 30 : order[p];
    Scelta_Casuale(t.game);
    EXPECT_EQ(t.s.nomi[2], c.names[0]);
    EXPECT_EQ(t.s.nomi[3], c.names[1]);
    EXPECT_EQ(t.s.nomi[4], c.names[2]);
    EXPECT_EQ(t.s.sorteggiato1, c.sorteggiato1);
}

INSTANTIATE_TEST_SUITE_P(Pairs, SeatDraw,
                         ::testing::Values(SeatDrawCase{1, 3, {"Matteo", "Maria", "Carlo"}, 1},
                                           SeatDrawCase{1, 2, {"Maria", "Matteo", "Carlo"}, 1},
                                           SeatDrawCase{1, 4, {"Matteo", "Carlo", "Maria"}, 1},
                                           SeatDrawCase{3, 2, {"Matteo", "Carlo", "Maria"}, 2},
                                           SeatDrawCase{2, 4, {"Matteo", "Maria", "Carlo"}, 2},
                                           SeatDrawCase{4, 3, {"Maria", "Matteo", "Carlo"}, 3}));

TEST(SeatDraw, KingFirstThenSevenLater) {
    // Seat 4 gets the king at once; seat 2 the seven in the second round (seat 4 is skipped).
    TestTable t;
    const int order[] = {0, 10, 11, 12, 13, 14, 7, 15, 16};
    for (int p = 1; p <= 40; ++p) t.s.ordine_mazzo[p] = p <= 8 ? order[p] : p;
    Scelta_Casuale(t.game);
    EXPECT_EQ(t.s.sorteggiato1, 2);
    EXPECT_EQ(t.s.sorteggiato2, 4);
    EXPECT_EQ(t.s.nomi[2], "Matteo");
    EXPECT_EQ(t.s.nomi[3], "Maria");
    EXPECT_EQ(t.s.nomi[4], "Carlo");
    EXPECT_EQ(t.game.seatDraw.size(), 6u);
}

namespace {

struct Cut : TestTable {
    int clicks = 0;
    Cut() {
        s.coppie = {"", "Player-Maria", "Matteo-Carlo"};
        ui.script = [this](Wait what) {
            ASSERT_EQ(what, Wait::DeckClick);
            ++clicks;
            pesca_dal_mazzo(game);
        };
    }
};

}  // namespace

TEST(Cut, EqualValuesAreDrawnAgain) {
    Cut t;
    queue(t, shuffleDraws({20, 40, 5, 3}));
    t.rng.next.push_back(0.75);  // t = 8: the winning couple's first seat deals
    mazzo(t.game);
    EXPECT_EQ(t.clicks, 4);
    EXPECT_EQ(t.ui.beeps, 1);
    EXPECT_EQ(t.s.mazziere, 1);
    EXPECT_EQ(t.s.giocatore, 2);
    EXPECT_EQ(t.s.stato_input, InputState::None);
}

TEST(Cut, Couple2WinsAndSeatFourDeals) {
    Cut t;
    queue(t, shuffleDraws({3, 9}));
    t.rng.next.push_back(0.25);  // t = 3 < 6: the dealer is the couple's other member
    mazzo(t.game);
    EXPECT_EQ(t.clicks, 2);
    EXPECT_EQ(t.s.mazziere, 4);
    EXPECT_EQ(t.s.giocatore, 1);
}

TEST(Deal, ClassicGameLaysFourCardsAndDealsFromPositionFive) {
    TestTable t;
    t.s.tipo_gioco = 0;
    t.s.carte_mano = 9;
    t.s.mazziere = 2;
    queue(t, shuffleDraws({}));  // the deal's own shuffle: 1, 2, ..., 40
    daicarte(t.game);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.s.tavolo[i][2], i);
    EXPECT_EQ(t.s.posti_vuoti, 8);
    EXPECT_EQ(t.s.valore_tavolo, 10);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(t.s.mani[k][3], 4 + k);   // the seat after the dealer gets positions 5..13
        EXPECT_EQ(t.s.mani[k][2], 31 + k);  // the dealer the last packet
    }
}

TEST(Deal, GameWithoutTableCardsDealsTenFromTheCutOrder) {
    TestTable t;
    t.s.tipo_gioco = 2;
    t.s.carte_mano = 10;
    t.s.mazziere = 4;
    t.table({5, 6});  // left over from somewhere: the deal resets the counters
    for (int p = 1; p <= 40; ++p) t.s.ordine_mazzo[p] = 41 - p;
    daicarte(t.game);
    EXPECT_EQ(t.s.posti_vuoti, 12);
    EXPECT_EQ(t.s.valore_tavolo, 0);
    // No shuffle: the deck keeps the cut order, and the seats from the one after
    // the dealer (1, 2, 3, then 4) take packets of ten from its top.
    for (int p = 1; p <= 40; ++p) EXPECT_EQ(t.s.ordine_mazzo[p], 41 - p) << "deck position " << p;
    for (int seat = 1; seat <= 4; ++seat)
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(t.s.mani[k][seat], 41 - (10 * (seat - 1) + k)) << "seat " << seat << " card " << k;
}
