/*
 * Answers each wait of the match loop with mouse clicks posted to the event loop, reading the live
 * GameState to find where to click. act dispatches on the wait kind. A card turn goes through
 * chooseCard, which clicks a hand position and clears marking_. Each UserMarks wait that follows
 * calls markNext, which works out the capture once and clicks one table cell per wait from marks_.
 * A Delay in the Verifica input state ends the marking. Score waits count hands and matches and
 * trigger quit, continue or new game.
 */
#include "auto_user.h"

// Qt
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// own
#include "cards.h"
#include "hand_score.h"
#include "movement.h"

namespace velmora::testing {

// Whatever onWait held before is replaced, and a later assignment replaces this one in turn, as
// the status test does when it calls act itself.
AutoUser::AutoUser(screens::VelmoraApp& app) : app_(app) {
    app_.platform().onWait = [this](Wait w) { act(w); };
}

void AutoUser::click(QWidget* widget, QPoint at, Qt::MouseButton button) {
    // The QPointer makes the posted click a no-op if the widget is destroyed before the zero-delay
    // timer fires.
    QPointer<QWidget> target(widget);
    QTimer::singleShot(0, [target, at, button] {
        if (target) QTest::mouseClick(target, button, Qt::NoModifier, at);
    });
}

QPoint AutoUser::handPoint(const GameState& s, double drawingHeight, int k, bool rightHalf) {
    const double w = s.larghezza_carta, h = s.altezza_carta;
    const double left = handLeft(s, 1, k);
    // A quarter of the card's width in from its left edge, or three quarters with rightHalf. With
    // left 100 and width 71, x is 117 or 153.
    const double x = rightHalf ? left + 0.75 * w : left + w / 4;
    // Vertically the card's middle, with its bottom edge 10 pixels above the bottom of the
    // drawing.
    return QPoint(static_cast<int>(x), static_cast<int>(drawingHeight - 10 - h / 2));
}

QPoint AutoUser::cellPoint(const GameState& s, int col, int row) {
    return QPoint(static_cast<int>(cellLeft(s, col) + s.larghezza_carta / 2),
                  static_cast<int>(cellTop(s, row) + s.altezza_carta / 2));
}

// A single card of equal value wins first. Failing that, the first subset of two or more cards, in
// mask order, whose values add up. With values 3, 4, 5 and value 7, mask 3 gives the first two.
// With no match the result is empty.
std::vector<std::array<int, 2>> AutoUser::captureFor(const GameState& s, int value) {
    std::vector<std::array<int, 3>> cards;  // col, row, value
    for (int row = 1; row <= s.righe_tavolo; ++row)
        for (int col = 1; col <= kColumns; ++col)
            if (const int c = s.tavolo[col][row]) cards.push_back({col, row, valueOf(c)});
    for (const auto& c : cards)
        if (c[2] == value) return {{c[0], c[1]}};
    const int n = static_cast<int>(cards.size());
    for (int mask = 1; mask < (1 << n); ++mask) {
        int sum = 0, count = 0;
        for (int i = 0; i < n; ++i)
            if (mask & (1 << i)) sum += cards[i][2], ++count;
        if (count < 2 || sum != value) continue;
        std::vector<std::array<int, 2>> marks;
        for (int i = 0; i < n; ++i)
            if (mask & (1 << i)) marks.push_back({cards[i][0], cards[i][1]});
        return marks;
    }
    return {};
}

void AutoUser::chooseCard() {
    const GameState& s = app_.game().st;
    // A card that can take something, when there is one: the table gets more interesting.
    int chosen = 0;
    for (int k = 1; k <= s.carte_mano && !chosen; ++k) {
        if (!inHand(s.mani[k][1])) continue;
        if (!captureFor(s, valueOf(s.mani[k][1])).empty()) chosen = k;
    }
    for (int k = 1; k <= s.carte_mano && !chosen; ++k)
        if (inHand(s.mani[k][1])) chosen = k;
    // The right half of the last card lies over no other card.
    const bool last = chosen == s.carte_mano;
    click(&app_.platform().window().area(), handPoint(s, app_.platform().drawingHeight(), chosen, last));
    // Cleared so that the next UserMarks wait computes a fresh capture for this card.
    marking_ = false;
}

void AutoUser::markNext() {
    const GameState& s = app_.game().st;
    if (!marking_) {
        marks_ = captureFor(s, s.valore_giocata);
        marking_ = true;
    }
    // With nothing to mark, the wait gets no click.
    if (marks_.empty()) return;
    const auto [col, row] = marks_.front();
    // Only the front cell is taken, so each UserMarks wait clicks exactly one card.
    marks_.erase(marks_.begin());
    click(&app_.platform().window().area(), cellPoint(s, col, row));
}

void AutoUser::act(Wait what) {
    GameState& s = app_.game().st;
    qt::QtPlatform& ui = app_.platform();
    switch (what) {
        case Wait::PartnerPanel: {
            if (onMoment) onMoment("panel");
            screens::PartnerPanel& panel = app_.panel();
            // On the round indicator, which lies at the button's left.
            QRadioButton* option = panel.Option1[partner];
            click(option, QPoint(6, option->height() / 2));
            click(panel.OKPartner, panel.OKPartner->rect().center());
            break;
        }
        case Wait::SeatDrawButton: {
            QWidget* button = ui.window().control(Control::OKcontinua);
            click(button, button->rect().center());
            break;
        }
        case Wait::DeckClick:
            if (onMoment) onMoment("cut");
            click(&ui.window().area(), QPoint(static_cast<int>(s.centro_x), static_cast<int>(s.centro_y)));
            break;
        case Wait::UserCard:
            if (onMoment && handsPlayed == 0 && s.giocate < 4) onMoment("deal");
            if (onMoment) onMoment("turn");
            chooseCard();
            break;
        case Wait::UserMarks:
            markNext();
            break;
        case Wait::Delay:
            // Marking ends only when a Delay arrives in the Verifica state with blocco at 100.
            if (marking_ && s.blocco == 100 && s.stato_input == InputState::Verifica) {
                if (onMoment) onMoment("marked");
                marking_ = false;
            }
            break;
        case Wait::ScoreChoice: {
            ++handsPlayed;
            if (onMoment) onMoment("score");
            screens::ScoreScreen& score = app_.score();
            const bool over = !partitaAperta(s);
            if (over) ++matchesPlayed;
            // With matches 0, the first score window quits. With matches 1, finishing the first
            // match makes matchesPlayed 1 and quits too.
            if (matches == 0 || (over && matchesPlayed >= matches)) {
                QTimer::singleShot(0, score.quit(), &QAction::trigger);
            } else {
                QAction* next = over ? score.newgame() : score.continua();
                QTimer::singleShot(0, next, &QAction::trigger);
            }
            break;
        }
    }
}

}  // namespace velmora::testing
