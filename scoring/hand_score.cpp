/*
 * Turns a hand's tallies into points, adds them to the match totals and fills the score window.
 * risultato first writes the hand's row from the raw tallies. It then takes the points from
 * puntiMano and raises both totals. Only after that does it ask partitaAperta whether play goes
 * on, so the continue button and the result follow the new totals. mostra_primiera reads
 * primiera_semi as calcsettanta leaves it.
 */
#include "hand_score.h"

#include "cards.h"
#include "primiera.h"
#include "status_line.h"
#include "texts.h"

namespace velmora {

// A blank takes the sign's place for non-negative numbers: 7 gives " 7", -3 gives "-3".
std::string numero(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

HandPoints puntiMano(const GameState& s) {
    // Couple 1's tallies; couple 2 holds the rest. The primiera is already decided: its
    // winner counts one, the other none.
    return pointsOf({.carte = {s.n_carte_prese, kCards - s.n_carte_prese},
                     .denari = {s.n_denari, 10 - s.n_denari},
                     .primiera = {s.vince_primiera == 1, s.vince_primiera == 2},
                     .settebello = {s.settebello, !s.settebello},
                     .scope = {s.scope[0], s.scope[2]}});
}

bool partitaAperta(const GameState& s) {
    const bool reached = s.punti_coppia1 >= s.punti_vittoria || s.punti_coppia2 >= s.punti_vittoria;
    // A tie stays open even past the target. With target 21, 21–21 goes on and 22–21 ends.
    return !(reached && s.punti_coppia1 != s.punti_coppia2);
}

void mostra_primiera(Game& g) {
    ScoreWindow& view = g.ui.scoreWindow();
    for (int k = 1; k <= 8; ++k) {
        // Slots 1–4 are couple 1's suits 1–4, and slots 5–8 are couple 2's, so slot 6 is couple 2,
        // suit 2.
        const int couple = k <= 4 ? 1 : 2, suit = k <= 4 ? k : k - 4;
        const int rank = g.st.primiera_semi[suit][couple];
        // Rank 11 stands for a missing suit and is shown as no card (0).
        view.setPrimieraCard(k, rank == 11 ? 0 : cartaDaRango(rank, suit));
    }
}

void risultato(Game& g) {
    GameState& s = g.st;
    ScoreWindow& view = g.ui.scoreWindow();
    view.setCoupleNames(s.coppie[1], s.coppie[2]);

    const std::string yes = say("score", VELMORA_TEXT("score", "YES")),
                      no = say("score", VELMORA_TEXT("score", "NO"));
    view.addHandRow(s.riga_mano,
                    {numero(s.n_carte_prese), numero(s.n_denari), s.vince_primiera == 1 ? yes : no,
                     s.settebello ? yes : no, numero(s.scope[0])},
                    {numero(40 - s.n_carte_prese), numero(10 - s.n_denari), s.vince_primiera == 2 ? yes : no,
                     s.settebello ? no : yes, numero(s.scope[2])});

    const HandPoints points = puntiMano(s);
    s.punti_coppia1 += points.total[0];
    s.punti_coppia2 += points.total[1];
    // leader is 0 on equal totals.
    const int leader = s.punti_coppia1 > s.punti_coppia2 ? 1 : s.punti_coppia2 > s.punti_coppia1 ? 2 : 0;
    view.setTotals(s.punti_coppia1, s.punti_coppia2, leader);
    mostra_primiera(g);
    const bool open = partitaAperta(s);
    view.setContinueEnabled(open);
    view.setMatchResult(open ? std::string() : status::matchWon(s));
    if (g.observer) g.observer->handScored(s, points);
}

}  // namespace velmora
