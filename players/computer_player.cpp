/*
 * Carries out a computer player's turn. gioco2 fills the capture lists through
 * cerca_prese_giocatore, and decisione_prima sorts them into a class in tipo_decisione. A play is
 * then picked by that class, using the sweep-risk checks and carta_su_vuoto from card memory. The
 * chosen card is selected in the hand, and for a capture scelta_uguale or scelta_somme reset
 * n_prese and mark each taken table card. mostra_carta_giocata then records the play, paints the
 * card on the play spot and redraws the seat's hand.
 */
#include "computer_player.h"

#include <cmath>

#include "captures.h"
#include "card_memory.h"
#include "cards.h"
#include "movement.h"
#include "played_cards.h"
#include "table_order.h"

namespace velmora {
namespace {

void lay(GameState& s, int pos) {
    selectCard(s, s.giocatore, pos);
    s.n_prese = 0;
}

void takeEqual(Game& g) {
    // scelta_uguale selects the card at pos_mano, so it is first pointed at the hand position of
    // the first equal capture, which k = 1 takes.
    g.st.pos_mano = g.st.uguali_pos[0];
    scelta_uguale(g, 1);
}

// Appends a table card to the capture, outlined in red and tagged.
void markTaken(Game& g, int card) {
    GameState& s = g.st;
    appendTaken(s, card);
    const int x = s.prese_x[s.n_prese], y = s.prese_y[s.n_prese];
    // The red outline is inset 2 pixels on every side of the slot at index n_prese.
    g.ui.outlineBox(x + 2, y + 2, x + s.larghezza_carta - 2, y + s.altezza_carta - 2, kMarkRed);
    s.carta[card].sel = true;
}

void randomCard(Game& g) {
    GameState& s = g.st;
    int p = 0;
    do {
        // With carte_mano 10, a draw of 0.37 gives position 4. The loop draws again until the slot
        // still holds an unplayed card, and lets the window handle events between draws.
        p = static_cast<int>(s.carte_mano * g.rng.uniform() + 1);
        g.ui.processEvents();
    } while (!inHand(s.mani[p][s.giocatore]));
    selectCard(s, s.giocatore, p);
    g.play.randomCard = true;
    if (s.n_uguali == 0 && s.n_somme == 0) {
        s.n_prese = 0;
        return;
    }
    // A random card that can capture takes its first equal pair, or else its first sum capture.
    if (const int k = firstEqualPair(s, p)) return scelta_uguale(g, k);
    if (const int k = firstSumCapture(s, p)) return scelta_somme(g, k);
    ritardo(g, 1);
    s.n_prese = 0;
}

void layCartaSuVuoto(Game& g) {
    carta_su_vuoto(g);
    lay(g.st, g.st.pos_mano);
}

void personality(Game& g, bool bothRisky) {
    GameState& s = g.st;
    s.n_prese = 0;
    // On an empty table every personality lays the card of carta_su_vuoto.
    if (s.posti_vuoti == kCells) return layCartaSuVuoto(g);
    const std::string& name = s.nomi[s.giocatore];
    if (name == "Matteo") return randomCard(g);
    if (name == "Maria") return bothRisky ? takeEqual(g) : randomCard(g);
    if (bothRisky) return scelta_somme(g, 1);
    layCartaSuVuoto(g);
}

// Class 2: a card that keeps the table above 10 instead of a risky equal capture.
int safeCardToLay(const GameState& s) {
    for (int p = 1; p <= s.carte_mano; ++p) {
        const int card = s.mani[p][s.giocatore];
        if (!inHand(card)) continue;
        // Table 7 and card 5 make 12, so a card with no equal pair is laid. The result is the
        // first such position, or 0 when there is none.
        if (firstEqualPair(s, p) == 0 && s.valore_tavolo + valueOf(card) > 10) return p;
    }
    return 0;
}

}  // namespace

void decisione_prima(GameState& s) {
    s.tipo_decisione = 0;
    for (int k = 0; k < s.n_somme; ++k)
        if (valueOf(s.mani[s.somme[k].pos][s.giocatore]) == s.valore_tavolo) {
            s.tipo_decisione = 3;
            return;
        }
    // One occupied cell worth 10 or less: an equal capture of it is a sweep (class 1), otherwise
    // there is no capture (class 6).
    if (s.valore_tavolo <= 10 && s.posti_vuoti == kCells - 1) {
        s.tipo_decisione = s.n_uguali > 0 ? 1 : 6;
        return;
    }
    if (s.n_uguali > 0 && s.n_somme > 0)
        s.tipo_decisione = 5;
    else if (s.n_uguali > 0)
        s.tipo_decisione = 2;
    else if (s.n_somme > 0)
        s.tipo_decisione = 4;
    else
        s.tipo_decisione = 6;
}

void scelta_uguale(Game& g, int k) {
    GameState& s = g.st;
    selectCard(s, s.giocatore, s.pos_mano);
    s.n_prese = 0;
    markTaken(g, s.uguali_carta[k - 1]);
}

void scelta_somme(Game& g, int k) {
    GameState& s = g.st;
    const SumCapture& capture = s.somme[k - 1];
    selectCard(s, s.giocatore, capture.pos);
    s.n_prese = 0;
    for (int j = 0; j < capture.n; ++j) markTaken(g, capture.cards[j]);
}

void mostra_carta_giocata(Game& g) {
    GameState& s = g.st;
    g.ui.playCardSound();
    segna_giocata(s, s.giocatore, s.pos_mano);
    paintCard(g, s.carta_giocata, playSpotLeft(s), playSpotTop(s));
    switch (s.giocatore) {
        case 1:
            ridisegno_carte(g);
            break;
        case 3:
            cancella_dorsov(g);
            break;
        default:
            cancella_dorsoo(g);
    }
    ritardo(g, 1);
}

void gioco2(Game& g) {
    GameState& s = g.st;
    cerca_prese_giocatore(g);
    decisione_prima(s);
    g.play.decisionClass = s.tipo_decisione;
    g.play.randomCard = false;

    switch (s.tipo_decisione) {
        case 1:
            takeEqual(g);
            break;
        case 2:
            if (rischio_scopa_uguale(g) == 0) {
                takeEqual(g);
            } else if (const int p = safeCardToLay(s)) {
                lay(s, p);
            } else {
                takeEqual(g);
            }
            break;
        case 3:
            scelta_somme(g, 1);
            break;
        case 4:
            if (rischio_scopa_somme(g) == 0) {
                scelta_somme(g, 1);
            } else {
                carta_su_vuoto(g);
                // carta_su_vuoto leaves pos_mano at 0 when every held card could capture, and then
                // the risky sum capture is taken after all.
                if (s.pos_mano != 0)
                    lay(s, s.pos_mano);
                else
                    scelta_somme(g, 1);
            }
            break;
        case 5: {
            const int equalRisk = rischio_scopa_uguale(g);
            const int sumRisk = rischio_scopa_somme(g);
            // When only the equal capture is risky, the last branch takes the sum capture.
            if (equalRisk == 4 && sumRisk == 4)
                personality(g, true);
            else if (sumRisk == 4)
                takeEqual(g);
            else
                scelta_somme(g, 1);
            break;
        }
        default:
            personality(g, false);
    }
    mostra_carta_giocata(g);
}

}  // namespace velmora
