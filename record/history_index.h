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

// The rows from a history's bytes fed piece by piece: only the line being read is kept.
class HistoryIndexReader {
public:
    // `offset`: where the first piece starts in the file; a start within the file is taken
    // to be within a line, which is left out.
    explicit HistoryIndexReader(std::size_t offset = 0);
    void feed(std::string_view piece);
    // Newest first; a last line without its line end is left out.
    std::vector<HistoryMatchRow> rows();

private:
    void line(std::string_view text, std::size_t at);

    std::vector<HistoryMatchRow> rows_;
    long long number_ = -1;  // the match line's number of the match being read; -1 none
    std::string carry_;      // the start of a line that goes on in the next piece
    std::size_t offset_ = 0, lineStart_ = 0;
    bool skipping_ = false;  // within a line left out
};

// Newest first.
std::vector<HistoryMatchRow> readHistoryIndex(std::string_view bytes);
// The rows of a history file: a regular file only, its last `limit` bytes when it is longer.
// None when it cannot be read.
std::vector<HistoryMatchRow> readHistoryFile(const std::string& path, std::size_t limit);
// The line of `length` bytes at `offset` in a history file, "" when the file no longer holds a
// whole line there.
std::string historyLine(const std::string& path, std::size_t offset, std::size_t length);

}  // namespace velmora
