#include "velmora_app.h"

// Qt
#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <exception>

// own
#include "expert_player.h"
#include "folders.h"
#include "human_turn.h"
#include "info_texts.h"
#include "language.h"
#include "larger_text.h"
#include "match.h"
#include "resume.h"
#include "screen_fit.h"
#include "sound_font.h"
#include "statistics_codec.h"
#include "status_line.h"
#include "ui_scale.h"

namespace velmora::screens {

VelmoraApp::VelmoraApp(QString programDir)
    : assetDir_(storage::assetFolder(programDir)),
      files_(storage::dataFolder(programDir)),
      game_(forward_, random_),
      journal_(game_, {[this](std::string_view lines) { files_.startJournal(lines); },
                       [this](std::string_view line) { files_.appendJournal(line); },
                       [this] { files_.endJournal(); }}),
      history_(game_, journal_, [this](std::string_view line) { files_.appendHistory(line); }),
      music_(device_, musicRandom_, game_.st.musica, assetPath(QStringLiteral("music")).toStdString()) {
    files_.onCannotSave = [this](const QString& text) { tellCannotSave(text); };
    game_.newMatchSeed = seedFromClock;
    observers_.add(&files_);
    observers_.add(&journal_);
    observers_.add(&history_);
    observers_.add(&reviewer_);
    reviewer_.onScored = [this] {
        ++handSerial_;
        score_->setReviewReady(false);
        reviewLastHand();
    };
    reviewer_.onMatchStarted = [this] {
        ++handSerial_;
        matchAccuracy_ = {};
    };
    history_.holdHandsForReview = true;
    game_.observer = &observers_;
    panel_ = std::make_unique<PartnerPanel>(platform_, game_);
    score_ = std::make_unique<ScoreScreen>();
    platform_.setScoreWindow(score_.get());
    keyboard_ = std::make_unique<TableKeyboard>(platform_, game_);
    reader_ = std::make_unique<TableReader>(platform_, game_, keyboard_->focus());
    keyboard_->onFocusChanged = [this] { reader_->focusChanged(); };
    platform_.onWaitStarts = [this](Wait) { keyboard_->refresh(); };

    qt::TableWindow& w = platform_.window();
    w.onCommand = [this](qt::Command c, int index) { command(c, index); };
    w.onCloseBox = [this] { platform_.requestQuit(); };
    w.onGameMenuShown = [this] { explainLockedChoices(); };
    // The window's place is kept a moment after the user stops moving or sizing it.
    placeSave_.setSingleShot(true);
    placeSave_.setInterval(300);
    QObject::connect(&placeSave_, &QTimer::timeout, [this] { keepWindowPlace(); });
    w.onPlaceChanged = [this] {
        if (platform_.window().isVisible()) placeSave_.start();
    };
    w.area().onMouseDown = [this](double x, double y) {
        // The handler only sets flags and draws; it never waits.
        try {
            hint_.clear(game_);
            Form_MouseDown(game_, x, y);
        } catch (const QuitRequested&) {
            platform_.requestQuit();
        }
    };
    w.area().onMouseMove = [this] { panel_->resetLabelColours(); };
    w.setInfoTexts(rulesText(), helpText(), infoText());

    // The music player and its device; the end of a piece is reported on the audio thread.
    music_.onSettingsChanged = [this] { Set_Write(); };
    music_.onMenuChanged = [this] { markMusic(); };
    device_.onDone = [this](int code) { music_.done(code); };
    renderer_.onPieceEnded = [this](std::uint64_t id, std::int64_t frames) {
        QMetaObject::invokeMethod(
            &mediaEvents_, [this, id, frames] { device_.pieceEnded(id, frames); }, Qt::QueuedConnection);
    };
    platform_.onCardSound = [this] { renderer_.playCard(); };

    panel_->onNameConfirmed = [this] { Set_Write(); };
    panel_->onStatistics = [this](int button) { showStatistics(button); };
    panel_->onResume = [this] { resumeUnfinishedMatch(); };
    panel_->onResumeDeclined = [this] {
        // Dropped, as a match left unfinished always was: no result is counted.
        unfinished_.reset();
        files_.endJournal();
    };
    score_->onContinue = [this] { scelta_continua(game_); };
    score_->onNewGame = [this] { scelta_nuova_partita(game_); };
    score_->onExit = [this] {
        score_->unload();
        platform_.requestQuit();
    };
    score_->onCloseBox = [this] { platform_.requestQuit(); };
    score_->onReview = [this] { openReview(); };
    score_->onHiddenWhileActive = [this] { platform_.window().activateWindow(); };
    // A window destroyed from outside ends the program as its close box does.
    windowWatch_ = std::make_unique<qt::WindowWatch>(std::vector<QWidget*>{&w, score_.get()},
                                                     [this] { platform_.requestQuit(); });

    askSmallScreen = [] {
        const auto answer = QMessageBox::question(
            nullptr, QStringLiteral("Velmora"),
            QCoreApplication::translate("app",
                                        "The screen resolution is some low for this program.\n"
                                        "Please use an higher screen resolution.\nWill you continue anyway?"),
            QMessageBox::Yes | QMessageBox::No);
        return answer == QMessageBox::Yes;
    };
}

VelmoraApp::~VelmoraApp() {
    closeMedia();
    platform_.setScoreWindow(nullptr);
}

QString VelmoraApp::assetPath(const QString& name) const { return assetDir_ + QLatin1Char('/') + name; }

bool VelmoraApp::screenTooSmall(int outerWidth, int outerHeight) {
    return outerWidth * qt::kTwipsPerPixel < 15360 || outerHeight * qt::kTwipsPerPixel < 10850;
}

bool VelmoraApp::startUp() {
    // The screen check, on the size the maximised window will have.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize outer = screen->availableGeometry().size();
        if (screenTooSmall(outer.width(), outer.height()) && !askSmallScreen()) return false;
    }
    music_.fillCaptions();
    // The capture patterns (in avvio_motore), the statistics
    // buttons' couples (the name is still empty), the settings.
    panel_->Leggi_Abbinamenti();
    Set_Read();
    chooseComputerPlayers(files_.loadExpertChoice());
    if (const auto place = files_.loadWindowPlace()) platform_.setStartPlace(place->rect, place->maximised);
    markLanguage();
    useLargerText(largerTextChosen(files_.loadOwnSettings()));
    music_.startMusic();
    // The card sound, and the output stream both sounds share. It opens on its own
    // thread; the music asked for meanwhile starts as soon as it is open.
    if (playAloud) {
        output_.open(music_.anyPlayable() ? media::findSoundFont() : std::string(),
                     assetPath(QStringLiteral("carta.wav")).toStdString());
    }
    // The engine: patterns, settings applied, default name.
    avvio_motore(game_);
    keepHistory();
    offerUnfinishedMatch();
    return true;
}

void VelmoraApp::keepHistory() {
    const std::string bytes = files_.loadHistory();
    // Dropped a hundred matches at a time, so the file is not rewritten at every start.
    if (historyMatches(bytes) > kHistoryMatches + 100)
        files_.replaceHistory(lastMatches(bytes, kHistoryMatches));
    history_.continueFrom(bytes);
}

void VelmoraApp::offerUnfinishedMatch() {
    const JournalRead read = readJournal(files_.loadJournal());
    switch (read.problem) {
        case JournalProblem::Empty:
            // None, or only a first line torn by a crash: nothing was played.
            return files_.endJournal();
        case JournalProblem::OtherVersion:
            return setJournalAside(
                QCoreApplication::translate("app", "it was kept by another version of Velmora"));
        case JournalProblem::Damaged:
            return setJournalAside(QCoreApplication::translate("app", "its journal is damaged"));
        case JournalProblem::None:
            break;
    }
    const ResumeCheck check = checkJournal(read.journal);
    if (!check.replays)
        return setJournalAside(QCoreApplication::translate("app", "its journal does not replay"));
    unfinished_ = read.journal;
    const GameState& s = *check.state;
    panel_->offerResume(QCoreApplication::translate("app", "Resume the match: %1 %2 \u00b7 %3 %4, to %5")
                            .arg(QString::fromStdString(s.coppie[1]))
                            .arg(s.punti_coppia1)
                            .arg(QString::fromStdString(s.coppie[2]))
                            .arg(s.punti_coppia2)
                            .arg(s.punti_vittoria));
}

void VelmoraApp::setJournalAside(const QString& why) {
    files_.setJournalAside();
    tellCannotSave(
        QCoreApplication::translate("app", "The unfinished match cannot be resumed (%1); it is kept as %2.")
            .arg(why, QDir::toNativeSeparators(dataDir() + QStringLiteral("/velmora-journal.old"))));
}

void VelmoraApp::resumeUnfinishedMatch() {
    if (!unfinished_) return;
    // The journal again from its whole lines only: a line torn by a crash is gone for good.
    std::string whole = journalStart(*unfinished_);
    for (const JournalChoice& c : unfinished_->choices) whole += journalLine(c);
    files_.startJournal(whole);
    journal_.muted = true;
    journal_.matchDate = unfinished_->date;
    history_.resuming(files_.loadHistory(), unfinished_->seed, unfinished_->date);
    resumeMatch(game_, forward_, *unfinished_, [this] {
        journal_.muted = false;
        // Nothing was drawn while the match ran again: the table is laid out and drawn afresh.
        game_.st.larghezza_area = 0;
    });
    unfinished_.reset();
}

int VelmoraApp::run() {
    // An internal error (a rule broken by a computer player, a failure of work done
    // aside) ends the match loop: the program logs it, says so once and ends.
    QString internalError;
    try {
        Main(game_);
    } catch (const QuitRequested&) {
    } catch (const std::exception& e) {
        internalError = QString::fromUtf8(e.what());
    } catch (...) {
        internalError = QStringLiteral("unknown exception");
    }
    // Nothing else is saved at the end; the settings are written at each change. A hand's
    // line still waiting for its review is written as it is.
    if (placeSave_.isActive()) keepWindowPlace();
    worker_->cancel();
    history_.flush();
    platform_.stopTimer();
    closeMedia();
    if (internalError.isEmpty()) return 0;
    qCritical("velmora: internal error: %s", qUtf8Printable(internalError));
    QMessageBox::critical(
        &platform_.window(), QStringLiteral("Velmora"),
        QCoreApplication::translate("app", "Velmora met an internal error and has to end:\n%1")
            .arg(internalError));
    return 1;
}

void VelmoraApp::askHint() {
    const std::optional<expert::View> view = Hint::askable(game_);
    if (!view) return;
    worker_->run<expert::Play>(
        [v = *view](const std::atomic<bool>& stop) {
            expert::Budget budget;
            budget.stop = &stop;
            // Seeded by what the user can see: the same position gives the same hint.
            return expert::choosePlay(v, viewSeed(v), budget);
        },
        [this, v = *view](expert::Play play) { hint_.show(game_, v, play); });
}

void VelmoraApp::runReview(const review::HandPlays& hand, std::function<void(review::HandReview)> done) {
    worker_->run<review::HandReview>(
        [hand](const std::atomic<bool>& stop) {
            expert::Budget budget = review::reviewBudget();
            budget.stop = &stop;
            return review::reviewHand(hand, budget);
        },
        std::move(done));
}

void VelmoraApp::reviewReplay(ReplayWindow* replay) {
    if (!replay->model().whole()) return;  // a damaged hand has no plays to grade past its damage
    runReview(replay->model().reviewPlays(), [window = QPointer<ReplayWindow>(replay)](review::HandReview r) {
        if (window) window->setReview(r);
    });
}

void VelmoraApp::reviewLastHand() {
    runReview(reviewer_.hand(), [this, hand = reviewer_.hand(), serial = handSerial_](review::HandReview r) {
        lastHand_ = hand;
        lastReview_ = std::move(r);
        if (serial == handSerial_) {
            const review::Accuracy user = lastReview_->tally(0);
            matchAccuracy_ += user;
            history_.reviewed(user.graded, user.fine);
            score_->setReviewReady(true);
        }
        if (onReviewReady) onReviewReady();
    });
}

void VelmoraApp::openReview() {
    if (!lastReview_) return;
    const HandRead read = readHandRecord(history_.lastMatchLine(), history_.lastHandLine());
    if (!read.ok()) return;
    auto* w = new screens::ReplayWindow(read.hand);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setReview(*lastReview_, matchAccuracy_.share());
    w->showStep(w->firstUserPlayNotBest());
    w->show();
    w->raise();
    w->activateWindow();
    replay_ = w;
}

void VelmoraApp::closeMedia() {
    device_.close();
    output_.close();
}

void VelmoraApp::Set_Read() {
    // A missing file, or a value outside its set, gives the defaults.
    const storage::Settings read = files_.loadSettings();
    GameState& s = game_.st;
    s.velocita = read.velocita;
    s.musica = read.musica;
    s.nomi[1] = read.nome;
    s.scelta_punti = read.scelta_punti;
    s.tipo_gioco = read.tipo_gioco;
    s.scala_carte = read.scala_carte;
    platform_.setNameBox(s.nomi[1]);
}

void VelmoraApp::Set_Write() {
    const GameState& s = game_.st;
    files_.saveSettings({s.velocita, s.musica, s.nomi[1], s.scelta_punti, s.tipo_gioco, s.scala_carte});
    if (onSettingsChanged) onSettingsChanged();
}

void VelmoraApp::showStatistics(int button) {
    GameState& s = game_.st;
    // The box's text, as it stands, is the name; the name box lets in only what the files carry.
    s.nomi[1] = panel_->Text5->text().toStdString();
    Set_Write();
    panel_->Leggi_Abbinamenti();
    panel_->clearInformation();
    // No statistics file (deleted, or none yet) is no record: the couple, 0 games, no bars.
    const auto count = files_.countMatches(storage::statisticsKey(s.nomi[1], button));
    panel_->showChart(storage::statisticsChart(panel_->abbinamenti()[button], count ? count->won : 0,
                                               count ? count->notWon : 0));
}

void VelmoraApp::keepWindowPlace() {
    placeSave_.stop();
    const qt::TableWindow& w = platform_.window();
    const bool maximised = w.isMaximized() && qt::fillsAScreen(w.frameGeometry(), qt::availableScreenAreas());
    const QRect rect = maximised && w.normalGeometry().isValid() ? w.normalGeometry() : w.geometry();
    files_.saveWindowPlace({rect, maximised});
}

void VelmoraApp::explainLockedChoices() {
    const qt::TableWindow& w = platform_.window();
    for (const Menu m : {Menu::TipoGioco0, Menu::TipoGioco2, Menu::Score1, Menu::Score2})
        if (!w.menuAction(m)->isEnabled()) return status::tell(game_, status::settingsLocked());
}

void VelmoraApp::deleteStatisticsAsked() {
    const auto answer =
        QMessageBox::question(&platform_.window(), QCoreApplication::translate("app", "Cancella statistiche"),
                              QCoreApplication::translate("app", "Cancellare? (Delete?))"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) files_.deleteStatistics();
}

void VelmoraApp::tellCannotSave(const QString& text) {
    // Said once, without stopping the game: a window of its own that waits for nobody.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Velmora"), text, QMessageBox::Ok,
                                &platform_.window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void VelmoraApp::chooseComputerPlayers(bool expert) {
    game_.computerSeatsNextMatch = expert ? Chooser::Expert : Chooser::Computer;
    qt::TableWindow& w = platform_.window();
    w.computerPlayersEntry(0)->setChecked(!expert);
    w.computerPlayersEntry(1)->setChecked(expert);
}

void VelmoraApp::markLanguage() {
    const QByteArray kept = files_.loadOwnSettings().value(kLanguageKey);
    const int chosen = kept == "en" ? 1 : kept == "it" ? 2 : 0;
    for (int i = 0; i < 3; ++i) platform_.window().languageEntry(i)->setChecked(i == chosen);
}

void VelmoraApp::chooseLanguage(int index) {
    storage::OwnSettings settings = files_.loadOwnSettings();
    static const char* const codes[] = {"desktop", "en", "it"};
    settings.setValue(kLanguageKey, codes[index]);
    files_.saveOwnSettings(settings);
    markLanguage();
    // The windows were built in the language of the start; the new one takes over at the next.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Velmora"),
                                QCoreApplication::translate("app", "The language changes at the next start."),
                                QMessageBox::Ok, &platform_.window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void VelmoraApp::useLargerText(bool on) {
    platform_.window().largerTextEntry()->setChecked(on);
    // Off from the start touches nothing: the look stays that of the written game.
    if (on == largerText_) return;
    largerText_ = on;
    platform_.window().setLargerText(on);
    useLargerMenusAndBoxes(on);
    game_.nameFontPoints = on ? qt::px(kNameFontPoints * qt::kLargerTextFactor) : kNameFontPoints;
    // The table is laid out and drawn afresh, the names at their new size.
    game_.st.larghezza_area = 0;
}

void VelmoraApp::chooseLargerText(bool on) {
    storage::OwnSettings settings = files_.loadOwnSettings();
    settings.setValue(kLargerTextKey, on ? "on" : "off");
    files_.saveOwnSettings(settings);
    useLargerText(on);
}

void VelmoraApp::markMusic() {
    qt::TableWindow& w = platform_.window();
    const media::MusicMenu& menu = music_.menu();
    w.musicEntry(0)->setChecked(menu.none);
    w.musicSequential()->setChecked(menu.sequential);
    w.musicSequential()->setEnabled(menu.sequentialEnabled);
    for (int i = 1; i <= media::kPieces; ++i)
        w.setMusicEntry(i, QString::fromStdString(menu.captions[i]), menu.enabled[i], menu.checked[i]);
}

void VelmoraApp::toggleBox(Control shown, Control hide1, Control hide2) {
    platform_.setVisible(hide1, false);
    platform_.setVisible(hide2, false);
    const bool show = !platform_.isVisible(shown);
    platform_.setVisible(shown, show);
    if (!show) return;
    QWidget* box = platform_.window().control(shown);
    if (shown != Control::TxtEnglish) platform_.window().placeClearOfStatus(box);
    box->raise();
}

void VelmoraApp::quitAsked() {
    const auto answer = QMessageBox::question(&platform_.window(), QStringLiteral("Velmora"),
                                              QCoreApplication::translate("app", "Exit Velmora?"),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    platform_.clearSurface();
    platform_.requestQuit();
}

void VelmoraApp::command(qt::Command c, int index) {
    GameState& s = game_.st;
    switch (c) {
        // The engine marks the menus and derives the dependent settings.
        case qt::Command::TipoGioco:
            s.tipo_gioco = index == 2 ? 2 : 0;
            applica_impostazioni(game_);
            Set_Write();
            break;
        case qt::Command::Score:
            s.scelta_punti = index == 2 ? 2 : 1;
            applica_impostazioni(game_);
            Set_Write();
            break;
        case qt::Command::Rate:
            // Takes effect at the next pause.
            s.velocita = index * 10;
            applica_impostazioni(game_);
            Set_Write();
            break;
        case qt::Command::MusicNone:
            music_.chooseNone();
            break;
        case qt::Command::MusicSequential:
            music_.chooseSequential();
            break;
        case qt::Command::MusicPiece:
            music_.choosePiece(index);
            // A click on a checked entry unchecks it in the menu itself: marked again.
            markMusic();
            break;
        case qt::Command::DeleteStatistics:
            deleteStatisticsAsked();
            break;
        case qt::Command::Rules:
            toggleBox(Control::TxtEnglish, Control::Text4, Control::TxtHelp);
            break;
        case qt::Command::Help:
            toggleBox(Control::TxtHelp, Control::Text4, Control::TxtEnglish);
            break;
        case qt::Command::Info:
            toggleBox(Control::Text4, Control::TxtHelp, Control::TxtEnglish);
            break;
        case qt::Command::Quit:
            quitAsked();
            break;
        case qt::Command::ComputerPlayers:
            // From the next match on; the file is our own, Config.qzd keeps its six lines.
            chooseComputerPlayers(index == 1);
            files_.saveExpertChoice(expertChosen());
            break;
        case qt::Command::Hint:
            askHint();
            break;
        case qt::Command::History:
            showHistory();
            break;
        case qt::Command::Language:
            chooseLanguage(index);
            break;
        case qt::Command::LargerText:
            chooseLargerText(platform_.window().largerTextEntry()->isChecked());
            break;
    }
}

void VelmoraApp::showHistory() {
    if (historyWindow_) {
        historyWindow_->reload();
    } else {
        historyWindow_ = new HistoryWindow(files_.historyPath(), &platform_.window());
        QObject::connect(historyWindow_, &HistoryWindow::replayOpened, historyWindow_,
                         [this](ReplayWindow* replay) { reviewReplay(replay); });
    }
    historyWindow_->show();
    historyWindow_->raise();
    historyWindow_->activateWindow();
}

}  // namespace velmora::screens
