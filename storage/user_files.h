// The user's files in the data folder: the settings, replaced whole and at once
// after every change, and the statistics, appended to and read for a chart.
//
// No failure stops the game or loses what is stored: a settings file that
// cannot be written keeps its old content, a record is appended whole or not at
// all, and the first failure is reported once through onCannotSave.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "computer_players_file.h"
#include "settings_codec.h"
#include "statistics_recorder.h"
#include "window_place.h"

namespace velmora::storage {

struct MatchCount {
    int won = 0, notWon = 0;
};

class UserFiles : public GameObserver {
public:
    explicit UserFiles(QString folder);

    const QString& folder() const { return folder_; }
    QString settingsPath() const;
    QString statisticsPath() const;
    QString expertChoicePath() const;
    QString journalPath() const;
    QString historyPath() const;

    // The settings of the file; the defaults when it is missing or unreadable.
    Settings loadSettings() const;
    void saveSettings(const Settings& settings);

    // The matches of one couple (key in Windows-1252 as the records hold it, as
    // statisticsKey makes it);
    // nothing when there is no statistics file or it cannot be read.
    std::optional<MatchCount> countMatches(const std::string& key) const;
    // Whether the computer seats are the expert's (our own small file); the
    // characters when it is missing or unreadable.
    bool loadExpertChoice() const;
    void saveExpertChoice(bool expert);
    // Where the table window was (our own small file); nothing when it was never kept.
    std::optional<WindowPlace> loadWindowPlace() const;
    void saveWindowPlace(const WindowPlace& place);
    // The game's own small settings (velmora-players.cfg); empty when missing or
    // unreadable. A save replaces the file whole, keeping the keys it holds.
    OwnSettings loadOwnSettings() const;
    void saveOwnSettings(const OwnSettings& settings);

    // The journal of the match being played: begun whole (replacing any other), a line
    // appended whole at each choice, removed when the match is over.
    void startJournal(std::string_view lines);
    void appendJournal(std::string_view line);
    void endJournal();
    // The journal's bytes; empty when there is none.
    std::string loadJournal() const;
    // A journal that cannot be resumed, kept beside as velmora-journal.old (replacing an older one).
    void setJournalAside();

    // The history of the user's matches (game records): a line appended whole at a time;
    // replaced whole when its oldest matches are dropped.
    void appendHistory(std::string_view line);
    std::string loadHistory() const;
    void replaceHistory(std::string_view bytes);

    // Removes the statistics file; a missing file is no failure.
    void deleteStatistics();

    // Appends a record when New Game starts a match.
    void matchEnded(const GameState& s) override;

    // Told once, at the first failure to store anything: one line for the user.
    std::function<void(const QString&)> onCannotSave;
    bool cannotSave() const { return failed_; }

private:
    void failed(const std::string& why);
    // Writes beside the file and renames over it: a failure leaves the old one whole.
    void replaceWhole(const QString& path, const std::string& bytes);
    // The file to replace for `path`: itself when it is a regular file or missing,
    // the target of a link to a regular file of this folder; nothing for anything
    // else (a link elsewhere, a dangling link, a pipe, a device, a folder).
    std::optional<QString> replaceablePath(const QString& path) const;
    // The user's data folder of an installed program may not exist yet; false
    // (and told) when it cannot be made.
    bool makeFolder();

    QString folder_;
    StatisticsRecorder recorder_;
    bool failed_ = false;
};

}  // namespace velmora::storage
