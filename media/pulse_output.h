// A PulseAudio playback stream that asks the renderer for each block from the
// server's own request, on the client library's thread. The general-purpose
// driver of the synthesiser library writes through the blocking "simple" API,
// which wakes two threads several times per block: at the block size the card
// sound needs (12 ms) it used 6% of a core here, this stream a fraction of that.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_time_event;

namespace velmora::media {

// What an output plays, asked block by block on the output's own thread.
class BlockSource {
public:
    virtual ~BlockSource() = default;
    virtual void render(float* left, float* right, int frames) = 0;
    // True when nothing sounds or waits to sound, so the output may rest.
    virtual bool resting() = 0;
};

class PulseOutput {
public:
    explicit PulseOutput(BlockSource& source) : source_(source) {}
    ~PulseOutput() { close(); }
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Connects to the server (never starting one) and starts playing; false when
    // there is no server to play to, when it does not answer within a few
    // seconds (a frozen server), or as soon as `stop` is set.
    bool open(int blockFrames, const std::atomic<bool>& stop);
    void close();
    // Any thread but the stream's: a resting stream plays again.
    void wake();

private:
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    // Waits, with the loop locked, until the context (or the stream) is ready;
    // false when it fails, at the deadline, or when `stop` is set.
    bool waitUntilReady(bool stream, const std::atomic<bool>& stop, std::uint64_t deadline);

    BlockSource& source_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::vector<float> left_, right_, interleaved_;
    // After a second with nothing to play the stream is paused (corked), so the
    // program costs nothing while it waits; a play resumes it.
    std::int64_t restingFrames_ = 0;
    std::atomic<bool> corked_{false};
};

}  // namespace velmora::media
