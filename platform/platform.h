// The platform interface: everything the game does to the screen, the clock,
// the sound and the user goes through here. The Qt implementation draws for
// real; the headless one (tests, velmora-sim) answers waits from a script.
#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "color.h"

namespace velmora {

// Thrown out of a wait when the program is asked to end (Quit, a close box,
// EXIT); it unwinds the match loop up to main. Never crosses an event handler.
struct QuitRequested : std::exception {
    const char* what() const noexcept override { return "quit requested"; }
};

// What the game is waiting for. The Qt platform ignores it; a headless script
// uses it to decide how to answer.
enum class Wait { Delay, PartnerPanel, SeatDrawButton, DeckClick, UserCard, UserMarks, ScoreChoice };

enum class Back { Vertical, Horizontal };

// Controls of the table window that the match engine moves, shows or labels.
enum class Control {
    OKcontinua,    // seat-draw announcement button
    LblRight,      // copyright notice, until the first partner panel is confirmed
    Led,           // capture marker beside the capturing couple's pile
    Testo,         // title picture at the top right during the cut
    TxtEnglish,    // rules box
    TxtHelp,       // help box
    Text4,         // information box
    Status,        // the status line: what happened, what the game waits for, the score
    PartnerPanel,  // the partner panel as a whole (backdrop, choices, chart, statistics buttons)
};

enum class Menu { GameRate, TipoGioco0, TipoGioco2, Score1, Score2, Rate1, Rate2, Rate3 };

struct Size {
    double width = 0, height = 0;
};

// The score window, as the scoring of a hand fills it.
class ScoreWindow {
public:
    virtual ~ScoreWindow() = default;
    // Loads the window (headings) when it is not loaded, and shows it.
    virtual void show() = 0;
    virtual void hide() = 0;
    // Discards every row; the next show starts empty.
    virtual void unload() = 0;
    virtual void setCoupleNames(const std::string& couple1, const std::string& couple2) = 0;
    // One row of five figures per couple; rowIndex is the hand's label offset (10 per hand).
    virtual void addHandRow(int rowIndex, const std::array<std::string, 5>& couple1,
                            const std::array<std::string, 5>& couple2) = 0;
    // leader: 1 or 2 for the couple with the strictly higher total, 0 on equal totals.
    virtual void setTotals(int couple1, int couple2, int leader) = 0;
    // k 1..4 couple 1's best card per suit, 5..8 couple 2's; card 0 hides the picture.
    virtual void setPrimieraCard(int k, int card) = 0;
    virtual void setContinueEnabled(bool enabled) = 0;
    // Once the match is decided: a line saying who won and by how much; empty otherwise.
    virtual void setMatchResult(const std::string& /*line*/) {}
    // Both couples' captured cards: couple 1 = cards[0..n1), couple 2 the rest of the 40.
    virtual void showCapturedCards(const std::array<int, 40>& cards, int n1, double cardWidth,
                                   double cardHeight) = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Drawing surface of the table window, in pixels of its drawing area.
    virtual double drawingWidth() const = 0;
    virtual double drawingHeight() const = 0;
    virtual void clearSurface() = 0;
    virtual void fillBox(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    virtual void outlineBox(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    virtual void pasteCard(int card, double x, double y, double w, double h) = 0;
    virtual void pasteBack(Back back, double x, double y, double w, double h) = 0;
    virtual void print(double x, double y, std::string_view text, Rgb colour, int fontSize) = 0;
    virtual Rgb pixel(double x, double y) const = 0;
    // False where nobody watches: step-by-step animations may jump to their end state.
    virtual bool animates() const = 0;
    // False where nothing is displayed: pure redrawing (names, hands) may be skipped.
    virtual bool shows() const { return true; }
    // Whether the status line's texts are made: where they show, and while a match is
    // brought back for a window that shows them at the hand-over.
    virtual bool keepsStatus() const { return shows(); }

    // The window: outer size in twips (for the screen check and the narrow side hands),
    // the size of the card picture and the scale factors the card size is taken from:
    // the largest at which the whole table fits the drawing area.
    virtual double outerWidthTwips() const = 0;
    virtual double outerHeightTwips() const = 0;
    virtual Size cardImageSize() const = 0;
    virtual double factorX() const = 0;
    virtual double factorY() const = 0;
    virtual void showTable() = 0;

    // Controls and menus.
    virtual void moveControl(Control c, double left, double top) = 0;
    virtual void resizeControl(Control c, double width, double height) = 0;
    virtual Size controlSize(Control c) const = 0;
    virtual void setVisible(Control c, bool visible) = 0;
    virtual bool isVisible(Control c) const = 0;
    virtual void setCaption(Control c, const std::string& text) = 0;
    // The status line's lines, the first `earlier` of them older events (shown dimmed).
    // Pure, so that a platform passing calls on to another cannot drop `earlier` unseen.
    virtual void setStatus(const std::string& lines, int earlier) = 0;
    // Centres the partner panel on (cx, cy), empties its information box and resets its colours.
    virtual void placePartnerPanel(double cx, double cy) = 0;
    virtual void setNameBox(const std::string& name) = 0;
    virtual void setMenuEnabled(Menu m, bool enabled) = 0;
    virtual void setMenuChecked(Menu m, bool checked) = 0;

    virtual ScoreWindow& scoreWindow() = 0;

    // Sound.
    virtual void beep() = 0;
    virtual void playCardSound() = 0;

    // Time and waiting. The timer's tick handler is set once by the game.
    virtual void setTimerHandler(std::function<void()> onTick) = 0;
    virtual void startTimer(int milliseconds) = 0;
    virtual void stopTimer() = 0;
    // Runs the program's events until done() holds; throws QuitRequested when the
    // program is asked to end. Never spins: it sleeps while nothing happens.
    virtual void waitUntil(Wait what, const std::function<bool()>& done) = 0;
    // Runs `work` off the window's thread where there is one, the program's events going on
    // meanwhile, and returns when it is done, with the milliseconds it took by the wall
    // clock; an exception of the work is thrown here, on the calling thread. Without a
    // window it runs in place and counts no time, so runs replay exactly.
    virtual int runAside(const std::function<void()>& work) {
        work();
        return 0;
    }
    // Runs the events that are due, once, without waiting for more.
    virtual void processEvents() = 0;
    // A delay on the timer: runs the program's events until the timer has ticked (over() holds).
    virtual void delay(int milliseconds, const std::function<bool()>& over) {
        startTimer(milliseconds);
        waitUntil(Wait::Delay, over);
        stopTimer();
    }
};

}  // namespace velmora
