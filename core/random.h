// The one source of randomness. The game reseeds it from the clock where the
// rules say so; with a fixed seed those reseeds do nothing, so a seed replays
// a game exactly.
#pragma once

#include <cstdint>

namespace velmora {

class Random {
public:
    // Seeded from the clock; every reseed draws a new clock seed.
    Random();
    // Fixed seed; reseeds are ignored.
    explicit Random(std::uint64_t seed);
    virtual ~Random() = default;

    // A uniform number in [0, 1).
    virtual double uniform();
    virtual void reseedFromClock();
    bool fixed() const { return fixed_; }

private:
    void seed(std::uint64_t s);
    std::uint64_t next();

    std::uint64_t s_[4];
    bool fixed_;
};

}  // namespace velmora
