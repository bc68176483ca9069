/*
 * Checks that a game state is consistent: each card appears at most once among the unplayed hand
 * entries, the table grid and the captured list; the table counters match the grid; played entries
 * match giocate; and the per-value played count matches the hands. checkInvariants aborts with the
 * message only when VELMORA_CHECK_INVARIANTS is set.
 */
#include "invariants.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "cards.h"
#include "played_cards.h"
#include "table_order.h"

namespace velmora {

std::string invariantViolation(const GameState& s) {
    std::array<int, 41> seen{};  // how many places hold each card
    // place rejects numbers outside 1..40, so an empty hand position (0) within carte_mano is
    // reported too, and it fails on a card's second sighting.
    auto place = [&](int card) -> bool {
        if (card < 1 || card > kCards) return false;
        return ++seen[card] == 1;
    };
    int played = 0;
    for (int seat = 1; seat <= 4; ++seat)
        for (int p = 1; p <= s.carte_mano; ++p) {
            const int entry = s.mani[p][seat];
            if (entry > kPlayed) {
                ++played;
                continue;
            }
            if (!place(entry)) return "card " + std::to_string(entry) + " held twice or invalid in a hand";
        }
    int onTable = 0, value = 0;
    bool placed = true;
    forEachCell(s, [&](int col, int row) {
        const int card = s.tavolo[col][row];
        if (card == 0) return;
        // place runs before the && so every table card is still counted after a failure; the
        // lambda cannot return from the function, so the verdict waits until the whole grid is
        // walked.
        placed = place(card) && placed;
        ++onTable;
        value += valueOf(card);
    });
    if (!placed) return "a table card is also elsewhere";
    if (s.posti_vuoti != kCells - onTable) return "posti_vuoti disagrees with the grid";
    if (s.valore_tavolo != value) return "valore_tavolo disagrees with the grid";
    for (int i = 1; i <= s.n_carte_prese; ++i)
        if (!place(s.carte_prese[i]))
            return "captured card " + std::to_string(s.carte_prese[i]) + " is also elsewhere";
    if (played != s.giocate) return "played cards and giocate disagree";
    if (contaUscite(s) != s.uscite) return "the count of played cards per value disagrees with the hands";
    return {};
}

void checkInvariants([[maybe_unused]] const GameState& s) {
#if VELMORA_CHECK_INVARIANTS
    const std::string problem = invariantViolation(s);
    if (!problem.empty()) {
        std::fprintf(stderr, "velmora: invariant broken: %s\n", problem.c_str());
        std::abort();
    }
#endif
}

}  // namespace velmora
