// The expert's compact position: the 40 cards as bit sets (each hand, the table, each
// couple's captures) and the few counts that scoring needs. No geometry, no table
// grid, no toolkit: positions are copied per sampled world and played forward.
//
// Card c (1..40) is bit c - 1. Seats are 0..3 here (seat 1 of the game is 0); couple
// 0 is seats 0 and 2, couple 1 seats 1 and 3.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "cards.h"
#include "game.h"

namespace velmora::expert {

using Cards = std::uint64_t;

inline constexpr Cards kAllCards = (Cards{1} << 40) - 1;
inline constexpr Cards bitOf(int card) { return Cards{1} << (card - 1); }
inline constexpr int count(Cards set) { return std::popcount(set); }
inline int lowestCard(Cards set) { return std::countr_zero(set) + 1; }

// The four cards of each value 1..10.
inline constexpr auto kValueCards = [] {
    std::array<Cards, 11> m{};
    for (int c = 1; c <= kCards; ++c) m[valueOf(c)] |= bitOf(c);
    return m;
}();
// Every card of a value lower than v.
inline constexpr auto kLowerCards = [] {
    std::array<Cards, 11> m{};
    for (int v = 2; v <= 10; ++v) m[v] = m[v - 1] | kValueCards[v - 1];
    return m;
}();
inline constexpr Cards kCoins = [] {
    Cards m = 0;
    for (int c = 1; c <= kCards; ++c)
        if (isCoin(c)) m |= bitOf(c);
    return m;
}();
inline constexpr Cards kSettebelloBit = bitOf(kSettebello);

inline constexpr int coupleOfSeat(int seat) { return seat & 1; }

// One play: the card put down and the table cards it takes (none: laid on the table).
struct Play {
    int card = 0;
    Cards taken = 0;
    bool operator==(const Play&) const = default;
};

// The legal plays of a hand on a table, at most this many.
inline constexpr int kMaxPlays = 256;
struct PlayList {
    int n = 0;
    std::array<Play, kMaxPlays> plays;
    const Play* begin() const { return plays.data(); }
    const Play* end() const { return plays.data() + n; }
};

struct Position {
    std::array<Cards, 4> hand{};
    Cards table = 0;
    std::array<Cards, 2> taken{};
    std::array<int, 2> scope{};
    int lastCapturer = -1;  // seat of the latest capture; -1 none yet
    int toMove = 0;
    int playsLeft = 0;  // plays still to make in the hand

    bool over() const { return playsLeft <= 0; }
    // Carries out a play of the seat to move; the last play also hands the table
    // to the last capturer's couple.
    void apply(const Play& play);
};

// The table cards that the card may take: each equal-valued card alone when there is one;
// otherwise every set of two or more lower cards adding up to its value (searched only
// with at most eight lower cards on the table). Calls take(set) for each.
template <typename Take>
void forEachCapture(int card, Cards table, Take&& take);

// Every legal play of `hand` on `table`: a card that can capture must.
void legalPlays(Cards hand, Cards table, PlayList& out);

// The points of a finished hand (the table already given to the last capturer).
HandPoints tallyHand(const Position& finished);

template <typename Take>
void forEachCapture(int card, Cards table, Take&& take) {
    const int v = valueOf(card);
    if (const Cards equal = table & kValueCards[v]) {
        for (Cards e = equal; e != 0; e &= e - 1) take(e & -e);
        return;
    }
    const Cards lower = table & kLowerCards[v];
    const int m = count(lower);
    if (m < 2 || m > 8) return;
    Cards bits[8];
    int values[8];
    int total = 0;
    Cards rest = lower;
    for (int i = 0; i < m; ++i, rest &= rest - 1) {
        bits[i] = rest & -rest;
        values[i] = valueOf(lowestCard(rest));
        total += values[i];
    }
    if (total < v) return;
    // Each subset's sum is a smaller subset's plus the value of its lowest member.
    int sums[256];
    Cards sets[256];
    sums[0] = 0;
    sets[0] = 0;
    for (unsigned f = 1; f < (1u << m); ++f) {
        const unsigned low = static_cast<unsigned>(std::countr_zero(f));
        sums[f] = sums[f & (f - 1)] + values[low];
        sets[f] = sets[f & (f - 1)] | bits[low];
        if (sums[f] == v && (f & (f - 1)) != 0) take(sets[f]);
    }
}

}  // namespace velmora::expert
