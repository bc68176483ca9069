#include "hint.h"

#include "cards.h"
#include "expert_player.h"
#include "movement.h"
#include "table_order.h"

namespace velmora::screens {
namespace {

// The user may choose a card: seat 1's turn, played by a person, the hand open to clicks.
bool userChoosing(const Game& g) {
    const GameState& s = g.st;
    return s.giocatore == 1 && g.chooser[1] == Chooser::Person && s.stato_input == InputState::Gioco1 &&
           s.blocco == 0;
}

bool onTable(const GameState& s, int card) {
    bool found = false;
    forEachCell(s, [&](int col, int row) { found = found || s.tavolo[col][row] == card; });
    return found;
}

// A double line, so that even the narrow visible part of a hand card shows it clearly.
void mark(Game& g, double x, double y, double width) {
    const double h = g.st.altezza_carta;
    for (int inset = 2; inset <= 3; ++inset)
        g.ui.outlineBox(x + inset, y + inset, x + width - inset, y + h - inset, kHintBlue);
}

}  // namespace

bool Hint::show(Game& g) {
    if (!userChoosing(g)) return false;
    clear(g);
    GameState& s = g.st;
    // Seeded by what the user can see: the same position gives the same hint.
    const expert::View view = expertView(s, 1);
    const ExpertAdvice advice = adviceOf(s, 1, expert::choosePlay(view, viewSeed(view)));
    if (advice.pos == 0) return false;
    const double w = s.larghezza_carta;
    // The hand's cards overlap by half: the outline keeps to the part of the card in sight.
    const bool nextShown = advice.pos < s.carte_mano && inHand(s.mani[advice.pos + 1][1]);
    const double x = handLeft(s, 1, advice.pos), y = handTop(s, g.ui.drawingHeight(), 1, advice.pos);
    mark(g, x, y, nextShown ? w / 2 : w);
    for (int c : advice.taken) mark(g, s.carta[c].left, s.carta[c].top, w);
    card_ = advice.card;
    taken_ = advice.taken;
    return true;
}

void Hint::clear(Game& g) {
    if (!shown()) return;
    GameState& s = g.st;
    for (int c : taken_)
        if (onTable(s, c) && !s.carta[c].sel)
            g.ui.pasteCard(c, s.carta[c].left, s.carta[c].top, s.larghezza_carta, s.altezza_carta);
    if (s.giocatore == 1) ridisegno_carte(g);
    card_ = 0;
    taken_.clear();
}

}  // namespace velmora::screens
