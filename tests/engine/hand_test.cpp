/*
 * Tests of the pause timing: delayMilliseconds turns time units at a game rate into milliseconds,
 * ritardo waits that long on the test platform's clock, and a computer player's thinking time
 * shortens only the one pause that follows it.
 */
#include <gtest/gtest.h>

#include "game.h"
#include "test_table.h"

using namespace velmora;

// Each row is units times 6500 divided by the rate, cut to a whole millisecond: 1 unit at 30 is
// 216.67, kept as 216, and 2 units at 30 give 433.
TEST(Delay, OneUnitFollowsTheGameRate) {
    struct {
        double tempo, velocita;
        int ms;
    } rows[] = {{1, 10, 650}, {1, 20, 325}, {1, 30, 216}, {2, 30, 433}, {12, 30, 2600}, {12, 10, 7800}};
    for (const auto& r : rows)
        EXPECT_EQ(delayMilliseconds(r.tempo, r.velocita), r.ms) << r.tempo << "@" << r.velocita;
}

TEST(Delay, WaitsOnTheTimerAndTheRateTakesEffectAtTheNextPause) {
    velmora::testing::TestTable t;
    t.s.velocita = 10;
    ritardo(t.game, 1);
    EXPECT_EQ(t.ui.elapsedMilliseconds(), 650);
    t.s.velocita = 30;
    ritardo(t.game, 2);
    EXPECT_EQ(t.ui.elapsedMilliseconds(), 650 + 433);
    EXPECT_TRUE(t.s.tempo_scaduto);
}

// Thinking longer than the pause, as 900 against 325, leaves no wait at all rather than a negative
// one.
TEST(Delay, AComputerPlayersThinkingIsTakenOutOfItsNextPauseOnly) {
    velmora::testing::TestTable t;
    t.s.velocita = 20;
    const struct { int thinking, waited; } rows[] = {{0, 325}, {40, 285}, {325, 0}, {900, 0}};
    for (const auto& r : rows) {
        const long long before = t.ui.elapsedMilliseconds();
        t.game.thinkingMs = r.thinking;
        ritardo(t.game, 1);
        EXPECT_EQ(t.ui.elapsedMilliseconds() - before, r.waited) << r.thinking;
        // The pause after it is whole again.
        ritardo(t.game, 1);
        EXPECT_EQ(t.ui.elapsedMilliseconds() - before, r.waited + 325) << r.thinking;
    }
}

TEST(Delay, TheGatheringSlideIsPacedByTheRate) {
    EXPECT_GT(slideStepMilliseconds(10), slideStepMilliseconds(30));
    EXPECT_GE(slideStepMilliseconds(30), 1);
}
