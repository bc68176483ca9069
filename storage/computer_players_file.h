// The game's own small settings, kept beside the settings file (which keeps its six
// lines): one "key=value" line each, in velmora-players.cfg. Keys this copy of the
// game does not know are kept as read, so an older copy never drops what a newer
// one wrote.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace velmora::storage {

inline constexpr const char* kComputerPlayersFile = "velmora-players.cfg";
inline constexpr const char* kComputerPlayersKey = "computer_players";

class OwnSettings {
public:
    static OwnSettings fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    // The value of a key, or fallback when the file has none.
    QByteArray value(const QByteArray& key, const QByteArray& fallback = {}) const;
    void setValue(const QByteArray& key, const QByteArray& value);

private:
    QList<QPair<QByteArray, QByteArray>> entries_;
};

// True for the expert; anything unreadable means the characters.
bool expertFromBytes(const QByteArray& bytes);
QByteArray bytesForExpert(bool expert);

}  // namespace velmora::storage
