// Table order: the grid walked row by row, and in each row column by column.
// Every procedure that lists table cards lists them in this order.
#pragma once

#include "game_state.h"

namespace velmora {

// Calls visit(col, row) for every cell of the grid, in table order.
template <typename Visit>
void forEachCell(const GameState& s, Visit&& visit) {
    // The columns written out: a short loop whose length varies costs more than the work.
    static_assert(kColumns == 4);
    for (int row = 1; row <= s.righe_tavolo; ++row) {
        visit(1, row);
        visit(2, row);
        visit(3, row);
        visit(4, row);
    }
}

// A drawing position to the nearest whole unit, halves away from zero (as lround,
// without its library call on this hot path).
inline int nearestWhole(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

// Appends a table card to prese, with the left and top of its picture rounded.
inline void appendTaken(GameState& s, int card) {
    ++s.n_prese;
    s.prese[s.n_prese] = card;
    s.prese_x[s.n_prese] = nearestWhole(s.carta[card].left);
    s.prese_y[s.n_prese] = nearestWhole(s.carta[card].top);
}

}  // namespace velmora
