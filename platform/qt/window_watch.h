// Notices when another program destroys one of our windows on the X server (a
// desktop's "force close", for instance). Qt itself is not told: without this
// the program would go on running with no window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace velmora::qt {

class WindowWatch : public QAbstractNativeEventFilter {
public:
    // `onGone` runs (from the event loop) when a watched window that is shown is destroyed.
    WindowWatch(std::vector<QWidget*> windows, std::function<void()> onGone);
    ~WindowWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::vector<QPointer<QWidget>> windows_;
    std::function<void()> onGone_;
};

}  // namespace velmora::qt
