// The score window: a row of labels per hand below the headings, the totals
// below the rows, the primiera cards, the captured cards, and the Continue rule.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "hand_score.h"
#include "qt_fixture.h"

using namespace velmora;
using velmora::testing::TestProgram;

namespace {

// A hand whose only point is the settebello, for couple 1.
void settebelloOnly(GameState& s) {
    s.n_carte_prese = 20;
    s.n_denari = 5;
    s.vince_primiera = 0;
    s.settebello = true;
    s.scope = {0, 0, 0};
    for (int suit = 1; suit <= 4; ++suit) s.primiera_semi[suit][1] = s.primiera_semi[suit][2] = 11;
    s.primiera_semi[1][1] = 1;  // couple 1's seven of coins
    for (int i = 1; i <= 40; ++i) s.carte_prese[i] = i;
}

struct Scores {
    TestProgram p;
    screens::ScoreScreen& score = p.app->score();
    Scores() {
        p.setUpMatch();
        p.st().coppie[1] = "Player-Maria";
        p.st().coppie[2] = "Matteo-Carlo";
    }
    void hand() {
        settebelloOnly(p.st());
        score.show();
        risultato(p.game());
        p.st().riga_mano += 10;
    }
    int top(int label) const { return score.LBLdat(label)->y(); }
    int bottom(int label) const { return score.LBLdat(label)->y() + score.LBLdat(label)->height(); }
};

TEST(ScoreWindow, RowsGrowBelowTheHeadings) {
    Scores t;
    t.hand();
    screens::ScoreScreen& w = t.score;
    ASSERT_NE(w.LBLdat(12), nullptr);
    EXPECT_EQ(w.LBLdat(3)->text(), QStringLiteral("Carte"));
    EXPECT_EQ(w.LBLdat(12)->text(), QStringLiteral("Scope"));
    EXPECT_EQ(w.LBLdat(1)->text(), QStringLiteral("Player-Maria"));
    // First hand: directly below the headings, totals directly below the row.
    EXPECT_EQ(t.top(13), t.bottom(12));
    EXPECT_EQ(w.LBLdat(13)->text(), QStringLiteral(" 20"));
    EXPECT_EQ(w.LBLdat(15)->text(), QStringLiteral("NO"));
    EXPECT_EQ(w.LBLdat(16)->text(), QStringLiteral("YES"));
    EXPECT_EQ(w.LBLdat(21)->text(), QStringLiteral("NO"));  // couple 2's settebello
    EXPECT_EQ(w.lblTot(0)->y(), t.bottom(22));
    EXPECT_EQ(w.lblTot(0)->text(), QStringLiteral(" 1"));
    // Couple 2's columns start at its name and stay inside the window.
    EXPECT_EQ(w.LBLdat(18)->x(), w.LBLdat(2)->x());
    EXPECT_LE(w.LBLdat(22)->x() + w.LBLdat(22)->width(), w.area().width());

    t.hand();
    t.hand();
    // Third hand: labels 33 to 42, below the second hand's row.
    ASSERT_NE(w.LBLdat(42), nullptr);
    EXPECT_EQ(w.highestLabel(), 42);
    EXPECT_EQ(t.top(33), t.bottom(32));
    EXPECT_EQ(w.lblTot(1)->y(), t.bottom(42));
    EXPECT_EQ(w.lblTot(0)->text(), QStringLiteral(" 3"));

    // A new match starts with an empty window.
    w.unload();
    EXPECT_EQ(w.LBLdat(13), nullptr);
    EXPECT_FALSE(w.isVisible());
}

TEST(ScoreWindow, ContinueOnlyWhileTheMatchIsOpen) {
    struct Case {
        int target, total1, total2;
        bool open;
        int red;  // lblTot in red, -1 none
    };
    const Case cases[] = {
        {11, 10, 10, true, -1}, {11, 11, 11, true, -1}, {11, 12, 13, false, 1},
        {11, 10, 11, false, 1}, {11, 11, 9, false, 0},  {21, 20, 19, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total1) + "-" + std::to_string(c.total2));
        Scores t;
        GameState& s = t.p.st();
        s.punti_vittoria = c.target;
        s.punti_coppia1 = c.total1 - 1;  // the hand adds the settebello
        s.punti_coppia2 = c.total2;
        t.hand();
        EXPECT_EQ(t.score.continua()->isEnabled(), c.open);
        for (int i = 0; i < 2; ++i) {
            const QString css = t.score.lblTot(i)->styleSheet();
            EXPECT_EQ(css.contains(QStringLiteral("#ff0000")), c.red == i) << css.toStdString();
        }
    }
}

TEST(ScoreWindow, PrimieraAndCapturedCards) {
    Scores t;
    t.hand();
    screens::ScoreScreen& w = t.score;
    EXPECT_TRUE(w.imgset(1)->isVisible());  // couple 1's seven of coins
    EXPECT_FALSE(w.imgset(2)->isVisible());
    EXPECT_FALSE(w.imgset(5)->isVisible());
    std::array<int, 40> cards{};
    for (int i = 0; i < 40; ++i) cards[i] = i + 1;
    const GameState& s = t.p.st();
    w.showCapturedCards(cards, 20, s.larghezza_carta, s.altezza_carta);
    const double H = w.area().height();
    const QRgb row1 = w.area().pixel(10 + s.larghezza_carta / 6, H - 4 * s.altezza_carta / 3 + 10);
    const QRgb row2 = w.area().pixel(10 + s.larghezza_carta / 6, H - 2 * s.altezza_carta / 3 + 10);
    EXPECT_NE(row1, qRgb(0, 112, 0));
    EXPECT_NE(row2, qRgb(0, 112, 0));
    EXPECT_EQ(w.area().pixel(w.area().width() - 3, H - 2 * s.altezza_carta / 3),
              qRgb(0, 112, 0));  // the band
}

// A resized score window lays out again what it shows: the names, headings, rows and
// totals at the design places scaled to the new size, the captured cards at its bottom,
// the buttons between the tables and above those cards.
TEST(ScoreWindow, IsLaidOutAgainWhenResized) {
    Scores t;
    t.hand();
    t.hand();
    screens::ScoreScreen& w = t.score;
    std::array<int, 40> cards{};
    for (int i = 0; i < 40; ++i) cards[i] = i + 1;
    const GameState& s = t.p.st();
    w.showCapturedCards(cards, 20, s.larghezza_carta, s.altezza_carta);
    for (const QSize size : {QSize(1600, 1000), QSize(1024, 700)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        w.setGeometry(0, 0, size.width(), size.height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.area().width() == size.width(); }, 5000));
        const double W = w.area().width(), H = w.area().height();
        const double scale = std::max(0.75, std::min(W / 1024, H / 779));  // of the 1024 x 779 design
        // Couple 2's name box, 315 design pixels wide, ends 10 inside the right edge.
        const QLabel* name2 = w.LBLdat(2);
        EXPECT_NEAR(name2->width(), 315 * scale, 1);
        EXPECT_NEAR(name2->x() + name2->width(), W - 10 * scale, 1.5);
        EXPECT_EQ(w.LBLdat(8)->x(), name2->x());
        EXPECT_EQ(w.LBLdat(28)->x(), name2->x());
        EXPECT_NEAR(w.LBLdat(13)->height(), 22 * scale, 1);
        EXPECT_EQ(t.top(3), t.bottom(1));
        EXPECT_EQ(t.top(13), t.bottom(12));
        EXPECT_EQ(t.top(23), t.bottom(13));
        EXPECT_EQ(w.lblTot(1)->y(), t.bottom(32));
        EXPECT_EQ(w.lblTot(1)->x(), name2->x());
        // The captured cards in two rows at the bottom.
        const double cardW = s.larghezza_carta, cardH = s.altezza_carta;
        EXPECT_NE(w.area().pixel(10 + cardW / 6, H - 4 * cardH / 3 + 10), qRgb(0, 112, 0));
        EXPECT_NE(w.area().pixel(10 + cardW / 6, H - 2 * cardH / 3 + 10), qRgb(0, 112, 0));
        // The title's band along the top.
        EXPECT_EQ(w.area().pixel(W - 3, 3), qRgb(0, 112, 0));
        // The buttons between the couples' tables, above the captured cards.
        for (const QPushButton* b : {w.continueButton(), w.newGameButton()}) {
            EXPECT_GE(b->x(), w.LBLdat(1)->x() + w.LBLdat(1)->width());
            EXPECT_LE(b->x() + b->width(), name2->x());
            EXPECT_LE(b->y() + b->height(), H - 4 * cardH / 3 - 5);
        }
        // The primiera card in the top band, 40 design pixels high.
        EXPECT_NEAR(w.imgset(1)->height(), 40 * scale, 1);
    }
}

TEST(ScoreWindow, MenuCommands) {
    Scores t;
    t.hand();
    GameState& s = t.p.st();
    s.scelta_fatta = false;
    t.score.continua()->trigger();
    EXPECT_TRUE(s.scelta_fatta);
    EXPECT_FALSE(s.nuova_partita);
    EXPECT_FALSE(t.score.isVisible());

    t.score.show();
    s.scelta_fatta = false;
    t.score.newgame()->trigger();
    EXPECT_TRUE(s.scelta_fatta);
    EXPECT_TRUE(s.nuova_partita);
    EXPECT_TRUE(t.score.isVisible());  // until the match loop unloads it
    EXPECT_EQ(t.score.windowTitle(), QStringLiteral("Tarnolux - Velmora"));
}

TEST(ScoreWindow, ButtonsInTheWindowAndEnterForTheDefault) {
    // Mid-match: Continue is the default; at the match's end a line says who won and
    // by how much, Continue is off and New Game is the default. Real clicks and keys.
    struct Case {
        const char* what;
        int total1, total2;
        bool decided, useEnter;
        std::string result;
    };
    const Case cases[] = {
        {"open match, Enter", 4, 3, false, true, ""},
        {"open match, the Continue button", 4, 3, false, false, ""},
        {"decided match, Enter", 12, 8, true, true, "Player-Maria win the match by 4 points, 12 to 8"},
        {"decided match, the New Game button", 9, 11, true, false,
         "Matteo-Carlo win the match by 2 points, 11 to 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scores t;
        GameState& s = t.p.st();
        s.punti_coppia1 = c.total1 - 1;  // the hand adds the settebello
        s.punti_coppia2 = c.total2;
        t.hand();
        screens::ScoreScreen& w = t.score;
        EXPECT_EQ(w.continueButton()->isEnabled(), !c.decided);
        EXPECT_EQ(w.defaultButton(), c.decided ? w.newGameButton() : w.continueButton());
        EXPECT_EQ(w.resultLine()->isVisible(), c.decided);
        EXPECT_EQ(w.resultLine()->text().toStdString(), c.result);
        if (c.decided) {
            QTest::mouseClick(w.continueButton(), Qt::LeftButton);  // disabled: nothing happens
            EXPECT_FALSE(s.scelta_fatta);
        }
        s.scelta_fatta = false;
        if (c.useEnter)
            QTest::keyClick(&w, Qt::Key_Return);
        else
            QTest::mouseClick(c.decided ? w.newGameButton() : w.continueButton(), Qt::LeftButton);
        EXPECT_TRUE(s.scelta_fatta);
        EXPECT_EQ(s.nuova_partita, c.decided);
    }
}

}  // namespace
