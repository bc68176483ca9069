// The one source of randomness. The game reseeds it from the clock where the
// rules say so; with a fixed seed those reseeds do nothing, so a seed replays
// a game exactly.
#pragma once

#include <cstdint>
#include <deque>

namespace velmora {

// A fresh seed from the clock, below 2^53, so that a record writes it exactly as a number.
std::uint64_t seedFromClock();

class Random {
public:
    // Seeded from the clock; every reseed draws a new clock seed.
    Random();
    // Fixed seed; reseeds are ignored.
    explicit Random(std::uint64_t seed);

    // A uniform number in [0, 1).
    double uniform() {
        if (!scripted.empty()) return nextScripted();
        return static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    void reseedFromClock();

    // Tests: numbers that uniform() returns first, in order.
    std::deque<double> scripted;

private:
    void seed(std::uint64_t s);
    std::uint64_t next() {
        // xoshiro256**: fast, and 53 bits of it make a uniform double.
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    double nextScripted();

    std::uint64_t s_[4];
    bool fixed_;
};

}  // namespace velmora
