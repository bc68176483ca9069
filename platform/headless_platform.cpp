/*
 * Drives waits without a screen: a running timer advances a virtual clock by its interval and
 * ticks the handler, and otherwise the script must satisfy the wait. A quit request is turned into
 * QuitRequested at each wait and after each processEvents.
 */
#include "headless_platform.h"

#include <stdexcept>

namespace velmora {

void HeadlessPlatform::startTimer(int milliseconds) {
    // Only remembers the interval; each pass of the wait loop then counts as one tick of it.
    intervalMs_ = milliseconds;
    timerRunning_ = true;
}

void HeadlessPlatform::waitUntil(Wait what, const std::function<bool()>& done) {
    while (!done()) {
        if (quit_) throw QuitRequested();
        if (timerRunning_) {
            // Nothing else can happen before the tick: jump the clock to it.
            clockMs_ += intervalMs_;
            if (onTick_) onTick_();
            continue;
        }
        if (!script) throw std::logic_error("headless wait with nobody to answer it");
        script(what);
        if (quit_) throw QuitRequested();
        // A script that returns without satisfying done() would otherwise loop forever.
        if (!done()) throw std::logic_error("headless script did not answer the wait");
    }
}

void HeadlessPlatform::processEvents() {
    if (onProcessEvents) onProcessEvents();
    if (quit_) throw QuitRequested();
}

}  // namespace velmora
