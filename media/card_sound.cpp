#include "card_sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "regular_file.h"

namespace velmora::media {
namespace {

constexpr double kMaxSeconds = 3;

}  // namespace

std::vector<float> loadCardSound(const std::string& path, int rate) {
    // A regular file only: a named pipe in its place would hold the opening thread for ever.
    const int fd = openRegularFile(path.c_str());
    if (fd < 0) return {};
    SF_INFO info{};
    // The library closes the descriptor with the file, also when it cannot open it.
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!file) return {};
    std::vector<float> mono;
    if (info.channels > 0 && info.channels <= 8 && info.samplerate >= 4000 && info.samplerate <= 384000 &&
        info.frames > 0) {
        const auto frames = static_cast<sf_count_t>(
            std::min<double>(static_cast<double>(info.frames), kMaxSeconds * info.samplerate));
        std::vector<float> interleaved(static_cast<std::size_t>(frames * info.channels));
        const sf_count_t got = sf_readf_float(file, interleaved.data(), frames);
        // The channels averaged into one.
        std::vector<float> source(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)));
        for (std::size_t i = 0; i < source.size(); ++i) {
            float sum = 0;
            for (int c = 0; c < info.channels; ++c) sum += interleaved[i * info.channels + c];
            source[i] = sum / static_cast<float>(info.channels);
        }
        // To the output rate, linearly (the shipped file is already at it).
        if (info.samplerate == rate) {
            mono = std::move(source);
        } else if (!source.empty()) {
            const double step = static_cast<double>(info.samplerate) / rate;
            const auto n = static_cast<std::size_t>(static_cast<double>(source.size() - 1) / step) + 1;
            mono.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                const double x = static_cast<double>(i) * step;
                const auto k = static_cast<std::size_t>(x);
                const double f = x - static_cast<double>(k);
                const float next = k + 1 < source.size() ? source[k + 1] : source[k];
                mono[i] = static_cast<float>(source[k] * (1 - f) + next * f);
            }
        }
        // Garbage decoded as numbers is clamped; a sound cut short ends with a fade, not a click.
        for (float& v : mono) v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
        if (static_cast<double>(info.frames) > kMaxSeconds * info.samplerate) {
            const std::size_t fade = std::min<std::size_t>(mono.size(), static_cast<std::size_t>(rate / 100));
            for (std::size_t i = 0; i < fade; ++i)
                mono[mono.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
    sf_close(file);
    const bool silent = std::all_of(mono.begin(), mono.end(), [](float v) { return std::fabs(v) < 1e-5f; });
    if (silent) mono.clear();
    return mono;
}

void CardSoundMixer::mixInto(float* left, float* right, int frames) {
    const std::uint32_t requested = requested_.load(std::memory_order_acquire);
    if (requested != served_) {
        const std::int64_t waited = now() - lastRequest_.load(std::memory_order_relaxed);
        const bool stale = waited > kStaleNs;
        // Plays within one block are heard as one: they are simultaneous to the ear,
        // and a stalled output must not stack them into one loud burst.
        served_ = requested;
        if (!sound_.empty() && !stale) {
            // A free voice, or else the one nearest its end (it is almost silent by then).
            *std::max_element(position_.begin(), position_.end()) = 0;
        }
        if (stale) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
        } else if (!sound_.empty()) {
            measured_.fetch_add(1, std::memory_order_relaxed);
            latencySum_.fetch_add(waited, std::memory_order_relaxed);
            if (waited > 20'000'000) over20ms_.fetch_add(1, std::memory_order_relaxed);
            if (waited > latencyMax_.load(std::memory_order_relaxed))
                latencyMax_.store(waited, std::memory_order_relaxed);
        }
    }
    const std::size_t length = sound_.size();
    for (std::size_t& pos : position_) {
        if (pos >= length) continue;
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(frames), length - pos);
        const float* s = sound_.data() + pos;
        for (std::size_t i = 0; i < n; ++i) {
            left[i] += s[i];
            right[i] += s[i];
        }
        pos += n;
    }
}

}  // namespace velmora::media
