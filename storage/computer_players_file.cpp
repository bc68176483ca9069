#include "computer_players_file.h"

#include <QList>

namespace velmora::storage {
namespace {

constexpr const char* kKey = "computer_players=";

}  // namespace

bool expertFromBytes(const QByteArray& bytes) {
    for (const QByteArray& line : bytes.split('\n'))
        if (line.trimmed() == QByteArray(kKey) + "expert") return true;
    return false;
}

QByteArray bytesForExpert(bool expert) { return QByteArray(kKey) + (expert ? "expert\n" : "characters\n"); }

}  // namespace velmora::storage
