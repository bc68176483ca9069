// The baseline for comparing strategies: a uniformly random card of the hand
// and, when it can capture, one of its legal captures chosen uniformly.
#pragma once

#include "game.h"

namespace velmora {

void gioco_casuale(Game& g);

}  // namespace velmora
