// The platform on Qt 6 Widgets: the game draws on the table window's surface,
// moves its controls, and waits in nested event loops that sleep until an event
// comes (the condition is checked each time the event dispatcher is about to
// block). Quit, the close boxes and EXIT set a flag; the wait that sees it throws
// QuitRequested, which unwinds the match loop up to main.
#pragma once

#include <QRect>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "headless_platform.h"
#include "platform.h"
#include "table_window.h"

namespace velmora::qt {

// The partner panel as the platform shows it (it lives with the screens).
class PanelView {
public:
    virtual ~PanelView() = default;
    virtual void place(double cx, double cy) = 0;
    virtual void setShown(bool shown) = 0;
    virtual bool shown() const = 0;
    virtual void setNameBox(const std::string& name) = 0;
};

// Gives a top-level window the whole available area of its screen, also where no
// window manager maximises it; returns once the window is on the screen (or after
// a short time without it).
void showMaximisedOnScreen(QWidget* window);

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    TableWindow& window() { return *window_; }
    // The place the table window is first shown at, fitted onto the screens as they
    // are then; without one it fills its screen.
    void setStartPlace(const QRect& rect, bool maximised) {
        startPlace_ = rect;
        startMaximised_ = maximised;
    }
    void setPartnerPanel(PanelView* panel) { panel_ = panel; }
    void setScoreWindow(ScoreWindow* score) { score_ = score; }

    // Ends the program from the next wait on (also from one in progress).
    void requestQuit();
    bool quitRequested() const { return quit_; }
    // Ends the match loop with `error`, thrown from the next wait on (also from one in
    // progress): how a failure of work done aside reaches the window's thread.
    void fail(std::exception_ptr error);

    // For tests and tools only: every delay lasts `scale` times its length; 0 ends
    // them at once and the gathering slide jumps to its end.
    void setTimeScale(double scale) { timeScale_ = scale; }
    // Told at the start of every wait, before onWait: what follows the game's
    // progress without a timer of its own (the keyboard's focus) looks again.
    std::function<void(Wait)> onWaitStarts;
    // For tests and tools only: told at the start of every wait.
    std::function<void(Wait)> onWait;
    // Told when the card sound is to play (the media play it).
    std::function<void()> onCardSound;
    int beeps() const { return beeps_; }
    int cardSounds() const { return cardSounds_; }

    // Platform.
    double drawingWidth() const override;
    double drawingHeight() const override;
    void clearSurface() override;
    void fillBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void outlineBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void pasteCard(int card, double x, double y, double w, double h) override;
    void pasteBack(Back back, double x, double y, double w, double h) override;
    void print(double x, double y, std::string_view text, Rgb colour, int fontSize) override;
    Rgb pixel(double x, double y) const override;
    bool animates() const override { return timeScale_ > 0; }

    double outerWidthTwips() const override;
    double outerHeightTwips() const override;
    Size cardImageSize() const override;
    double factorX() const override;
    double factorY() const override;
    void showTable() override;

    void moveControl(Control c, double left, double top) override;
    void resizeControl(Control c, double width, double height) override;
    Size controlSize(Control c) const override;
    void setVisible(Control c, bool visible) override;
    bool isVisible(Control c) const override;
    void setCaption(Control c, const std::string& text) override;
    void setStatus(const std::string& lines, int earlier) override;
    void placePartnerPanel(double cx, double cy) override;
    void setNameBox(const std::string& name) override;
    void setMenuEnabled(Menu m, bool enabled) override;
    void setMenuChecked(Menu m, bool checked) override;

    ScoreWindow& scoreWindow() override { return score_ ? *score_ : fallbackScore_; }

    void beep() override;
    void playCardSound() override;

    void setTimerHandler(std::function<void()> onTick) override { onTick_ = std::move(onTick); }
    void startTimer(int milliseconds) override;
    void stopTimer() override { timer_.stop(); }
    void waitUntil(Wait what, const std::function<bool()>& done) override;
    int runAside(const std::function<void()>& work) override;
    void processEvents() override;

private:
    void throwIfEnding();
    // The table window's outer size in pixels.
    QSize outerSize() const;

    std::unique_ptr<TableWindow> window_;
    PanelView* panel_ = nullptr;
    ScoreWindow* score_ = nullptr;
    HeadlessScoreWindow fallbackScore_;
    QTimer timer_;
    std::function<void()> onTick_;
    double timeScale_ = 1;
    bool quit_ = false;
    std::exception_ptr failure_;
    int beeps_ = 0, cardSounds_ = 0;
    std::optional<QRect> startPlace_;
    bool startMaximised_ = false;
};

}  // namespace velmora::qt
