#include "audio_output.h"

#include <fluidsynth.h>

#include <chrono>

#if VELMORA_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "audio_renderer.h"
#include "card_sound.h"
#include "pulse_output.h"

namespace velmora::media {
namespace {

// The driver's callback: both channels of one block (the ALSA driver always asks for two).
int renderBlock(void* data, int len, int, float**, int nout, float** out) {
    if (nout >= 2) static_cast<AudioRenderer*>(data)->render(out[0], out[1], len);
    return FLUID_OK;
}

#if VELMORA_HAVE_ALSA
// The program has no log: ALSA's complaints about a missing card go nowhere.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

AudioOutput::AudioOutput(AudioRenderer& renderer) : renderer_(renderer) {
    renderer_.onActivity = [this] {
        if (ready_.load() && pulse_) pulse_->wake();
    };
}

AudioOutput::~AudioOutput() { close(); }

void AudioOutput::open(std::string soundFont, std::string cardSound) {
    if (opener_.joinable()) return;
    opener_ = std::thread([this, soundFont = std::move(soundFont), cardSound = std::move(cardSound)] {
        openNow(soundFont, cardSound);
        ready_.store(true);
    });
}

void AudioOutput::openNow(const std::string& soundFont, const std::string& cardSound) {
    const bool music = renderer_.loadSoundFont(soundFont);
    renderer_.setCardSound(loadCardSound(cardSound, kSampleRate));
    if (!music && !renderer_.hasCardSound()) return;
    pulse_ = std::make_unique<PulseOutput>(renderer_);
    if (pulse_->open(kPeriodFrames)) {
        driverName_ = "pulseaudio";
        return;
    }
    pulse_.reset();
#if VELMORA_HAVE_ALSA
    snd_lib_error_set_handler(quietAlsa);
#endif
    settings_ = new_fluid_settings();
    if (!settings_) return;
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_, "audio.period-size", kPeriodFrames);
    fluid_settings_setint(settings_, "audio.periods", 2);
    if (fluid_settings_setstr(settings_, "audio.driver", "alsa") == FLUID_OK) {
        driver_ = new_fluid_audio_driver2(settings_, renderBlock, &renderer_);
        if (driver_) driverName_ = "alsa";
    }
}

void AudioOutput::close() {
    if (opener_.joinable()) opener_.join();
    if (pulse_) pulse_->wake();
    if (driver_ || pulse_) {
        // The last block fades to silence, and what is queued behind it is silence
        // too, so the stream ends without a click.
        renderer_.fadeOut();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (!renderer_.silent() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * 1000 * kPeriodFrames / kSampleRate));
    }
    ready_.store(false);
    pulse_.reset();
    if (driver_) delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
    if (settings_) delete_fluid_settings(settings_);
    settings_ = nullptr;
}

}  // namespace velmora::media
