// Everything the loudspeakers get, rendered in one place: the synthesiser plays
// the current piece and the card sounds are added into the same buffer. The
// user-interface thread only leaves requests (a piece to start, a stop, a card
// played); the thread that renders carries them out at the start of its next
// block, so the synthesiser and its MIDI player are touched by one thread only.
// The same code renders offline for the tests and the tools.
#pragma once

#include <fluidsynth/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "card_sound.h"

namespace velmora::media {

inline constexpr int kSampleRate = 44100;

class AudioRenderer {
public:
    AudioRenderer();
    ~AudioRenderer();
    AudioRenderer(const AudioRenderer&) = delete;
    AudioRenderer& operator=(const AudioRenderer&) = delete;

    // Before the first block: the General MIDI sound font (false when it cannot be
    // loaded: no music then) and the card sound.
    bool loadSoundFont(const std::string& path);
    void setCardSound(std::vector<float> samples) { cards_.setSound(std::move(samples)); }
    bool hasMusic() const { return synth_ != nullptr; }
    bool hasCardSound() const { return cards_.hasSound(); }

    // Any thread. Starts the piece (a checked Standard MIDI File lasting `seconds` to
    // its last event) from its beginning, ending the one before; `id` names it in the
    // end report.
    void play(std::uint64_t id, std::shared_ptr<const std::vector<std::uint8_t>> midi, double seconds);
    // Any thread: the music stops at once.
    void stop();
    // Any thread.
    void playCard() {
        cards_.play();
        if (onActivity) onActivity();
    }
    // Told on the calling thread when a piece or a card sound is asked for (a
    // resting output wakes up).
    std::function<void()> onActivity;
    // The rendering thread: true when nothing sounds or waits to sound, so the
    // output may rest.
    bool resting() const;

    // Told, on the rendering thread, when piece `id` has played to its end, with
    // the frames it lasted.
    std::function<void(std::uint64_t id, std::int64_t frames)> onPieceEnded;

    // The rendering thread: fills both channels with `frames` samples.
    void render(float* left, float* right, int frames);

    // Any thread: from now on the output fades to silence within one block.
    void fadeOut() { fading_.store(true); }
    bool silent() const { return silent_.load(); }

    CardSoundMixer::Latency cardLatency() const { return cards_.latency(); }
    // Processor time spent rendering, in nanoseconds, and the frames rendered.
    std::int64_t renderNs() const { return renderNs_.load(); }
    std::int64_t framesRendered() const { return frames_.load(); }

private:
    struct Request {
        std::uint64_t id = 0;  // 0: stop
        std::shared_ptr<const std::vector<std::uint8_t>> midi;
        std::int64_t frames = 0;  // to the last event
    };
    // Ends the piece playing (after its fade, when `faded`) and starts the one requested.
    void changePiece(bool faded);

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    CardSoundMixer cards_;

    // The request waiting for the rendering thread; the user-interface thread holds
    // the lock only to put it there.
    std::mutex requestMutex_;
    Request request_;
    std::atomic<bool> requestPending_{false};

    // Owned by the rendering thread.
    fluid_player_t* player_ = nullptr;
    std::uint64_t playingId_ = 0;
    std::int64_t playedFrames_ = 0, pieceFrames_ = 0;
    std::int64_t idleFrames_ = 0;  // without a piece or a voice
    bool reported_ = false;
    bool changing_ = false;  // a request waits for the music to fade
    float musicGain_ = 1, outputGain_ = 1;

    std::atomic<bool> fading_{false}, silent_{false};
    std::atomic<std::int64_t> renderNs_{0}, frames_{0};
};

}  // namespace velmora::media
