#include "folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora::storage {
namespace {

bool holdsAssets(const QString& dir) {
    return QFileInfo(dir + QStringLiteral("/music")).isDir() ||
           QFileInfo::exists(dir + QStringLiteral("/carta.wav"));
}

QString installedAssets(const QString& programDir) {
    return QDir::cleanPath(programDir + QStringLiteral("/../share/velmora"));
}

}  // namespace

bool runsInstalled(const QString& programDir) {
    return !holdsAssets(programDir) && holdsAssets(installedAssets(programDir));
}

QString assetFolder(const QString& programDir) {
    return runsInstalled(programDir) ? installedAssets(programDir) : programDir;
}

QString dataFolder(const QString& programDir) {
    // An installed program keeps the user's files in the user's data folder even
    // when it could write beside itself (run by the administrator, say).
    const QFileInfo program(programDir);
    if (!runsInstalled(programDir) && program.isDir() && program.isWritable()) return programDir;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace velmora::storage
