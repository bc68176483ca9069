// The one source of randomness. The game reseeds it from the clock where the
// rules say so; with a fixed seed those reseeds do nothing, so a seed replays
// a game exactly.
#pragma once

#include <cstdint>
#include <deque>

namespace velmora {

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
    bool fixed() const { return fixed_; }

    // Tests: numbers that uniform() returns first, in order.
    std::deque<double> scripted;

private:
    void seed(std::uint64_t s);
    std::uint64_t next();
    double nextScripted();

    std::uint64_t s_[4];
    bool fixed_;
};

}  // namespace velmora
