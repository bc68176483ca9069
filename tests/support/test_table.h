// A game on the headless platform with helpers to lay out a rigged table and
// hands, and a random source that answers from a list.
#pragma once

#include <deque>
#include <initializer_list>
#include <span>
#include <vector>

#include "captures.h"
#include "cards.h"
#include "game.h"
#include "headless_platform.h"
#include "movement.h"
#include "played_cards.h"
#include "table_order.h"

namespace velmora::testing {

// A fixed seed; tests put the numbers they need in front through `next`.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() : Random(7) {}
    std::deque<double>& next = scripted;
    // The draw that makes Int(n * u + 1) equal k.
    static double pick(int k, int n) { return (k - 0.5) / n; }
};

struct TestTable {
    HeadlessPlatform ui;
    ScriptedRandom rng;
    Game game{ui, rng};
    GameState& s = game.st;

    TestTable() {
        Trova_Combinazioni(s);
        game.chooser = {Chooser::Computer, Chooser::Person, Chooser::Computer, Chooser::Computer,
                        Chooser::Computer};
        s.nomi = {"", "Player", "Matteo", "Maria", "Carlo"};
        s.velocita = 30;
        s.larghezza_carta = 100;
        s.altezza_carta = 186;
        s.centro_x = 508;
        s.centro_y = 345;
        s.tavolo_x = s.centro_x - 2 * s.larghezza_carta - 6;
        s.tavolo_y = s.centro_y - 1.5 * s.altezza_carta - 4;
        s.mucchio_x = {s.altezza_carta - s.larghezza_carta + 22, 0, 2 * s.centro_x - s.altezza_carta - 22};
        s.mucchio_y = 2 * s.centro_y - s.altezza_carta - 10;
        s.colore_sfondo = kTableGreen;
    }

    // Lays cards on the table in table order (row 1 columns 1-4, then row 2, ...).
    void table(std::initializer_list<int> cards) { table(std::span(cards.begin(), cards.size())); }
    void table(std::span<const int> cards) {
        for (auto& col : s.tavolo)
            for (int& cell : col) cell = 0;
        int i = 0;
        for (int card : cards) {
            const int col = i % kColumns + 1, row = i / kColumns + 1;
            s.tavolo[col][row] = card;
            s.carta[card].left = cellLeft(s, col);
            s.carta[card].top = cellTop(s, row);
            ++i;
        }
        recount();
    }

    void recount() {
        int n = 0;
        s.valore_tavolo = 0;
        forEachCell(s, [&](int col, int row) {
            if (const int card = s.tavolo[col][row]) ++n, s.valore_tavolo += valueOf(card);
        });
        s.posti_vuoti = kCells - n;
    }

    // Gives a seat its hand (positions 1..); a negative number is a played card.
    void hand(int seat, std::initializer_list<int> cards) {
        hand(seat, std::span(cards.begin(), cards.size()));
    }
    void hand(int seat, std::span<const int> cards) {
        for (int p = 1; p <= 11; ++p) s.mani[p][seat] = 0;
        int p = 0;
        for (int card : cards) s.mani[++p][seat] = card < 0 ? -card + kPlayed : card;
        s.uscite = contaUscite(s);
    }

    std::vector<int> taken() const { return {s.prese.begin() + 1, s.prese.begin() + 1 + s.n_prese}; }
};

}  // namespace velmora::testing
