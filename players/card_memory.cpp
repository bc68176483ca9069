#include "card_memory.h"

#include "cards.h"

namespace velmora {

int Carte_In_dorsov(Game& g, int crt) {
    if (crt > 10 || crt < 1) return 0;
    GameState& s = g.st;
    int count = 0;
    for (int p = 1; p <= s.carte_mano; ++p) {
        const int card = s.mani[p][s.giocatore];
        if (inHand(card) && valueOf(card) == crt) {
            ++count;
            s.pos_mano = p;
        }
    }
    return count;
}

int Carte_Uscite(const GameState& s, int crt) {
    if (crt > 10 || crt < 1) return 0;
    int count = 0;
    for (int seat = 1; seat <= 4; ++seat)
        for (int p = 1; p <= s.carte_mano; ++p) {
            const int entry = s.mani[p][seat];
            if (entry > kPlayed && valueOf(entry - kPlayed) == crt) ++count;
        }
    return count;
}

int conosciute(Game& g, int v) { return Carte_In_dorsov(g, v) + Carte_Uscite(g.st, v); }

bool fra_le_uguali(const GameState& s) {
    for (int k = 0; k < s.n_uguali; ++k)
        if (s.uguali_pos[k] == s.pos_mano) return true;
    return false;
}

bool fra_le_somme(const GameState& s) {
    for (int k = 0; k < s.n_somme; ++k)
        if (s.somme[k].pos == s.pos_mano) return true;
    return false;
}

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
    for (int i = 1; i <= 10; ++i) s.ordine_valori[i] = i;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int p = 2; p <= 10; ++p)
            if (s.conta_valori[s.ordine_valori[p]] < s.conta_valori[s.ordine_valori[p - 1]]) {
                std::swap(s.ordine_valori[p], s.ordine_valori[p - 1]);
                exchanged = true;
            }
    }
}

void carta_su_vuoto(Game& g) {
    GameState& s = g.st;
    // known(v) for all ten values in one pass over the hands.
    s.conta_valori.fill(0);
    for (int seat = 1; seat <= 4; ++seat)
        for (int p = 1; p <= s.carte_mano; ++p) {
            const int entry = s.mani[p][seat];
            if (entry > kPlayed)
                ++s.conta_valori[valueOf(entry - kPlayed)];
            else if (seat == s.giocatore && entry > 0)
                ++s.conta_valori[valueOf(entry)];
        }
    s.n_prese = 0;
    ord_massimo(s);
    for (int p = 10; p >= 1; --p) {
        const int v = s.ordine_valori[p];
        if (Carte_In_dorsov(g, v) == 0) continue;
        s.carta_giocata = s.mani[s.pos_mano][s.giocatore];
        if (s.posti_vuoti == kCells || (!fra_le_uguali(s) && !fra_le_somme(s))) return;
    }
    s.pos_mano = 0;
}

}  // namespace velmora
