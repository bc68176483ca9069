// A history written by the game's own writers (the history and journal writers on the
// match loop): whole matches played headless by the computer players, each started a
// minute after the one before; and, when asked, the first hands of one more left open.
#pragma once

#include <cstdio>
#include <string>

#include "hand_score.h"
#include "headless_platform.h"
#include "history.h"
#include "journal_writer.h"
#include "match.h"
#include "observer_list.h"
#include "run.h"

namespace velmora::testing {

struct HistoryPlan {
    std::uint64_t seed = 1;
    int matches = 2;
    int tipo = 0;
    int target = 11;
    int partner = 1;      // as the partner panel counts: 1 random, 2 Matteo, 3 Maria, 4 Carlo
    int openHands = 0;    // hands of a last match left open
    std::string history;  // the history the new matches are appended to
};

// The date of the `k`-th match (from 0): "2026-03-01T09:00:00" on, a minute apart.
inline std::string historyDate(int k) {
    char text[32];
    std::snprintf(text, sizeof text, "2026-03-%02dT%02d:%02d:00", 1 + k / 1440 % 28, k / 60 % 24, k % 60);
    return text;
}

inline std::string gameHistory(const HistoryPlan& plan) {
    HeadlessPlatform ui;
    Random streams;
    Game g(ui, streams);
    std::uint64_t nextSeed = plan.seed;
    g.newMatchSeed = [&nextSeed] { return nextSeed++; };
    g.st.tipo_gioco = plan.tipo;
    g.st.scelta_punti = plan.target == 21 ? 2 : 1;
    g.st.nomi[1] = "Anna";
    g.chooser = {Chooser::Computer, Chooser::Computer, Chooser::Computer, Chooser::Computer,
                 Chooser::Computer};

    std::string history = plan.history;
    int dates = historyMatches(history);
    JournalWriter journal(g, {[](std::string_view) {}, [](std::string_view) {}, [] {}});
    journal.now = [&dates] { return historyDate(dates++); };
    HistoryWriter writer(g, journal, [&history](std::string_view line) { history += line; });
    writer.continueFrom(history);
    ObserverList observers;
    observers.add(&journal);
    observers.add(&writer);
    g.observer = &observers;

    int finished = 0, open = 0;
    ui.script = [&](Wait what) {
        if (sim::answerSetUp(g, ui, what, plan.partner)) return;
        if (what != Wait::ScoreChoice) return ui.requestQuit();
        if (finished == plan.matches) {
            if (++open >= plan.openHands) ui.requestQuit();
            return scelta_continua(g);
        }
        if (partitaAperta(g.st)) return scelta_continua(g);
        if (++finished == plan.matches && plan.openHands == 0) return ui.requestQuit();
        scelta_nuova_partita(g);
    };
    avvio_motore(g);
    try {
        Main(g);
    } catch (const QuitRequested&) {
    }
    return history;
}

}  // namespace velmora::testing
