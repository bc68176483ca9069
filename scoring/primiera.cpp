#include "primiera.h"

#include <array>

#include "cards.h"

namespace velmora {
namespace {

// The position of each digit in the order string, counted from 1.
constexpr auto kRankOfDigit = [] {
    std::array<int, 10> rank{};
    for (std::size_t i = 0; i < kOrdinePrimiera.size(); ++i) rank[kOrdinePrimiera[i] - '0'] = static_cast<int>(i) + 1;
    return rank;
}();

constexpr int kPrimieraPoints[10] = {10, 16, 12, 13, 14, 15, 18, 21, 10, 10};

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
        if (rank <= 10) total += punti_primiera(kOrdinePrimiera[rank - 1] - '0');
    }
    return total;
}

void calcsettanta(GameState& s) {
    int total[3] = {0, 0, 0};
    for (int couple = 1; couple <= 2; ++couple) {
        const int from = couple == 1 ? 1 : s.n_carte_prese + 1;
        const int to = couple == 1 ? s.n_carte_prese : kCards;
        int best[5] = {0, 11, 11, 11, 11}, points[5] = {};
        for (int i = from; i <= to; ++i) {
            const int card = s.carte_prese[i];
            const int suit = suitOf(card), digit = card % 10;
            const int rank = kRankOfDigit[digit];
            // Without a branch: which card is a suit's best is as good as random.
            const bool better = rank < best[suit];
            best[suit] = better ? rank : best[suit];
            points[suit] = better ? kPrimieraPoints[digit] : points[suit];
        }
        for (int suit = 1; suit <= 4; ++suit) {
            s.primiera_semi[suit][couple] = best[suit];
            total[couple] += points[suit];
        }
    }
    s.vince_primiera = total[1] > total[2] ? 1 : total[2] > total[1] ? 2 : 0;
}

}  // namespace velmora
