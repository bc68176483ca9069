#include "window_place.h"

#include <QList>
#include <cstdlib>

namespace velmora::storage {
namespace {

// Far beyond any desktop, and far from where a QRect's edges would overflow.
constexpr int kFarthest = 1 << 20;

}  // namespace

std::optional<WindowPlace> windowPlaceFromValue(const QByteArray& value) {
    const QList<QByteArray> fields = value.split(',');
    // A NUL would end a number early where the text goes on.
    if (fields.size() != 5 || value.contains('\0')) return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = fields[i].trimmed().toInt(&ok);
        if (!ok || std::abs(numbers[i]) > kFarthest) return std::nullopt;
    }
    const QByteArray state = fields[4].trimmed();
    if (numbers[2] <= 0 || numbers[3] <= 0 || (state != "normal" && state != "maximised"))
        return std::nullopt;
    return WindowPlace{QRect(numbers[0], numbers[1], numbers[2], numbers[3]), state == "maximised"};
}

QByteArray valueForWindowPlace(const WindowPlace& place) {
    const QRect& r = place.rect;
    return QByteArray::number(r.x()) + ',' + QByteArray::number(r.y()) + ',' + QByteArray::number(r.width()) +
           ',' + QByteArray::number(r.height()) + ',' + (place.maximised ? "maximised" : "normal");
}

}  // namespace velmora::storage
