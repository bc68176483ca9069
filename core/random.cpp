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

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random() : fixed_(false) { seed(clockSeed()); }

Random::Random(std::uint64_t s) : fixed_(true) { seed(s); }

void Random::seed(std::uint64_t s) {
    for (auto& word : s_) word = splitmix64(s);
}

void Random::reseedFromClock() {
    if (!fixed_) seed(clockSeed() ^ next());
}

// xoshiro256**: fast, and 53 bits of it make a uniform double.
std::uint64_t Random::next() {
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

double Random::nextScripted() {
    const double u = scripted.front();
    scripted.pop_front();
    return u;
}

}  // namespace velmora
