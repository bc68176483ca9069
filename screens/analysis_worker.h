// Long analysis (the review of a hand, the hint) aside from the window's thread. One
// worker thread runs the jobs in order; a job's result comes back as a plain value to the
// window's thread, through its event loop, so the window never waits on it. Cancelling
// (and the destructor, at quit) raises the stop flag of every job not yet handed back,
// drops their results and, for the destructor, joins the thread. A job that throws hands
// its exception to the window's thread as well, to `failed`, and the worker goes on.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::screens {

class AnalysisWorker {
public:
    // Results and failures are handed to `receiver`'s thread; the worker must not outlive it.
    using Failed = std::function<void(std::exception_ptr)>;
    explicit AnalysisWorker(QObject* receiver, Failed failed = {});
    ~AnalysisWorker();
    AnalysisWorker(const AnalysisWorker&) = delete;
    AnalysisWorker& operator=(const AnalysisWorker&) = delete;

    // Queues `work` (which should end soon once `stop` is raised); `done` receives its result
    // on the receiver's thread unless the job was cancelled meanwhile.
    template <typename Result>
    void run(std::function<Result(const std::atomic<bool>& stop)> work, std::function<void(Result)> done) {
        enqueue([work = std::move(work), done = std::move(done)](
                    const std::shared_ptr<std::atomic<bool>>& stop, QObject* receiver) {
            auto result = std::make_shared<Result>(work(*stop));
            if (stop->load()) return;
            QMetaObject::invokeMethod(
                receiver,
                [done, result, stop] {
                    if (!stop->load()) done(std::move(*result));
                },
                Qt::QueuedConnection);
        });
    }
    // Stops every job queued or running; none of their results is handed back.
    void cancel();
    // Jobs queued or running (a result on its way back counts as done).
    int pending() const;

private:
    using Job = std::function<void(const std::shared_ptr<std::atomic<bool>>&, QObject*)>;
    void enqueue(Job job);
    void loop();

    QObject* receiver_;
    Failed failed_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<Job, std::shared_ptr<std::atomic<bool>>>> queue_;
    std::shared_ptr<std::atomic<bool>> running_;  // the stop flag of the job running, if any
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace velmora::screens
