// The rows of the History window, read from the history's bytes: one per match, newest
// first, with only what a row shows. Match lines are read whole; of a hand line only its
// numbers at the start and its points and totals at the end, so a long history is read
// quickly. A line that cannot be read is left out; the rest are shown.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct HistoryHandRow {
    int number = 0;
    std::array<int, 2> points{}, totals{};  // per couple, the user's first
    std::size_t offset = 0, length = 0;     // its line in the bytes, without the line end
};

struct HistoryMatchRow {
    std::string date;                  // "YYYY-MM-DDTHH:MM:SS", "" when the line has none
    std::array<std::string, 4> names;  // by seat: the user, right, partner, left
    int target = 0;
    std::array<int, 2> totals{};  // after its last hand
    int winner = 0;               // the couple that won, 0 while the match is open
    std::vector<HistoryHandRow> hands;
    std::size_t offset = 0, length = 0;  // its match line
};

// Newest first.
std::vector<HistoryMatchRow> readHistoryIndex(std::string_view bytes);

}  // namespace velmora
