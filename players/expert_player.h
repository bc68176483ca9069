// The expert computer player in the game: what its seat may know is read from the
// game's state into a view, the search chooses, and the play is carried out through
// the same capture lists and marks as every computer player's.
#pragma once

#include <cstdint>
#include <vector>

#include "expert_search.h"
#include "game.h"

namespace velmora {

// What `seat` (1..4) knows now: its own hand, the table, the captured cards, the counts
// of the other hands, the match score. Nothing of the cards it cannot see.
expert::View expertView(const GameState& s, int seat);

// A seed made from the view alone: the same knowledge gives the same advice.
std::uint64_t viewSeed(const expert::View& view);

// The expert's play for `seat` as the hand position of its card and the table cards it
// takes (in table order).
struct ExpertAdvice {
    int pos = 0;
    int card = 0;
    std::vector<int> taken;
};
ExpertAdvice adviceOf(const GameState& s, int seat, const expert::Play& play);

// The whole turn of seat giocatore by the expert: chooses, marks the cards to take, shows the card.
void gioco_esperto(Game& g);
// The same turn by the search given every hand (it cheats: for measurements only).
void gioco_oracolo(Game& g);

}  // namespace velmora
