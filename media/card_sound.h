// The card sound: decoded once from its file, then mixed into the output each
// time a card is put down. Plays overlap (the deal lays cards quickly): every
// play in a block of its own gets a voice of its own instead of cutting the one
// before it off.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::media {

// The sound as mono samples at `rate`; empty when the file is missing, damaged,
// empty or silent. Longer files are cut (with a fade) to a few seconds.
std::vector<float> loadCardSound(const std::string& path, int rate);

class CardSoundMixer {
public:
    void setSound(std::vector<float> samples) {
        sound_ = std::move(samples);
        position_.fill(sound_.size());  // every voice silent until a play
    }
    bool hasSound() const { return !sound_.empty(); }
    // The audio thread: nothing sounds and no play waits.
    bool idle() const {
        if (requested_.load() != served_) return false;
        for (std::size_t pos : position_)
            if (pos < sound_.size()) return false;
        return true;
    }

    // Any thread: the sound starts at the beginning of the next block mixed.
    void play() {
        lastRequest_.store(now(), std::memory_order_relaxed);
        // Ordered with the output's pause (a play is never missed by a pausing stream).
        requested_.fetch_add(1);
    }
    // The audio thread: adds the sounding voices into both channels.
    void mixInto(float* left, float* right, int frames);

    // From the play to the block that holds the sound's first sample (the last play
    // of each block counts), in nanoseconds; plays older than kStaleNs when the
    // output first asks (it was still opening) are dropped instead of sounding late.
    struct Latency {
        std::int64_t count = 0, sumNs = 0, maxNs = 0, over20ms = 0, dropped = 0;
    };
    Latency latency() const {
        return {measured_.load(), latencySum_.load(), latencyMax_.load(), over20ms_.load(), dropped_.load()};
    }
    static constexpr std::int64_t kStaleNs = 150'000'000;

private:
    static std::int64_t now() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    static constexpr int kVoices = 16;
    std::vector<float> sound_;
    std::array<std::size_t, kVoices> position_{};  // next sample; size of the sound when silent
    std::atomic<std::uint32_t> requested_{0};
    std::uint32_t served_ = 0;
    std::atomic<std::int64_t> lastRequest_{0};
    std::atomic<std::int64_t> measured_{0}, latencySum_{0}, latencyMax_{0}, over20ms_{0}, dropped_{0};
};

}  // namespace velmora::media
