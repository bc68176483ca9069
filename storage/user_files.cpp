#include "user_files.h"

#include <QDir>
#include <QSaveFile>

#include "file_io.h"
#include "statistics_codec.h"
#include "windows1252.h"

namespace velmora::storage {

UserFiles::UserFiles(QString folder)
    : folder_(std::move(folder)),
      recorder_(statisticsPath().toStdString(), [this](const std::string& why) { failed(why); }) {}

void UserFiles::makeFolder() const { QDir().mkpath(folder_); }

void UserFiles::matchEnded(const GameState& s) {
    makeFolder();
    recorder_.matchEnded(s);
}

QString UserFiles::settingsPath() const { return folder_ + QStringLiteral("/Config.qzd"); }
QString UserFiles::statisticsPath() const { return folder_ + QStringLiteral("/stat.qzd"); }
QString UserFiles::expertChoicePath() const {
    return folder_ + QLatin1Char('/') + QLatin1String(kComputerPlayersFile);
}

Settings UserFiles::loadSettings() const {
    return parseSettings(readHead(settingsPath().toStdString(), kSettingsReadLimit));
}

void UserFiles::saveSettings(const Settings& settings) {
    replaceWhole(settingsPath(), writeSettings(settings));
}

OwnSettings UserFiles::loadOwnSettings() const {
    // A few short lines are all the file holds; anything longer is not ours.
    return OwnSettings::fromBytes(
        QByteArray::fromStdString(readHead(expertChoicePath().toStdString(), 4096)));
}

void UserFiles::saveOwnSettings(const OwnSettings& settings) {
    replaceWhole(expertChoicePath(), settings.toBytes().toStdString());
}

bool UserFiles::loadExpertChoice() const { return expertFromBytes(loadOwnSettings().toBytes()); }

void UserFiles::saveExpertChoice(bool expert) {
    OwnSettings settings = loadOwnSettings();
    settings.setValue(kComputerPlayersKey, expert ? "expert" : "characters");
    saveOwnSettings(settings);
}

void UserFiles::replaceWhole(const QString& path, const std::string& bytes) {
    // Unbuffered, so that a short write (a full disk) is seen before the rename.
    makeFolder();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString().toStdString());
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        failed(file.errorString().toStdString());
}

std::optional<MatchCount> UserFiles::countMatches(const std::string& key) const {
    StatisticsCounter counter(key);
    if (!readPieces(statisticsPath().toStdString(), kStatisticsReadLimit,
                    [&counter](std::string_view piece) { counter.feed(piece); }))
        return std::nullopt;
    counter.finish();
    return MatchCount{counter.won(), counter.notWon()};
}

void UserFiles::deleteStatistics() {
    std::string why;
    if (!removeFile(statisticsPath().toStdString(), why)) failed(why);
}

void UserFiles::failed(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    if (onCannotSave)
        onCannotSave(
            QStringLiteral("Velmora cannot save your settings and results in %1 (%2); the game goes on.")
                .arg(QDir::toNativeSeparators(folder_), QString::fromStdString(why)));
}

}  // namespace velmora::storage
