// The table's geometry from the drawing area's present size, and the whole table
// drawn again at its new places when that size changes (a window manager that
// maximises late, a change of screen). The game checks between plays and while
// it waits for the user, so cards never lie over each other or off the window.
#pragma once

#include "game.h"

namespace velmora {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// Centre, card size, grid, piles and the status line's band, for the present size.
void imposta_geometria(Game& g);
// True when the drawing area no longer has the size the geometry was made for.
bool geometriaScaduta(const Game& g);
// During a hand: the geometry again, and names, hands, table, card in play, piles
// and sweep cards drawn at their new places.
void ridisegna_tavolo(Game& g);

// The band of the status line: the top left corner, where no card ever lies (left
// of the top hand, above the left hand).
Box statusBand(const GameState& s);

}  // namespace velmora
