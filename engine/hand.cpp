#include "hand.h"

#include "cards.h"
#include "computer_player.h"
#include "expert_player.h"
#include "human_turn.h"
#include "invariants.h"
#include "movement.h"
#include "primiera.h"
#include "random_player.h"
#include "status_line.h"
#include "table_layout.h"
#include "table_order.h"

namespace velmora {
namespace {

void choosePlay(Game& g) {
    switch (g.chooser[g.st.giocatore]) {
        case Chooser::Person:
            g.play.decisionClass = 0;
            g.play.randomCard = false;
            gioco1(g);
            break;
        case Chooser::Computer:
            gioco2(g);
            break;
        case Chooser::Random:
            gioco_casuale(g);
            break;
        case Chooser::Expert:
            gioco_esperto(g);
            break;
        case Chooser::Oracle:
            gioco_oracolo(g);
            break;
    }
}

// Carries out the chosen play and reports it.
void carryOut(Game& g) {
    GameState& s = g.st;
    PlayRecord& play = g.play;
    if (g.observer) {
        play.seat = s.giocatore;
        play.pos = s.pos_mano;
        play.card = s.carta_giocata;
        play.captured.assign(s.prese.begin() + 1, s.prese.begin() + 1 + s.n_prese);
    }
    const int card = s.carta_giocata;
    std::vector<int> taken;
    if (g.ui.shows()) taken.assign(s.prese.begin() + 1, s.prese.begin() + 1 + s.n_prese);
    const int sweeps = s.scope[0] + s.scope[2];
    muovicarte(g);
    status::playMade(g, card, taken, s.scope[0] + s.scope[2] != sweeps);
    checkInvariants(s);
    if (g.observer) {
        play.n = s.giocate;
        g.observer->cardPlayed(s, play);
    }
}

// The cards left on the table go to the couple of the last capturer.
void collectTable(Game& g) {
    GameState& s = g.st;
    s.n_prese = 0;
    forEachCell(s, [&](int col, int row) {
        if (const int c = s.tavolo[col][row]) appendTaken(s, c);
    });
    s.esiste_uguale = s.esiste_somma = false;
    s.giocatore = s.ultima_presa;
    s.carta_giocata = s.prese[1];
    if (g.observer)
        g.observer->tableCollected(s, std::vector<int>(s.prese.begin() + 1, s.prese.begin() + 1 + s.n_prese));
    if (s.n_prese > 0)
        status::happened(g, [&] { return status::collected(s.coppie[coupleOf(s.giocatore)]); });
    muovicarte(g);
}

}  // namespace

// Written without branches on the cards: which cards a couple took is as good as random.
void tallies(GameState& s) {
    bool settebello = false;
    for (int i = 1; i <= s.n_carte_prese; ++i) {
        s.n_denari += isCoin(s.carte_prese[i]);
        settebello |= s.carte_prese[i] == kSettebello;
    }
    s.settebello = settebello;
    // Couple 2's cards: every other card, ascending. Each card is written to the next
    // place, which moves on only for an untaken card (one spare place at the end).
    bool taken[kCards + 1] = {};
    for (int i = 1; i <= s.n_carte_prese; ++i) taken[s.carte_prese[i]] = true;
    int order[kCards + 2];
    int next = s.n_carte_prese;
    for (int c = 1; c <= kCards; ++c) {
        order[next + 1] = c;
        next += !taken[c];
    }
    for (int i = s.n_carte_prese + 1; i <= kCards; ++i) s.carte_prese[i] = order[i];
}

void Gioco(Game& g) {
    GameState& s = g.st;
    const int plays = playsInHand(s);
    s.n_denari = 0;
    s.n_carte_prese = 0;
    s.scope[0] = s.scope[2] = 0;
    for (const int i : {0, 2}) {
        s.carte_scopa[i].clear();
        s.mucchio_visibile[i] = false;
    }
    s.giocate = 0;
    s.fine_mano = false;
    for (int seat = 1; seat <= 4; ++seat) ord_crescente_carte(s, seat);
    ritardo(g, 1);
    ridisegno_carte(g);
    ritardo(g, 4);

    // The turns, from the seat after the dealer round the table.
    for (;;) {
        const bool user = s.giocatore == 1;
        s.carta_giocata = s.valore_giocata = s.n_prese = 0;
        if (user) s.somma = 0;
        // A window that changed size meanwhile: the table is laid out again before the play.
        if (geometriaScaduta(g)) ridisegna_tavolo(g);
        if (!user) status::waitFor(g, [&] { return status::playing(s); });
        Posiziona_Players(g);
        choosePlay(g);
        if (user) g.rng.reseedFromClock();
        ritardo(g, 2);
        ++s.giocate;
        if (user) s.blocco = 100;
        carryOut(g);
        if (s.giocate == plays) break;
        s.giocatore = nextSeat(s.giocatore);
        if (s.giocatore != 1) ritardo(g, 2);
    }

    // The end of the hand.
    s.fine_mano = true;
    ritardo(g, 1);
    collectTable(g);
    ritardo(g, 1);
    tallies(s);
    calcsettanta(s);
    status::happened(g, status::handOver);
    g.ui.clearSurface();
    for (int c = 1; c <= kCards; ++c) s.carta[c].left = s.carta[c].top = 2500;
}

}  // namespace velmora
