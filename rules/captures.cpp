#include "captures.h"

#include "cards.h"

namespace velmora {

void Trova_Combinazioni(GameState& s) {
    for (int n = 255; n >= 1; --n) {
        char cifre[9];
        for (int i = 1; i <= 8; ++i) cifre[i] = '0';
        int a = 8, b = n;
        do {
            if (b % 2 == 1) cifre[a] = static_cast<char>('0' + 9 - a);
            b /= 2;
            --a;
        } while (b != 0);
        std::string entry;
        for (int i = 8; i >= 1; --i) entry += cifre[i];
        s.combinazioni[n] = entry;
    }
}

void carta_uguale(Game& g) {
    GameState& s = g.st;
    s.esiste_uguale = false;
    for (int row = 1; row <= s.righe_tavolo; ++row)
        for (int col = 1; col <= kColumns; ++col) {
            const int card = s.tavolo[col][row];
            if (card == 0 || valueOf(card) != s.valore_giocata) continue;
            if (s.giocatore == 1 && g.chooser[1] == Chooser::Person) {
                s.esiste_uguale = true;
                return;
            }
            ++s.n_uguali;
            s.uguali_pos.push_back(s.pos_mano);
            s.uguali_carta.push_back(card);
        }
}

void carte_minori(Game& g) {
    GameState& s = g.st;
    s.n_prese = 0;
    s.somma = 0;
    for (int k = 0; k < s.n_uguali; ++k)
        if (s.uguali_pos[k] == s.pos_mano) return;
    for (int row = 1; row <= s.righe_tavolo; ++row)
        for (int col = 1; col <= kColumns; ++col) {
            const int card = s.tavolo[col][row];
            if (card == 0 || valueOf(card) == 10 || valueOf(card) >= s.valore_giocata) continue;
            s.prese[++s.n_prese] = card;
            s.somma += valueOf(card);
        }
}

void combina(Game& g) {
    GameState& s = g.st;
    s.esiste_somma = false;
    const int m = s.n_prese;
    if (m > 8 || s.somma < s.valore_giocata || m < 2) return;
    const bool person = s.giocatore == 1 && g.chooser[1] == Chooser::Person;
    int e = 0;
    for (int f = 1; f <= (1 << m) - 1; ++f) {
        const std::string& pattern = s.combinazioni[f];
        SumCapture subset;
        s.somma = 0;
        int t = 0;
        for (int i = 1; i <= m; ++i) {
            const int d = pattern[i - 1] - '0';
            if (d == 0) continue;
            s.somma += valueOf(s.prese[d]);
            subset.cards[t++] = s.prese[d];
        }
        if (s.somma != s.valore_giocata) continue;
        if (person) {
            s.esiste_somma = true;
            return;
        }
        subset.ordinal = ++e;
        subset.n = t;
        subset.pos = s.pos_mano;
        ++s.n_somme;
        s.somme.push_back(subset);
    }
}

void cerca_prese_giocatore(Game& g) {
    GameState& s = g.st;
    const auto forEachUnplayed = [&](auto&& search) {
        for (int p = 1; p <= s.carte_mano; ++p) {
            const int card = s.mani[p][s.giocatore];
            if (!inHand(card)) continue;
            s.pos_mano = p;
            s.carta_giocata = card;
            s.valore_giocata = valueOf(card);
            search();
        }
    };
    s.n_uguali = 0;
    s.uguali_pos.clear();
    s.uguali_carta.clear();
    forEachUnplayed([&] { carta_uguale(g); });
    s.n_somme = 0;
    s.somme.clear();
    forEachUnplayed([&] {
        carte_minori(g);
        combina(g);
    });
}

}  // namespace velmora
