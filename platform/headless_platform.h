// A platform without a screen: drawing goes nowhere, time is a virtual clock
// that jumps to the next timer tick, and waits for the user are answered by a
// script. Used by velmora-sim and the tests.
#pragma once

#include <functional>
#include <string>

#include "platform.h"

namespace velmora {

class HeadlessScoreWindow : public ScoreWindow {
public:
    void show() override { loaded = visible = true; }
    void hide() override { visible = false; }
    void unload() override { loaded = visible = false, rows = 0; }
    void setCoupleNames(const std::string&, const std::string&) override {}
    void addHandRow(int, const std::array<std::string, 5>&, const std::array<std::string, 5>&) override {
        ++rows;
    }
    void setTotals(int, int, int leader) override { this->leader = leader; }
    void setPrimieraCard(int, int) override {}
    void setContinueEnabled(bool enabled) override { continueEnabled = enabled; }
    void showCapturedCards(const std::array<int, 40>&, int, double, double) override {}

    bool loaded = false, visible = false, continueEnabled = true;
    int rows = 0, leader = 0;
};

class HeadlessPlatform : public Platform {
public:
    // Called when a wait cannot end by itself (no timer runs); it must act as the user would.
    std::function<void(Wait)> script;
    // Called by processEvents, for scripts that act while the game polls.
    std::function<void()> onProcessEvents;

    double drawingWidth() const override { return width_; }
    double drawingHeight() const override { return height_; }
    void clearSurface() override {}
    void fillBox(double, double, double, double, Rgb) override {}
    void outlineBox(double, double, double, double, Rgb) override {}
    void pasteCard(int, double, double, double, double) override {}
    void pasteBack(Back, double, double, double, double) override {}
    void print(double, double, std::string_view, Rgb, int) override {}
    bool animates() const override { return false; }
    bool shows() const override { return showing; }
    // Tests of what is shown set it: the texts that only a shown game makes are made.
    bool showing = false;
    // Colour under a point: the table green unless a test says otherwise.
    std::function<Rgb(double, double)> pixelAt;
    Rgb pixel(double x, double y) const override { return pixelAt ? pixelAt(x, y) : kTableGreen; }

    double outerWidthTwips() const override { return 15432; }
    double outerHeightTwips() const override { return 12360; }
    Size cardImageSize() const override { return {100, 186}; }
    double factorX() const override { return 1; }
    double factorY() const override { return 1; }
    void showTable() override {}

    void moveControl(Control, double, double) override {}
    void resizeControl(Control, double, double) override {}
    Size controlSize(Control) const override { return {100, 30}; }
    void setVisible(Control c, bool visible) override { visible_[static_cast<int>(c)] = visible; }
    bool isVisible(Control c) const override { return visible_[static_cast<int>(c)]; }
    void setCaption(Control c, const std::string& text) override { captions_[static_cast<int>(c)] = text; }
    void setStatus(const std::string& lines, int /*earlier*/) override { setCaption(Control::Status, lines); }
    const std::string& caption(Control c) const { return captions_[static_cast<int>(c)]; }
    void placePartnerPanel(double, double) override {}
    void setNameBox(const std::string&) override {}
    void setMenuEnabled(Menu m, bool enabled) override { menuEnabled_[static_cast<int>(m)] = enabled; }
    void setMenuChecked(Menu m, bool checked) override { menuChecked_[static_cast<int>(m)] = checked; }
    bool menuEnabled(Menu m) const { return menuEnabled_[static_cast<int>(m)]; }
    bool menuChecked(Menu m) const { return menuChecked_[static_cast<int>(m)]; }

    ScoreWindow& scoreWindow() override { return score; }

    void beep() override { ++beeps; }
    void playCardSound() override { ++cardSounds; }

    void setTimerHandler(std::function<void()> onTick) override { onTick_ = std::move(onTick); }
    void startTimer(int milliseconds) override;
    void stopTimer() override { timerRunning_ = false; }
    void waitUntil(Wait what, const std::function<bool()>& done) override;
    void processEvents() override;
    // Time jumps to the tick at once.
    void delay(int milliseconds, const std::function<bool()>&) override {
        if (quit_) throw QuitRequested();
        clockMs_ += milliseconds;
        if (onTick_) onTick_();
    }

    // Ends the program from the next wait on.
    void requestQuit() { quit_ = true; }
    long long elapsedMilliseconds() const { return clockMs_; }

    HeadlessScoreWindow score;
    int beeps = 0, cardSounds = 0;

private:
    double width_ = 1016, height_ = 690;
    static constexpr int kControls = static_cast<int>(Control::PartnerPanel) + 1;
    static constexpr int kMenus = static_cast<int>(Menu::Rate3) + 1;
    std::array<bool, kControls> visible_{};
    std::array<std::string, kControls> captions_{};
    std::array<bool, kMenus> menuEnabled_ = filled(true);
    std::array<bool, kMenus> menuChecked_{};
    static constexpr std::array<bool, kMenus> filled(bool v) {
        std::array<bool, kMenus> a{};
        a.fill(v);
        return a;
    }
    std::function<void()> onTick_;
    bool timerRunning_ = false, quit_ = false;
    int intervalMs_ = 0;
    long long clockMs_ = 0;
};

}  // namespace velmora
