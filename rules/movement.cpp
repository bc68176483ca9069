#include "movement.h"

#include <algorithm>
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
double rowPitch(const GameState& s) {
    // A grown grid keeps the height of three rows: its rows overlap, each showing its top.
    const double pitch = s.altezza_carta + 4;
    return s.righe_tavolo <= kRows ? pitch : pitch * (kRows - 1) / (s.righe_tavolo - 1);
}
double cellTop(const GameState& s, int row) { return s.tavolo_y + rowPitch(s) * (row - 1); }
double playSpotLeft(const GameState& s) { return s.tavolo_x + 4.5 * s.larghezza_carta; }
double playSpotTop(const GameState& s) { return s.tavolo_y + s.altezza_carta + 4; }

double handLeft(const GameState& s, int seat, int k) {
    const int n = s.carte_mano;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    switch (seat) {
        case 2:
            return 2 * s.centro_x - h - 10;
        case 4:
            return 10;
        default:
            return s.centro_x + (k - 1 - n / 2.0) * w / 2;
    }
}

double handTop(const GameState& s, double drawingHeight, int seat, int k) {
    const int n = s.carte_mano;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    switch (seat) {
        case 1:
            return drawingHeight - h - 10;
        case 3:
            return 10;
        default:
            return s.centro_y + (k - 2 - n / 2.0) * w / 2 * s.passo_laterali;
    }
}

double sweepLeft(const GameState& s, int couple, int k) {
    const int i = couple == 1 ? 0 : 2, seat = couple == 1 ? 1 : 2;
    const int column = (k - 1) / sweepsPerColumn(s);
    // Further columns step a quarter card towards the middle of the table.
    return s.mucchio_x[i] - seatSign(seat) * s.larghezza_carta * (1 + column / 4.0);
}

double sweepTop(const GameState& s, int k) {
    return s.mucchio_y - ((k - 1) % sweepsPerColumn(s)) * s.altezza_carta / 10;
}

int sweepsPerColumn(const GameState& s) {
    // Each sweep card a tenth of a card higher, up to just below the side players' names.
    const double room = s.mucchio_y - (s.centro_y + kSideNamesBelowCentre);
    return std::max(1, static_cast<int>(room / (s.altezza_carta / 10)) + 1);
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
    s.mucchio_visibile[i] = true;
    if (seat % 2 == 0)
        erase(g, s.mucchio_x[2] + w + 1, s.mucchio_y, s.mucchio_x[2] + w + 10, s.mucchio_y + h);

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
    if (gridFull(s) && s.righe_tavolo < kMaxRows) {
        ++s.righe_tavolo;
        // The rows close up to make room: every table card moves to its new place.
        ridisegna_griglia(g);
    }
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

    // Overlapping rows: what was erased or laid over is painted again in table order.
    if (s.righe_tavolo > kRows) ridisegna_griglia(g);

    const int seat = s.giocatore;
    if (s.posti_vuoti == kCells && s.giocate != playsInHand(s)) {
        const int i = coupleIndex(seat);
        ++s.scope[i];
        s.carte_scopa[i].push_back(s.carta_giocata);
        g.play.sweep = true;
        const int couple = coupleOf(seat);
        paintCard(g, s.carta_giocata, sweepLeft(s, couple, s.scope[i]), sweepTop(s, s.scope[i]));
    }

    // Every play ends with no card marked, so no mark can reach a later play. Marks
    // lie only on table cards: those taken now and those still in the grid.
    forEachCell(s, [&s](int col, int row) { s.carta[s.tavolo[col][row]].sel = false; });
    for (int k = 1; k <= s.n_prese; ++k) {
        s.carta[s.prese[k]].sel = false;
        s.prese[k] = 0;
    }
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

void cancella_dorsov(Game& g) { disegna_mano(g, 3, g.st.giocatore); }

void cancella_dorsoo(Game& g) { disegna_mano(g, g.st.giocatore == 4 ? 4 : 2, g.st.giocatore); }

namespace {

// The top hand of vertical backs, from the cards of `seat`.
void topBacks(Game& g, int seat) {
    if (!g.ui.shows()) return;
    GameState& s = g.st;
    const int n = s.carte_mano;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    const double x0 = handLeft(s, 3, 1);
    erase(g, x0 - 1, 9, x0 + n * w + 1, h + 11);
    for (int k = 1; k <= n; ++k)
        if (inHand(s.mani[k][seat])) g.ui.pasteBack(Back::Vertical, handLeft(s, 3, k), 10, w, h);
}

// A side hand of horizontal backs at the place of `place` (4 left, 2 right), from the cards of `seat`.
void sideBacks(Game& g, int place, int seat) {
    if (!g.ui.shows()) return;
    GameState& s = g.st;
    const int n = s.carte_mano;
    const double w = s.larghezza_carta, h = s.altezza_carta, p = s.passo_laterali;
    const double x = handLeft(s, place, 1), height = g.ui.drawingHeight();
    const double y0 = handTop(s, height, place, 1);
    erase(g, x - 1, y0 - 1, x + h + 4, y0 + (n - 1) * (w / 2) * p + w + 1);
    for (int k = 1; k <= n; ++k)
        if (inHand(s.mani[k][seat])) g.ui.pasteBack(Back::Horizontal, x, handTop(s, height, place, k), h, w);
}

}  // namespace

void disegna_mano(Game& g, int place, int seat) {
    if (place == 1) return ridisegno_carte(g);
    if (place == 3) return topBacks(g, seat);
    sideBacks(g, place, seat);
}

void ridisegna_griglia(Game& g) {
    if (!g.ui.shows()) {
        // Nothing shows: only the recorded places move.
        forEachCell(g.st, [&](int col, int row) {
            if (const int c = g.st.tavolo[col][row]) {
                g.st.carta[c].left = cellLeft(g.st, col);
                g.st.carta[c].top = cellTop(g.st, row);
            }
        });
        return;
    }
    GameState& s = g.st;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    erase(g, s.tavolo_x - 1, s.tavolo_y - 1, s.tavolo_x + kColumns * (w + 4), s.tavolo_y + kRows * (h + 4));
    forEachCell(s, [&](int col, int row) {
        const int c = s.tavolo[col][row];
        if (c == 0) return;
        paintCard(g, c, cellLeft(s, col), cellTop(s, row));
        if (s.carta[c].sel) marca_carta(g, c);
    });
}

void disegna_mucchi(Game& g) {
    GameState& s = g.st;
    for (const int couple : {1, 2}) {
        const int i = couple == 1 ? 0 : 2;
        if (s.mucchio_visibile[i])
            g.ui.pasteBack(Back::Vertical, s.mucchio_x[i], s.mucchio_y, s.larghezza_carta, s.altezza_carta);
        for (int k = 1; k <= static_cast<int>(s.carte_scopa[i].size()); ++k)
            paintCard(g, s.carte_scopa[i][k - 1], sweepLeft(s, couple, k), sweepTop(s, k));
    }
}

void marca_carta(Game& g, int card) {
    // A red outline just inside the card's recorded place.
    const CardImage& image = g.st.carta[card];
    const double w = g.st.larghezza_carta, h = g.st.altezza_carta;
    g.ui.outlineBox(image.left + 2, image.top + 2, image.left + w - 2, image.top + h - 2, kMarkRed);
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
