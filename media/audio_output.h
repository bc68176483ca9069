// The one output stream, asking the renderer for each block (music and card
// sounds mixed): a PulseAudio stream of our own where a server runs, otherwise
// the synthesiser library's ALSA driver with the renderer as its callback. It is
// opened on a thread of its own, so a slow sound server never holds up the table;
// without a sound server or card, or without anything to play, the game is silent.
//
// Closing never waits long: an open in progress is told to stop and waited for
// a moment; one stuck in a frozen sound server or a driver is abandoned, and from
// then on it never touches the renderer again.
#pragma once

#include <memory>
#include <string>
#include <thread>

namespace velmora::media {

class AudioRenderer;

// Frames of one block: the card sound reaches the output buffer within one of them.
inline constexpr int kPeriodFrames = 256;

class AudioOutput {
public:
    explicit AudioOutput(AudioRenderer& renderer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Loads the sound font and the card sound into the renderer, then opens the
    // first output that works (PulseAudio, then ALSA). Returns at once.
    void open(std::string soundFont, std::string cardSound);
    // Fades the output to silence and closes the stream. An open in progress is
    // cancelled, and abandoned when it has not ended within a fraction of a second.
    void close();

    // After open() has finished: the driver in use (after close(), the one last
    // used), or empty when silent.
    bool ready() const;
    std::string driver() const;

private:
    struct Stream;

    AudioRenderer& renderer_;
    // Shared with the opening thread: an abandoned one keeps what it opened alive.
    std::shared_ptr<Stream> stream_;
    std::thread opener_;
    std::string closedDriver_;
};

}  // namespace velmora::media
