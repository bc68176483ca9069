// Choosing the card in play from a hand, and marking a card as played: the one
// place where that happens, so the count of played cards per value stays in step
// with the hands.
#pragma once

#include <array>

#include "cards.h"
#include "game_state.h"

namespace velmora {

// The card at hand position pos of seat becomes the card in play.
inline void selectCard(GameState& s, int seat, int pos) {
    s.pos_mano = pos;
    s.carta_giocata = s.mani[pos][seat];
    s.valore_giocata = valueOf(s.carta_giocata);
}

// The card at hand position pos of seat is played: it keeps its place with 100 added.
inline void segna_giocata(GameState& s, int seat, int pos) {
    ++s.uscite[valueOf(s.mani[pos][seat])];
    s.mani[pos][seat] += kPlayed;
}

// The played cards per value counted afresh from the hands (for checks, and for hands
// laid out by hand in tests).
inline std::array<int, 11> contaUscite(const GameState& s) {
    std::array<int, 11> byValue{};
    for (int seat = 1; seat <= 4; ++seat)
        for (int p = 1; p <= s.carte_mano; ++p)
            if (s.mani[p][seat] > kPlayed) ++byValue[valueOf(s.mani[p][seat])];
    return byValue;
}

}  // namespace velmora
