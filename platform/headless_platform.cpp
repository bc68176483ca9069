#include "headless_platform.h"

#include <stdexcept>

namespace velmora {

bool HeadlessPlatform::isVisible(Control c) const {
    auto it = visible_.find(c);
    return it != visible_.end() && it->second;
}

std::string HeadlessPlatform::caption(Control c) const {
    auto it = captions_.find(c);
    return it == captions_.end() ? std::string() : it->second;
}

bool HeadlessPlatform::menuEnabled(Menu m) const {
    auto it = menuEnabled_.find(m);
    return it == menuEnabled_.end() || it->second;
}

bool HeadlessPlatform::menuChecked(Menu m) const {
    auto it = menuChecked_.find(m);
    return it != menuChecked_.end() && it->second;
}

void HeadlessPlatform::startTimer(int milliseconds) {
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
        if (!done()) throw std::logic_error("headless script did not answer the wait");
    }
}

void HeadlessPlatform::processEvents() {
    if (onProcessEvents) onProcessEvents();
    if (quit_) throw QuitRequested();
}

}  // namespace velmora
