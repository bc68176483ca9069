// The expert's search. It sees what its seat can see (its hand, the table, every card
// captured, how many cards each player holds), deals the unseen cards to the other
// hands at random in many worlds consistent with that, and in each world plays every
// candidate out: by a quick full-sight policy while many cards remain, by an exact
// solver near the end of the hand. The candidate with the best mean wins. The work is
// a fixed number of worlds, never a clock, so a seed replays the same choices.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "expert_position.h"

namespace velmora::expert {

// What one seat knows at its turn.
struct View {
    int seat = 0;  // 0..3, the seat to play
    Cards own = 0;
    Cards table = 0;
    std::array<Cards, 2> taken{};
    std::array<int, 2> scope{};
    int lastCapturer = -1;
    std::array<int, 4> held{};  // cards still in each hand
    int playsLeft = 0;
    // The match: totals before this hand (per couple) and the points that win it.
    std::array<int, 2> totals{};
    int target = 11;

    // The cards nobody has shown: they are in the other hands.
    Cards unseen() const { return kAllCards & ~(own | table | taken[0] | taken[1]); }
};

struct Budget {
    // Sampled deals of the unseen cards. Measured against the characters over 2,000
    // duplicate deal pairs of the classic game: 96 worlds win 72.0% of hands and lose
    // 18.4%, 384 win 76.8% and lose 14.4% (the estimates' noise decides close plays).
    int worlds = 384;
    // At most this many cards left in the hands: solved exactly (12 costs four times as
    // much and gains nothing measurable).
    int exactCards = 8;
    // When set and raised, the search ends early (its answer is then to be dropped).
    const std::atomic<bool>* stop = nullptr;
};

// What every seat can see of the position of `view`: the seat's own hand, the table, the
// captures and the counts; the other hands are empty.
Position publicPart(const View& view);

// The expert's play for the seat of `view`.
Play choosePlay(const View& view, std::uint64_t seed, const Budget& budget = {});

// One legal play and its estimated value for the seat's couple (see `outcome`), the mean
// over the sampled worlds.
struct Estimate {
    Play play;
    double value = 0;
};
// Every legal play of the seat of `view` with its estimate, in the order of `legalPlays`.
std::vector<Estimate> estimatePlays(const View& view, std::uint64_t seed, const Budget& budget = {});

// The same search given every hand (`known`, with the seat to move and the counts as in
// `view`): a cheating player that bounds what the fair search could reach. Measurement only.
Play choosePlaySeeing(const View& view, const Position& known, std::uint64_t seed, const Budget& budget = {});

// The value of a finished hand for `couple`: its points minus the others', and, when the
// hand decides the match, a large bonus or malus for winning or losing it.
double outcome(const Position& finished, int couple, const std::array<int, 2>& totals, int target);

// Exact value of a position with every hand known, for `couple` (both couples playing
// their best): the end-of-hand solver.
double solve(const Position& p, int couple, const std::array<int, 2>& totals, int target);

}  // namespace velmora::expert
