/*
 * Runs the start of a match and of each hand on GameState and the ui. mescola fills
 * ordine_mazzo[1..40], which the other steps read. Scelta_Casuale deals face-up cards round the
 * table until the seven and the king of coins appear, then moves names so their receivers sit
 * opposite. mazzo shuffles and lets the user draw one card per couple until the values differ,
 * then picks the dealer. daicarte lays out the table cards and the hands. After a change of the
 * window's size, ridisegna_sorteggio and CutScene::draw repaint the current step from g.seatDraw
 * and the scene.
 */
#include "deal.h"

#include <cmath>

#include "cards.h"
#include "movement.h"
#include "status_line.h"
#include "table_layout.h"
#include "texts.h"

namespace velmora {
namespace {

void placeDeck(Game& g) {
    GameState& s = g.st;
    // The deck is centred: its top-left corner is the centre minus half a card.
    s.pos_x = s.centro_x - s.larghezza_carta / 2;
    s.pos_y = s.centro_y - s.altezza_carta / 2;
    g.ui.pasteBack(Back::Vertical, s.pos_x, s.pos_y, s.larghezza_carta, s.altezza_carta);
}

// Seats the two players who drew the seven and the king of coins opposite each other.
void seatDrawnPartners(GameState& s) {
    // Expects a < b, which Scelta_Casuale ensures. Only names move: for pair 1-2, seat 2's name
    // goes to seat 3, opposite seat 1. Pairs 1-3 and 2-4 already sit opposite, so nothing changes
    // for them.
    const int a = s.sorteggiato1, b = s.sorteggiato2;
    if (a == 1 && b == 2) std::swap(s.nomi[2], s.nomi[3]);
    if (a == 1 && b == 4) std::swap(s.nomi[4], s.nomi[3]);
    if (a == 2 && b == 3) std::swap(s.nomi[3], s.nomi[4]);
    if (a == 3 && b == 4) std::swap(s.nomi[2], s.nomi[3]);
}

// Where the seat draw lays a card for a seat: in front of its hand, the deck's row or column.
std::array<double, 2> seatDrawPlace(const Game& g, int seat) {
    const GameState& s = g.st;
    const double h = s.altezza_carta;
    // Seat 3 is at the top, seat 2 on the right edge, seat 1 at the bottom, and any other seat on
    // the left.
    switch (seat) {
        case 3:
            return {s.pos_x, 10};
        case 2:
            return {2 * s.centro_x - h - 20, s.pos_y};
        case 1:
            return {s.pos_x, g.ui.drawingHeight() - h - 10};
        default:
            return {20, s.pos_y};
    }
}

}  // namespace

void ridisegna_sorteggio(Game& g, bool deckShown) {
    GameState& s = g.st;
    g.ui.clearSurface();
    // The names as the draw seats them, its two receivers in white.
    for (int seat = 1; seat <= 4; ++seat) {
        bool receiver = false;
        // A seat shows white when any card it received in the draw is one of the two partner
        // cards, or when it is the current player.
        for (const auto& [to, card] : g.seatDraw)
            receiver = receiver || (to == seat && (card == kSettebello || card == 10));
        // Seats 2 to 4 take their names from kComputerPlayers, not nomi, so a redraw shows the
        // seating of the draw even after seatDrawnPartners has swapped nomi.
        const std::string_view name = seat == 1 ? std::string_view(s.nomi[1]) : kComputerPlayers[seat - 2];
        printName(g, seat, name, receiver || seat == s.giocatore ? kWhite : kNameRed);
    }
    // These are reset even when the deck is not drawn, because seatDrawPlace reads them.
    s.pos_x = s.centro_x - s.larghezza_carta / 2;
    s.pos_y = s.centro_y - s.altezza_carta / 2;
    if (deckShown) placeDeck(g);
    for (const auto& [seat, card] : g.seatDraw) {
        const auto [x, y] = seatDrawPlace(g, seat);
        g.ui.pasteCard(card, x, y, s.larghezza_carta, s.altezza_carta);
    }
}

void seatComputerPlayers(GameState& s) {
    for (int seat = 2; seat <= 4; ++seat) s.nomi[seat] = kComputerPlayers[seat - 2];
}

void mescola(Game& g) {
    GameState& s = g.st;
    Random& rng = g.dealRandom();
    do {
        int pool[41];
        // pool[0] stays 0, and each drawn card is zeroed in the pool, so a zero means "nothing
        // here".
        for (int k = 0; k <= kCards; ++k) pool[k] = k;
        rng.reseedFromClock();
        // Each draw is written to the current deck position; only a draw that found a
        // card moves on to the next one. Redrawing after an empty entry is thus the
        // same sequence of draws without a branch the processor cannot foresee.
        for (int p = 1; p <= kCards;) {
            // r lies in 0..40. If it hits 0 or a used slot, card is 0, ordine_mazzo[p] is
            // overwritten with 0 and p stays, so the next draw lands in the same position until
            // all 40 are placed.
            const int r = static_cast<int>(rng.uniform() * 41);
            const int card = pool[r];
            s.ordine_mazzo[p] = card;
            pool[r] = 0;
            p += card != 0;
        }
    } while (s.ordine_mazzo[1] + s.ordine_mazzo[2] + s.ordine_mazzo[3] + s.ordine_mazzo[4] == 40);
}

void Scelta_Casuale(Game& g) {
    GameState& s = g.st;
    g.ui.setVisible(Control::TxtHelp, false);
    g.ui.setVisible(Control::Text4, false);
    seatComputerPlayers(s);
    Posiziona_Players(g);
    placeDeck(g);

    // Drawing starts at seat 4 and goes 4, 3, 2, 1, 4 and so on; d walks ordine_mazzo from
    // position 1.
    int seat = 4, d = 0;
    s.sorteggiato1 = s.sorteggiato2 = 0;
    g.seatDraw.clear();
    for (;;) {
        const int card = s.ordine_mazzo[++d];
        const auto [x, y] = seatDrawPlace(g, seat);
        g.ui.playCardSound();
        g.ui.pasteCard(card, x, y, s.larghezza_carta, s.altezza_carta);
        g.seatDraw.push_back({seat, card});
        ritardo(g, 2);
        // A window that changed size meanwhile: the draw so far at the new places.
        if (geometriaScaduta(g)) {
            imposta_geometria(g);
            ridisegna_sorteggio(g, true);
        }
        if (card == kSettebello) {
            s.sorteggiato1 = seat;
            Evidenzia_Players(g);
        }
        if (card == 10) {
            s.sorteggiato2 = seat;
            Evidenzia_Players(g);
        }
        if (s.sorteggiato1 != 0 && s.sorteggiato2 != 0) break;
        // A player who has received one of the two cards gets no more.
        do seat = seat == 1 ? 4 : seat - 1;
        while (seat == s.sorteggiato1 || seat == s.sorteggiato2);
    }
    g.ui.fillBox(s.pos_x, s.pos_y, s.pos_x + s.larghezza_carta, s.pos_y + s.altezza_carta, kTableGreen);
    // Sorted so that sorteggiato1 < sorteggiato2, the order the cases in seatDrawnPartners expect.
    if (s.sorteggiato2 < s.sorteggiato1) std::swap(s.sorteggiato1, s.sorteggiato2);
    seatDrawnPartners(s);
}

namespace {

// What the cut shows: the deck, the couples' names, the cards drawn in this attempt
// (deck positions, 0 none) and "Repeat" after equal values.
struct CutScene {
    // card1 and card2 are positions in ordine_mazzo, not card numbers; 0 means nothing drawn yet.
    int card1 = 0, card2 = 0;
    bool repeat = false;

    // Couple 1's card ends 180 units left of centre, and couple 2's starts 180 units right of it,
    // each rounded to whole units.
    double x1(const GameState& s) const { return std::nearbyint(s.centro_x - 180 - s.larghezza_carta); }
    double x2(const GameState& s) const { return std::nearbyint(s.centro_x + 180); }

    // Everything drawn again, as after a change of the window's size.
    void draw(Game& g) const {
        GameState& s = g.st;
        const double w = s.larghezza_carta, h = s.altezza_carta;
        g.ui.clearSurface();
        g.ui.moveControl(Control::Testo, 2 * s.centro_x - g.ui.controlSize(Control::Testo).width - 2, 0);
        placeDeck(g);
        g.ui.print(x1(s), s.pos_y + h + 20, s.coppie[1], kWhite, g.nameFontPoints);
        g.ui.print(x2(s), s.pos_y + h + 20, s.coppie[2], kWhite, g.nameFontPoints);
        if (card1) g.ui.pasteCard(s.ordine_mazzo[card1], x1(s), s.pos_y, w, h);
        if (card2) g.ui.pasteCard(s.ordine_mazzo[card2], x2(s), s.pos_y, w, h);
        if (repeat)
            g.ui.print(s.centro_x - 10, s.centro_y + 100, say("deal", VELMORA_TEXT("deal", "Repeat")), kWhite,
                       g.nameFontPoints);
    }
};

// The wait for a click on the deck; a change of the window's size lays the cut out again.
void drawFromDeck(Game& g, const CutScene& scene, int couple) {
    GameState& s = g.st;
    // Cleared first, so a value left from before cannot end the wait at once.
    s.carta_giocata = 0;
    status::waitFor(g, [&] { return status::deckClick(s, couple); });
    for (;;) {
        g.ui.waitUntil(Wait::DeckClick, [&g, &s] { return s.carta_giocata != 0 || geometriaScaduta(g); });
        // If the wait ended on a size change instead, the cut is laid out again and the wait goes
        // on.
        if (s.carta_giocata != 0) return;
        imposta_geometria(g);
        scene.draw(g);
    }
}

}  // namespace

void mazzo(Game& g) {
    GameState& s = g.st;
    const double h = s.altezza_carta;
    g.ui.setVisible(Control::TxtHelp, false);
    g.ui.setVisible(Control::Text4, false);
    g.ui.clearSurface();
    s.stato_input = InputState::Mazzo;
    g.ui.moveControl(Control::Testo, 2 * s.centro_x - g.ui.controlSize(Control::Testo).width - 2, 0);
    g.ui.setVisible(Control::Testo, true);
    mescola(g);
    // Committed to before the user's first click, where someone sees it.
    if (g.ui.shows()) {
        g.seal = sealDeck(s);
        status::setEvent(g, status::deckSealed(g.seal.fingerprint()));
    } else {
        g.seal = DeckSeal{};
    }
    placeDeck(g);

    CutScene scene;
    // Here pos_mano counts deck positions for the cut: couple 1 draws at pos_mano, couple 2 at the
    // next position.
    s.pos_mano = 1;
    g.ui.print(scene.x1(s), s.pos_y + h + 20, s.coppie[1], kWhite, g.nameFontPoints);
    g.ui.print(scene.x2(s), s.pos_y + h + 20, s.coppie[2], kWhite, g.nameFontPoints);

    int r = 0, o = 0;
    for (;;) {
        s.giocatore = 2;
        drawFromDeck(g, scene, 1);
        scene.card1 = s.pos_mano;
        scene.card2 = 0;
        g.ui.pasteCard(s.ordine_mazzo[s.pos_mano], scene.x1(s), s.pos_y, s.larghezza_carta, s.altezza_carta);
        g.ui.fillBox(s.centro_x - 10, s.centro_y + 100, s.centro_x + 80, s.centro_y + 120, kTableGreen);
        scene.repeat = false;
        s.giocatore = 4;
        ++s.pos_mano;
        drawFromDeck(g, scene, 2);
        scene.card2 = s.pos_mano;
        g.ui.pasteCard(s.ordine_mazzo[s.pos_mano], scene.x2(s), s.pos_y, s.larghezza_carta, s.altezza_carta);
        // r is couple 1's value and o is couple 2's.
        r = valueOf(s.ordine_mazzo[s.pos_mano - 1]);
        o = valueOf(s.ordine_mazzo[s.pos_mano]);
        if (g.observer) g.observer->cutAttempt(s.ordine_mazzo[s.pos_mano - 1], s.ordine_mazzo[s.pos_mano]);
        if (r != o) break;
        g.ui.beep();
        g.ui.print(s.centro_x - 10, s.centro_y + 100, say("deal", VELMORA_TEXT("deal", "Repeat")), kWhite,
                   g.nameFontPoints);
        scene.repeat = true;
        status::happened(g, status::cutRepeat);
        // A tie skips past both cards. If positions 1 and 2 tie, the next attempt reads positions
        // 3 and 4.
        ++s.pos_mano;
    }
    const int winner = r > o ? 1 : 2;
    g.ui.print(winner == 1 ? scene.x1(s) : scene.x2(s), s.pos_y + s.altezza_carta + 20, s.coppie[winner],
               kYellow, g.nameFontPoints);

    // The dealer is the winner's number as a seat (1 or 2). t takes the ten values 1..10, and for
    // 1..5 (half of them) the dealer moves 2 seats on, to seat 3 or 4.
    s.mazziere = winner;
    g.dealRandom().reseedFromClock();
    const int t = static_cast<int>(10 * g.dealRandom().uniform()) + 1;
    if (t < 6) s.mazziere += 2;
    s.giocatore = nextSeat(s.mazziere);
    status::happened(g, [&] { return status::cutWon(s, winner) + ": " + status::deals(s); });
    ritardo(g, 12);
    g.ui.clearSurface();
    s.stato_input = InputState::None;
}

void daicarte(Game& g) {
    GameState& s = g.st;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    Posiziona_Players(g);
    const int n = s.carte_mano;
    int f = 1;
    // Unless tipo_gioco is 2, the first four deck cards go face up in row 2 of columns 1..4,
    // valore_tavolo sums their values, and the hands start at deck position 5.
    if (s.tipo_gioco != 2) {
        mescola(g);
        s.posti_vuoti = 8;
        s.valore_tavolo = 0;
        for (int i = 1; i <= 4; ++i) {
            ritardo(g, 1);
            const int card = s.ordine_mazzo[i];
            s.tavolo[i][2] = card;
            s.valore_tavolo += valueOf(card);
            paintCard(g, card, cellLeft(s, i), cellTop(s, 2));
            g.ui.playCardSound();
        }
        f = 5;
    } else {
        s.posti_vuoti = kCells;
        s.valore_tavolo = 0;
    }
    ritardo(g, 2);

    // A new hand starts with no played cards; segna_giocata counts up from here.
    s.uscite.fill(0);
    int seat = nextSeat(s.mazziere);
    // Each seat in turn gets a packet of n cards, starting after the dealer; f is the deck
    // position of a packet's first card. For example, with four table cards and n = 9, f goes 5,
    // 14, 23, 32 and the deal stops at 41.
    for (;;) {
        for (int k = 1; k <= n; ++k) {
            const int card = s.ordine_mazzo[f + k - 1];
            const double x = handLeft(s, seat, k);
            const double y = handTop(s, g.ui.drawingHeight(), seat, k);
            // The user's cards are face up, seat 3 gets vertical backs, and the side seats get
            // horizontal backs with width and height swapped.
            if (seat == 1)
                g.ui.pasteCard(card, x, y, w, h);
            else if (seat == 3)
                g.ui.pasteBack(Back::Vertical, x, y, w, h);
            else
                g.ui.pasteBack(Back::Horizontal, x, y, h, w);
            // Where each hand card is drawn; appendTaken later reads these positions.
            s.carta[card].left = x;
            s.carta[card].top = y;
            g.ui.playCardSound();
            s.mani[k][seat] = card;
            ritardo(g, 1);
        }
        f += n;
        if (f == kCards + 1) break;
        ritardo(g, 1);
        seat = nextSeat(seat);
    }
    g.ui.setMenuEnabled(Menu::GameRate, true);
    ritardo(g, 2);
}

}  // namespace velmora
