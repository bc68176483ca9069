/*
 * Plays the game's sound through a PulseAudio stream whose server requests are filled by the
 * BlockSource, on the threaded main loop's own thread. open builds the per-block buffers, the loop
 * and the context, then, holding the loop lock, waits first for the context and then for the
 * stream to become ready, under one deadline and the caller's stop flag. onWrite renders,
 * interleaves and writes each requested block and corks the stream after a second of rest. wake
 * uncorks it from another thread, and close tears down whatever open managed to build, so it also
 * serves open's failure paths.
 */
#include "pulse_output.h"

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <algorithm>
#include <cstdio>

#include "audio_renderer.h"

namespace velmora::media {
namespace {

// A live server answers within milliseconds; one that does not answer in this
// time is frozen (stopped, or hung), and the client library would wait half a minute.
constexpr pa_usec_t kConnectGiveUp = 3 * PA_USEC_PER_SEC;
// How often a wait for the server looks at its deadline and at the stop request.
constexpr pa_usec_t kWaitTick = 20 * PA_USEC_PER_MSEC;

// Wakes a thread sleeping in pa_threaded_mainloop_wait; the context and stream state callbacks and
// the tick all use it.
void signalLoop(pa_threaded_mainloop* loop) { pa_threaded_mainloop_signal(loop, 0); }

// Handed to the tick: the context to re-arm its timer, the loop to signal; it lives on open's
// stack, so the timer must be freed before open returns.
struct Tick {
    pa_context* context;
    pa_threaded_mainloop* loop;
};

// Wakes the waiting thread at every tick, so that its waits are bounded.
void onTick(pa_mainloop_api*, pa_time_event* event, const struct timeval*, void* data) {
    const auto* tick = static_cast<Tick*>(data);
    // Re-armed at every tick, so it keeps firing every kWaitTick for as long as open waits.
    pa_context_rttime_restart(tick->context, event, pa_rtclock_now() + kWaitTick);
    signalLoop(tick->loop);
}

}  // namespace

bool PulseOutput::open(int blockFrames, const std::atomic<bool>& stop) {
    // One block per channel: onWrite renders at most blockFrames at a time, and the interleaved
    // buffer holds two floats per frame.
    left_.resize(static_cast<std::size_t>(blockFrames));
    right_.resize(static_cast<std::size_t>(blockFrames));
    interleaved_.resize(2 * static_cast<std::size_t>(blockFrames));
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) return false;
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Velmora");
    if (!context_) {
        close();
        return false;
    }
    pa_context_set_state_callback(
        context_, [](pa_context*, void* loop) { signalLoop(static_cast<pa_threaded_mainloop*>(loop)); },
        loop_);
    // With no autospawn, an absent server ends in a failed state rather than a started one; close
    // also handles the partly built state left here.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0) {
        close();
        return false;
    }
    // The loop thread is already running callbacks, so the waits and the stream's creation happen
    // under its lock.
    pa_threaded_mainloop_lock(loop_);
    // One deadline covers both waits: context and stream share the three seconds.
    const std::uint64_t deadline = pa_rtclock_now() + kConnectGiveUp;
    Tick tick{context_, loop_};
    pa_time_event* ticking = pa_context_rttime_new(context_, pa_rtclock_now() + kWaitTick, onTick, &tick);
    // Without the tick, the waits would wake only on state changes and could not see the deadline
    // or the stop flag.
    bool ready = ticking && waitUntilReady(false, stop, deadline);
    if (ready) {
        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(kSampleRate), 2};
        stream_ = pa_stream_new(context_, "Velmora", &format, nullptr);
        if (stream_) {
            pa_stream_set_state_callback(
                stream_, [](pa_stream*, void* loop) { signalLoop(static_cast<pa_threaded_mainloop*>(loop)); },
                loop_);
            pa_stream_set_write_callback(stream_, onWrite, this);
            // Two blocks queued at the server: one playing, one ready.
            const auto block = static_cast<std::uint32_t>(blockFrames * 2 * sizeof(float));
            pa_buffer_attr attr{};
            attr.maxlength = static_cast<std::uint32_t>(-1);
            attr.tlength = 2 * block;
            attr.prebuf = static_cast<std::uint32_t>(-1);
            attr.minreq = block;
            attr.fragsize = static_cast<std::uint32_t>(-1);
            ready = pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                               nullptr) == 0 &&
                    waitUntilReady(true, stop, deadline);
        } else {
            ready = false;
        }
    }
    // The timer is freed while the lock is still held and before the stack's Tick goes away, so no
    // tick can reach a dead Tick.
    if (ticking) pa_threaded_mainloop_get_api(loop_)->time_free(ticking);
    pa_threaded_mainloop_unlock(loop_);
    // close takes the loop lock itself, so it is called only after the unlock.
    if (!ready) close();
    return ready;
}

// Each pass checks the state first, then stop, then the deadline, and only then sleeps; a state
// change or the next tick wakes it, so a stop is seen within about kWaitTick.
bool PulseOutput::waitUntilReady(bool stream, const std::atomic<bool>& stop, std::uint64_t deadline) {
    for (;;) {
        if (stream) {
            const pa_stream_state_t s = pa_stream_get_state(stream_);
            if (s == PA_STREAM_READY) return true;
            // A failed or terminated state ends the wait at once, without waiting for the
            // deadline.
            if (!PA_STREAM_IS_GOOD(s)) return false;
        } else {
            const pa_context_state_t s = pa_context_get_state(context_);
            if (s == PA_CONTEXT_READY) return true;
            if (!PA_CONTEXT_IS_GOOD(s)) return false;
        }
        if (stop.load()) return false;
        if (pa_rtclock_now() >= deadline) {
            // On standard error: a frozen server is a silent game whose cause a user cannot see.
            std::fputs("velmora: the sound server did not answer in time; it is given up\n", stderr);
            return false;
        }
        // The wait releases the loop lock while sleeping, so the loop thread can run the callbacks
        // that signal it.
        pa_threaded_mainloop_wait(loop_);
    }
}

void PulseOutput::onWrite(pa_stream* stream, std::size_t bytes, void* data) {
    auto* self = static_cast<PulseOutput*>(data);
    // With two floats per frame, a request for 4096 bytes is 512 frames.
    std::size_t frames = bytes / (2 * sizeof(float));
    while (frames > 0) {
        // Renders at most one block at a time: 1200 frames with 512-frame buffers go out as 512,
        // 512 and 176.
        const auto n = std::min<std::size_t>(frames, self->left_.size());
        self->source_.render(self->left_.data(), self->right_.data(), static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            self->interleaved_[2 * i] = self->left_[i];
            self->interleaved_[2 * i + 1] = self->right_[i];
        }
        if (pa_stream_write(stream, self->interleaved_.data(), n * 2 * sizeof(float), nullptr, 0,
                            PA_SEEK_RELATIVE) < 0)
            return;
        frames -= n;
        // Counts the frames rendered in a row while the source rests; any block that sounds resets
        // the count.
        self->restingFrames_ =
            self->source_.resting() ? self->restingFrames_ + static_cast<std::int64_t>(n) : 0;
    }
    // Once a second (kSampleRate frames) of rest has built up, the exchange lets only one cork
    // through, until wake clears the flag.
    if (self->restingFrames_ >= kSampleRate && !self->corked_.exchange(true)) {
        self->restingFrames_ = 0;
        // A play asked for while pausing may have found the stream still running:
        // looked at again after the pause is marked, it is not missed.
        if (self->source_.resting())
            pa_operation_unref(pa_stream_cork(stream, 1, nullptr, nullptr));
        else
            self->corked_.store(false);
    }
}

void PulseOutput::wake() {
    // Reads the flag without the lock, so a running stream costs no locking; the exchange under
    // the lock then uncorks only once, even if onWrite changes the flag meanwhile.
    if (!stream_ || !corked_.load()) return;
    pa_threaded_mainloop_lock(loop_);
    if (corked_.exchange(false)) pa_operation_unref(pa_stream_cork(stream_, 0, nullptr, nullptr));
    pa_threaded_mainloop_unlock(loop_);
}

void PulseOutput::close() {
    // Teardown runs under the loop lock: stream first, then context, then the loop.
    if (loop_) pa_threaded_mainloop_lock(loop_);
    if (stream_) {
        // The write callback is detached first, so the loop thread cannot render into this object
        // while the stream goes away.
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    if (loop_) {
        // The lock is released before the loop thread is stopped and freed.
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }
}

}  // namespace velmora::media
