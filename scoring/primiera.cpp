#include "primiera.h"

#include <array>
#include <bit>
#include <cstdint>

#include "cards.h"

namespace velmora {
namespace {

// The position of each digit in the order string, counted from 1.
constexpr auto kRankOfDigit = [] {
    std::array<int, 10> rank{};
    for (std::size_t i = 0; i < kOrdinePrimiera.size(); ++i)
        rank[kOrdinePrimiera[i] - '0'] = static_cast<int>(i) + 1;
    return rank;
}();

constexpr int kPrimieraPoints[10] = {10, 16, 12, 13, 14, 15, 18, 21, 10, 10};

// The points of each rank 1..10; rank 11, a missing suit, counts nothing.
constexpr auto kPointsOfRank = [] {
    std::array<int, 12> points{};
    for (int rank = 1; rank <= 10; ++rank) points[rank] = kPrimieraPoints[kOrdinePrimiera[rank - 1] - '0'];
    return points;
}();

}  // namespace

int punti_primiera(int digit) { return digit >= 0 && digit <= 9 ? kPrimieraPoints[digit] : 0; }

int cartaDaRango(int rank, int suit) {
    const int digit = kOrdinePrimiera[rank - 1] - '0';
    return (digit == 0 ? 10 : digit) + 10 * (suit - 1);
}

int totalePrimiera(const GameState& s, int couple) {
    int total = 0;
    for (int suit = 1; suit <= 4; ++suit) {
        const int rank = s.primiera_semi[suit][couple];
        if (rank >= 1 && rank <= 10) total += kPointsOfRank[rank];
    }
    return total;
}

void calcsettanta(GameState& s) {
    int total[3] = {0, 0, 0};
    for (int couple = 1; couple <= 2; ++couple) {
        const int from = couple == 1 ? 1 : s.n_carte_prese + 1;
        const int to = couple == 1 ? s.n_carte_prese : kCards;
        // The ranks held, as bits: eleven a suit in one word (kept in a register, so
        // the cards are gone through without a branch or a memory round trip).
        std::uint64_t ranks = 0;
        for (int i = from; i <= to; ++i) {
            const int card = s.carte_prese[i];
            ranks |= std::uint64_t{1} << (11 * (suitOf(card) - 1) + kRankOfDigit[card % 10]);
        }
        for (int suit = 1; suit <= 4; ++suit) {
            // The best rank is the lowest bit; 11 (the stop bit) when the suit is missing.
            const auto held = static_cast<unsigned>(ranks >> (11 * (suit - 1)) & 0x7feu) | 0x800u;
            const int best = std::countr_zero(held);
            s.primiera_semi[suit][couple] = best;
            total[couple] += kPointsOfRank[best];
        }
    }
    s.vince_primiera = total[1] > total[2] ? 1 : total[2] > total[1] ? 2 : 0;
}

}  // namespace velmora
