// Where the table window was, kept in the game's own small settings file as one
// line, "window=x,y,width,height,normal" (or "maximised"): its place on the
// desktop, in the desktop's pixels, and whether it filled its screen (then the
// place is where it goes when it no longer does).
#pragma once

#include <QByteArray>
#include <QRect>
#include <optional>

namespace velmora::storage {

inline constexpr const char* kWindowPlaceKey = "window";

struct WindowPlace {
    QRect rect;
    bool maximised = false;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// Nothing for a value that is not five fields of that form, a size that is not
// positive, or a number beyond any desktop (the window is then shown as by default).
std::optional<WindowPlace> windowPlaceFromValue(const QByteArray& value);
QByteArray valueForWindowPlace(const WindowPlace& place);

}  // namespace velmora::storage
