// Who plays the computer seats: the characters (the default) or the expert. Kept in a
// small file of our own beside the settings file, one line: "computer_players=expert"
// or "computer_players=characters"; the settings file keeps its six lines.
#pragma once

#include <QByteArray>

namespace velmora::storage {

inline constexpr const char* kComputerPlayersFile = "velmora-players.cfg";

// True for the expert; anything unreadable means the characters.
bool expertFromBytes(const QByteArray& bytes);
QByteArray bytesForExpert(bool expert);

}  // namespace velmora::storage
