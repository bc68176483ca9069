/*
 * Plays a turn at random. It picks uniformly among the hand positions still holding a card. It
 * then picks uniformly among the equal-value captures; if there are none, among the sum captures;
 * if there are none, it makes no capture.
 */
#include "random_player.h"

#include "captures.h"
#include "cards.h"
#include "computer_player.h"
#include "played_cards.h"

namespace velmora {
namespace {

int uniformIndex(Random& rng, int n) { return static_cast<int>(n * rng.uniform()); }

}  // namespace

void gioco_casuale(Game& g) {
    GameState& s = g.st;
    int unplayed[11], n = 0;
    for (int p = 1; p <= s.carte_mano; ++p)
        if (inHand(s.mani[p][s.giocatore])) unplayed[n++] = p;
    selectCard(s, s.giocatore, unplayed[uniformIndex(g.rng, n)]);

    cerca_prese_carta(g);

    g.play.decisionClass = 0;
    g.play.randomCard = false;
    // Equal-value captures take precedence over sums; the choice passed on is 1-based.
    if (s.n_uguali > 0)
        scelta_uguale(g, uniformIndex(g.rng, s.n_uguali) + 1);
    else if (s.n_somme > 0)
        scelta_somme(g, uniformIndex(g.rng, s.n_somme) + 1);
    else
        s.n_prese = 0;
    mostra_carta_giocata(g);
}

}  // namespace velmora
