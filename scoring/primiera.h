// The primiera: for each suit a couple counts its best card by the order
// "7615432890" (seven 21, six 18, ace 16, five 15, four 14, three 13, two 12,
// figures 10); the higher total wins the point, a tie gives it to nobody.
#pragma once

#include <string_view>

#include "game_state.h"

namespace velmora {

inline constexpr std::string_view kOrdinePrimiera = "7615432890";

// Points of a card's digit (0 the king); 0 for anything else.
int punti_primiera(int digit);
// The card a couple's best rank in a suit stands for (rank 1..10, suit 1..4).
int cartaDaRango(int rank, int suit);
// A couple's primiera total (couple 1 or 2), from its best ranks in primiera_semi.
int totalePrimiera(const GameState& s, int couple);
// primiera_semi and vince_primiera from carte_prese split at n_carte_prese.
void calcsettanta(GameState& s);

}  // namespace velmora
