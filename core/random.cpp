/*
 * Seeds the xoshiro256** state used by Random. splitmix64 spreads one 64-bit value over the four
 * state words, and a clock seed XORs the steady and system clocks. A Random built with a fixed
 * seed ignores reseedFromClock, so its numbers depend on that seed alone.
 */
#include "random.h"

#include <chrono>

namespace velmora {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

std::uint64_t seedFromClock() {
    std::uint64_t x = clockSeed();
    return splitmix64(x) >> 11;
}

Random::Random() : fixed_(false) { seed(clockSeed()); }

Random::Random(std::uint64_t s) : fixed_(true) { seed(s); }

void Random::seed(std::uint64_t s) {
    for (auto& word : s_) word = splitmix64(s);
}

void Random::reseedFromClock() {
    // XOR with next() keeps two reseeds in the same clock tick from producing the same state.
    if (!fixed_) seed(clockSeed() ^ next());
}

double Random::nextScripted() {
    const double u = scripted.front();
    scripted.pop_front();
    return u;
}

}  // namespace velmora
