// Cards, seats and couples: the arithmetic every part of the game shares.
//
// A card is a number 1..40: coins 1-10, cups 11-20, clubs 21-30, swords 31-40;
// within a suit ace to seven, then jack (8), knight (9), king (10). Card 7 is the
// seven of coins. Seats: 1 the user (bottom), 2 right, 3 top, 4 left; play passes
// 1, 2, 3, 4, 1. Couple 1 is seats 1 and 3, couple 2 seats 2 and 4.
#pragma once

#include <array>

namespace velmora {

inline constexpr int kCards = 40;
inline constexpr int kSettebello = 7;
// A played card keeps its hand position with this added.
inline constexpr int kPlayed = 100;

constexpr int valueByArithmetic(int card) { return card % 10 == 0 ? 10 : card % 10; }
// The value is looked up more than anything else in the game: a table for 0..140
// (cards, and played cards with 100 added).
inline constexpr auto kValues = [] {
    std::array<unsigned char, 141> values{};
    for (int c = 0; c <= 140; ++c) values[c] = static_cast<unsigned char>(valueByArithmetic(c));
    return values;
}();
constexpr int valueOf(int card) { return kValues[card]; }
constexpr int suitOf(int card) { return (card - 1) / 10 + 1; }
constexpr bool isCoin(int card) { return card >= 1 && card <= 10; }

constexpr int nextSeat(int seat) { return seat == 4 ? 1 : seat + 1; }
constexpr int coupleOf(int seat) { return seat % 2 == 1 ? 1 : 2; }
// Index of a seat's couple into the arrays kept per couple (scope, mucchio_x): 0 or 2.
constexpr int coupleIndex(int seat) { return seat % 2 == 0 ? 2 : 0; }
// +1 for odd seats, -1 for even ones: the sign that puts things left or right of a pile.
constexpr int seatSign(int seat) { return seat % 2 == 0 ? 1 : -1; }

constexpr bool inHand(int handEntry) { return handEntry > 0 && handEntry < kPlayed + 1; }

}  // namespace velmora
