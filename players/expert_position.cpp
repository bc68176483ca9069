/*
 * Carries out plays on the bit-set position, lists every legal play of a hand, and scores a
 * finished hand. `apply` keeps the bookkeeping that `tallyHand` later reads: sweeps per couple,
 * the last capturer and the plays left. `legalPlays` builds its list through `forEachCapture`. The
 * primiera points come from a table per suit that is built once.
 */
#include "expert_position.h"

#include <algorithm>

#include "hand_score.h"
#include "primiera.h"

namespace velmora::expert {

void Position::apply(const Play& play) {
    const Cards card = bitOf(play.card);
    const int couple = coupleOfSeat(toMove);
    hand[toMove] &= ~card;
    if (play.taken != 0) {
        table &= ~play.taken;
        // The played card joins its couple's captures together with the cards it took.
        taken[couple] |= play.taken | card;
        lastCapturer = toMove;
        // Emptying the table is a sweep, except on the hand's last play.
        scope[couple] += table == 0 && playsLeft > 1;
    } else {
        table |= card;
    }
    --playsLeft;
    toMove = (toMove + 1) & 3;
    // After the hand's last play, the cards left on the table go to the last capturer's couple. If
    // no one captured in the whole hand, they stay on the table.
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
        // When no capture was added for this card, it can only be laid down, so it gets a single
        // play with `taken` 0.
        if (out.n == before) out.plays[out.n++] = Play{card, 0};
    }
}

namespace {

// The best primiera points among the cards of one suit, by the suit's ten bits (ace first).
const std::array<unsigned char, 1024> kBestOfSuit = [] {
    // Entry m is the highest `punti_primiera` among the cards whose bits are set in m, and entry 0
    // stays 0. So a suit the couple never took adds nothing.
    std::array<unsigned char, 1024> best{};
    for (unsigned m = 1; m < 1024; ++m)
        for (int card = 1; card <= 10; ++card)
            if (m >> (card - 1) & 1u)
                best[m] = std::max(best[m], static_cast<unsigned char>(punti_primiera(card % 10)));
    return best;
}();

int primieraTotal(Cards cards) {
    int total = 0;
    // Each suit is ten consecutive bits; suit 2, for example, is bits 20..29, shifted down by 20
    // and masked to a table index.
    for (int suit = 0; suit < 4; ++suit) total += kBestOfSuit[(cards >> (10 * suit)) & 1023u];
    return total;
}

}  // namespace

HandPoints tallyHand(const Position& p) {
    // Counts how many cards of the given set lie among the couple's captures.
    const auto has = [&](int couple, Cards cards) { return count(p.taken[couple] & cards); };
    return pointsOf({.carte = {count(p.taken[0]), count(p.taken[1])},
                     .denari = {has(0, kCoins), has(1, kCoins)},
                     .primiera = {primieraTotal(p.taken[0]), primieraTotal(p.taken[1])},
                     .settebello = {has(0, kSettebelloBit), has(1, kSettebelloBit)},
                     .scope = p.scope});
}

}  // namespace velmora::expert
