#include "table_layout.h"

#include <algorithm>

#include "cards.h"
#include "movement.h"
#include "table_order.h"

namespace velmora {

void imposta_geometria(Game& g) {
    GameState& s = g.st;
    s.larghezza_area = g.ui.drawingWidth();
    s.altezza_area = g.ui.drawingHeight();
    s.centro_x = s.larghezza_area / 2;
    s.centro_y = s.altezza_area / 2;
    const Size image = g.ui.cardImageSize();
    // The platform's factors give the largest cards at which the whole table fits: a
    // card factor above 1 from the settings file would lay table cards over the hands
    // and run off the window, so it is used only up to that size (and kept as read).
    const double factor = std::min(s.scala_carte, 1.0);
    s.larghezza_carta = image.width * factor * g.ui.factorX();
    s.altezza_carta = image.height * factor * g.ui.factorY();
    const double w = s.larghezza_carta, h = s.altezza_carta;
    s.tavolo_x = s.centro_x - 2 * w - 6;
    s.tavolo_y = s.centro_y - 1.5 * h - 4;
    s.mucchio_x[0] = h - w + 22;
    s.mucchio_x[2] = 2 * s.centro_x - h - 22;
    s.mucchio_y = 2 * s.centro_y - h - 10;
    const Box band = statusBand(s);
    g.ui.moveControl(Control::Status, band.x, band.y);
    g.ui.resizeControl(Control::Status, band.width, band.height);
}

bool geometriaScaduta(const Game& g) {
    // Where nothing shows, the size never changes.
    return g.ui.shows() &&
           (g.ui.drawingWidth() != g.st.larghezza_area || g.ui.drawingHeight() != g.st.altezza_area);
}

Box statusBand(const GameState& s) {
    constexpr double margin = 10;
    const double right = handLeft(s, 3, 1) - margin;
    const double bottom = handTop(s, s.altezza_area, 4, 1) - margin;
    return {margin, margin, right - margin, bottom - margin};
}

void ridisegna_tavolo(Game& g) {
    GameState& s = g.st;
    imposta_geometria(g);
    if (!g.ui.shows()) return;
    g.ui.clearSurface();
    if (g.ui.isVisible(Control::Testo))
        g.ui.moveControl(Control::Testo, 2 * s.centro_x - g.ui.controlSize(Control::Testo).width - 2, 0);
    Posiziona_Players(g);
    for (int seat = 1; seat <= 4; ++seat) disegna_mano(g, seat, seat);
    ridisegna_griglia(g);
    disegna_mucchi(g);
    // The user's card waiting on the play spot for its marks.
    if (s.giocatore == 1 && s.carta_giocata != 0 && s.stato_input == InputState::Verifica)
        paintCard(g, s.carta_giocata, playSpotLeft(s), playSpotTop(s));
}

}  // namespace velmora
