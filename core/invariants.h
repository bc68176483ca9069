// The invariant check run after every play in debug and test builds: every card
// is in one place only (a hand, the table, couple 1's captures; couple 2's are
// the rest), and the table's counters agree with the grid.
#pragma once

#include <string>

#include "game_state.h"

namespace velmora {

// An empty string when the state is sound, otherwise what is wrong.
std::string invariantViolation(const GameState& s);

// Aborts with the violation in debug and test builds; does nothing in release builds.
void checkInvariants(const GameState& s);

}  // namespace velmora
