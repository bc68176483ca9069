/*
 * Replays one recorded hand on a real Game with a headless platform, so the engine's own functions
 * move the cards and write the status lines. deal, play and finish run in that order. Each one
 * checks the record, through the HandReferee and against the engine's state, and pushes a snapshot
 * into steps_. A check that fails throws Broken. The constructor catches it, so the replay stops
 * there, its message becomes problem_, and the steps already pushed stay.
 */
#include "replay_model.h"

#include <algorithm>

#include "cards.h"
#include "hand.h"
#include "hand_score.h"
#include "headless_platform.h"
#include "match.h"
#include "movement.h"
#include "played_cards.h"
#include "primiera.h"
#include "status_line.h"
#include "table_order.h"

namespace velmora {
namespace {

// Thrown only inside this file and caught in the constructor.
struct Broken {
    std::string what;
};

std::string playNumber(int n) { return "play " + std::to_string(n) + ": "; }

// The cell of a table card, or {0, 0}.
std::pair<int, int> cellOf(const GameState& s, int card) {
    std::pair<int, int> at{0, 0};
    forEachCell(s, [&](int col, int row) {
        if (s.tavolo[col][row] == card) at = {col, row};
    });
    return at;
}

// The table's own counters from its cells.
void countTable(GameState& s) {
    int cards = 0, value = 0;
    forEachCell(s, [&](int col, int row) {
        if (const int c = s.tavolo[col][row]) ++cards, value += valueOf(c);
    });
    s.posti_vuoti = kCells - cards;
    s.valore_tavolo = value;
}

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

ReplayModel::ReplayModel(const HandRecord& hand) : hand_(hand) {
    // The status line's words are made as the game makes them, on a platform that shows nothing.
    HeadlessPlatform ui;
    ui.showing = true;
    Random random(0);
    Game g(ui, random);
    try {
        deal(g);
        for (std::size_t i = 0; i < hand_.plays.size(); ++i) play(g, hand_.plays[i], static_cast<int>(i) + 1);
        finish(g);
    } catch (const Broken& broken) {
        problem_ = broken.what;
    }
}

void ReplayModel::deal(Game& g) {
    GameState& s = g.st;
    const HandRecord& h = hand_;
    for (int seat = 1; seat <= 4; ++seat) s.nomi[seat] = h.names[seat - 1];
    formCouples(s);
    s.tipo_gioco = h.tipoGioco;
    s.carte_mano = h.tipoGioco == 2 ? 10 : 9;
    s.punti_vittoria = h.target;
    // Ten cards a hand: the side hands closer together, as the game lays them.
    s.passo_laterali = h.tipoGioco == 2 ? 0.65 : 1;
    // The record holds the totals after the hand, so the totals before it are totals minus points.
    // For example, totals [14,9] with points [3,2] start the hand at 11 and 7.
    s.punti_coppia1 = h.totals[0] - h.points[0];
    s.punti_coppia2 = h.totals[1] - h.points[1];
    if (s.punti_coppia1 < 0 || s.punti_coppia2 < 0) throw Broken{"the totals are below the hand's points"};
    s.mazziere = h.dealer;
    s.giocatore = h.first;
    if (h.first != nextSeat(h.dealer)) throw Broken{"the first player does not follow the dealer"};

    // Every card dealt, in hands or on the table, must be unique and must add up to kCards. For
    // example, 9-card hands give 36 cards, so the table must hold exactly 4.
    bool seen[kCards + 1] = {};
    int dealt = 0;
    const auto deal = [&](int card) {
        if (seen[card]) throw Broken{"a card is dealt twice"};
        seen[card] = true;
        ++dealt;
    };
    for (int p = 1; p <= kCards; ++p) s.ordine_mazzo[p] = h.deck[p - 1];
    for (int seat = 1; seat <= 4; ++seat) {
        if (static_cast<int>(h.hands[seat - 1].size()) != s.carte_mano)
            throw Broken{"a hand has a wrong number of cards"};
        for (int k = 1; k <= s.carte_mano; ++k) {
            deal(h.hands[seat - 1][k - 1]);
            s.mani[k][seat] = h.hands[seat - 1][k - 1];
        }
        ord_crescente_carte(s, seat);
    }
    s.righe_tavolo = kRows;
    for (const RecordedTableCard& t : h.table) {
        deal(t.card);
        // A table card must lie within the dealt rows and on a cell not already filled.
        if (t.row > kRows || s.tavolo[t.col][t.row]) throw Broken{"a table card is out of place"};
        s.tavolo[t.col][t.row] = t.card;
    }
    if (dealt != kCards) throw Broken{"the deal does not hold the 40 cards"};
    std::vector<int> table;
    for (const RecordedTableCard& t : h.table) table.push_back(t.card);
    // The referee follows the same hand apart from the engine; it checks each play and the
    // collection.
    referee_.deal(table, h.hands, h.first, playsInHand(s));
    countTable(s);
    status::happened(g, [&] { return status::deals(s); });
    // This first step is the hand as dealt, with no plays made.
    steps_.push_back({0, false, s});
}

void ReplayModel::play(Game& g, const RecordedPlay& p, int n) {
    GameState& s = g.st;
    const std::string where = playNumber(n);
    // The referee's rules come first; the engine is then asked only whether the card sits at the
    // recorded hand position.
    if (const std::string wrong = referee_.play(p.seat, p.card, p.captured, p.sweep); !wrong.empty())
        throw Broken{where + wrong};
    if (p.pos > s.carte_mano || s.mani[p.pos][p.seat] != p.card)
        throw Broken{where + "the card is not in that place of the hand"};

    selectCard(s, p.seat, p.pos);
    segna_giocata(s, p.seat, p.pos);
    s.giocate = n;
    const int i = coupleIndex(p.seat);
    bool sweep = false;
    if (p.captured.empty()) {
        // A laid card may open a new row only when every existing row is full and kMaxRows is not
        // reached. With 3 full rows, row 4 is allowed; otherwise only the existing rows are.
        const bool full = kCells - s.posti_vuoti == s.righe_tavolo * kColumns;
        const int rows = full && s.righe_tavolo < kMaxRows ? s.righe_tavolo + 1 : s.righe_tavolo;
        if (p.row > rows || s.tavolo[p.col][p.row]) throw Broken{where + "the card is laid on a taken cell"};
        s.righe_tavolo = std::max(s.righe_tavolo, p.row);
        s.tavolo[p.col][p.row] = p.card;
    } else {
        for (const int c : p.captured) {
            const auto [col, row] = cellOf(s, c);
            s.tavolo[col][row] = 0;
        }
        // Only couple 1's captures are appended; couple 2's cards are read in finish from the
        // slots after couple 1's.
        if (coupleOf(p.seat) == 1) {
            s.carte_prese[++s.n_carte_prese] = p.card;
            for (const int c : p.captured) s.carte_prese[++s.n_carte_prese] = c;
        }
        s.mucchio_visibile[i] = true;
        s.ultima_presa = p.seat;
    }
    countTable(s);
    // Emptying the table counts as a sweep except on the hand's last play.
    if (!p.captured.empty() && s.posti_vuoti == kCells && n != playsInHand(s)) {
        sweep = true;
        ++s.scope[i];
        s.carte_scopa[i].push_back(p.card);
    }
    status::playMade(g, p.card, p.captured, sweep);
    s.carta_giocata = 0;
    s.giocatore = nextSeat(p.seat);
    steps_.push_back({n, false, s});
}

void ReplayModel::finish(Game& g) {
    GameState& s = g.st;
    if (s.giocate != playsInHand(s)) throw Broken{"the record ends before the hand does"};
    std::vector<int> left;
    forEachCell(s, [&](int col, int row) {
        if (const int c = s.tavolo[col][row]) left.push_back(c);
    });
    // Both lists are in forEachCell order, so the same cards in another order also fail here.
    if (left != hand_.collected) throw Broken{"the cards left on the table are not those recorded"};
    if (const std::string wrong = referee_.collect(left); !wrong.empty()) throw Broken{wrong};
    if (!left.empty()) {
        if (s.ultima_presa == 0) throw Broken{"cards are left on the table and nobody took any"};
        // The leftovers go to the last capturer; giocatore is set so the status line names that
        // couple.
        s.giocatore = s.ultima_presa;
        if (coupleOf(s.ultima_presa) == 1)
            for (const int c : left) s.carte_prese[++s.n_carte_prese] = c;
        s.mucchio_visibile[coupleIndex(s.ultima_presa)] = true;
        for (auto& column : s.tavolo)
            for (int& cell : column) cell = 0;
        countTable(s);
        status::happened(g, [&] { return status::collected(s.coppie[coupleOf(s.giocatore)]); });
    }
    s.fine_mano = true;
    s.n_denari = 0;
    tallies(s);
    calcsettanta(s);
    const std::vector<int> couple1(s.carte_prese.begin() + 1, s.carte_prese.begin() + 1 + s.n_carte_prese);
    const std::vector<int> couple2(s.carte_prese.begin() + 1 + s.n_carte_prese,
                                   s.carte_prese.begin() + 1 + kCards);
    // Sorted before comparing, so the order of capture does not matter.
    if (sorted(couple1) != sorted(hand_.captured[0]) || sorted(couple2) != sorted(hand_.captured[1]))
        throw Broken{"the captured cards are not those the plays give"};
    points_ = puntiMano(s);
    if (points_.total != hand_.points) throw Broken{"the points are not those the cards give"};
    s.punti_coppia1 += points_.total[0];
    s.punti_coppia2 += points_.total[1];
    status::happened(g, status::handOver);
    steps_.push_back({s.giocate, true, s});
}

review::HandPlays ReplayModel::reviewPlays() const {
    review::HandPlays h;
    if (steps_.empty()) return h;
    for (int seat = 0; seat < 4; ++seat)
        for (const int c : hand_.hands[seat]) h.hands[seat] |= expert::bitOf(c);
    for (const RecordedTableCard& t : hand_.table) h.table |= expert::bitOf(t.card);
    h.first = hand_.first - 1;
    const GameState& dealt = steps_.front().state;
    h.totals = {dealt.punti_coppia1, dealt.punti_coppia2};
    h.target = hand_.target;
    // steps_ holds the dealt state plus one state per replayed play, and an end state only when
    // finish succeeded. So if play 5 breaks, steps_ has 5 states and 4 plays are replayed; a whole
    // hand gives all the plays.
    const std::size_t replayed = std::min(hand_.plays.size(), steps_.size() - 1);
    for (std::size_t i = 0; i < replayed; ++i) {
        expert::Play p{hand_.plays[i].card, 0};
        for (const int c : hand_.plays[i].captured) p.taken |= expert::bitOf(c);
        h.plays.push_back(p);
    }
    return h;
}

}  // namespace velmora
