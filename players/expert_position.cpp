#include "expert_position.h"

#include <algorithm>

namespace velmora::expert {

void Position::apply(const Play& play) {
    const Cards card = bitOf(play.card);
    const int couple = coupleOfSeat(toMove);
    hand[toMove] &= ~card;
    if (play.taken != 0) {
        table &= ~play.taken;
        taken[couple] |= play.taken | card;
        lastCapturer = toMove;
        // Emptying the table is a sweep, except on the hand's last play.
        scope[couple] += table == 0 && playsLeft > 1;
    } else {
        table |= card;
    }
    --playsLeft;
    toMove = (toMove + 1) & 3;
    if (playsLeft == 0 && lastCapturer >= 0) {
        taken[coupleOfSeat(lastCapturer)] |= table;
        table = 0;
    }
}

void legalPlays(Cards hand, Cards table, PlayList& out) {
    out.n = 0;
    for (Cards h = hand; h != 0; h &= h - 1) {
        const int card = lowestCard(h);
        const int before = out.n;
        forEachCapture(card, table, [&](Cards taken) { out.plays[out.n++] = Play{card, taken}; });
        if (out.n == before) out.plays[out.n++] = Play{card, 0};
    }
}

int primieraPoints(int card) {
    static constexpr int kByDigit[10] = {10, 16, 12, 13, 14, 15, 18, 21, 10, 10};
    return kByDigit[card % 10];
}

namespace {

// The best primiera points among the cards of one suit, by the suit's ten bits.
const std::array<unsigned char, 1024> kBestOfSuit = [] {
    std::array<unsigned char, 1024> best{};
    for (unsigned m = 1; m < 1024; ++m)
        for (int v = 1; v <= 10; ++v)
            if (m >> (v - 1) & 1u) best[m] = std::max<unsigned char>(best[m], primieraPoints(v));
    return best;
}();

int primieraTotal(Cards cards) {
    int total = 0;
    for (int suit = 0; suit < 4; ++suit) total += kBestOfSuit[(cards >> (10 * suit)) & 1023u];
    return total;
}

// One point to the couple with more; none on equal counts.
void award(std::array<int, 2>& points, int couple0, int couple1) {
    points[0] = couple0 > couple1;
    points[1] = couple1 > couple0;
}

}  // namespace

HandTally tallyHand(const Position& p) {
    HandTally t;
    award(t.carte, count(p.taken[0]), count(p.taken[1]));
    award(t.denari, count(p.taken[0] & kCoins), count(p.taken[1] & kCoins));
    award(t.primiera, primieraTotal(p.taken[0]), primieraTotal(p.taken[1]));
    t.settebello = {(p.taken[0] & kSettebelloBit) != 0, (p.taken[1] & kSettebelloBit) != 0};
    t.scope = p.scope;
    return t;
}

}  // namespace velmora::expert
