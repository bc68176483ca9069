// The one output stream, asking the renderer for each block (music and card
// sounds mixed): a PulseAudio stream of our own where a server runs, otherwise
// the synthesiser library's ALSA driver with the renderer as its callback. It is
// opened on a thread of its own, so a slow sound server never holds up the table;
// without a sound server or card, or without anything to play, the game is silent.
#pragma once

#include <fluidsynth/types.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace velmora::media {

class AudioRenderer;
class PulseOutput;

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
    // Fades the output to silence and closes the stream; waits for an open in progress.
    void close();

    // After open() has finished: the driver in use, or empty when silent.
    bool ready() const { return ready_.load(); }
    const std::string& driver() const { return driverName_; }

private:
    void openNow(const std::string& soundFont, const std::string& cardSound);

    AudioRenderer& renderer_;
    std::thread opener_;
    std::unique_ptr<PulseOutput> pulse_;
    std::atomic<bool> ready_{false};
    fluid_settings_t* settings_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    std::string driverName_;
};

}  // namespace velmora::media
