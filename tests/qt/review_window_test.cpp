// The review in the windowed game: when a hand is scored, the expert reviews it on the
// worker while the score window waits for the user, whose events go on meanwhile; the
// review covers every play of the hand, from the hand as it was dealt.
#include <gtest/gtest.h>

#include <QTimer>

#include "auto_user.h"
#include "qt_fixture.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

TEST(ReviewInTheWindow, EachHandIsReviewedAsideWhileTheScoreWindowWaits) {
    TestProgram p;
    AutoUser user(*p.app);
    user.matches = 0;  // one hand, then EXIT
    bool reviewPendingAtScore = false, eventWhileReviewing = false, reviewed = false;
    int reviewsReady = 0;
    p.app->onReviewReady = [&] { ++reviewsReady; };
    p.ui().onWait = [&](Wait w) {
        if (w == Wait::ScoreChoice && !reviewed) {
            reviewed = true;
            // The score window is up and the review is still being made.
            reviewPendingAtScore = p.app->worker().pending() > 0 && !p.app->lastReview();
            QTimer::singleShot(0, [&] { eventWhileReviewing = p.app->worker().pending() > 0; });
            ASSERT_TRUE(QTest::qWaitFor([&] { return p.app->lastReview().has_value(); }, 30000));
        }
        user.act(w);
    };
    EXPECT_EQ(p.app->run(), 0);
    EXPECT_TRUE(reviewPendingAtScore);
    EXPECT_TRUE(eventWhileReviewing);
    EXPECT_EQ(reviewsReady, 1);
    ASSERT_TRUE(p.app->lastReview());
    const review::HandReview& r = *p.app->lastReview();
    const review::HandPlays& hand = p.app->lastHand();
    ASSERT_EQ(r.plays.size(), hand.plays.size());
    EXPECT_EQ(r.plays.size(), 36u);
    int userGraded = 0;
    for (std::size_t i = 0; i < r.plays.size(); ++i) {
        EXPECT_EQ(r.plays[i].seat, (hand.first + static_cast<int>(i)) % 4);
        EXPECT_EQ(r.plays[i].played, hand.plays[i]);
        userGraded += r.plays[i].seat == 0 && r.plays[i].graded();
    }
    EXPECT_GT(userGraded, 0);
    // Nine cards dealt to each hand, four to the table: the whole deck.
    expert::Cards all = hand.table;
    for (const expert::Cards h : hand.hands) all |= h;
    EXPECT_EQ(all, expert::kAllCards);
}
