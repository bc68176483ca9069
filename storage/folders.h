// Where the program finds its assets (the music folder and the card sound) and
// where it keeps the user's files (settings and statistics).
#pragma once

#include <QString>

namespace velmora::storage {

// The folder of the music and the card sound: the program's own folder when
// they are there (the build tree, an unpacked folder), else share/velmora under
// the prefix an installed program's bin folder lies in; the program's folder
// when neither holds them.
QString assetFolder(const QString& programDir);

// Whether the program runs installed: its assets lie under the prefix.
bool runsInstalled(const QString& programDir);

// The folder of "Config.qzd" and "stat.qzd": the program's folder when it is
// writable and the program is not installed; otherwise the user's data folder
// of the desktop (QStandardPaths::AppDataLocation).
QString dataFolder(const QString& programDir);

}  // namespace velmora::storage
