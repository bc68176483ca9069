#include "movement.h"

#include <cmath>

#include "cards.h"
#include "nibble_counts.h"
#include "table_order.h"

namespace velmora {

void paintCard(Game& g, int card, double x, double y) {
    g.ui.pasteCard(card, x, y, g.st.larghezza_carta, g.st.altezza_carta);
    g.st.carta[card].left = x;
    g.st.carta[card].top = y;
}

double cellLeft(const GameState& s, int col) { return s.tavolo_x + (s.larghezza_carta + 4) * (col - 1); }
double cellTop(const GameState& s, int row) { return s.tavolo_y + (s.altezza_carta + 4) * (row - 1); }
double playSpotLeft(const GameState& s) { return s.tavolo_x + 4.5 * s.larghezza_carta; }
double playSpotTop(const GameState& s) { return s.tavolo_y + s.altezza_carta + 4; }

double handLeft(const GameState& s, int seat, int k) {
    const int n = s.carte_mano;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    switch (seat) {
        case 2: return 2 * s.centro_x - h - 10;
        case 4: return 10;
        default: return s.centro_x + (k - 1 - n / 2.0) * w / 2;
    }
}

double handTop(const GameState& s, double drawingHeight, int seat, int k) {
    const int n = s.carte_mano;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    switch (seat) {
        case 1: return drawingHeight - h - 10;
        case 3: return 10;
        default: return s.centro_y + (k - 2 - n / 2.0) * w / 2 * s.passo_laterali;
    }
}

namespace {

void erase(Game& g, double x1, double y1, double x2, double y2) { g.ui.fillBox(x1, y1, x2, y2, kTableGreen); }

// A capture: the played card and the cards it takes go to the couple's pile.
void moveCapture(Game& g) {
    GameState& s = g.st;
    const int seat = s.giocatore, i = coupleIndex(seat), sign = seatSign(seat);
    const double w = s.larghezza_carta, h = s.altezza_carta;

    g.ui.moveControl(Control::Led, seat % 2 == 1 ? s.mucchio_x[i] - 30 : s.mucchio_x[i] + w + 20,
                     s.mucchio_y + h / 2);
    g.ui.setVisible(Control::Led, true);
    s.pos_x = s.carta[s.carta_giocata].left;
    s.pos_y = s.carta[s.carta_giocata].top;

    // The taken cards rise in a fan above the played card.
    for (int k = 1; k <= s.n_prese; ++k) {
        ritardo(g, 1);
        erase(g, s.prese_x[k] - 1, s.prese_y[k] - 1, s.prese_x[k] + w + 1, s.prese_y[k] + h + 1);
        paintCard(g, s.prese[k], s.pos_x, s.pos_y - 0.3 * k * h);
    }
    ritardo(g, 2);
    s.ultima_presa = seat;

    // The top card slides down onto the played card, wiping the fan behind it.
    const int last = s.prese[s.n_prese];
    s.dest_y = s.carta[last].top;
    if (!g.ui.animates()) {
        const double steps = std::ceil((s.pos_y - s.carta[last].top) / 2);
        if (steps > 0) s.carta[last].top += 2 * steps;
    }
    while (s.pos_y > s.carta[last].top) {
        s.carta[last].top += 2;
        passo_scivolo(g);
        const double top = s.carta[last].top;
        g.ui.pasteCard(last, s.pos_x, top, w, h);
        erase(g, s.pos_x - 1, top - 2, s.pos_x + w + 1, top);
    }

    ritardo(g, 2);
    g.ui.pasteBack(Back::Vertical, s.pos_x, s.pos_y, w, h);
    ritardo(g, 2);
    erase(g, s.pos_x - 1, s.dest_y - 1, s.pos_x + w + 1, s.pos_y + h + 1);
    const double outside = s.mucchio_x[i] + 10 * sign;
    g.ui.pasteBack(Back::Vertical, outside, s.mucchio_y, w, h);
    ritardo(g, 2);
    erase(g, outside - 1, s.mucchio_y - 1, s.mucchio_x[i] + w + 1, s.mucchio_y + h + 1);
    g.ui.pasteBack(Back::Vertical, s.mucchio_x[i], s.mucchio_y, w, h);
    if (seat % 2 == 0) erase(g, s.mucchio_x[2] + w + 1, s.mucchio_y, s.mucchio_x[2] + w + 10, s.mucchio_y + h);

    if (coupleOf(seat) == 1) {
        if (!s.fine_mano) s.carte_prese[++s.n_carte_prese] = s.carta_giocata;
        for (int k = 1; k <= s.n_prese; ++k) s.carte_prese[++s.n_carte_prese] = s.prese[k];
    }
}

// The captured cards, the table cards marked "SEL" (only a capture marks them), leave
// the grid, and the table's counters follow: the cells they free, the value they take.
void removeTaken(GameState& s) {
    int freed = 0, value = 0;
    forEachCell(s, [&](int col, int row) {
        int& cell = s.tavolo[col][row];
        const int taken = s.carta[cell].sel;  // entry 0 is never marked
        freed += taken;
        value += valueOf(cell) & -taken;
        cell &= taken - 1;
    });
    s.posti_vuoti += freed;
    s.valore_tavolo -= value;
}

bool gridFull(const GameState& s) { return kCells - s.posti_vuoti == s.righe_tavolo * kColumns; }

// No capture: the card is laid in a random free cell. A full grid gets a new row, so
// the card always finds a cell and the draw always ends.
void layCard(Game& g) {
    GameState& s = g.st;
    if (gridFull(s) && s.righe_tavolo < kMaxRows) ++s.righe_tavolo;
    int row = 0, col = 0;
    do {
        row = static_cast<int>(s.righe_tavolo * g.rng.uniform() + 1);
        col = static_cast<int>(kColumns * g.rng.uniform() + 1);
    } while (s.tavolo[col][row] != 0);
    ritardo(g, 1);
    const double x0 = s.carta[s.carta_giocata].left, y0 = s.carta[s.carta_giocata].top;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    g.ui.pasteCard(s.carta_giocata, cellLeft(s, col), cellTop(s, row), w, h);
    erase(g, x0 - 1, y0 - 1, x0 + w + 1, y0 + h + 1);
    s.carta[s.carta_giocata].left = cellLeft(s, col);
    s.carta[s.carta_giocata].top = cellTop(s, row);
    s.tavolo[col][row] = s.carta_giocata;
    --s.posti_vuoti;
    s.valore_tavolo += valueOf(s.carta_giocata);
    g.play.col = col;
    g.play.row = row;
}

}  // namespace

void muovicarte(Game& g) {
    GameState& s = g.st;
    if (s.fine_mano && s.posti_vuoti == kCells) return;
    g.ui.setMenuEnabled(Menu::GameRate, false);
    g.play.col = g.play.row = 0;
    g.play.sweep = false;

    if (s.n_prese > 0) {
        moveCapture(g);
        removeTaken(s);
    } else {
        layCard(g);
    }

    const int seat = s.giocatore;
    if (s.posti_vuoti == kCells && s.giocate != playsInHand(s)) {
        const int i = coupleIndex(seat);
        ++s.scope[i];
        g.play.sweep = true;
        const double x = s.mucchio_x[i] - seatSign(seat) * s.larghezza_carta;
        const double y = s.mucchio_y - (s.scope[i] - 1) * s.altezza_carta / 10;
        paintCard(g, s.carta_giocata, x, y);
    }

    for (int k = 1; k <= s.n_prese; ++k) s.prese[k] = 0;
    // Every play ends with no card marked, so no mark can reach a later play.
    for (CardImage& image : s.carta) image.sel = false;
    g.ui.setMenuEnabled(Menu::GameRate, true);
    g.ui.setVisible(Control::Led, false);
}

void ridisegno_carte(Game& g) {
    if (!g.ui.shows()) return;
    GameState& s = g.st;
    const int n = s.carte_mano;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    const double x0 = handLeft(s, 1, 1), y0 = handTop(s, g.ui.drawingHeight(), 1, 1);
    erase(g, x0, y0, x0 + (n + 1) * w / 2, y0 + h + 2);
    for (int k = 1; k <= n; ++k)
        if (inHand(s.mani[k][1])) g.ui.pasteCard(s.mani[k][1], handLeft(s, 1, k), y0, w, h);
}

void cancella_dorsov(Game& g) {
    if (!g.ui.shows()) return;
    GameState& s = g.st;
    const int n = s.carte_mano, seat = s.giocatore;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    const double x0 = handLeft(s, 3, 1);
    erase(g, x0 - 1, 9, x0 + n * w + 1, h + 11);
    for (int k = 1; k <= n; ++k)
        if (inHand(s.mani[k][seat])) g.ui.pasteBack(Back::Vertical, handLeft(s, 3, k), 10, w, h);
}

void cancella_dorsoo(Game& g) {
    if (!g.ui.shows()) return;
    GameState& s = g.st;
    const int n = s.carte_mano, seat = s.giocatore;
    const double w = s.larghezza_carta, h = s.altezza_carta, p = s.passo_laterali;
    const double x = handLeft(s, seat, 1), height = g.ui.drawingHeight();
    const double y0 = handTop(s, height, seat, 1);
    erase(g, x - 1, y0 - 1, x + h + 4, y0 + (n - 1) * (w / 2) * p + w + 1);
    for (int k = 1; k <= n; ++k)
        if (inHand(s.mani[k][seat])) g.ui.pasteBack(Back::Horizontal, x, handTop(s, height, seat, k), h, w);
}

void ord_crescente_carte(GameState& s, int seat) {
    // Stable by value, as the passes of swaps would leave it: a counting sort (a hand
    // has at most ten cards, so the counts and places fit four bits each).
    const int n = s.carte_mano;
    NibbleCounts count;
    for (int k = 1; k <= n; ++k) count.add(valueOf(s.mani[k][seat]));
    NibbleCounts next = count.startPlaces();
    int sorted[12];
    for (int k = 1; k <= n; ++k) {
        const int v = valueOf(s.mani[k][seat]);
        sorted[1 + next[v]] = s.mani[k][seat];
        next.add(v);
    }
    for (int k = 1; k <= n; ++k) s.mani[k][seat] = sorted[k];
}

}  // namespace velmora
