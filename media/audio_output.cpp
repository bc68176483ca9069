#include "audio_output.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#if VELMORA_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "audio_renderer.h"
#include "card_sound.h"
#include "pulse_output.h"

namespace velmora::media {
namespace {

// How long closing waits for an open in progress to stop before abandoning it.
constexpr auto kOpenStopWait = std::chrono::milliseconds(300);

#if VELMORA_HAVE_ALSA
// The program has no log: ALSA's complaints about a missing card go nowhere.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

// What the opening thread makes, and the renderer it plays, reached only through
// `lock` so that abandoning the thread can take the renderer away from it.
struct AudioOutput::Stream : BlockSource {
    explicit Stream(AudioRenderer& r) : renderer(&r) {}
    ~Stream() override { shut(); }

    std::mutex lock;
    AudioRenderer* renderer;
    std::atomic<bool> stopping{false};
    std::atomic<bool> opened{false};
    std::mutex endLock;
    std::condition_variable ended;
    bool finished = false;
    std::unique_ptr<PulseOutput> pulse;
    fluid_settings_t* settings = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    std::string driverName;

    void render(float* left, float* right, int frames) override {
        const std::lock_guard<std::mutex> hold(lock);
        if (renderer) return renderer->render(left, right, frames);
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
    }
    bool resting() override {
        const std::lock_guard<std::mutex> hold(lock);
        return !renderer || renderer->resting();
    }
    void forgetRenderer() {
        const std::lock_guard<std::mutex> hold(lock);
        renderer = nullptr;
    }

    void open(const std::string& soundFont, const std::string& cardSound);
    void finish() {
        opened.store(true);
        const std::lock_guard<std::mutex> hold(endLock);
        finished = true;
        ended.notify_all();
    }
    bool waitFinished() {
        std::unique_lock<std::mutex> hold(endLock);
        return ended.wait_for(hold, kOpenStopWait, [this] { return finished; });
    }
    void shut() {
        pulse.reset();
        if (driver) delete_fluid_audio_driver(driver);
        driver = nullptr;
        if (settings) delete_fluid_settings(settings);
        settings = nullptr;
    }
};

namespace {

// The driver's callback: both channels of one block (the ALSA driver always asks for two).
int renderBlock(void* data, int len, int, float**, int nout, float** out) {
    if (nout >= 2) static_cast<BlockSource*>(data)->render(out[0], out[1], len);
    return FLUID_OK;
}

}  // namespace

void AudioOutput::Stream::open(const std::string& soundFont, const std::string& cardSound) {
    std::vector<float> card = loadCardSound(cardSound, kSampleRate);
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (!renderer) return;
        const bool music = renderer->loadSoundFont(soundFont);
        renderer->setCardSound(std::move(card));
        if (!music && !renderer->hasCardSound()) return;
    }
    pulse = std::make_unique<PulseOutput>(*this);
    if (pulse->open(kPeriodFrames, stopping)) {
        driverName = "pulseaudio";
        return;
    }
    pulse.reset();
    if (stopping.load()) return;
#if VELMORA_HAVE_ALSA
    snd_lib_error_set_handler(quietAlsa);
#endif
    settings = new_fluid_settings();
    if (!settings) return;
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
    fluid_settings_setint(settings, "audio.periods", 2);
    if (fluid_settings_setstr(settings, "audio.driver", "alsa") == FLUID_OK) {
        driver = new_fluid_audio_driver2(settings, renderBlock, static_cast<BlockSource*>(this));
        if (driver) driverName = "alsa";
    }
}

AudioOutput::AudioOutput(AudioRenderer& renderer) : renderer_(renderer) {
    renderer_.onActivity = [this] {
        if (stream_ && stream_->opened.load() && stream_->pulse) stream_->pulse->wake();
    };
}

AudioOutput::~AudioOutput() {
    close();
    renderer_.onActivity = nullptr;
}

bool AudioOutput::ready() const { return stream_ && stream_->opened.load(); }

std::string AudioOutput::driver() const { return ready() ? stream_->driverName : closedDriver_; }

void AudioOutput::open(std::string soundFont, std::string cardSound) {
    if (stream_) return;
    stream_ = std::make_shared<Stream>(renderer_);
    opener_ =
        std::thread([stream = stream_, soundFont = std::move(soundFont), cardSound = std::move(cardSound)] {
            stream->open(soundFont, cardSound);
            stream->finish();
        });
}

void AudioOutput::close() {
    if (!stream_) return;
    const std::shared_ptr<Stream> stream = std::move(stream_);
    stream->stopping.store(true);
    if (!stream->waitFinished()) {
        // Stuck in a frozen sound server or a driver: left to end by itself. It
        // keeps its stream alive and closes it then, and plays silence meanwhile.
        stream->forgetRenderer();
        opener_.detach();
        return;
    }
    opener_.join();
    closedDriver_ = stream->driverName;
    if (stream->pulse) stream->pulse->wake();
    if (stream->driver || stream->pulse) {
        // The last block fades to silence, and what is queued behind it is silence
        // too, so the stream ends without a click.
        renderer_.fadeOut();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (!renderer_.silent() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * 1000 * kPeriodFrames / kSampleRate));
    }
    stream->shut();
    stream->forgetRenderer();
}

}  // namespace velmora::media
