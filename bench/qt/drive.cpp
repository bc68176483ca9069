// velmora-drive: the whole program played with real mouse events by the code user
// of the tests. It takes pictures of the partner panel (also with the first
// couple's chart, and with it again after "Delete statistics" in the second match),
// the cut, a turn of the user in the second hand (also with the hint), the first
// turn with three events and a sweep on the status line, a hand with a capture
// marked, the score window (after the first hand and at the match's end) and the
// replay of the first hand with a mistake of the user (opened by Review, and in the
// middle of that hand), and serves to measure a whole match.
//
//   velmora-drive [--matches N] [--scale S] [--partner P] [--shots DIR] [--idle SECONDS]
//                 [--music M] [--card-log FILE]
//
// --scale multiplies every delay (default 1; 0 plays as fast as it can).
// --idle waits that long before the first card of the first hand and prints the
// processor time used meanwhile (the program waiting for the user's click).
// --music chooses in the Music menu once the program has started: 0 "None", 101
// "SEQUENTIAL MODE", 1..17 a piece. --card-log writes the wall-clock time of every
// card sound (milliseconds since the epoch), one a line. At the end it prints the
// audio output used, the card sound's latency and the processor time of rendering.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "auto_user.h"
#include "card_pictures.h"
#include "hand_score.h"
#include "partner_panel.h"
#include "process_time.h"
#include "replay_window.h"
#include "score_screen.h"
#include "velmora_app.h"

int main(int argc, char** argv) {
    int matches = 1, partner = 3, music = -1;
    std::string cardLog;
    double scale = 1, idle = 0;
    QString shots;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--matches")
            matches = std::atoi(argv[i + 1]);
        else if (option == "--scale")
            scale = std::atof(argv[i + 1]);
        else if (option == "--partner")
            partner = std::atoi(argv[i + 1]);
        else if (option == "--shots")
            shots = QString::fromLocal8Bit(argv[i + 1]);
        else if (option == "--idle")
            idle = std::atof(argv[i + 1]);
        else if (option == "--music")
            music = std::atoi(argv[i + 1]);
        else if (option == "--card-log")
            cardLog = argv[i + 1];
        else {
            std::fprintf(stderr, "velmora-drive: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setQuitOnLastWindowClosed(false);

    int code = 0;
    {
        velmora::screens::VelmoraApp velmora(QCoreApplication::applicationDirPath() +
                                             QStringLiteral("/../../app"));
        velmora.askSmallScreen = [] { return true; };
        velmora.platform().setTimeScale(scale);
        velmora::testing::AutoUser user(velmora);
        user.partner = partner;
        user.matches = matches;
        bool markedTaken = false, scoreTaken = false, cutTaken = false, turnTaken = false, endTaken = false;
        bool statusTaken = false, deletedTaken = false, replayTaken = false;
        const auto table = [&](const char* name) {
            velmora.platform().window().grab().save(shots + QStringLiteral("/") + QString::fromLatin1(name));
        };
        user.onMoment = [&](const char* moment) {
            if (shots.isEmpty()) return;
            QDir().mkpath(shots);
            const std::string m = moment;
            QApplication::processEvents();
            const velmora::GameState& s = velmora.game().st;
            if (m == "panel" && user.matchesPlayed == 0) {
                table("partner-panel.png");
                // The chart of the first couple, from the statistics the data folder holds.
                velmora.panel().CMDStat[1]->click();
                QApplication::processEvents();
                table("partner-panel-chart.png");
            }
            if (m == "panel" && user.matchesPlayed == 1 && !deletedTaken) {
                deletedTaken = true;
                // "Delete statistics", answered Yes, then the first couple's chart again.
                QTimer::singleShot(0, [] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                        box->button(QMessageBox::Yes)->click();
                });
                velmora.platform().window().command(velmora::qt::Command::DeleteStatistics)->trigger();
                velmora.panel().CMDStat[1]->click();
                QApplication::processEvents();
                table("partner-panel-chart-deleted.png");
            }
            if (m == "cut" && !cutTaken) {
                cutTaken = true;
                table("cut.png");
            }
            if (m == "turn" && !turnTaken && user.handsPlayed == 1 && s.giocate >= 6) {
                turnTaken = true;
                table("turn.png");
                // The hint is searched on the worker; its answer comes through the events.
                velmora.askHint();
                while (velmora.worker().pending() > 0) {
                    QApplication::processEvents();
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                QApplication::processEvents();  // the answer, posted before its job counted as done
                if (velmora.hint().shown()) {
                    table("hint.png");
                    velmora.hint().clear(velmora.game());
                }
            }
            if (m == "turn" && !statusTaken && s.stato_eventi_prima.size() == 2 &&
                s.scope[0] + s.scope[2] > 0) {
                statusTaken = true;
                table("status-line.png");
            }
            if (m == "marked" && !markedTaken) {
                markedTaken = true;
                table("hand-capture-marked.png");
            }
            if (m == "score" && !replayTaken) {
                // The review is made on the worker; Review is enabled when it is ready.
                QElapsedTimer waited;
                waited.start();
                while (!velmora.score().reviewButton()->isEnabled() && waited.elapsed() < 60000) {
                    QApplication::processEvents();
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                const auto& review = velmora.lastReview();
                bool mistake = false;
                for (const auto& p : review ? review->plays : decltype(review->plays){})
                    mistake =
                        mistake || (p.seat == 0 && p.graded() && p.grade >= velmora::review::Grade::Mistake);
                if (mistake && velmora.score().reviewButton()->isEnabled()) {
                    replayTaken = true;
                    velmora.score().reviewButton()->click();
                    if (velmora::screens::ReplayWindow* r = velmora.replay()) {
                        r->resize(1280, 900);
                        QApplication::processEvents();
                        r->grab().save(shots + QStringLiteral("/replay-review.png"));
                        r->showStep(18);
                        r->grab().save(shots + QStringLiteral("/replay-mid-hand.png"));
                        r->close();
                    }
                }
            }
            if (m == "score" && !scoreTaken) {
                scoreTaken = true;
                velmora.score().grab().save(shots + QStringLiteral("/score-window.png"));
            }
            if (m == "score" && !endTaken && !velmora::partitaAperta(s)) {
                endTaken = true;
                velmora.score().grab().save(shots + QStringLiteral("/score-window-match-end.png"));
            }
        };
        if (idle > 0) {
            // The first wait for a card is answered only after `idle` seconds.
            velmora.platform().onWait = [&](velmora::Wait w) {
                if (w != velmora::Wait::UserCard || idle <= 0) return user.act(w);
                const auto cpu = velmora::testing::processorSeconds;
                const double before = cpu();
                QElapsedTimer clock;
                clock.start();
                QTimer::singleShot(static_cast<int>(idle * 1000), [&user, &idle, before, clock, cpu, w] {
                    const double seconds = clock.elapsed() / 1000.0;
                    std::fprintf(
                        stderr,
                        "velmora-drive: waiting for a card %.1f s used %.4f s of processor (%.3f%%)\n",
                        seconds, cpu() - before, 100 * (cpu() - before) / seconds);
                    idle = 0;
                    user.act(w);
                });
            };
        }
        std::ofstream cardTimes;
        if (!cardLog.empty()) {
            cardTimes.open(cardLog);
            cardTimes.setf(std::ios::fixed);
            cardTimes.precision(1);
            const auto play = velmora.platform().onCardSound;
            velmora.platform().onCardSound = [&cardTimes, play] {
                play();
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                cardTimes << std::chrono::duration<double, std::milli>(now).count() << '\n';
            };
        }
        if (velmora.startUp()) {
            velmora::qt::TableWindow& w = velmora.platform().window();
            if (music == 0) w.musicEntry(0)->trigger();
            if (music == velmora::media::kSequentialMode) w.musicSequential()->trigger();
            if (music >= 1 && music <= velmora::media::kPieces) w.musicEntry(music)->trigger();
            code = velmora.run();
        }
        std::fprintf(stderr, "velmora-drive: %d matches, %d hands\n", user.matchesPlayed, user.handsPlayed);
        const auto& audio = velmora.audio();
        const auto latency = audio.cardLatency();
        const double seconds = static_cast<double>(audio.framesRendered()) / velmora::media::kSampleRate;
        std::fprintf(
            stderr,
            "velmora-drive: audio output %s, %.1f s rendered using %.3f s of processor (%.2f%% of a core); "
            "card sound %lld plays, play to output buffer mean %.2f ms, max %.2f ms, %lld over 20 ms, "
            "%lld dropped while opening\n",
            velmora.audioOutput().driver().empty() ? "none" : velmora.audioOutput().driver().c_str(), seconds,
            audio.renderNs() / 1e9, seconds > 0 ? 100 * audio.renderNs() / 1e9 / seconds : 0.0,
            static_cast<long long>(latency.count), latency.count ? latency.sumNs / 1e6 / latency.count : 0.0,
            latency.maxNs / 1e6, static_cast<long long>(latency.over20ms),
            static_cast<long long>(latency.dropped));
    }
    velmora::qt::pictures().clear();
    return code;
}
