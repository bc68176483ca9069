// The window's platform, fast-forwarded while a match is brought back from its journal.
// Until the hand-over nothing is drawn or heard, delays end at once and every wait for
// the user is answered as the journal says; the controls, the menus and the score
// window's rows go to the window all along, so that it stands as the match left it.
// When the journal has nothing more to say, the window's platform takes over for good.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform.h"

namespace velmora {

class FastForwardPlatform : public Platform {
public:
    explicit FastForwardPlatform(Platform& live) : live_(live), score_(*this) {}

    // From now on: `answer` acts at each wait as the user did, and returns false when it
    // knows nothing more; then the window's platform takes over and `handedOver` is told.
    void fastForward(std::function<bool(Wait)> answer, std::function<void()> handedOver);
    bool fastForwarding() const { return forwarding_; }

    double drawingWidth() const override { return live_.drawingWidth(); }
    double drawingHeight() const override { return live_.drawingHeight(); }
    void clearSurface() override;
    void fillBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void outlineBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void pasteCard(int card, double x, double y, double w, double h) override;
    void pasteBack(Back back, double x, double y, double w, double h) override;
    void print(double x, double y, std::string_view text, Rgb colour, int fontSize) override;
    Rgb pixel(double x, double y) const override { return live_.pixel(x, y); }
    bool animates() const override { return !forwarding_ && live_.animates(); }
    bool shows() const override { return !forwarding_ && live_.shows(); }
    bool keepsStatus() const override { return live_.shows(); }

    double outerWidthTwips() const override { return live_.outerWidthTwips(); }
    double outerHeightTwips() const override { return live_.outerHeightTwips(); }
    Size cardImageSize() const override { return live_.cardImageSize(); }
    double factorX() const override { return live_.factorX(); }
    double factorY() const override { return live_.factorY(); }
    void showTable() override { live_.showTable(); }

    void moveControl(Control c, double left, double top) override { live_.moveControl(c, left, top); }
    void resizeControl(Control c, double width, double height) override {
        live_.resizeControl(c, width, height);
    }
    Size controlSize(Control c) const override { return live_.controlSize(c); }
    void setVisible(Control c, bool visible) override { live_.setVisible(c, visible); }
    bool isVisible(Control c) const override { return live_.isVisible(c); }
    void setCaption(Control c, const std::string& text) override { live_.setCaption(c, text); }
    // While fast-forwarding only the last status line is kept; the window shows it at the hand-over.
    void setStatus(const std::string& lines, int earlier) override;
    void placePartnerPanel(double cx, double cy) override { live_.placePartnerPanel(cx, cy); }
    void setNameBox(const std::string& name) override { live_.setNameBox(name); }
    void setMenuEnabled(Menu m, bool enabled) override { live_.setMenuEnabled(m, enabled); }
    void setMenuChecked(Menu m, bool checked) override { live_.setMenuChecked(m, checked); }

    ScoreWindow& scoreWindow() override { return score_; }

    void beep() override;
    void playCardSound() override;

    void setTimerHandler(std::function<void()> onTick) override;
    void startTimer(int milliseconds) override;
    void stopTimer() override;
    void waitUntil(Wait what, const std::function<bool()>& done) override;
    int runAside(const std::function<void()>& work) override;
    void processEvents() override;
    void delay(int milliseconds, const std::function<bool()>& over) override;

private:
    // The score window's rows and pictures go to the window at once; whether it shows is
    // settled at the hand-over, so it does not come and go for every replayed hand.
    class Score : public ScoreWindow {
    public:
        explicit Score(FastForwardPlatform& p) : p_(p) {}
        void show() override;
        void hide() override;
        void unload() override;
        void setCoupleNames(const std::string& couple1, const std::string& couple2) override {
            live().setCoupleNames(couple1, couple2);
        }
        void addHandRow(int rowIndex, const std::array<std::string, 5>& couple1,
                        const std::array<std::string, 5>& couple2) override {
            live().addHandRow(rowIndex, couple1, couple2);
        }
        void setTotals(int couple1, int couple2, int leader) override {
            live().setTotals(couple1, couple2, leader);
        }
        void setPrimieraCard(int k, int card) override { live().setPrimieraCard(k, card); }
        void setContinueEnabled(bool enabled) override { live().setContinueEnabled(enabled); }
        void setMatchResult(const std::string& line) override { live().setMatchResult(line); }
        void showCapturedCards(const std::array<int, 40>& cards, int n1, double cardWidth,
                               double cardHeight) override {
            live().showCapturedCards(cards, n1, cardWidth, cardHeight);
        }
        // The visibility asked for while fast-forwarding, given to the window.
        void settle();

    private:
        ScoreWindow& live() { return p_.live_.scoreWindow(); }
        FastForwardPlatform& p_;
        std::optional<bool> shown_;
    };

    void handOver();

    Platform& live_;
    Score score_;
    bool forwarding_ = false, timerRunning_ = false;
    std::function<void()> onTick_;
    std::function<bool(Wait)> answer_;
    std::optional<std::pair<std::string, int>> status_;
    std::function<void()> handedOver_;
};

}  // namespace velmora
