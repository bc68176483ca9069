#include "card_memory.h"

#include "captures.h"
#include "cards.h"
#include "nibble_counts.h"

namespace velmora {

int Carte_In_dorsov(Game& g, int crt) {
    if (crt > 10 || crt < 1) return 0;
    GameState& s = g.st;
    // Written without branches on the cards: which cards match is as good as random.
    int count = 0, pos = s.pos_mano;
    for (int p = 1; p <= s.carte_mano; ++p) {
        const int card = s.mani[p][s.giocatore];
        const bool match = inHand(card) & (valueOf(card) == crt);
        count += match;
        pos = match ? p : pos;
    }
    s.pos_mano = pos;
    return count;
}

int Carte_Uscite(const GameState& s, int crt) { return crt > 10 || crt < 1 ? 0 : s.uscite[crt]; }

int conosciute(Game& g, int v) { return Carte_In_dorsov(g, v) + Carte_Uscite(g.st, v); }

bool fra_le_uguali(const GameState& s) { return firstEqualPair(s, s.pos_mano) != 0; }

bool fra_le_somme(const GameState& s) { return firstSumCapture(s, s.pos_mano) != 0; }

int rischio_scopa_uguale(Game& g) {
    GameState& s = g.st;
    if (s.n_uguali == 0) return 0;
    const int v = valueOf(s.mani[s.uguali_pos[0]][s.giocatore]);
    const int r = s.valore_tavolo - v;
    // Carte_In_dorsov moves pos_mano; the callers set it again before they use it.
    if (r > 10 || conosciute(g, r) == 4) return 0;
    return 4;
}

int rischio_scopa_somme(Game& g) {
    GameState& s = g.st;
    if (s.n_somme == 0) return 0;
    for (int k = 0; k < s.n_somme; ++k) {
        const int v = valueOf(s.mani[s.somme[k].pos][s.giocatore]);
        const int r = s.valore_tavolo - v;
        if (r > 10) return 0;
        if (conosciute(g, r) < 2) return 4;
    }
    return 4;
}

void ord_massimo(GameState& s) {
    // A stable sort of the values by their count (0..4): each value goes after every
    // value with a lower count and after the lower values with the same count.
    NibbleCounts withCount;
    for (int v = 1; v <= 10; ++v) withCount.add(s.conta_valori[v]);
    NibbleCounts next = withCount.startPlaces();
    for (int v = 1; v <= 10; ++v) {
        s.ordine_valori[1 + next[s.conta_valori[v]]] = v;
        next.add(s.conta_valori[v]);
    }
}

void carta_su_vuoto(Game& g) {
    GameState& s = g.st;
    // known(v) for all ten values: the played ones, and one pass over the player's hand,
    // which also finds what Carte_In_dorsov would: the last position holding each value.
    NibbleCounts held, lastPos;
    for (int p = 1; p <= s.carte_mano; ++p) {
        const int entry = s.mani[p][s.giocatore];
        const int v = valueOf(entry);
        const bool here = inHand(entry);
        held.add(v, here);
        lastPos.setIf(here, v, p);
    }
    for (int v = 1; v <= 10; ++v) s.conta_valori[v] = s.uscite[v] + held[v];
    s.n_prese = 0;
    ord_massimo(s);
    for (int p = 10; p >= 1; --p) {
        const int v = s.ordine_valori[p];
        if (held[v] == 0) continue;
        s.pos_mano = lastPos[v];
        s.carta_giocata = s.mani[s.pos_mano][s.giocatore];
        if (s.posti_vuoti == kCells || (!fra_le_uguali(s) && !fra_le_somme(s))) return;
    }
    s.pos_mano = 0;
}

}  // namespace velmora
