// The match loop: one pass plays one hand (table set-up, at a match's start the
// partner panel and the seating, the cut, the deal, the hand, the score window),
// for as long as the program runs.
#pragma once

#include <string>

#include "game.h"

namespace velmora {

inline constexpr const char* kCopyright = "Velmora \u00a9 2026 Tarnolux";

// The parts of the program's start-up that belong to the game itself: the subset
// patterns of the capture search, the settings applied, the default name.
void avvio_motore(Game& g);
// The match loop; returns only by QuitRequested thrown out of a wait.
[[noreturn]] void Main(Game& g);
// One pass of the loop: the set-up, the cut, the deal, the hand and its score.
void passata(Game& g);
// The table set-up before every hand; at a match's start it waits for the partner panel.
void Gioco_Imposta(Game& g);
// The derived values and menu marks of the settings (game type, target, game rate).
void applica_impostazioni(Game& g);

// The couples' names from the seated players' ("Anna-Maria").
void formCouples(GameState& s);

// The score window's commands.
void scelta_continua(Game& g);
void scelta_nuova_partita(Game& g);

}  // namespace velmora
