// A match is its seed and its choices: the same seed gives the same match, whatever its
// streams held before (the game's start from the clock, a window drawing numbers).
#include <gtest/gtest.h>

#include "headless_platform.h"
#include "record_writer.h"
#include "run.h"

using namespace velmora;

namespace {

struct SeedCase {
    Chooser computerSeats;
    int tipo;
    int hands;
};

// The record of `hands` hands played by computer players at every seat, each match
// seeded with `seed`; the streams start as `streams` holds them.
std::string recordOf(Random& streams, std::uint64_t seed, const SeedCase& c) {
    HeadlessPlatform ui;
    Game g(ui, streams);
    g.newMatchSeed = [seed] { return seed; };
    for (int seat = 1; seat <= 4; ++seat) g.chooser[seat] = seat == 1 ? Chooser::Computer : c.computerSeats;
    g.st.tipo_gioco = c.tipo;
    std::string out;
    RecordWriter writer([&out](std::string_view line) { out += line; }, 0, {"computer", "", "", ""});
    g.observer = &writer;
    sim::playHands(g, ui, c.hands);
    return out;
}

class MatchSeed : public ::testing::TestWithParam<SeedCase> {};

TEST_P(MatchSeed, TheSameSeedGivesTheSameMatchWhateverTheStreamsHeld) {
    Random clock1, clock2(12345);
    for (int i = 0; i < 7; ++i) clock2.uniform();  // numbers drawn before the match starts
    const std::string a = recordOf(clock1, 2026, GetParam());
    const std::string b = recordOf(clock2, 2026, GetParam());
    ASSERT_NE(a.find("\"kind\":\"hand\""), std::string::npos);
    EXPECT_EQ(a, b);
    Random clock3;
    EXPECT_NE(recordOf(clock3, 2027, GetParam()), a);
}

INSTANTIATE_TEST_SUITE_P(Players, MatchSeed,
                         ::testing::Values(SeedCase{Chooser::Computer, 0, 6},
                                           SeedCase{Chooser::Computer, 2, 3},
                                           SeedCase{Chooser::Expert, 0, 1}));

}  // namespace
