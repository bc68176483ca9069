#include "game.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "color.h"

namespace velmora {
void printName(Game& g, int seat, std::string_view name, Rgb colour) {
    const GameState& s = g.st;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    const int points = g.nameFontPoints;
    // A larger name rises by its growth and its outline, clear of the hand below it.
    const double raised = 2.0 * (points - kNameFontPoints);
    switch (seat) {
        case 1:
            g.ui.print(s.centro_x - w / 2, 2 * s.centro_y - h - 30 - raised, name, colour, points);
            break;
        case 3:
            g.ui.print(s.centro_x - w / 2, h + 20, name, colour, points);
            break;
        default: {
            // Side players: one letter under the other.
            const double x = seat == 2 ? 2 * s.centro_x - h - 35 : h + 30;
            for (std::size_t i = 1; i <= name.size(); ++i)
                g.ui.print(x, s.centro_y - 50 + (points + 5) * static_cast<double>(i), name.substr(i - 1, 1),
                           colour, points);
        }
    }
}

void seedMatch(Game& g, std::uint64_t seed) {
    g.matchSeed = seed;
    g.rng = Random(seed);
}

int delayMilliseconds(double tempo, double velocita) {
    if (velocita <= 0) velocita = 20;  // a rate of 0 would never end a delay
    // Both are positive, so truncation is the integer part (and needs no call to floor).
    return static_cast<int>(tempo * 6500 / velocita);
}

int slideStepMilliseconds(double velocita) {
    // About 1/160 of a delay unit: 4, 2 and 1 ms at the low, middle and high rates.
    return std::max(1, delayMilliseconds(1, velocita) / 160);
}

namespace {
void waitTimer(Game& g, int milliseconds) {
    g.st.tempo_scaduto = false;
    g.ui.delay(milliseconds, g.delayOver);
}
}  // namespace

void ritardo(Game& g, double tempo) {
    const int thinking = std::exchange(g.thinkingMs, 0);
    waitTimer(g, std::max(0, delayMilliseconds(tempo, g.st.velocita) - thinking));
}

void passo_scivolo(Game& g) { waitTimer(g, slideStepMilliseconds(g.st.velocita)); }

void Posiziona_Players(Game& g) {
    if (!g.ui.shows()) return;
    for (int seat = 1; seat <= 4; ++seat)
        printName(g, seat, g.st.nomi[seat], seat == g.st.giocatore ? kWhite : kNameRed);
}

void Evidenzia_Players(Game& g) {
    int seat = g.st.sorteggiato2 != 0 ? g.st.sorteggiato2 : g.st.sorteggiato1;
    if (seat == 0) seat = 1;
    printName(g, seat, g.st.nomi[seat], kWhite);
}

}  // namespace velmora
