// The real games the benchmarks measure on: seeded hands of four computer players,
// played headless, each event told to `observer`.
#pragma once

#include <cstdint>

#include "headless_platform.h"
#include "match.h"
#include "run.h"

namespace velmora::bench {

inline void playComputerHands(GameObserver& observer, int tipo, int hands, std::uint64_t seed) {
    HeadlessPlatform ui;
    Random rng(seed);
    Game game(ui, rng);
    game.chooser = {Chooser::Computer, Chooser::Computer, Chooser::Computer, Chooser::Computer,
                    Chooser::Computer};
    game.st.tipo_gioco = tipo;
    game.st.velocita = 30;
    game.observer = &observer;
    sim::playHands(game, ui, hands);
}

}  // namespace velmora::bench
