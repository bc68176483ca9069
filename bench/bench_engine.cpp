// Speed of the rules engine: a whole headless hand, the capture search of one
// card, and one computer decision.
#include <benchmark/benchmark.h>

#include "captures.h"
#include "cards.h"
#include "computer_player.h"
#include "deal.h"
#include "hand_score.h"
#include "headless_platform.h"
#include "human_turn.h"
#include "match.h"
#include "run.h"

using namespace velmora;

namespace {

// A game of four computer players that continues its match for ever.
struct Table {
    HeadlessPlatform ui;
    Random rng{12345};
    Game game{ui, rng};

    Table() {
        game.chooser = {Chooser::Computer, Chooser::Computer, Chooser::Computer, Chooser::Computer,
                        Chooser::Computer};
        game.st.nomi[1] = "Player";
        ui.script = [this](Wait what) {
            if (sim::answerSetUp(game, ui, what, 3) || what != Wait::ScoreChoice) return;
            // Endless match: reset the totals so Continue always applies.
            game.st.punti_coppia1 = game.st.punti_coppia2 = 0;
            scelta_continua(game);
        };
        avvio_motore(game);
        game.st.nuova_partita = true;
        passata(game);  // the first pass seats the players
    }
};

void BM_WholeHand(benchmark::State& state) {
    Table t;
    for (auto _ : state) passata(t.game);
}
BENCHMARK(BM_WholeHand);

// One shuffle of the deck (two per hand of the classic game).
void BM_Shuffle(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        mescola(t.game);
        benchmark::DoNotOptimize(t.game.st.ordine_mazzo[1]);
    }
}
BENCHMARK(BM_Shuffle);

// A table of four low cards and a king to play: 15 subsets, two sums.
void BM_CaptureSearchOneCard(benchmark::State& state) {
    Table t;
    GameState& s = t.game.st;
    for (auto& col : s.tavolo)
        for (int& cell : col) cell = 0;
    s.tavolo[1][1] = 1, s.tavolo[2][1] = 14, s.tavolo[3][1] = 25, s.tavolo[4][1] = 9;
    s.tavolo[1][2] = 2, s.tavolo[2][2] = 33;
    s.giocatore = 2;
    s.pos_mano = 1;
    s.carta_giocata = 10;
    s.valore_giocata = 10;
    for (auto _ : state) {
        cerca_prese_carta(t.game);
        benchmark::DoNotOptimize(s.n_somme);
    }
}
BENCHMARK(BM_CaptureSearchOneCard);

// One computer decision at the start of a hand: the hand's capture lists, the
// class of the situation and the choice (not the card movement).
void BM_ComputerDecision(benchmark::State& state) {
    Table t;
    GameState& s = t.game.st;
    mescola(t.game);
    for (auto& col : s.tavolo)
        for (int& cell : col) cell = 0;
    s.carte_mano = 9;
    for (int i = 1; i <= 4; ++i) s.tavolo[i][2] = s.ordine_mazzo[i];
    for (int k = 1; k <= 9; ++k) s.mani[k][2] = s.ordine_mazzo[4 + k];
    s.posti_vuoti = 8;
    s.valore_tavolo = 0;
    for (int i = 1; i <= 4; ++i) s.valore_tavolo += valueOf(s.ordine_mazzo[i]);
    s.uscite.fill(0);
    s.giocatore = 2;
    s.nomi[2] = "Carlo";
    for (auto _ : state) {
        gioco2(t.game);
        // Take the card back for the next round, uncounted as played.
        s.mani[s.pos_mano][2] -= kPlayed;
        --s.uscite[valueOf(s.mani[s.pos_mano][2])];
        for (int j = 1; j <= s.n_prese; ++j) s.carta[s.prese[j]].sel = false;
        benchmark::DoNotOptimize(s.pos_mano);
    }
}
BENCHMARK(BM_ComputerDecision);

}  // namespace

BENCHMARK_MAIN();
