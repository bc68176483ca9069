// When a click counts, driven by real mouse events on the table window: one press
// of the mouse is one click (a double-click draws one card and marks once), and a
// table card is marked only while the user's turn waits for marks.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWindow>

#include "auto_user.h"
#include "cards.h"
#include "human_turn.h"
#include "movement.h"
#include "qt_fixture.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

// The user's turn on a rigged table: hand and table cards painted where the game paints them.
struct Table {
    TestProgram p{QSize(1280, 900)};

    Table(std::array<int, 9> hand, std::vector<std::array<int, 3>> table, int rows = kRows) {
        p.setUpMatch();
        p.st().righe_tavolo = rows;
        p.rigUserTurn({hand.begin(), hand.end()}, table);
        p.st().blocco = 0;  // as at the start of the program: no play has locked it yet
    }
    QWidget* area() { return &p.ui().window().area(); }
    QPoint cell(int col, int row) { return AutoUser::cellPoint(p.st(), col, row); }
    QPoint hand(int k) { return AutoUser::handPoint(p.st(), p.ui().drawingHeight(), k); }

    // A double-click as the window system delivers it: press, release, press, release
    // in quick succession at one point.
    void doubleClick(QPoint at) {
        QWidget* a = area();
        QTimer::singleShot(0, a, [a, at] {
            QTest::mouseDClick(a->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                               a->mapTo(a->window(), at));
        });
    }
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
};

TEST(Clicks, TableCardsAreMarkedOnlyWhileMarksAreAwaited) {
    // The user leads the first hand: the table is dealt and the turn is the user's,
    // but the hand card is not awaited yet (the deal's and the opening's pauses).
    Table t({11, 12, 13, 14, 15, 16, 17, 18, 19}, {{1, 2, 5}, {2, 2, 36}});
    GameState& s = t.p.st();
    s.stato_input = InputState::None;
    AutoUser::click(t.area(), t.cell(1, 2));
    t.settle();
    EXPECT_FALSE(s.carta[5].sel);
    EXPECT_NE(t.p.ui().pixel(cellLeft(s, 1) + 2, cellTop(s, 2) + s.altezza_carta / 2), kMarkRed);

    // Then the user's card takes nothing: no mark, the card is laid, and every card
    // the deal put on the table stays there, unmarked.
    t.p.script = [&](Wait w) {
        if (w == Wait::UserCard) AutoUser::click(t.area(), t.hand(4));
    };
    gioco1(t.p.game());
    EXPECT_EQ(s.n_prese, 0);
    s.giocate = 1;
    muovicarte(t.p.game());
    EXPECT_EQ(s.tavolo[1][2], 5);
    EXPECT_EQ(s.tavolo[2][2], 36);
    for (int c = 1; c <= kCards; ++c) EXPECT_FALSE(s.carta[c].sel) << "card " << c;
}

TEST(Clicks, ADoubleClickOnATableCardMarksItOnce) {
    // A 7 played on a table of 3 and 4: the double-click marks the 3, the click on the 4 settles.
    Table t({11, 12, 13, 14, 15, 16, 17, 18, 19}, {{1, 2, 3}, {2, 2, 4}});
    GameState& s = t.p.st();
    int markWaits = 0;
    std::vector<bool> threeMarked;
    t.p.script = [&](Wait w) {
        if (w == Wait::UserCard) AutoUser::click(t.area(), t.hand(7));
        if (w != Wait::UserMarks) return;
        ++markWaits;
        if (markWaits == 1) t.doubleClick(t.cell(1, 2));
        if (markWaits == 2) {
            threeMarked.push_back(s.carta[3].sel);
            AutoUser::click(t.area(), t.cell(2, 2));
        }
        // Counted twice, the double-click left the 3 unmarked: mark it so the turn ends.
        if (markWaits == 3) AutoUser::click(t.area(), t.cell(1, 2));
    };
    gioco1(t.p.game());
    ASSERT_FALSE(threeMarked.empty());
    EXPECT_TRUE(threeMarked.front());
    EXPECT_EQ(s.n_prese, 2);
    EXPECT_EQ(s.somma, 7);
}

TEST(Clicks, ADoubleClickOnTheDeckDrawsOneCard) {
    Table t({11, 12, 13, 14, 15, 16, 17, 18, 19}, {});
    GameState& s = t.p.st();
    t.p.rigCut(2, 1, 27);
    s.ordine_mazzo[2] = 8;
    const int sounds = t.p.ui().cardSounds();
    t.doubleClick(QPoint(static_cast<int>(s.centro_x), static_cast<int>(s.centro_y)));
    t.p.ui().waitUntil(Wait::DeckClick, [&s] { return s.carta_giocata != 0; });
    EXPECT_EQ(s.carta_giocata, 27);
    // Couple 2's draw begins: the rest of the double-click must not draw its card.
    s.giocatore = 4;
    s.pos_mano = 2;
    s.carta_giocata = 0;
    t.settle();
    EXPECT_EQ(s.carta_giocata, 0);
    EXPECT_EQ(t.p.ui().cardSounds(), sounds + 1);
}

TEST(Clicks, AGrownGridLiesClearOfTheHandAndTakesClicksOnWhatShows) {
    // Four rows: a 3 in row 3 partly under a 4 in row 4; the user plays a 7.
    Table t({11, 12, 13, 14, 15, 16, 17, 18, 19}, {{1, 1, 21}, {1, 3, 3}, {1, 4, 4}, {2, 4, 38}}, 4);
    GameState& s = t.p.st();
    const double w = s.larghezza_carta, h = s.altezza_carta;
    // Row 4 ends above the user's name and hand.
    EXPECT_LT(cellTop(s, 4) + h, 2 * s.centro_y - h - 30);
    const QPoint handCard = t.hand(2);
    const QPoint visiblePartOfThe3(static_cast<int>(cellLeft(s, 1) + w / 2),
                                   static_cast<int>(cellTop(s, 3) + 5));
    const QPoint the4 = t.cell(1, 4);
    std::vector<std::vector<int>> marked;
    int waits = 0;
    t.p.script = [&](Wait w) {
        if (w == Wait::UserCard) AutoUser::click(t.area(), t.hand(7));
        if (w != Wait::UserMarks) return;
        std::vector<int> now;
        for (int c = 1; c <= kCards; ++c)
            if (s.carta[c].sel) now.push_back(c);
        marked.push_back(now);
        const QPoint next[] = {handCard, visiblePartOfThe3, the4};
        if (waits < 3) {
            // A click on the hand marks nothing: the next wait begins only after a marking click.
            if (waits == 0) AutoUser::click(t.area(), next[0]);
            AutoUser::click(t.area(), next[waits == 0 ? 1 : 2]);
        }
        ++waits;
    };
    gioco1(t.p.game());
    ASSERT_GE(marked.size(), 2u);
    EXPECT_TRUE(marked[0].empty());
    EXPECT_EQ(marked[1], std::vector<int>{3});
    ASSERT_EQ(s.n_prese, 2);
    EXPECT_EQ(s.prese[1], 3);
    EXPECT_EQ(s.prese[2], 4);
    // The marks show on the visible part of each card.
    EXPECT_EQ(t.p.ui().pixel(cellLeft(s, 1) + 2, cellTop(s, 3) + 5), kMarkRed);
}

}  // namespace
