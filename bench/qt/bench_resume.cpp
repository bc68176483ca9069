// velmora-bench-resume: how long an unfinished match takes to come back, from the
// click on "Resume the match" to the table drawn and waiting for the user's card,
// on real widgets (run it with QT_QPA_PLATFORM=offscreen or under Xvfb).
//
//   velmora-bench-resume [--seeds N] [--runs R] [--expert]
//
// The code user of the tests plays matches to 21 points with the first N seeds; the
// longest is played again and left in its last hand, and its journal is resumed R
// times, each in a fresh program in a fresh folder. Prints the median and the
// slowest wall-clock time of the resume, and of the check made at the start before
// the match is offered. --expert: the expert in the computer seats.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "auto_user.h"
#include "card_pictures.h"
#include "velmora_app.h"

using namespace velmora;

namespace {

bool withExpert = false;

// A program on real widgets in `folder`, at full speed, with its table window shown.
struct Program {
    screens::VelmoraApp app;
    explicit Program(const QString& folder) : app(folder) {
        app.askSmallScreen = [] { return true; };
        app.playAloud = false;
        app.platform().setTimeScale(0);
    }
    bool start() {
        if (!app.startUp()) return false;
        app.platform().showTable();
        app.platform().window().setGeometry(0, 0, 1280, 960);
        QApplication::processEvents();
        return true;
    }
};

// Plays the match of `seed` to 21 points; with `leaveAtHand` the program ends at the
// user's fifth card of that hand. Returns the hands played; `journal` gets the
// journal left behind.
int playMatch(std::uint64_t seed, int leaveAtHand, QByteArray* journal) {
    QTemporaryDir folder;
    int hands = 0;
    {
        Program p(folder.path());
        p.app.game().newMatchSeed = [seed] { return seed; };
        if (!p.start()) return 0;
        qt::TableWindow& w = p.app.platform().window();
        w.menuAction(Menu::Score2)->trigger();
        if (withExpert) w.computerPlayersEntry(1)->trigger();
        testing::AutoUser user(p.app);
        int cardsOfTheHand = 0;
        p.app.platform().onWait = [&](Wait what) {
            if (what == Wait::ScoreChoice) cardsOfTheHand = 0;
            if (what == Wait::UserCard && ++cardsOfTheHand == 5 && user.handsPlayed + 1 == leaveAtHand)
                return p.app.platform().requestQuit();
            user.act(what);
        };
        p.app.run();
        hands = user.handsPlayed + (leaveAtHand > 0 ? 1 : 0);
    }
    if (journal) {
        QFile f(folder.filePath(QStringLiteral("velmora-journal.txt")));
        if (f.open(QIODevice::ReadOnly)) *journal = f.readAll();
    }
    return hands;
}

struct Times {
    double check = 0, resume = 0;
};

// One resume of `journal` in a fresh program.
Times resumeOnce(const QByteArray& journal) {
    QTemporaryDir folder;
    QFile f(folder.filePath(QStringLiteral("velmora-journal.txt")));
    f.open(QIODevice::WriteOnly);
    f.write(journal);
    f.close();
    Times t;
    Program p(folder.path());
    QElapsedTimer clock;
    clock.start();
    if (!p.start()) return t;
    t.check = clock.nsecsElapsed() / 1e6;
    bool clicked = false;
    p.app.platform().onWait = [&](Wait what) {
        const GameState& s = p.app.game().st;
        if (what == Wait::PartnerPanel && !clicked) {
            clicked = true;
            QPushButton* resume = p.app.panel().ResumeMatch;
            QTimer::singleShot(0, [&clock, resume] {
                clock.restart();
                QTest::mouseClick(resume, Qt::LeftButton, Qt::NoModifier, resume->rect().center());
            });
            return;
        }
        // The table is laid out again at the first wait after the hand-over; drawn, it is back.
        if (clicked && what != Wait::Delay && s.larghezza_area != 0) {
            p.app.platform().window().repaint();
            t.resume = clock.nsecsElapsed() / 1e6;
            p.app.platform().requestQuit();
        }
    };
    p.app.run();
    return t;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 10, runs = 15;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seeds") && i + 1 < argc)
            seeds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--expert"))
            withExpert = true;
        else {
            std::fprintf(stderr, "velmora-bench-resume: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setQuitOnLastWindowClosed(false);

    std::uint64_t longest = 1;
    int most = 0;
    for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
        const int hands = playMatch(seed, 0, nullptr);
        if (hands > most) most = hands, longest = seed;
    }
    // In the match's first hand and in its last: what the resume costs at least, and per hand.
    std::vector<double> first, last;
    for (const int hand : {1, most}) {
        QByteArray journal;
        playMatch(longest, hand, &journal);
        const int plays = static_cast<int>(journal.count("\nplay "));
        std::vector<double> checks, resumes;
        for (int r = 0; r < runs; ++r) {
            const Times t = resumeOnce(journal);
            checks.push_back(t.check);
            resumes.push_back(t.resume);
        }
        std::printf(
            "seed %llu, %s, in hand %d of %d (the longest of %d matches to 21), %d plays of the user:\n",
            static_cast<unsigned long long>(longest), withExpert ? "expert" : "characters", hand, most, seeds,
            plays);
        std::printf("  start-up with the match offered: median %.1f ms, slowest %.1f ms (%d runs)\n",
                    median(checks), *std::max_element(checks.begin(), checks.end()), runs);
        std::printf("  click on Resume to the table back: median %.1f ms, slowest %.1f ms\n", median(resumes),
                    *std::max_element(resumes.begin(), resumes.end()));
        (hand == 1 ? first : last) = resumes;
    }
    if (most > 1) {
        const double perHand = (median(last) - median(first)) / (most - 1);
        std::printf("each hand more: %.2f ms; a match in its 20th hand, at that rate: %.1f ms\n", perHand,
                    median(first) + 19 * perHand);
    }
    qt::pictures().clear();
    return 0;
}
