/*
 * Runs queued jobs one at a time on its own thread, each paired with a shared stop flag. enqueue
 * and cancel change the queue under the mutex. loop takes the front job and puts its flag in
 * running_, where cancel and pending reach it. It runs the job unlocked, then clears running_.
 */
#include "analysis_worker.h"

namespace velmora::screens {

AnalysisWorker::AnalysisWorker(QObject* receiver, Failed failed)
    : receiver_(receiver), failed_(std::move(failed)), thread_([this] { loop(); }) {}

AnalysisWorker::~AnalysisWorker() {
    {
        std::lock_guard lock(mutex_);
        // ending_ is set before the wake, so loop returns instead of taking another job.
        ending_ = true;
    }
    // Raises the running job's flag, so a job that watches it can end before join.
    cancel();
    wake_.notify_all();
    thread_.join();
}

void AnalysisWorker::enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(std::move(job), std::make_shared<std::atomic<bool>>(false));
    }
    wake_.notify_all();
}

void AnalysisWorker::cancel() {
    std::lock_guard lock(mutex_);
    for (auto& [job, stop] : queue_) *stop = true;
    queue_.clear();
    if (running_) *running_ = true;
}

int AnalysisWorker::pending() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size()) + (running_ ? 1 : 0);
}

void AnalysisWorker::loop() {
    for (;;) {
        Job job;
        std::shared_ptr<std::atomic<bool>> stop;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !queue_.empty(); });
            // Ending wins over the queue: jobs still queued never run.
            if (ending_) return;
            std::tie(job, stop) = std::move(queue_.front());
            queue_.pop_front();
            running_ = stop;
        }
        try {
            // The lock is released here, so enqueue, cancel and pending do not wait for the job.
            job(stop, receiver_);
        } catch (...) {
            // An exception must not end the thread (and the program) here: the window decides.
            if (failed_ && !stop->load())
                QMetaObject::invokeMethod(
                    receiver_, [failed = failed_, error = std::current_exception()] { failed(error); },
                    Qt::QueuedConnection);
        }
        std::lock_guard lock(mutex_);
        // Cleared after an exception too, so pending stops counting the job.
        running_.reset();
    }
}

}  // namespace velmora::screens
