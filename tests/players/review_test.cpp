// The expert's review: grades by the points given up, every play of a hand reviewed
// from what its seat knew, and the grades ranking the strategies as their results do.
#include <gtest/gtest.h>

#include "headless_platform.h"
#include "match.h"
#include "play_review.h"
#include "review_summary.h"
#include "run.h"

using namespace velmora;
using velmora::review::Grade;

TEST(ReviewGrades, FollowThePointsGivenUp) {
    const struct {
        double givenUp;
        Grade grade;
    } rows[] = {{0.0, Grade::Best},    {0.09, Grade::Best},      {0.1, Grade::Good},
                {0.29, Grade::Good},   {0.3, Grade::Inaccuracy}, {0.69, Grade::Inaccuracy},
                {0.7, Grade::Mistake}, {1.49, Grade::Mistake},   {1.5, Grade::Blunder},
                {7.0, Grade::Blunder}};
    for (const auto& row : rows) EXPECT_EQ(review::gradeOf(row.givenUp), row.grade) << row.givenUp;
}

namespace {

// Plays `hands` headless hands, couple 1 by `a` and couple 2 by `b`, reviewing each hand.
void reviewRun(sim::Strategy a, sim::Strategy b, int hands, std::uint64_t seed, sim::ReviewTallies& tallies) {
    expert::Budget budget = review::reviewBudget();
    budget.worlds = 64;  // the order of the strategies shows at a small budget already
    sim::Reviewer reviewer(tallies, {a, b}, budget);
    HeadlessPlatform ui;
    Random rng(seed);
    Game game(ui, rng);
    const auto chooser = [](sim::Strategy s) {
        return s == sim::Strategy::Random   ? Chooser::Random
               : s == sim::Strategy::Expert ? Chooser::Expert
                                            : Chooser::Computer;
    };
    game.chooser = {chooser(a), chooser(a), chooser(b), chooser(a), chooser(b)};
    game.st.velocita = 30;
    game.observer = &reviewer;
    sim::playHands(game, ui, hands);
}

}  // namespace

TEST(Review, EveryPlayOfAHandIsReviewedAndAForcedPlayIsNotGraded) {
    struct Hands : review::HandRecorder {
        std::vector<review::HandPlays> all;
        void handScored(const GameState&, const HandPoints&) override { all.push_back(hand()); }
    } recorder;
    HeadlessPlatform ui;
    Random rng(3);
    Game game(ui, rng);
    game.chooser = {Chooser::Random, Chooser::Random, Chooser::Computer, Chooser::Random, Chooser::Computer};
    game.observer = &recorder;
    sim::playHands(game, ui, 2);
    ASSERT_EQ(recorder.all.size(), 2u);
    expert::Budget budget;
    budget.worlds = 16;
    int forced = 0, graded = 0;
    for (const review::HandPlays& hand : recorder.all) {
        const review::HandReview r = review::reviewHand(hand, budget);
        ASSERT_EQ(r.plays.size(), 36u);
        // Seats in turn from the first player.
        for (std::size_t i = 0; i < r.plays.size(); ++i)
            EXPECT_EQ(r.plays[i].seat, (hand.first + static_cast<int>(i)) % 4);
        for (const review::PlayReview& p : r.plays) {
            EXPECT_GE(p.pointsGivenUp, 0);
            EXPECT_EQ(p.grade, review::gradeOf(p.pointsGivenUp));
            forced += !p.graded();
            graded += p.graded();
            if (!p.graded()) {
                EXPECT_EQ(p.best, p.played);
                EXPECT_EQ(p.pointsGivenUp, 0);
            }
        }
    }
    // Every seat's last card is most often forced; most plays are a choice.
    EXPECT_GT(forced, 0);
    EXPECT_GT(graded, 36);
}

// A few hundred hands: the random baseline gives up the most, the characters less, the
// expert least, and their accuracies stand in the reverse order.
TEST(Review, RanksRandomBelowTheCharactersBelowTheExpert) {
    sim::ReviewTallies tallies{};
    reviewRun(sim::Strategy::Random, sim::Strategy::Computer, 150, 41, tallies);
    reviewRun(sim::Strategy::Expert, sim::Strategy::Computer, 150, 42, tallies);
    const auto& random = tallies[static_cast<int>(sim::Strategy::Random)];
    const auto& characters = tallies[static_cast<int>(sim::Strategy::Computer)];
    const auto& expert = tallies[static_cast<int>(sim::Strategy::Expert)];
    ASSERT_GT(random.plays, 1000);
    ASSERT_GT(expert.plays, 1000);
    EXPECT_LT(random.accuracy(), characters.accuracy());
    EXPECT_LT(characters.accuracy(), expert.accuracy());
    EXPECT_GT(random.meanGivenUp(), characters.meanGivenUp());
    EXPECT_GT(characters.meanGivenUp(), expert.meanGivenUp());
}
