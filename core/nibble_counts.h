// Small counts kept four bits each in one word. Counting card values this way keeps
// the counts in a register: in an array, each increment at a varying place would wait
// for the store before it.
#pragma once

#include <cstdint>

namespace velmora {

// Entries 0..15, each 0..15.
class NibbleCounts {
public:
    NibbleCounts() = default;

    int operator[](int i) const { return static_cast<int>(bits_ >> (4 * i) & 15u); }
    void add(int i, std::uint64_t n = 1) { bits_ += n << (4 * i); }
    // Entry i becomes value when `when` holds, without a branch.
    void setIf(bool when, int i, int value) {
        const std::uint64_t mask = -static_cast<std::uint64_t>(when) & (std::uint64_t{15} << (4 * i));
        bits_ = (bits_ & ~mask) | ((static_cast<std::uint64_t>(value) << (4 * i)) & mask);
    }
    // Entry i becomes the sum of the entries below it: the first place of each key in
    // a counting sort. Every such sum must stay below 16.
    NibbleCounts startPlaces() const { return NibbleCounts((bits_ << 4) * 0x1111111111111111u); }

private:
    explicit NibbleCounts(std::uint64_t bits) : bits_(bits) {}
    std::uint64_t bits_ = 0;
};

}  // namespace velmora
