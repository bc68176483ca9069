#include "window_watch.h"

// Qt
#include <QCoreApplication>

// X
#include <xcb/xcb.h>

namespace velmora::qt {

WindowWatch::WindowWatch(std::vector<QWidget*> windows, std::function<void()> onGone)
    : onGone_(std::move(onGone)) {
    for (QWidget* w : windows) windows_.emplace_back(w);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowWatch::~WindowWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    for (const QPointer<QWidget>& w : windows_)
        // A hidden window is never destroyed from outside while we use it; our own
        // windows are destroyed only when the program ends.
        if (w && w->isVisible() && w->internalWinId() == destroyed->window) {
            if (onGone_) onGone_();
            break;
        }
    return false;
}

}  // namespace velmora::qt
