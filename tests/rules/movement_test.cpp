/*
 * Drives muovicarte, which settles a play, after hand-built table setups and checks where the
 * cards end up and what it counts. The capture helper stands in for a finished turn: it paints the
 * played card on the play spot and fills the capture list with cards already on the table, each
 * marked. couple1Cards reads couple 1's pile from carte_prese, which is 1-based and holds
 * n_carte_prese cards. The cases cover listing, the sweep rule, placement of a laid card, a full
 * table, end-of-hand collection, sorting and the clearing of marks.
 */
#include "movement.h"

#include <gtest/gtest.h>

#include "table_order.h"
#include "test_table.h"

using namespace velmora;
using velmora::testing::ScriptedRandom;
using velmora::testing::TestTable;

namespace {

// Sets up a capture by `seat` of `card` taking `taken` (already on the table).
void capture(TestTable& t, int seat, int card, std::initializer_list<int> taken) {
    t.s.giocatore = seat;
    t.s.carta_giocata = card;
    // The played card must already sit on the play spot, as it would after the turn, before
    // muovicarte moves it on.
    paintCard(t.game, card, playSpotLeft(t.s), playSpotTop(t.s));
    t.s.n_prese = 0;
    for (int c : taken) {
        // Each taken card is also marked, so muovicarte finds the same selection the user or
        // computer would leave.
        appendTaken(t.s, c);
        t.s.carta[c].sel = true;
    }
}

// Slots 1..n_carte_prese of carte_prese are couple 1's captures in the order they were added; slot
// 0 is skipped.
std::vector<int> couple1Cards(const TestTable& t) {
    return {t.s.carte_prese.begin() + 1, t.s.carte_prese.begin() + 1 + t.s.n_carte_prese};
}

}  // namespace

TEST(Movement, UserCaptureGoesToCouple1InOrder) {
    TestTable t;
    t.table({2, 3, 4, 19});
    t.s.giocate = 5;
    capture(t, 1, 9, {2, 3, 4});
    muovicarte(t.game);
    EXPECT_EQ(couple1Cards(t), (std::vector<int>{9, 2, 3, 4}));
    // Only the 19 is left, so 11 of the 12 cells are free, and the table's value is the 19's
    // value, 9.
    EXPECT_EQ(t.s.posti_vuoti, 11);
    EXPECT_EQ(t.s.valore_tavolo, 9);
    EXPECT_EQ(t.s.ultima_presa, 1);
    // No sweep is counted, because the 19 still lies on the table.
    EXPECT_EQ(t.s.scope[0], 0);
    EXPECT_EQ(t.s.prese[1], 0);  // cleared for the next play
    EXPECT_FALSE(t.ui.isVisible(Control::Led));
    EXPECT_TRUE(t.ui.menuEnabled(Menu::GameRate));
}

TEST(Movement, Couple2CaptureIsNotListed) {
    TestTable t;
    t.table({5, 16});
    t.s.giocate = 3;
    capture(t, 4, 25, {5});
    muovicarte(t.game);
    // Seat 4 belongs to couple 2, whose captures are not copied into carte_prese, but ultima_presa
    // still records the seat.
    EXPECT_TRUE(couple1Cards(t).empty());
    EXPECT_EQ(t.s.ultima_presa, 4);
    EXPECT_EQ(t.s.posti_vuoti, 11);
}

struct SweepCase {
    int seat, giocate, tipo;
    // The sweep counters are scope[0] for the odd seats (couple 1) and scope[2] for the even seats
    // (couple 2).
    int expectedIndex;  // scope index that grows, or -1 for none
};

class Sweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, EmptyingTheTableIsASweepExceptOnTheLastPlay) {
    const SweepCase c = GetParam();
    TestTable t;
    t.s.tipo_gioco = c.tipo;
    t.table({5});
    t.s.giocate = c.giocate;
    capture(t, c.seat, 15, {5});
    muovicarte(t.game);
    EXPECT_EQ(t.s.posti_vuoti, 12);
    // Index 1 is never checked: only scope[0] and scope[2] are counted.
    for (int i : {0, 2}) EXPECT_EQ(t.s.scope[i], i == c.expectedIndex ? 1 : 0) << "index " << i;
    if (c.expectedIndex >= 0) {
        // The sweeping card is shown beside the pile: right of couple 1's, left of couple 2's.
        const double expected = t.s.mucchio_x[c.expectedIndex] + (c.seat % 2 ? 1 : -1) * t.s.larghezza_carta;
        EXPECT_DOUBLE_EQ(t.s.carta[15].left, expected);
    }
}

// The last play depends on tipo_gioco: with tipo 0, play 36 takes the whole table without a sweep,
// while play 35 still counts one; with tipo 2 the last play is 40, so play 36 is an ordinary
// sweep.
INSTANTIATE_TEST_SUITE_P(Plays, Sweep,
                         ::testing::Values(SweepCase{3, 20, 0, 0}, SweepCase{4, 20, 0, 2},
                                           SweepCase{1, 35, 0, 0}, SweepCase{2, 36, 0, -1},
                                           SweepCase{2, 36, 2, 2}, SweepCase{1, 40, 2, -1}));

TEST(Movement, SecondSweepIsDrawnHigher) {
    TestTable t;
    t.s.giocate = 10;
    for (int card : {5, 6}) {
        t.table({card});
        capture(t, 1, card + 10, {card});
        muovicarte(t.game);
    }
    EXPECT_EQ(t.s.scope[0], 2);
    // Each further sweep card is drawn a tenth of a card height above the one before it; the
    // second sits at mucchio_y minus altezza_carta/10.
    EXPECT_DOUBLE_EQ(t.s.carta[16].top, t.s.mucchio_y - t.s.altezza_carta / 10);
}

TEST(Movement, LaidCardTakesARandomEmptyCell) {
    TestTable t;
    t.table({1, 2});  // cells (1,1) and (2,1)
    t.s.giocatore = 2;
    t.s.carta_giocata = 33;
    t.s.n_prese = 0;
    t.s.giocate = 1;
    // First draw hits the taken cell (1,1); the second lands on (3,2).
    t.rng.next = {ScriptedRandom::pick(1, 3), ScriptedRandom::pick(1, 4), ScriptedRandom::pick(2, 3),
                  ScriptedRandom::pick(3, 4)};
    // The cell drawn first holds the 1, so a second draw is needed before the 33 finds a free
    // cell.
    muovicarte(t.game);
    EXPECT_EQ(t.s.tavolo[3][2], 33);
    // Three cards now fill 3 of the 12 cells; their values 1 + 2 + 3 give valore_tavolo 6.
    EXPECT_EQ(t.s.posti_vuoti, 9);
    EXPECT_EQ(t.s.valore_tavolo, 6);
    EXPECT_EQ(t.game.play.col, 3);
    EXPECT_EQ(t.game.play.row, 2);
}

TEST(Movement, FullTableGrowsARowInsteadOfLoopingForEver) {
    TestTable t;
    t.table({1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24});
    t.s.giocatore = 3;
    t.s.carta_giocata = 39;
    t.s.n_prese = 0;
    t.s.giocate = 1;
    muovicarte(t.game);
    // All 12 cells hold a card, so a fourth row is added for the 39 instead of drawing cells that
    // can never be free.
    EXPECT_EQ(t.s.righe_tavolo, 4);
    int found = 0;
    for (int col = 1; col <= 4; ++col) found += t.s.tavolo[col][4] == 39;
    EXPECT_EQ(found, 1);
    EXPECT_EQ(t.s.posti_vuoti, -1);  // 13 cards: twelve minus the cards on the table
    EXPECT_EQ(t.game.play.row, 4);
}

TEST(Movement, EndOfHandCollectionIsNoSweepAndNoCapturingCard) {
    TestTable t;
    t.table({8, 19});
    t.s.giocate = 36;
    t.s.fine_mano = true;
    t.s.giocatore = 3;
    t.s.n_prese = 2;
    t.s.prese[1] = 8, t.s.prese[2] = 19;
    t.s.carta_giocata = 8;
    muovicarte(t.game);
    EXPECT_EQ(couple1Cards(t), (std::vector<int>{8, 19}));
    // Sweeping up the last cards at the end of the hand counts no sweep, and the 8 is listed once,
    // as a taken card rather than as a capturing card.
    EXPECT_EQ(t.s.scope[0], 0);
}

TEST(Movement, EndOfHandWithEmptyTableDoesNothing) {
    TestTable t;
    t.table({});
    t.s.fine_mano = true;
    t.s.giocatore = 1;
    t.s.n_prese = 0;
    muovicarte(t.game);
    // With no cards left to collect, nothing is added to couple 1's pile.
    EXPECT_EQ(t.s.n_carte_prese, 0);
    EXPECT_EQ(t.s.scope[0], 0);
}

TEST(Movement, SortKeepsDealtOrderOfEqualValues) {
    TestTable t;
    t.s.carte_mano = 5;
    t.hand(2, {7, 1, 10, 21, 5});
    ord_crescente_carte(t.s, 2);
    std::vector<int> sorted;
    for (int p = 1; p <= 5; ++p) sorted.push_back(t.s.mani[p][2]);
    // By value the hand is 7, 1, 10, 1, 5; the two aces 1 and 21 keep their dealt order in the
    // result.
    EXPECT_EQ(sorted, (std::vector<int>{1, 21, 5, 7, 10}));
}

TEST(Movement, EveryPlayClearsEveryMark) {
    // The marks of a capture, and a mark left on a card a laid card does not take,
    // are gone after the play; the card that was only marked stays on the table.
    for (const bool laid : {true, false}) {
        SCOPED_TRACE(laid ? "laid card" : "capture");
        TestTable t;
        t.table({5, 16});
        t.s.giocate = 3;
        if (laid) {
            t.s.carta[5].sel = true;
            t.s.giocatore = 1;
            t.s.carta_giocata = 38;
            t.s.n_prese = 0;
            paintCard(t.game, 38, playSpotLeft(t.s), playSpotTop(t.s));
            // The scripted cell for the 38 is not the 5's cell (1,1), so the 5 is only marked and
            // never taken.
            t.rng.next = {ScriptedRandom::pick(3, 3), ScriptedRandom::pick(4, 4)};
        } else {
            capture(t, 2, 26, {16});
        }
        muovicarte(t.game);
        for (int c = 1; c <= kCards; ++c) EXPECT_FALSE(t.s.carta[c].sel) << "card " << c;
        // The marked 5 was not captured in either case, so it stays in cell (1,1).
        EXPECT_EQ(t.s.tavolo[1][1], 5);
    }
}
