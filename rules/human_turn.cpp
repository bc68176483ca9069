#include "human_turn.h"

#include <cmath>
#include <functional>

#include "captures.h"
#include "cards.h"
#include "movement.h"
#include "played_cards.h"
#include "status_line.h"
#include "table_layout.h"
#include "table_order.h"

namespace velmora {
namespace {

void repaintTableCards(Game& g) {
    GameState& s = g.st;
    forEachCell(s, [&](int col, int row) {
        if (const int c = s.tavolo[col][row])
            g.ui.pasteCard(c, s.carta[c].left, s.carta[c].top, s.larghezza_carta, s.altezza_carta);
    });
}

// The table card painted at (x, y), if any: in a grown grid the rows overlap and
// the lower row lies on top.
int tableCardAt(const GameState& s, double x, double y) {
    const double w = s.larghezza_carta, h = s.altezza_carta;
    const int col = static_cast<int>(std::floor((x - s.tavolo_x) / (w + 4))) + 1;
    if (col < 1 || col > kColumns) return 0;
    if (s.righe_tavolo <= kRows) {
        const int row = static_cast<int>(std::floor((y - s.tavolo_y) / (h + 4))) + 1;
        return row >= 1 && row <= kRows ? s.tavolo[col][row] : 0;
    }
    for (int row = s.righe_tavolo; row >= 1; --row) {
        const double top = cellTop(s, row);
        if (s.tavolo[col][row] != 0 && top <= y && y < top + h) return s.tavolo[col][row];
    }
    return 0;
}

}  // namespace

void toggleTableMark(Game& g, int c) {
    GameState& s = g.st;
    CardImage& image = s.carta[c];
    image.sel = !image.sel;
    if (s.righe_tavolo > kRows) {
        // Overlapping rows: the grid is painted again, so the rows keep their order.
        ridisegna_griglia(g);
    } else if (image.sel) {
        marca_carta(g, c);
    } else {
        g.ui.pasteCard(c, image.left, image.top, s.larghezza_carta, s.altezza_carta);
    }
    ++s.mark_changes;
}

void playHandCard(Game& g, int k) {
    GameState& s = g.st;
    selectCard(s, 1, k);
    g.ui.playCardSound();
    s.blocco = 100;
    paintCard(g, s.carta_giocata, playSpotLeft(s), playSpotTop(s));
    segna_giocata(s, 1, k);
    ridisegno_carte(g);
}

bool userMayPlay(const GameState& s) { return s.giocatore < 2 && s.blocco != 100; }

namespace {

void chooseHandCard(Game& g, double x, double y) {
    GameState& s = g.st;
    const int n = s.carte_mano;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    const double x0 = handLeft(s, 1, 1), y0 = handTop(s, g.ui.drawingHeight(), 1, 1);
    if (!(x0 < x && x < x0 + (n + 1) * w / 2 && y0 < y && y < y0 + h)) return;
    int k = static_cast<int>(std::floor((x - x0) / (w / 2))) + 1;
    // The visible right half of a card lies over the next slot when that one is empty.
    if (k == n + 1 || s.mani[k][1] > kPlayed) --k;
    // Something else painted over an empty slot must never play a card twice.
    if (k < 1 || !inHand(s.mani[k][1])) return;
    playHandCard(g, k);
}

// The table cards marked "SEL", in table order, into prese.
void scanMarks(GameState& s) {
    s.n_prese = 0;
    s.somma = 0;
    forEachCell(s, [&](int col, int row) {
        const int c = s.tavolo[col][row];
        if (c == 0 || !s.carta[c].sel) return;
        appendTaken(s, c);
        s.somma += valueOf(c);
    });
}

// A wait for the user's click that lays the table out again whenever the window's
// size changes meanwhile, so the user always clicks on what is shown.
void waitForUser(Game& g, Wait what, const std::function<bool()>& done) {
    for (;;) {
        g.ui.waitUntil(what, [&g, &done] { return done() || geometriaScaduta(g); });
        if (done()) return;
        ridisegna_tavolo(g);
    }
}

}  // namespace

void Form_MouseDown(Game& g, double x, double y) {
    GameState& s = g.st;
    g.ui.setVisible(Control::TxtEnglish, false);
    g.ui.setVisible(Control::Text4, false);
    g.ui.setVisible(Control::TxtHelp, false);
    if (g.ui.pixel(x, y) == s.colore_sfondo) return;

    const double w = s.larghezza_carta, h = s.altezza_carta;
    if (s.stato_input == InputState::Mazzo) {
        if (s.centro_x - w / 2 < x && x < s.centro_x + w / 2 && s.centro_y - h / 2 < y &&
            y < s.centro_y + h / 2)
            return pesca_dal_mazzo(g);
    }
    if (!userMayPlay(s)) return;
    // Table cards are marked only while the turn waits for marks: a mark made during
    // the deal or the opening pauses would outlive the play it was never meant for.
    if (s.stato_input == InputState::Verifica) {
        if (const int c = tableCardAt(s, x, y)) toggleTableMark(g, c);
    } else if (s.stato_input == InputState::Gioco1)
        chooseHandCard(g, x, y);
}

void pesca_dal_mazzo(Game& g) {
    g.ui.playCardSound();
    g.st.carta_giocata = g.st.ordine_mazzo[g.st.pos_mano];
}

void gioco1(Game& g) {
    GameState& s = g.st;
    s.blocco = 0;
    s.stato_input = InputState::Gioco1;
    status::waitFor(g, status::userCard);
    waitForUser(g, Wait::UserCard, [&s] { return s.carta_giocata != 0; });
    // The choice is taken: the prompt ends now, not when the play is carried out.
    status::waitFor(g, status::nothing);
    s.stato_input = InputState::None;
    s.blocco = 0;
    Verifica(g);
}

void Verifica(Game& g) {
    GameState& s = g.st;
    cerca_prese_carta(g);

    if (!s.esiste_uguale && !s.esiste_somma) {
        s.blocco = 100;
        repaintTableCards(g);
        s.n_prese = 0;
        s.somma = 0;
        ritardo(g, 2);
        return;
    }
    s.stato_input = InputState::Verifica;
    status::waitFor(g, [&s] { return status::userMarks(s); });
    for (;;) {
        // The marking is checked as soon as it changes, before any further click
        // can arrive, so the lock never closes over an illegal marking.
        scanMarks(s);
        const bool single = !s.esiste_uguale || s.n_prese == 1;
        if (single && s.n_prese > 0 && s.somma == s.valore_giocata) break;
        const int seen = s.mark_changes;
        waitForUser(g, Wait::UserMarks, [&s, seen] { return s.mark_changes != seen; });
    }
    s.blocco = 100;
    status::waitFor(g, status::nothing);
    ritardo(g, 2);
}

}  // namespace velmora
