// A PulseAudio playback stream that asks the renderer for each block from the
// server's own request, on the client library's thread. The general-purpose
// driver of the synthesiser library writes through the blocking "simple" API,
// which wakes two threads several times per block: at the block size the card
// sound needs (12 ms) it used 6% of a core here, this stream a fraction of that.
#pragma once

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

private:
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    bool waitUntilReady(bool stream);

    AudioRenderer& renderer_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::vector<float> left_, right_, interleaved_;
};

}  // namespace velmora::media
