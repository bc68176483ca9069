#include "audio_renderer.h"

#include <fluidsynth.h>
#include <time.h>

#include <algorithm>
#include <cmath>

namespace velmora::media {
namespace {

// A change of piece or a stop fades the music out over this long instead of cutting it.
constexpr float kFadeFrames = kSampleRate * 0.03f;
// A piece has ended once its last event is this far behind and its notes have died
// away, or at the latest once it is the second figure behind (a note never released).
constexpr std::int64_t kEndGraceFrames = kSampleRate / 2;
constexpr std::int64_t kEndLimitFrames = kSampleRate * 10;
constexpr float kQuiet = 1e-4f;  // -80 dB
// Long enough for the reverb's tail.
constexpr std::int64_t kReverbFrames = kSampleRate * 3;

// Sounds added together may pass full scale: above the knee they are bent smoothly
// towards it instead of being cut flat.
float limit(float x) {
    constexpr float kKnee = 0.8f;
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    return std::copysign(kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee)), x);
}

bool quiet(const float* left, const float* right, int frames) {
    float peak = 0;
    for (int i = 0; i < frames; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    return peak < kQuiet;
}

std::int64_t threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// The program has no log: the synthesiser's messages go nowhere.
void noLog(int, const char*, void*) {}

}  // namespace

AudioRenderer::AudioRenderer() {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, noLog, nullptr);
}

AudioRenderer::~AudioRenderer() {
    if (player_) delete_fluid_player(player_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

bool AudioRenderer::loadSoundFont(const std::string& path) {
    if (synth_ || path.empty()) return synth_ != nullptr;
    settings_ = new_fluid_settings();
    if (!settings_) return false;
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    // The player advances with the rendered samples (also offline), and each piece
    // starts from a state this renderer resets itself, without cutting the last one's end.
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    fluid_settings_setint(settings_, "player.reset-synth", 0);
    synth_ = new_fluid_synth(settings_);
    if (synth_ && fluid_synth_sfload(synth_, path.c_str(), 1) != FLUID_FAILED) return true;
    if (synth_) delete_fluid_synth(synth_);
    synth_ = nullptr;
    delete_fluid_settings(settings_);
    settings_ = nullptr;
    return false;
}

void AudioRenderer::play(std::uint64_t id, std::shared_ptr<const std::vector<std::uint8_t>> midi,
                         double seconds) {
    {
        const std::lock_guard lock(requestMutex_);
        request_ = {id, std::move(midi), static_cast<std::int64_t>(seconds * kSampleRate)};
        requestPending_.store(true);
    }
    if (onActivity) onActivity();
}

void AudioRenderer::stop() {
    const std::lock_guard lock(requestMutex_);
    request_ = {};
    requestPending_.store(true);
}

bool AudioRenderer::resting() const {
    const bool musicRests = !synth_ || (!player_ && (musicGain_ <= 0 || idleFrames_ >= kReverbFrames));
    return musicRests && !requestPending_.load() && !changing_ && cards_.idle() && !fading_.load();
}

void AudioRenderer::changePiece(bool faded) {
    Request next;
    {
        const std::lock_guard lock(requestMutex_);
        next = std::move(request_);
        request_ = {};
        requestPending_.store(false);
    }
    if (player_) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    // Silenced by the fade, the old notes can be cut; otherwise they ring out.
    if (faded) fluid_synth_all_sounds_off(synth_, -1);
    for (int channel = 0; channel < 16; ++channel) fluid_synth_cc(synth_, channel, 121, 0);
    fluid_synth_program_reset(synth_);
    // A stop after a fade stays silent; anything else plays at full level.
    musicGain_ = faded && !next.id ? 0 : 1;
    playingId_ = next.id;
    playedFrames_ = 0;
    pieceFrames_ = next.frames;
    reported_ = false;
    if (!next.id || !next.midi) return;
    player_ = new_fluid_player(synth_);
    if (!player_) return;
    if (fluid_player_add_mem(player_, next.midi->data(), next.midi->size()) != FLUID_OK ||
        fluid_player_play(player_) != FLUID_OK) {
        delete_fluid_player(player_);
        player_ = nullptr;
    }
}

void AudioRenderer::render(float* left, float* right, int frames) {
    const std::int64_t started = threadCpuNs();
    std::fill(left, left + frames, 0.0f);
    std::fill(right, right + frames, 0.0f);

    if (synth_) {
        if (!changing_) changing_ = requestPending_.load();
        const bool sounding = player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
        if (changing_ && (!sounding || musicGain_ <= 0)) {
            changePiece(sounding);
            changing_ = false;
        }
        // Without a piece the synthesiser rests once its last notes and their reverb
        // have died away (or at once after a fade), until the next piece.
        if (player_ || fluid_synth_get_active_voice_count(synth_) > 0) {
            idleFrames_ = 0;
        } else if (idleFrames_ < kReverbFrames) {
            idleFrames_ += frames;
        }
        if (musicGain_ > 0 && idleFrames_ < kReverbFrames) {
            // Effects into the same two buffers, so reverb and chorus are heard.
            float* fx[4] = {left, right, left, right};
            float* out[2] = {left, right};
            fluid_synth_process(synth_, frames, 4, fx, 2, out);
        }
        if (changing_) {
            for (int i = 0; i < frames; ++i) {
                left[i] *= musicGain_;
                right[i] *= musicGain_;
                musicGain_ = std::max(0.0f, musicGain_ - 1 / kFadeFrames);
            }
        }
        if (player_) {
            playedFrames_ += frames;
            // The player itself finishes only when the last voice is gone, which can be
            // many seconds after anything is heard.
            const std::int64_t behind = playedFrames_ - pieceFrames_;
            const bool over =
                fluid_player_get_status(player_) == FLUID_PLAYER_DONE ||
                (behind >= kEndGraceFrames && (behind >= kEndLimitFrames || quiet(left, right, frames)));
            if (!reported_ && over) {
                reported_ = true;
                if (onPieceEnded) onPieceEnded(playingId_, playedFrames_);
            }
        }
    }

    cards_.mixInto(left, right, frames);

    const bool fading = fading_.load(std::memory_order_relaxed);
    for (int i = 0; i < frames; ++i) {
        if (fading) outputGain_ = std::max(0.0f, outputGain_ - 1.0f / static_cast<float>(frames));
        left[i] = limit(left[i] * outputGain_);
        right[i] = limit(right[i] * outputGain_);
    }
    if (fading && outputGain_ <= 0) silent_.store(true);

    frames_.fetch_add(frames, std::memory_order_relaxed);
    renderNs_.fetch_add(threadCpuNs() - started, std::memory_order_relaxed);
}

}  // namespace velmora::media
