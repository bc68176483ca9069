// Table order: the grid walked row by row, and in each row column by column.
// Every procedure that lists table cards lists them in this order.
#pragma once

#include <cmath>

#include "game_state.h"

namespace velmora {

// Calls visit(col, row) for every cell of the grid, in table order.
template <typename Visit>
void forEachCell(const GameState& s, Visit&& visit) {
    // One flat loop: its trip count is the same every time, which keeps it cheap.
    const int cells = s.righe_tavolo * kColumns;
    for (int k = 0; k < cells; ++k) visit(k % kColumns + 1, k / kColumns + 1);
}

// Appends a table card to prese, with the left and top of its picture rounded.
inline void appendTaken(GameState& s, int card) {
    ++s.n_prese;
    s.prese[s.n_prese] = card;
    s.prese_x[s.n_prese] = static_cast<int>(std::lround(s.carta[card].left));
    s.prese_y[s.n_prese] = static_cast<int>(std::lround(s.carta[card].top));
}

}  // namespace velmora
