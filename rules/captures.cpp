#include "captures.h"

#include <bit>

#include "cards.h"
#include "nibble_counts.h"
#include "played_cards.h"
#include "table_order.h"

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

namespace {

// The cards on the table in table order (row by row, column by column), and how many
// of each value.
struct TableCards {
    int n = 0;
    int card[kColumns * kMaxRows];
    int value[kColumns * kMaxRows];
    int countOfValue[11];
};

TableCards tableCards(const GameState& s) {
    TableCards t;
    NibbleCounts count;
    forEachCell(s, [&](int col, int row) {
        const int c = s.tavolo[col][row];
        const int v = valueOf(c);
        t.card[t.n] = c;  // kept only when the cell holds a card
        t.value[t.n] = v;
        t.n += c != 0;
        count.add(v, c != 0);
    });
    for (int v = 0; v <= 10; ++v) t.countOfValue[v] = count[v];
    return t;
}

bool listsOnly(const Game& g) { return !(g.st.giocatore == 1 && g.chooser[1] == Chooser::Person); }

// The equal pairs of the card at hand position pos, of value v, into the lists.
void listEqualPairs(GameState& s, const TableCards& table, int pos, int v) {
    // Without a branch per table card: each is written, only a pair is kept.
    int pairs[5], n = 0;  // four of a value at most, and the place a later miss writes
    for (int i = 0; i < table.n; ++i) {
        pairs[n] = table.card[i];
        n += (table.value[i] == v) & (n < 4);
    }
    for (int i = 0; i < n; ++i) {
        ++s.n_uguali;
        s.uguali_pos.push_back(pos);
        s.uguali_carta.push_back(pairs[i]);
    }
}

void equalPairsIn(Game& g, const TableCards& table) {
    GameState& s = g.st;
    const int v = s.valore_giocata;
    s.esiste_uguale = false;
    if (table.countOfValue[v] == 0) return;
    if (!listsOnly(g)) {
        s.esiste_uguale = true;
        return;
    }
    listEqualPairs(s, table, s.pos_mano, v);
}

void lowerCardsIn(GameState& s, const TableCards& table) {
    s.n_prese = 0;
    s.somma = 0;
    if (firstEqualPair(s, s.pos_mano) != 0) return;  // a card with an equal pair takes no sum
    int n = 0, sum = 0;
    const int played = s.valore_giocata;
    for (int i = 0; i < table.n; ++i) {
        const int v = table.value[i];
        const bool lower = (v != 10) & (v < played);
        s.prese[n + 1] = table.card[i];  // kept only when lower
        n += lower;
        sum += v & -static_cast<int>(lower);
    }
    s.n_prese = n;
    s.somma = sum;
}

// The sums of one turn, found once for all the cards of the hand. Only cards whose
// value has no equal pair, at most eight lower cards and some sum of two or more table
// cards need their sums listed. The table's cards lower than the highest such value are
// enumerated in pattern order; a subset of two or more cards adding up to v holds only
// cards lower than v, and the order of the subsets of any card's candidates is the same
// within this larger enumeration. So each card's sum captures are read from bucket v,
// exactly as combina would list them.
struct SubsetSums {
    int card[8];
    int count[11] = {};
    unsigned char mask[11][256];
};

// Bit v (up to 10) set: two or more table cards add up to v.
unsigned sumsOfTwoOrMore(const TableCards& table) {
    unsigned one = 0, two = 0;
    for (int i = 0; i < table.n; ++i) {
        const int v = table.value[i];
        two |= one << v;
        one |= (one << v) | (1u << v);
    }
    return two & 0x7ffu;  // a king adds up to more than 10 with any other card
}

void enumerateSums(SubsetSums& u, const TableCards& table, unsigned needed, int below) {
    int m = 0;
    for (int i = 0; i < table.n; ++i)
        if (table.value[i] < below) u.card[m++] = table.card[i];
    int sums[256];
    sums[0] = 0;
    for (int f = 1; f < (1 << m); ++f) {
        const int sum = sums[f & (f - 1)] + valueOf(u.card[std::countr_zero(static_cast<unsigned>(f))]);
        sums[f] = sum;
        // A single card never lands in a needed bucket: its value would be an equal pair.
        // Every subset is written; only one of a needed sum is kept (bucket 0 is unused).
        const int bucket = sum <= 10 ? sum : 0;
        u.mask[bucket][u.count[bucket]] = static_cast<unsigned char>(f);
        u.count[bucket] += needed >> bucket & 1u;
    }
}

// The sum captures of the card at hand position pos, of value v, into the lists.
void listSums(GameState& s, const SubsetSums& u, int pos, int v) {
    for (int k = 0; k < u.count[v]; ++k) {
        SumCapture& capture = s.somme.emplace_back();
        for (unsigned f = u.mask[v][k]; f != 0; f &= f - 1)
            capture.cards[capture.n++] = u.card[std::countr_zero(f)];
        capture.ordinal = k + 1;
        capture.pos = pos;
        ++s.n_somme;
    }
}

// Calls visit(i) for each set bit i of bits, lowest first.
template <typename Visit>
void forEachBit(unsigned bits, Visit&& visit) {
    for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

}  // namespace

int firstEqualPair(const GameState& s, int pos) {
    for (int k = 0; k < s.n_uguali; ++k)
        if (s.uguali_pos[k] == pos) return k + 1;
    return 0;
}

int firstSumCapture(const GameState& s, int pos) {
    for (int k = 0; k < s.n_somme; ++k)
        if (s.somme[k].pos == pos) return k + 1;
    return 0;
}

void carta_uguale(Game& g) { equalPairsIn(g, tableCards(g.st)); }

void carte_minori(Game& g) { lowerCardsIn(g.st, tableCards(g.st)); }

void combina(Game& g) {
    GameState& s = g.st;
    s.esiste_somma = false;
    const int m = s.n_prese;
    if (m > 8 || s.somma < s.valore_giocata || m < 2) return;
    // Each subset's sum is a smaller subset's sum plus one card: the subset without its
    // lowest pattern digit (bit), so no subset is added up card by card.
    int sums[256];
    sums[0] = 0;
    int e = 0;
    for (int f = 1; f <= (1 << m) - 1; ++f) {
        const int lowest = std::countr_zero(static_cast<unsigned>(f));
        sums[f] = sums[f & (f - 1)] + valueOf(s.prese[lowest + 1]);
        s.somma = sums[f];
        if (s.somma != s.valore_giocata) continue;
        if (!listsOnly(g)) {
            s.esiste_somma = true;
            return;
        }
        const std::string& pattern = s.combinazioni[f];
        SumCapture capture;
        for (int i = 1; i <= m; ++i)
            if (const int d = pattern[i - 1] - '0') capture.cards[capture.n++] = s.prese[d];
        capture.ordinal = ++e;
        capture.pos = s.pos_mano;
        ++s.n_somme;
        s.somme.push_back(capture);
    }
}

void cerca_prese_carta(Game& g) {
    GameState& s = g.st;
    const TableCards table = tableCards(s);
    s.n_uguali = 0;
    s.uguali_pos.clear();
    s.uguali_carta.clear();
    equalPairsIn(g, table);
    s.n_somme = 0;
    s.somme.clear();
    lowerCardsIn(s, table);
    combina(g);
}

// The cards of the hand are sorted into sets of hand positions (bits) first, with
// no branch per card, and the lists are then filled from those sets in hand order.
void cerca_prese_giocatore(Game& g) {
    GameState& s = g.st;
    const int seat = s.giocatore;
    const TableCards table = tableCards(s);
    int lowerThan[11];  // table cards lower than each value: a card's sum candidates
    lowerThan[1] = 0;
    for (int v = 2; v <= 10; ++v) lowerThan[v] = lowerThan[v - 1] + table.countOfValue[v - 1];

    // A computer player's card has equal pairs listed exactly when the table holds its
    // value; otherwise it may take sums when at most eight lower cards lie on the table.
    unsigned unplayed = 0, paired = 0, sumTakers[11] = {}, sumValues = 0;
    for (int p = 1; p <= s.carte_mano; ++p) {
        const int card = s.mani[p][seat], v = valueOf(card);
        const unsigned bit = static_cast<unsigned>(inHand(card)) << p;
        const unsigned hasPair = table.countOfValue[v] > 0;
        const unsigned mayTakeSum = (hasPair ^ 1u) & static_cast<unsigned>(lowerThan[v] <= 8);
        unplayed |= bit;
        paired |= bit & -hasPair;
        sumTakers[v] |= bit & -mayTakeSum;
        sumValues |= (static_cast<unsigned>(bit != 0) & mayTakeSum) << v;
    }
    const unsigned needed = sumValues & sumsOfTwoOrMore(table);

    s.n_uguali = 0;
    s.uguali_pos.clear();
    s.uguali_carta.clear();
    s.n_somme = 0;
    s.somme.clear();
    forEachBit(paired, [&](int p) { listEqualPairs(s, table, p, valueOf(s.mani[p][seat])); });
    if (needed != 0) {
        SubsetSums found;
        enumerateSums(found, table, needed, std::bit_width(needed) - 1);
        unsigned takers = 0;
        forEachBit(needed, [&](int v) { takers |= sumTakers[v]; });
        forEachBit(takers, [&](int p) { listSums(s, found, p, valueOf(s.mani[p][seat])); });
    }
    // The search leaves the last unplayed card as the current one.
    if (unplayed != 0) selectCard(s, seat, std::bit_width(unplayed) - 1);
}

}  // namespace velmora
