// The worker of long analyses: results come back on the window's thread through its
// events, in order; cancelling stops the running job and drops every result; the
// destructor (at quit) stops a job that would run for ever and joins.
#include "analysis_worker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <thread>
#include <vector>

using velmora::screens::AnalysisWorker;

TEST(AnalysisWorker, HandsResultsBackOnTheWindowsThreadInOrder) {
    QObject receiver;
    AnalysisWorker worker(&receiver);
    std::vector<int> results;
    std::vector<bool> onWindowThread;
    for (int k = 1; k <= 3; ++k)
        worker.run<int>([k](const std::atomic<bool>&) { return k * k; },
                        [&](int r) {
                            results.push_back(r);
                            onWindowThread.push_back(QThread::currentThread() == receiver.thread());
                        });
    // Nothing comes back outside the window's events.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 3; }, 10000));
    EXPECT_EQ(results, (std::vector<int>{1, 4, 9}));
    EXPECT_EQ(onWindowThread, (std::vector<bool>{true, true, true}));
}

TEST(AnalysisWorker, CancelStopsTheRunningJobAndDropsEveryResult) {
    QObject receiver;
    AnalysisWorker worker(&receiver);
    std::atomic<bool> started = false, sawStop = false;
    int delivered = 0;
    worker.run<int>(
        [&](const std::atomic<bool>& stop) {
            started = true;
            while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawStop = true;
            return 1;
        },
        [&](int) { ++delivered; });
    worker.run<int>([](const std::atomic<bool>&) { return 2; }, [&](int) { ++delivered; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 10000));
    worker.cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.pending() == 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(sawStop);
    EXPECT_EQ(delivered, 0);
    // The worker goes on with the jobs that come after.
    worker.run<int>([](const std::atomic<bool>&) { return 3; }, [&](int r) { delivered = r; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return delivered == 3; }, 10000));
}

TEST(AnalysisWorker, TheEndStopsAJobThatWouldRunForEver) {
    QObject receiver;
    std::atomic<bool> started = false, sawStop = false;
    {
        AnalysisWorker worker(&receiver);
        worker.run<int>(
            [&](const std::atomic<bool>& stop) {
                started = true;
                while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                sawStop = true;
                return 0;
            },
            [](int) { ADD_FAILURE() << "a result after the end"; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 10000));
    }
    EXPECT_TRUE(sawStop);
    QCoreApplication::processEvents();
}
