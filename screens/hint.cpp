#include "hint.h"

#include <cmath>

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

// A line of two pixels round the card, outside its face so that the corner index stays
// whole at every card size; it lies in the gap of 4 between table cards. A hand card
// covered on the right by the next one has that side of the line on its own visible
// part, a pixel short of the next card.
constexpr double kLine = 2;

struct Face {
    double left, top, right, bottom;  // whole pixels, inclusive
};

Face faceOf(double x, double y, double width, double height) {
    const double left = std::round(x), top = std::round(y);
    return {left, top, left + std::round(width) - 1, top + std::round(height) - 1};
}

void mark(Game& g, double x, double y, double width, bool coveredRight) {
    outlinePicture(g, x, y, width, g.st.altezza_carta, coveredRight);
}

// The line lies on the table around the card: the table's colour takes it away.
void unmark(Game& g, double x, double y) {
    const GameState& s = g.st;
    const Face f = faceOf(x, y, s.larghezza_carta, s.altezza_carta);
    g.ui.fillBox(f.left - kLine, f.top - kLine, f.right + kLine, f.bottom + kLine, s.colore_sfondo);
}

}  // namespace

void outlinePicture(Game& g, double x, double y, double width, double height, bool coveredRight) {
    const Face f = faceOf(x, y, width, height);
    const double right = coveredRight ? f.right - 1 : f.right + kLine;
    g.ui.fillBox(f.left - kLine, f.top - kLine, right, f.top - 1, kHintBlue);
    g.ui.fillBox(f.left - kLine, f.bottom + 1, right, f.bottom + kLine, kHintBlue);
    g.ui.fillBox(f.left - kLine, f.top - kLine, f.left - 1, f.bottom + kLine, kHintBlue);
    g.ui.fillBox(right - kLine + 1, f.top - kLine, right, f.bottom + kLine, kHintBlue);
}

std::optional<expert::View> Hint::askable(const Game& g) {
    if (!userChoosing(g)) return std::nullopt;
    return expertView(g.st, 1);
}

bool Hint::show(Game& g, const expert::View& view, const expert::Play& play) {
    // The answer may come after the user has played on.
    if (!userChoosing(g) || viewSeed(expertView(g.st, 1)) != viewSeed(view)) return false;
    clear(g);
    GameState& s = g.st;
    const ExpertAdvice advice = adviceOf(s, 1, play);
    if (advice.pos == 0) return false;
    const double w = s.larghezza_carta;
    // The hand's cards overlap by half: the outline keeps to the part of the card in sight.
    const bool nextShown = advice.pos < s.carte_mano && inHand(s.mani[advice.pos + 1][1]);
    const double x = handLeft(s, 1, advice.pos), y = handTop(s, g.ui.drawingHeight(), 1, advice.pos);
    mark(g, x, y, nextShown ? w / 2 : w, nextShown);
    for (int c : advice.taken) mark(g, s.carta[c].left, s.carta[c].top, w, false);
    pos_ = advice.pos;
    card_ = advice.card;
    taken_ = advice.taken;
    return true;
}

void Hint::clear(Game& g) {
    if (!shown()) return;
    GameState& s = g.st;
    bool onGrid = false;
    for (int c : taken_)
        if (onTable(s, c)) {
            unmark(g, s.carta[c].left, s.carta[c].top);
            onGrid = true;
        }
    // The grid again in table order, marks included: a wiped line may have touched a neighbour.
    if (onGrid) ridisegna_griglia(g);
    if (s.giocatore == 1) {
        unmark(g, handLeft(s, 1, pos_), handTop(s, g.ui.drawingHeight(), 1, pos_));
        ridisegno_carte(g);
        Posiziona_Players(g);
    }
    card_ = 0;
    taken_.clear();
}

}  // namespace velmora::screens
