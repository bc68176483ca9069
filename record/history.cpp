/*
 * Writes the user's matches to the history through an append callback. Every line the RecordWriter
 * makes comes back through write, which drops lines of a brought-back match that the history
 * already holds, holds a hand line until its review, or appends the line. continueFrom sets the
 * last match number from the history, and resuming has to run before matchStarted of the
 * brought-back match for that match to keep its number and skip its lines. The free functions
 * count match lines and cut a history back to whole matches.
 */
#include "history.h"

#include <algorithm>
#include <charconv>

namespace velmora {
namespace {

// A line is a match line only when it starts with exactly this text; write treats every other line
// as a hand line.
constexpr std::string_view kMatchLine = "{\"kind\":\"match\",\"match\":";

// The whole lines of `bytes`, in order.
template <typename Visit>
void forEachLine(std::string_view bytes, Visit&& visit) {
    // Only lines ended by '\n' are visited, each passed without its line end together with its
    // offset.
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t end = bytes.find('\n', from);
        if (end == std::string_view::npos) return;  // a torn last line
        visit(bytes.substr(from, end - from), from);
        from = end + 1;
    }
}

// The number after `key` in a line, or 0.
long long numberAfter(std::string_view line, std::string_view key) {
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos) return 0;
    // n stays 0 when no number follows the key. Example: a line with `"match":12,` gives 12.
    long long n = 0;
    const char* begin = line.data() + at + key.size();
    std::from_chars(begin, line.data() + line.size(), n);
    return n;
}

bool isMatchLine(std::string_view line) { return line.substr(0, kMatchLine.size()) == kMatchLine; }

}  // namespace

int historyMatches(std::string_view bytes) {
    int n = 0;
    forEachLine(bytes, [&](std::string_view line, std::size_t) { n += isMatchLine(line); });
    return n;
}

std::string_view lastMatches(std::string_view bytes, int keep) {
    // Example: with 1003 match lines and keep 1000, drop is 3. The fourth match line (seen == 3)
    // becomes the start, and everything before it is cut, including any lines ahead of the first
    // match line.
    const int drop = historyMatches(bytes) - keep;
    if (drop <= 0) return bytes;
    int seen = 0;
    std::size_t from = 0;
    forEachLine(bytes, [&](std::string_view line, std::size_t at) {
        if (isMatchLine(line) && seen++ == drop) from = at;
    });
    return bytes.substr(from);
}

HistoryWriter::HistoryWriter(const Game& g, const JournalWriter& journal,
                             std::function<void(std::string_view)> append)
    : g_(g),
      journal_(journal),
      append_(std::move(append)),
      writer_([this](std::string_view line) { write(line); }, 0, {}) {
    writer_.setSeal(&g_.seal);
}

void HistoryWriter::write(std::string_view line) {
    // The last lines are recorded even when they are skipped or held.
    const bool hand = !isMatchLine(line);
    (hand ? lastHandLine_ : lastMatchLine_) = line;
    // Skipping comes first, so lines of a brought-back match are counted off before holding is
    // considered.
    if (skipLines_ > 0) {
        --skipLines_;
    } else if (hand && holdHandsForReview) {
        // Only one line is held; the observer callbacks flush it before the next hand or match is
        // written.
        held_ = line;
    } else {
        append_(line);
    }
}

void HistoryWriter::flush() {
    if (held_.empty()) return;
    append_(held_);
    held_.clear();
}

void HistoryWriter::reviewed(int graded, int fine) {
    if (held_.empty()) return;
    // Before the closing brace and the line end.
    held_.insert(held_.size() - 2, ",\"review\":{\"graded\":" + std::to_string(graded) +
                                       ",\"best_or_good\":" + std::to_string(fine) + "}");
    // Keeps lastHandLine_ equal to the line that is actually appended.
    lastHandLine_ = held_;
    flush();
}

void HistoryWriter::continueFrom(std::string_view bytes) {
    forEachLine(bytes, [&](std::string_view line, std::size_t) {
        // Lines are read in order, so the number of the last match line wins.
        if (isMatchLine(line)) lastNumber_ = static_cast<int>(numberAfter(line, "\"match\":"));
    });
}

void HistoryWriter::resuming(std::string_view bytes, std::uint64_t seed, const std::string& date) {
    // The match is found by its seed and date as they appear in its match line.
    const std::string id = "\"seed\":" + std::to_string(seed) + ",\"date\":\"" + date + "\"";
    resumedNumber_ = 0;
    skipLines_ = 0;
    std::string handPrefix;
    forEachLine(bytes, [&](std::string_view line, std::size_t) {
        if (isMatchLine(line)) {
            if (line.find(id) == std::string_view::npos) return;
            resumedNumber_ = static_cast<int>(numberAfter(line, "\"match\":"));
            handPrefix = "{\"kind\":\"hand\",\"match\":" + std::to_string(resumedNumber_) + ",";
            // One for the match line itself; each of its hand lines adds one. Example: a match
            // line and three hands means four lines are not written again.
            skipLines_ = 1;
        } else if (resumedNumber_ && line.substr(0, handPrefix.size()) == handPrefix) {
            ++skipLines_;
        }
    });
}

void HistoryWriter::matchStarted(const GameState& s, const std::vector<std::array<int, 2>>* seatDraw) {
    flush();
    const char* computer = g_.chooser[2] == Chooser::Expert ? "expert" : "computer";
    writer_.setStrategies({"person", computer, computer, computer});
    // A brought-back match keeps its number; any other match takes the next one. Clearing
    // resumedNumber_ means only the first match after resuming reuses a number.
    const int number = resumedNumber_ ? resumedNumber_ : ++lastNumber_;
    lastNumber_ = std::max(lastNumber_, number);
    resumedNumber_ = 0;
    writer_.nextMatch(g_.matchSeed, number, journal_.matchDate);
    writer_.matchStarted(s, seatDraw);
}

}  // namespace velmora
