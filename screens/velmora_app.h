// The program: the table window's start-up (screen check, menus, settings),
// the menu commands, the partner panel and the score window wired to the game,
// and the match loop run until the program is asked to end.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "analysis_worker.h"
#include "audio_output.h"
#include "audio_renderer.h"
#include "fast_forward_platform.h"
#include "game.h"
#include "hint.h"
#include "history.h"
#include "history_window.h"
#include "journal.h"
#include "journal_writer.h"
#include "music_device.h"
#include "music_player.h"
#include "observer_list.h"
#include "partner_panel.h"
#include "play_review.h"
#include "qt_platform.h"
#include "random.h"
#include "replay_window.h"
#include "score_screen.h"
#include "table_keyboard.h"
#include "table_reader.h"
#include "user_files.h"
#include "window_watch.h"

namespace velmora::screens {

class VelmoraApp {
public:
    // `programDir` is the program's folder; the assets and the user's files are
    // found from it (see assetDir and dataDir).
    explicit VelmoraApp(QString programDir);
    ~VelmoraApp();

    // The load event of the table window, up to the match loop. False when the
    // user declined to go on with a small screen: the program ends.
    bool startUp();
    // The match loop, until Quit, a close box or EXIT; closes what is open. 0, or 1
    // after an internal error, which is logged and told to the user in a message box.
    int run();

    qt::QtPlatform& platform() { return platform_; }
    // What the game draws and waits through: the window's platform, fast-forwarded while
    // an unfinished match is brought back.
    FastForwardPlatform& gamePlatform() { return forward_; }
    Game& game() { return game_; }
    PartnerPanel& panel() { return *panel_; }
    ScoreScreen& score() { return *score_; }
    media::MusicPlayer& music() { return music_; }
    media::AudioRenderer& audio() { return renderer_; }
    media::AudioOutput& audioOutput() { return output_; }

    // False: nothing is sent to a sound server or card; whoever wants the sound
    // renders it from audio() (tests do, offline). Set before startUp().
    bool playAloud = true;

    // The music folder and the card sound: the program's folder, or share/velmora of an install.
    const QString& assetDir() const { return assetDir_; }
    // The settings and statistics files: the program's folder, or the user's data folder.
    QString dataDir() const { return files_.folder(); }
    storage::UserFiles& files() { return files_; }

    // True when a maximised window of this outer size (pixels) is too small for the table.
    static bool screenTooSmall(int outerWidth, int outerHeight);
    // Asks whether to go on with a small screen; tests may answer instead of the user.
    std::function<bool()> askSmallScreen;

    // The settings as they are read at start-up and written after each change.
    void Set_Read();
    void Set_Write();
    // Called by Set_Write, where the settings file is written.
    std::function<void()> onSettingsChanged;

    void command(qt::Command c, int index);
    // The click of statistics button 1..3: the name box's text becomes the name, the chart is drawn.
    void showStatistics(int button);

    // The computer seats' player from the next match on: the expert or the characters.
    void chooseComputerPlayers(bool expert);
    bool expertChosen() const { return game_.computerSeatsNextMatch == Chooser::Expert; }
    Hint& hint() { return hint_; }
    TableKeyboard& keyboard() { return *keyboard_; }
    // Asks the worker for the hint; it is marked when the answer comes, if the user is still
    // choosing in the same position.
    void askHint();

    // The expert's review of the latest hand played, made on the worker after the hand;
    // nothing until the first one is ready.
    const std::optional<review::HandReview>& lastReview() const { return lastReview_; }
    // The hand that review is of.
    const review::HandPlays& lastHand() const { return lastHand_; }
    // Told on the window's thread when a review is ready.
    std::function<void()> onReviewReady;
    // The user's plays of the match so far that were graded, and those best or good.
    const review::Accuracy& matchAccuracy() const { return matchAccuracy_; }
    // The score window's Review: the replay of the hand just played, reviewed, at the user's
    // first play that was not best. The replay opened last, while it is open.
    void openReview();
    screens::ReplayWindow* replay() const { return replay_; }
    AnalysisWorker& worker() { return *worker_; }

private:
    // The Language entries checked as the small settings file has the choice.
    void markLanguage();
    void chooseLanguage(int index);
    // Larger text as the small settings file has it, kept there when chosen.
    void useLargerText(bool on);
    void chooseLargerText(bool on);
    // Where a file the program reads beside itself is (the music folder, the card sound).
    QString assetPath(const QString& name) const;
    // The Music menu as the music player has it: captions, enabled entries, check marks.
    void markMusic();
    // Both media devices closed, the output faded out and closed.
    void closeMedia();
    void toggleBox(Control shown, Control hide1, Control hide2);
    void quitAsked();
    void deleteStatisticsAsked();
    // Opening the Game menu with choices locked for this run says why on the status line.
    void explainLockedChoices();
    // The window's place and size, in our own small file.
    void keepWindowPlace();
    void tellCannotSave(const QString& text);
    // At the start: an unfinished match's journal offered on the partner panel, or set
    // aside with a line to the user when it cannot be resumed.
    void offerUnfinishedMatch();
    // The history bounded at the start; new matches numbered on from its last.
    void keepHistory();
    void setJournalAside(const QString& why);
    void resumeUnfinishedMatch();
    // Hands the hand just scored to the worker for its review.
    void reviewLastHand();
    // The expert's review of `hand` on the worker, handed to `done` on the window's thread.
    void runReview(const review::HandPlays& hand, std::function<void(review::HandReview)> done);
    // A hand replayed from the history gets its grades when the worker has reviewed it.
    void reviewReplay(ReplayWindow* replay);
    // The History window, read again when it is already open.
    void showHistory();

    QString assetDir_;
    storage::UserFiles files_;
    QTimer placeSave_;
    ObserverList observers_;
    Hint hint_;
    qt::QtPlatform platform_;
    FastForwardPlatform forward_{platform_};
    // The match's streams (seeded per match) and the music's own, so no choice of music
    // ever changes a match.
    Random random_;
    Random musicRandom_;
    Game game_;
    JournalWriter journal_;
    HistoryWriter history_;
    std::optional<Journal> unfinished_;
    bool largerText_ = false;
    std::unique_ptr<PartnerPanel> panel_;
    std::unique_ptr<ScoreScreen> score_;
    std::unique_ptr<TableKeyboard> keyboard_;
    std::unique_ptr<TableReader> reader_;
    std::unique_ptr<qt::WindowWatch> windowWatch_;
    QPointer<HistoryWindow> historyWindow_;
    media::AudioRenderer renderer_;
    media::SequencerDevice device_{renderer_};
    media::MusicPlayer music_;
    media::AudioOutput output_{renderer_};
    // The renderer's end reports reach the music device through this object's
    // thread (the user interface); reports still queued at the end are dropped with it.
    QObject mediaEvents_;

    // Each hand, recorded as it is played, is reviewed on the worker when it is scored.
    struct HandReviewer : review::HandRecorder {
        std::function<void()> onScored, onMatchStarted;
        void handScored(const GameState&, const HandPoints&) override { onScored(); }
        void matchStarted(const GameState&, const std::vector<std::array<int, 2>>*) override {
            onMatchStarted();
        }
    } reviewer_;
    review::HandPlays lastHand_;
    std::optional<review::HandReview> lastReview_;
    // Counts the hands scored (and the matches started): a review that comes back for
    // a hand no longer the latest is kept, but neither tallied nor offered.
    int handSerial_ = 0;
    review::Accuracy matchAccuracy_;
    QPointer<screens::ReplayWindow> replay_;
    // The analysis results come back through this object; the worker goes first, joined.
    QObject analysisEvents_;
    // A job that fails ends the match as an internal error does on the window's thread.
    std::unique_ptr<AnalysisWorker> worker_ = std::make_unique<AnalysisWorker>(
        &analysisEvents_, [this](std::exception_ptr error) { platform_.fail(std::move(error)); });
};

}  // namespace velmora::screens
