// Waiting: the nested event loop ends on its condition, sleeps meanwhile, and
// every way of ending the program unwinds out of the wait that is running.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "process_time.h"
#include "qt_fixture.h"

using namespace velmora;
using velmora::testing::TestProgram;

namespace {

const auto cpuSeconds = velmora::testing::processorSeconds;

// Clicks a button of the message box that the program is about to show.
void answerMessageBox(QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(answer)->click();
    });
}

TEST(Wait, DelayEndsOnTheTimerAndSleepsMeanwhile) {
    TestProgram p;
    p.ui().setTimeScale(1);
    p.st().velocita = 30;  // one unit: 216 ms
    QElapsedTimer clock;
    clock.start();
    const double cpu = cpuSeconds();
    ritardo(p.game(), 1);
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, 216);
    // A loop that spun would burn the whole delay on the processor.
    EXPECT_LT(cpuSeconds() - cpu, 0.25 * elapsed / 1000.0);
}

TEST(Wait, EndsWhenAnEventSetsTheFlag) {
    TestProgram p;
    bool flag = false;
    QTimer::singleShot(20, [&] { flag = true; });
    p.ui().waitUntil(Wait::UserCard, [&] { return flag; });
    EXPECT_TRUE(flag);
}

// Every way of ending the program, taken while the game waits for the user.
struct Ending {
    const char* name;
    std::function<void(TestProgram&)> act;
};

class EndingTest : public ::testing::TestWithParam<Ending> {};

TEST_P(EndingTest, UnwindsTheWait) {
    TestProgram p;
    p.app->score().show();
    QTimer::singleShot(10, [&p] { GetParam().act(p); });
    EXPECT_THROW(p.ui().waitUntil(Wait::UserCard, [] { return false; }), QuitRequested);
    EXPECT_TRUE(p.ui().quitRequested());
    // Every later wait ends at once too.
    EXPECT_THROW(p.ui().processEvents(), QuitRequested);
}

INSTANTIATE_TEST_SUITE_P(
    Program, EndingTest,
    ::testing::Values(Ending{"TableCloseBox", [](TestProgram& p) { p.ui().window().close(); }},
                      Ending{"ScoreCloseBox", [](TestProgram& p) { p.app->score().close(); }},
                      Ending{"ScoreExit", [](TestProgram& p) { p.app->score().quit()->trigger(); }},
                      Ending{"QuitYes",
                             [](TestProgram& p) {
                                 answerMessageBox(QMessageBox::Yes);
                                 p.ui().window().command(qt::Command::Quit)->trigger();
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Wait, QuitAnsweredNoLetsTheGameGoOn) {
    TestProgram p;
    bool flag = false;
    QTimer::singleShot(0, [&] {
        answerMessageBox(QMessageBox::No);
        p.ui().window().command(qt::Command::Quit)->trigger();
        flag = true;
    });
    p.ui().waitUntil(Wait::Delay, [&] { return flag; });
    EXPECT_FALSE(p.ui().quitRequested());
}

TEST(Wait, GameRateTakesEffectAtTheNextPause) {
    TestProgram p;
    qt::TableWindow& w = p.ui().window();
    const std::pair<Menu, double> rates[] = {{Menu::Rate1, 10}, {Menu::Rate3, 30}, {Menu::Rate2, 20}};
    for (const auto& [item, velocita] : rates) {
        w.menuAction(item)->trigger();
        EXPECT_EQ(p.st().velocita, velocita);
        for (Menu m : {Menu::Rate1, Menu::Rate2, Menu::Rate3})
            EXPECT_EQ(w.menuAction(m)->isChecked(), m == item);
    }
    // The timer is precise: a delay never ends early.
    p.ui().setTimeScale(1);
    w.menuAction(Menu::Rate3)->trigger();
    QElapsedTimer clock;
    clock.start();
    ritardo(p.game(), 0.5);
    EXPECT_GE(clock.elapsed(), delayMilliseconds(0.5, 30));
}

}  // namespace

// The expert's search: off the window's thread, the window's events going on meanwhile,
// and joined before a quit unwinds the wait.
TEST(Wait, WorkAsideRunsOffTheWindowsThreadWhileEventsGoOn) {
    TestProgram p;
    const std::thread::id windowThread = std::this_thread::get_id();
    std::atomic<bool> eventRan = false;
    std::thread::id workThread;
    bool eventRanDuringWork = false;
    QTimer::singleShot(0, [&] { eventRan = true; });
    const int took = p.ui().runAside([&] {
        workThread = std::this_thread::get_id();
        for (int i = 0; i < 200 && !eventRan; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        eventRanDuringWork = eventRan;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    EXPECT_NE(workThread, windowThread);
    EXPECT_TRUE(eventRanDuringWork);
    // The time it took, to be taken out of the thinking player's next pause.
    EXPECT_GE(took, 20);

    // A quit asked while the work runs: the work still finishes before the wait unwinds.
    bool finished = false;
    QTimer::singleShot(0, [&] { p.ui().requestQuit(); });
    EXPECT_THROW(p.ui().runAside([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        finished = true;
    }),
                 QuitRequested);
    EXPECT_TRUE(finished);
}
