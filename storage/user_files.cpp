/*
 * Keeps the user's files in one folder and sends every failure to a single report. Replacements go
 * through replaceWhole: it makes the folder, picks the real file with replaceablePath and writes
 * through QSaveFile. Journal, history and statistics lines are appended whole, and reads are
 * bounded by readHead or readLastLines. failed latches failed_, so onCannotSave hears only the
 * first problem. As a GameObserver, the class makes the folder before passing a finished match to
 * recorder_.
 */
#include "user_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <filesystem>

#include "file_io.h"
#include "statistics_codec.h"
#include "windows1252.h"

namespace velmora::storage {

// folder_ is declared before recorder_, so it is already set when statisticsPath is built here;
// swapping their order would give the recorder a wrong path. The lambda reports through this
// object's failed.
UserFiles::UserFiles(QString folder)
    : folder_(std::move(folder)),
      recorder_(statisticsPath().toStdString(), [this](const std::string& why) { failed(why); }) {}

bool UserFiles::makeFolder() {
    // create_directories treats an existing folder as no error, so this can run before every
    // write.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder_.toStdString()), error);
    if (!error) return true;
    // Why the folder is missing: told rather than the missing file it leads to.
    failed(error.message());
    return false;
}

void UserFiles::matchEnded(const GameState& s) {
    if (makeFolder()) recorder_.matchEnded(s);
}

QString UserFiles::settingsPath() const { return folder_ + QStringLiteral("/Config.qzd"); }
QString UserFiles::statisticsPath() const { return folder_ + QStringLiteral("/stat.qzd"); }

QString UserFiles::journalPath() const { return folder_ + QStringLiteral("/velmora-journal.txt"); }

QString UserFiles::historyPath() const { return folder_ + QStringLiteral("/velmora-history.jsonl"); }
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
    // The whole file is loaded and saved back, so the other keys it holds, such as the window
    // place, survive the change.
    OwnSettings settings = loadOwnSettings();
    settings.setValue(kComputerPlayersKey, expert ? "expert" : "characters");
    saveOwnSettings(settings);
}

std::optional<WindowPlace> UserFiles::loadWindowPlace() const {
    return windowPlaceFromValue(loadOwnSettings().value(kWindowPlaceKey));
}

void UserFiles::saveWindowPlace(const WindowPlace& place) {
    OwnSettings settings = loadOwnSettings();
    settings.setValue(kWindowPlaceKey, valueForWindowPlace(place));
    saveOwnSettings(settings);
}

std::optional<QString> UserFiles::replaceablePath(const QString& path) const {
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        if (!info.exists() || info.isFile()) return path;
        return std::nullopt;
    }
    // A link is followed only to a regular file of this folder, never elsewhere.
    const QFileInfo target(info.symLinkTarget());
    // The target's folder and this folder are compared after canonical resolution, so different
    // spellings of the same folder still match. A link that points to another link is refused.
    if (target.isFile() && !target.isSymLink() &&
        QFileInfo(target.absolutePath()).canonicalFilePath() == QFileInfo(folder_).canonicalFilePath())
        return target.absoluteFilePath();
    return std::nullopt;
}

void UserFiles::replaceWhole(const QString& path, const std::string& bytes) {
    if (!makeFolder()) return;
    const std::optional<QString> replaced = replaceablePath(path);
    if (!replaced)
        return failed(QFileInfo(path).fileName().toStdString() +
                      " is not a regular file of this folder and is left as it is");
    // Unbuffered, so that a short write (a full disk) is seen before the rename.
    QSaveFile file(*replaced);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString().toStdString());
    // commit runs only after a full write; without a commit, QSaveFile discards its temporary file
    // and the old file stays as it was.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        failed(file.errorString().toStdString());
}

std::optional<MatchCount> UserFiles::countMatches(const std::string& key) const {
    // The newest records are at the end: a file over the limit is read from its tail,
    // so a match just recorded always counts.
    StatisticsCounter counter(key);
    // A file that cannot be read gives nothing, which callers can tell apart from a count of zero.
    if (!readLastLines(statisticsPath().toStdString(), kStatisticsReadLimit,
                       [&counter](std::string_view piece) { counter.feed(piece); }))
        return std::nullopt;
    // finish is called only after every piece, so a last record that lacks its line end is still
    // counted.
    counter.finish();
    return MatchCount{counter.won(), counter.notWon()};
}

void UserFiles::startJournal(std::string_view lines) { replaceWhole(journalPath(), std::string(lines)); }

void UserFiles::appendJournal(std::string_view line) {
    std::string why;
    if (!appendWhole(journalPath().toStdString(), line, why)) failed(why);
}

void UserFiles::endJournal() {
    std::string why;
    if (!removeFile(journalPath().toStdString(), why)) failed(why);
}

std::string UserFiles::loadJournal() const {
    // A match's journal is a few kilobytes; anything much longer is not one.
    return readHead(journalPath().toStdString(), 1 << 20);
}

void UserFiles::appendHistory(std::string_view line) {
    // The result is not checked here. Any failure then surfaces through appendWhole's reason, and
    // failed tells the user only once.
    makeFolder();
    std::string why;
    if (!appendWhole(historyPath().toStdString(), line, why)) failed(why);
}

std::string UserFiles::loadHistory() const {
    // A thousand matches of twenty hands take about 60 MB.
    return readHead(historyPath().toStdString(), std::size_t{128} << 20);
}

void UserFiles::replaceHistory(std::string_view bytes) { replaceWhole(historyPath(), std::string(bytes)); }

void UserFiles::setJournalAside() {
    const std::string from = journalPath().toStdString();
    const std::string to = (folder_ + QStringLiteral("/velmora-journal.old")).toStdString();
    // When the rename fails, the journal is removed instead, so it is not offered for resuming
    // again.
    if (std::rename(from.c_str(), to.c_str()) != 0) endJournal();
}

void UserFiles::deleteStatistics() {
    std::string why;
    if (!removeFile(statisticsPath().toStdString(), why)) failed(why);
}

void UserFiles::failed(const std::string& why) {
    // failed_ latches on the first call and is never cleared, so later reasons are dropped and
    // cannotSave stays true. With no onCannotSave set, the failure is still recorded.
    if (failed_) return;
    failed_ = true;
    if (onCannotSave)
        onCannotSave(
            QCoreApplication::translate(
                "files", "Velmora cannot save your settings and results in %1 (%2); the game goes on.")
                .arg(QDir::toNativeSeparators(folder_), QString::fromStdString(why)));
}

}  // namespace velmora::storage
