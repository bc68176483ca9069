// The points of a hand, the match totals, and the end of a match.
//
// One point each for the most cards (Carte, over 20), the most coins (Denari, over 5),
// the better primiera and the seven of coins (Settebello); one per sweep (Scope).
// The match is over when a couple has reached the target and the totals differ.
#pragma once

#include <array>

#include "game.h"

namespace velmora {

// What each couple (index 0 couple 1, 1 couple 2) holds at the end of a hand: cards,
// coins, primiera total (or anything ordered as it is), the seven of coins (0 or 1), sweeps.
struct HandCounts {
    std::array<int, 2> carte{}, denari{}, primiera{}, settebello{}, scope{};
};

// The points of those counts: one to the couple with more cards, with more coins and
// with the higher primiera (none on equal counts), one for the seven of coins, one per sweep.
constexpr HandPoints pointsOf(const HandCounts& c) {
    HandPoints p;
    const auto most = [](const std::array<int, 2>& n) {
        return std::array<int, 2>{n[0] > n[1], n[1] > n[0]};
    };
    p.carte = most(c.carte);
    p.denari = most(c.denari);
    p.primiera = most(c.primiera);
    p.settebello = c.settebello;
    p.scope = c.scope;
    for (int k = 0; k < 2; ++k)
        p.total[k] = p.carte[k] + p.denari[k] + p.primiera[k] + p.settebello[k] + p.scope[k];
    return p;
}

// The points of the hand just played, from the tallies.
HandPoints puntiMano(const GameState& s);
// True when the match may go on: no couple at the target, or equal totals.
bool partitaAperta(const GameState& s);
// Scores the hand: adds the points to the totals and fills the score window.
void risultato(Game& g);
// The primiera cards of both couples in the score window.
void mostra_primiera(Game& g);
// A number as the score window writes it: one blank, the place of the sign, then the digits.
std::string numero(int n);

}  // namespace velmora
