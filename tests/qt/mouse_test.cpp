// The table window's mouse: real clicks on the drawing area reach the game's
// handler in drawing-area pixels: the deck during the cut, the hand's half-card
// slots, the table cells with their capture marks, and never the bare table.
#include <gtest/gtest.h>

#include <deque>

#include "auto_user.h"
#include "cards.h"
#include "human_turn.h"
#include "movement.h"
#include "qt_fixture.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

// A table set for the user's turn: a sorted hand of nine and some table cells.
struct Turn {
    TestProgram p{QSize(1280, 900)};
    // Clicks posted when a wait for the user begins; one group per wait.
    std::deque<std::vector<std::pair<QPoint, Qt::MouseButton>>> groups;
    int markWaits = 0;

    Turn(std::array<int, 9> hand, std::vector<std::array<int, 3>> table) {
        p.setUpMatch();
        p.rigUserTurn({hand.begin(), hand.end()}, table);
        p.script = [this](Wait w) {
            if (w == Wait::UserMarks) ++markWaits;
            if ((w != Wait::UserCard && w != Wait::UserMarks && w != Wait::DeckClick) || groups.empty())
                return;
            for (const auto& [at, button] : groups.front())
                AutoUser::click(&p.ui().window().area(), at, button);
            groups.pop_front();
        };
    }
    QPoint hand(int k, bool rightHalf = false) {
        return AutoUser::handPoint(p.st(), p.ui().drawingHeight(), k, rightHalf);
    }
    QPoint cell(int col, int row) { return AutoUser::cellPoint(p.st(), col, row); }
    void play() { gioco1(p.game()); }
};

constexpr auto L = Qt::LeftButton;

TEST(Mouse, HandSlotsPlayTheCardUnderThePointer) {
    struct Case {
        const char* what;
        std::vector<int> played;  // hand positions already played
        int slot;                 // slot clicked
        bool rightHalf;
        Qt::MouseButton button;
        int expected;  // hand position played
    };
    const Case cases[] = {
        {"first card", {}, 1, false, Qt::LeftButton, 1},
        {"middle card", {}, 5, false, Qt::LeftButton, 5},
        {"right half of the last card", {}, 9, true, Qt::LeftButton, 9},
        {"right half over a played slot", {5}, 4, true, Qt::LeftButton, 4},
        {"a right click acts as a left click", {}, 3, false, Qt::RightButton, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turn t({1, 12, 23, 34, 5, 16, 27, 38, 9}, {{1, 2, 40}});
        for (int k : c.played) t.p.st().mani[k][1] += kPlayed;
        ridisegno_carte(t.p.game());
        const int card = t.p.st().mani[c.slot][1];
        t.groups.push_back({{t.hand(c.slot, c.rightHalf), c.button}});
        t.play();
        EXPECT_EQ(t.p.st().pos_mano, c.expected);
        EXPECT_EQ(t.p.st().carta_giocata, card);
        EXPECT_EQ(t.p.st().mani[c.expected][1], card + kPlayed);
        // The card lies on the play spot; its slot is bare table now.
        EXPECT_NE(t.p.ui().pixel(playSpotLeft(t.p.st()) + 20, playSpotTop(t.p.st()) + 40), kTableGreen);
    }
}

TEST(Mouse, ClicksOffTheHandAreIgnored) {
    Turn t({1, 12, 23, 34, 5, 16, 27, 38, 9}, {{1, 2, 40}});
    GameState& s = t.p.st();
    s.mani[5][1] += kPlayed;
    s.mani[6][1] += kPlayed;
    ridisegno_carte(t.p.game());
    const QPoint emptySlot = t.hand(6, false);  // neither card 4 nor card 7 covers slot 6
    const QPoint bareTable(static_cast<int>(s.centro_x), 5);
    const QPoint tableCard = t.cell(1, 2);  // a table card while the hand card is awaited
    t.groups.push_back({{emptySlot, L}, {bareTable, L}, {tableCard, L}, {t.hand(2), L}});
    t.play();
    EXPECT_EQ(s.pos_mano, 2);
    EXPECT_EQ(s.carta_giocata, 12);
    EXPECT_EQ(s.tavolo[1][2], 40);  // the table card was not marked
    EXPECT_FALSE(s.carta[40].sel);
}

TEST(Mouse, MarkingAcceptsOnlyLegalCaptures) {
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> table;   // col, row, card
        int handSlot;                            // the card played (hand below)
        std::vector<std::pair<int, int>> marks;  // cells clicked, one per wait
        std::vector<int> taken;                  // prese, in table order
        int waitsForMarks;
    };
    // Hand: values 1 2 3 4 5 6 7 8 9 (cards 11..19, cups).
    const Case cases[] = {
        {"equal card present: one card only; two refused until unmarked",
         {{1, 2, 3}, {2, 2, 4}, {3, 2, 7}},
         7,
         {{1, 2}, {2, 2}, {1, 2}, {2, 2}, {3, 2}},
         {7},
         5},
        {"a sum of two", {{1, 2, 2}, {2, 2, 3}, {3, 2, 6}}, 5, {{1, 2}, {2, 2}}, {2, 3}, 2},
        {"one sum among several",
         {{1, 2, 1}, {2, 2, 2}, {3, 2, 3}, {4, 2, 4}},
         5,
         {{1, 2}, {4, 2}},
         {1, 4},
         2},
        {"marks taken in table order", {{2, 1, 36}, {1, 3, 22}}, 8, {{1, 3}, {2, 1}}, {36, 22}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turn t({11, 12, 13, 14, 15, 16, 17, 18, 19}, c.table);
        t.groups.push_back({{t.hand(c.handSlot), L}});
        for (const auto& [col, row] : c.marks) t.groups.push_back({{t.cell(col, row), L}});
        t.play();
        const GameState& s = t.p.st();
        ASSERT_EQ(s.n_prese, static_cast<int>(c.taken.size()));
        for (size_t i = 0; i < c.taken.size(); ++i) {
            EXPECT_EQ(s.prese[i + 1], c.taken[i]);
            EXPECT_TRUE(s.carta[c.taken[i]].sel);
        }
        EXPECT_EQ(t.markWaits, c.waitsForMarks);
        EXPECT_EQ(s.blocco, 100);  // no further click changes the marks
    }
}

TEST(Mouse, MarksAreOutlinedAndUnmarkingRepaintsTheCard) {
    Turn t({11, 12, 13, 14, 15, 16, 17, 18, 19}, {{1, 2, 2}, {2, 2, 3}, {3, 2, 6}});
    GameState& s = t.p.st();
    const double x = cellLeft(s, 1), y = cellTop(s, 2);
    std::vector<Rgb> seen;
    t.groups.push_back({{t.hand(5), L}});
    t.groups.push_back({{t.cell(1, 2), L}});                  // mark the 2
    t.groups.push_back({{t.cell(1, 2), L}});                  // unmark it
    t.groups.push_back({{t.cell(1, 2), L}});                  // mark it again
    t.groups.push_back({{t.hand(1), L}, {t.cell(2, 2), L}});  // the hand is ignored; the 3 settles
    const auto script = t.p.script;
    t.p.script = [&](Wait w) {
        if (w == Wait::UserMarks) seen.push_back(t.p.ui().pixel(x + 2, y + s.altezza_carta / 2));
        script(w);
    };
    t.play();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], kMarkRed);  // after the first mark
    EXPECT_NE(seen[2], kMarkRed);  // unmarked: the card painted again
    EXPECT_EQ(seen[3], kMarkRed);
    EXPECT_EQ(s.n_prese, 2);
    EXPECT_TRUE(inHand(s.mani[1][1]));
}

TEST(Mouse, CardThatTakesNothingIsLaidWithoutMarks) {
    Turn t({11, 12, 13, 14, 15, 16, 17, 18, 19}, {{1, 2, 8}, {2, 2, 9}});
    t.groups.push_back({{t.hand(3), L}});
    t.play();
    EXPECT_EQ(t.p.st().carta_giocata, 13);
    EXPECT_EQ(t.p.st().n_prese, 0);
    EXPECT_EQ(t.markWaits, 0);
}

TEST(Mouse, DeckClicksDrawDuringTheCut) {
    Turn t({11, 12, 13, 14, 15, 16, 17, 18, 19}, {});
    GameState& s = t.p.st();
    t.p.rigCut(2, 3, 27);
    const double w = s.larghezza_carta;
    const QPoint deck(static_cast<int>(s.centro_x), static_cast<int>(s.centro_y));
    const QPoint besideDeck(static_cast<int>(s.centro_x + w), static_cast<int>(s.centro_y));
    const QPoint handArea = t.hand(1);  // nothing painted there during the cut
    t.groups.push_back({{besideDeck, L}, {handArea, L}, {deck, L}});
    const int sounds = t.p.ui().cardSounds();
    t.p.ui().waitUntil(Wait::DeckClick, [&s] { return s.carta_giocata != 0; });
    EXPECT_EQ(s.carta_giocata, 27);
    EXPECT_EQ(t.p.ui().cardSounds(), sounds + 1);
}

}  // namespace
