// A user made of code for the windowed game: it answers every wait of the match
// loop with real mouse events on the real widgets (the partner panel, the deck,
// the hand, the table, the seat-draw button, the score window's menu), so tests
// and tools drive the program as a person would.
#pragma once

#include <QPoint>
#include <array>
#include <functional>
#include <vector>

#include "velmora_app.h"

class QWidget;

namespace velmora::testing {

class AutoUser {
public:
    explicit AutoUser(screens::VelmoraApp& app);

    // The partner option clicked on the panel: 1 random, 2 Matteo, 3 Maria, 4 Carlo.
    int partner = 3;
    // Matches to finish before the program is asked to end (0: end after the first hand).
    int matches = 1;
    int handsPlayed = 0, matchesPlayed = 0;

    // Told at moments worth a picture: "panel", "cut", "deal", "turn", "marked", "score".
    std::function<void(const char*)> onMoment;

    void act(Wait what);

    // A click (press and release) on a widget, delivered from the event loop.
    static void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // Where to click the left, visible part of hand position k of the user (1-based).
    static QPoint handPoint(const GameState& s, double drawingHeight, int k, bool rightHalf = false);
    static QPoint cellPoint(const GameState& s, int col, int row);
    // The table cards to mark for the card just played, in the order to click them.
    static std::vector<std::array<int, 2>> captureFor(const GameState& s, int value);

private:
    void chooseCard();
    void markNext();

    screens::VelmoraApp& app_;
    std::vector<std::array<int, 2>> marks_;  // (col, row) still to click
    bool marking_ = false;
};

}  // namespace velmora::testing
