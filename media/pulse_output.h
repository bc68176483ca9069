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

namespace velmora::media {

class AudioRenderer;

class PulseOutput {
public:
    explicit PulseOutput(AudioRenderer& renderer) : renderer_(renderer) {}
    ~PulseOutput() { close(); }
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Connects to the server (never starting one) and starts playing; false when
    // there is no server to play to.
    bool open(int blockFrames);
    void close();
    // Any thread but the stream's: a resting stream plays again.
    void wake();

private:
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    bool waitUntilReady(bool stream);

    AudioRenderer& renderer_;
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
