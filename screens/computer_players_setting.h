// Who plays the computer seats: the characters (the default) or the expert. Kept in a
// small file of our own beside the settings file, one line: "computer_players=expert"
// or "computer_players=characters".
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::screens {

inline constexpr const char* kComputerPlayersFile = "velmora-players.cfg";

// True for the expert; anything unreadable means the characters.
bool expertFromBytes(const QByteArray& bytes);
QByteArray bytesForExpert(bool expert);

// Reads and writes the file in `folder`; a missing or bad file reads as the characters,
// a failed write leaves the old file whole and returns false.
bool loadExpertChoice(const QString& folder);
bool saveExpertChoice(const QString& folder, bool expert);

}  // namespace velmora::screens
