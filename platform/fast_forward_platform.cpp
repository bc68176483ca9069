/*
 * While forwarding_ is set, drawing, sounds, the status line and the score window's visibility are
 * held back or dropped. The timer and the waits are instead driven by calling the stored tick
 * handler and answer_ directly. Calls that shape the window itself pass straight to live_.
 * handOver clears the flag, clears the surface, settles the score window, shows the last status
 * line and tells handedOver_, after which every call goes to live_.
 */
#include "fast_forward_platform.h"

#include <stdexcept>
#include <utility>

namespace velmora {

// Stores the callbacks only; nothing reaches the window until a wait consults answer_.
void FastForwardPlatform::fastForward(std::function<bool(Wait)> answer, std::function<void()> handedOver) {
    answer_ = std::move(answer);
    handedOver_ = std::move(handedOver);
    forwarding_ = true;
}

void FastForwardPlatform::handOver() {
    // The flag is cleared first, so every call from here on, including handedOver_'s, reaches the
    // window; the timer flag is cleared because the window's timer was never started.
    forwarding_ = false;
    timerRunning_ = false;
    answer_ = nullptr;
    // Nothing was drawn meanwhile: the table is drawn afresh from the state.
    live_.clearSurface();
    score_.settle();
    // The exchange empties status_, so a later hand-over could not show the line again.
    if (const auto status = std::exchange(status_, std::nullopt))
        live_.setStatus(status->first, status->second);
    if (const auto told = std::exchange(handedOver_, nullptr)) told();
}

void FastForwardPlatform::setStatus(const std::string& lines, int earlier) {
    if (!forwarding_) return live_.setStatus(lines, earlier);
    // Each call overwrites the last, so only the newest line and its `earlier` count survive.
    status_ = {lines, earlier};
}

void FastForwardPlatform::clearSurface() {
    if (!forwarding_) live_.clearSurface();
}

void FastForwardPlatform::fillBox(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!forwarding_) live_.fillBox(x1, y1, x2, y2, colour);
}

void FastForwardPlatform::outlineBox(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!forwarding_) live_.outlineBox(x1, y1, x2, y2, colour);
}

void FastForwardPlatform::pasteCard(int card, double x, double y, double w, double h) {
    if (!forwarding_) live_.pasteCard(card, x, y, w, h);
}

void FastForwardPlatform::pasteBack(Back back, double x, double y, double w, double h) {
    if (!forwarding_) live_.pasteBack(back, x, y, w, h);
}

void FastForwardPlatform::print(double x, double y, std::string_view text, Rgb colour, int fontSize) {
    if (!forwarding_) live_.print(x, y, text, colour, fontSize);
}

void FastForwardPlatform::beep() {
    if (!forwarding_) live_.beep();
}

void FastForwardPlatform::playCardSound() {
    if (!forwarding_) live_.playCardSound();
}

void FastForwardPlatform::setTimerHandler(std::function<void()> onTick) {
    // A copy is kept for the ticks simulated while forwarding; the window gets the handler too, so
    // its timer ticks it after the hand-over.
    onTick_ = onTick;
    live_.setTimerHandler(std::move(onTick));
}

void FastForwardPlatform::startTimer(int milliseconds) {
    if (forwarding_)
        timerRunning_ = true;
    else
        live_.startTimer(milliseconds);
}

void FastForwardPlatform::stopTimer() {
    // Both flags are cleared, since the timer may have been started on either side.
    timerRunning_ = false;
    live_.stopTimer();
}

void FastForwardPlatform::delay(int milliseconds, const std::function<bool()>& over) {
    if (!forwarding_) return live_.delay(milliseconds, over);
    // The single tick is the one the delay waits for, so the delay ends at once.
    if (onTick_) onTick_();
}

void FastForwardPlatform::waitUntil(Wait what, const std::function<bool()>& done) {
    // A running timer is served first, by ticking; only a wait that cannot end by itself asks the
    // journal. When the journal has nothing more, the hand-over happens and the rest of the wait
    // goes to the window. An answer that leaves done() false means the journal is out of step.
    while (forwarding_ && !done()) {
        if (timerRunning_) {
            if (onTick_) onTick_();
            continue;
        }
        if (!answer_(what)) {
            handOver();
            break;
        }
        if (!done()) throw std::runtime_error("a recorded choice did not answer the wait");
    }
    if (!forwarding_) live_.waitUntil(what, done);
}

int FastForwardPlatform::runAside(const std::function<void()>& work) {
    if (!forwarding_) return live_.runAside(work);
    // Runs in place and counts no time, as where there is no window.
    work();
    return 0;
}

void FastForwardPlatform::processEvents() {
    if (!forwarding_) live_.processEvents();
}

void FastForwardPlatform::Score::show() {
    // While forwarding, only the last show or hide is remembered, for settle.
    if (p_.forwarding_)
        shown_ = true;
    else
        live().show();
}

void FastForwardPlatform::Score::hide() {
    if (p_.forwarding_)
        shown_ = false;
    else
        live().hide();
}

void FastForwardPlatform::Score::unload() {
    // Unloading passes through at once and drops any pending visibility.
    shown_.reset();
    live().unload();
}

void FastForwardPlatform::Score::settle() {
    // Applied once, and only if show or hide was called while forwarding.
    if (shown_) *shown_ ? live().show() : live().hide();
    shown_.reset();
}

}  // namespace velmora
