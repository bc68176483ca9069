/*
 * Keeps the computer players' choice as one key=value line in a file inside the given folder.
 * Loading reads at most 4096 bytes, and only a line equal to the key followed by "expert", blanks
 * around it ignored, gives true. Saving goes through QSaveFile, so commit replaces the file only
 * after a whole write.
 */
#include "computer_players_setting.h"

#include <QFile>
#include <QSaveFile>

namespace velmora::screens {
namespace {

constexpr const char* kKey = "computer_players=";

QString pathIn(const QString& folder) {
    return folder + QLatin1Char('/') + QLatin1String(kComputerPlayersFile);
}

}  // namespace

bool expertFromBytes(const QByteArray& bytes) {
    for (const QByteArray& line : bytes.split('\n'))
        if (line.trimmed() == QByteArray(kKey) + "expert") return true;
    return false;
}

QByteArray bytesForExpert(bool expert) { return QByteArray(kKey) + (expert ? "expert\n" : "characters\n"); }

bool loadExpertChoice(const QString& folder) {
    QFile file(pathIn(folder));
    // A few bytes are all the file can hold; anything longer is not ours.
    if (!file.open(QIODevice::ReadOnly)) return false;
    return expertFromBytes(file.read(4096));
}

bool saveExpertChoice(const QString& folder, bool expert) {
    QSaveFile file(pathIn(folder));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytesForExpert(expert));
    // An unopened file returns false before writing.
    return file.commit();
}

}  // namespace velmora::screens
