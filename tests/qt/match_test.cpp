// Whole matches on the real widgets: the partner panel, the cut, the deal, every
// card played with the mouse, the score window after each hand, Continue to the
// end of the match, New Game into the next one, and EXIT out of the loop.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "auto_user.h"
#include "qt_fixture.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

TEST(Match, TwoMatchesWithTheMouseThenExit) {
    TestProgram p;
    AutoUser user(*p.app);
    user.partner = 1;  // random: the first match draws the couples
    user.matches = 2;
    int panels = 0, seatDraws = 0, scoreChecks = 0, marked = 0;
    user.onMoment = [&](const char* moment) {
        const std::string m = moment;
        if (m == "panel") ++panels;
        if (m == "marked") ++marked;
        if (m == "score") {
            screens::ScoreScreen& score = p.app->score();
            EXPECT_TRUE(score.isVisible());
            // One row of ten labels per hand of this match, after the twelve fixed ones.
            EXPECT_EQ(score.highestLabel(), 12 + p.st().riga_mano + 10);
            ++scoreChecks;
        }
    };
    const auto act = p.ui().onWait;
    p.ui().onWait = [&](Wait w) {
        if (w == Wait::SeatDrawButton) {
            ++seatDraws;
            const QString caption =
                static_cast<QPushButton*>(p.ui().window().control(Control::OKcontinua))->text();
            EXPECT_TRUE(caption.contains(QStringLiteral(" will play in couple\nGo to dealer choice")));
        }
        user.act(w);
    };
    EXPECT_EQ(p.app->run(), 0);
    EXPECT_EQ(user.matchesPlayed, 2);
    EXPECT_EQ(panels, 2);
    EXPECT_EQ(seatDraws, 1);  // only in the first match after the start
    EXPECT_EQ(scoreChecks, user.handsPlayed);
    EXPECT_GT(marked, 0);
    EXPECT_TRUE(p.ui().quitRequested());
    EXPECT_FALSE(p.app->score().loaded());  // EXIT unloaded it
}

TEST(Match, CloseBoxDuringAComputerTurnEndsTheLoop) {
    TestProgram p;
    p.ui().setTimeScale(0.01);
    AutoUser user(*p.app);
    p.ui().onWait = [&](Wait w) {
        if (w == Wait::Delay && p.st().giocatore >= 2 && p.st().giocate > 5) p.ui().window().close();
        user.act(w);
    };
    EXPECT_EQ(p.app->run(), 0);
    EXPECT_TRUE(p.ui().quitRequested());
    EXPECT_EQ(user.handsPlayed, 0);
}

}  // namespace
