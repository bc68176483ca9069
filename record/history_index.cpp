/*
 * Builds the History window's rows from history bytes fed in pieces of any size. feed splits the
 * pieces into lines and keeps only an unfinished line in carry_. line turns each whole line into a
 * match row, read as JSON, or into a hand row of the current match, read only at its start and its
 * last keys. rows sets totals and a winner from each match's last hand, drops matches without
 * hands and puts the newest first. historyLine later fetches one line by the offset and length
 * recorded in a row.
 */
#include "history_index.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include "json_value.h"
#include "regular_file.h"

namespace velmora {
namespace {

// Far longer than any line of a history (a hand line holds some 3,500 bytes).
constexpr std::size_t kLongestLine = std::size_t{1} << 20;

// Closes the file it holds.
struct Descriptor {
    // Negative when the open failed; the destructor then closes nothing.
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

constexpr std::string_view kMatchStart = "{\"kind\":\"match\",";
constexpr std::string_view kHandStart = "{\"kind\":\"hand\",\"match\":";

// Reads a whole number at `at` and moves past it.
bool number(std::string_view line, std::size_t& at, long long& out) {
    if (at > line.size()) return false;
    // On failure `at` stays unchanged, and a leading '-' is accepted.
    const auto [end, ec] = std::from_chars(line.data() + at, line.data() + line.size(), out);
    if (ec != std::errc()) return false;
    at = static_cast<std::size_t>(end - line.data());
    return true;
}

bool literal(std::string_view line, std::size_t& at, std::string_view text) {
    if (line.substr(at, text.size()) != text) return false;
    at += text.size();
    return true;
}

// `"key":[a,b]` at `at`.
bool pairAt(std::string_view line, std::size_t at, std::string_view key, std::array<int, 2>& out) {
    long long a = 0, b = 0;
    if (!literal(line, at, key) || !literal(line, at, ":[") || !number(line, at, a) ||
        !literal(line, at, ",") || !number(line, at, b) || !literal(line, at, "]"))
        return false;
    // Both values are bounded before they are narrowed to int.
    if (a < 0 || b < 0 || a > 1 << 20 || b > 1 << 20) return false;
    out = {static_cast<int>(a), static_cast<int>(b)};
    return true;
}

std::optional<HistoryMatchRow> matchRow(std::string_view line, long long& number) {
    const std::optional<JsonValue> json = parseJson(line);
    if (!json) return std::nullopt;
    HistoryMatchRow row;
    const JsonValue *names = json->find("names"), *target = json->find("punti_vittoria"),
                    *date = json->find("date"), *match = json->find("match");
    // The match number must be integral, there must be four names and the target must be 11 or 21.
    // The date is optional and stays "" when missing.
    if (!match || !match->integral || !names || !names->isArray() || names->items.size() != 4 || !target ||
        !target->integral || (target->integer != 11 && target->integer != 21))
        return std::nullopt;
    for (int seat = 0; seat < 4; ++seat) {
        if (names->items[seat].type != JsonValue::Type::String) return std::nullopt;
        row.names[seat] = names->items[seat].text;
    }
    // The number is set only on success, so an unreadable line leaves the caller's -1.
    number = match->integer;
    row.target = static_cast<int>(target->integer);
    if (date && date->type == JsonValue::Type::String) row.date = date->text;
    return row;
}

// A hand line's match and hand numbers (at its start) and its points and totals (its last keys).
std::optional<HistoryHandRow> handRow(std::string_view line, long long& match) {
    // The caller has already checked that the line starts with kHandStart.
    std::size_t at = kHandStart.size();
    long long hand = 0;
    if (!number(line, at, match) || !literal(line, at, ",\"hand\":") || !number(line, at, hand) || hand < 1 ||
        hand > 1 << 20)
        return std::nullopt;
    HistoryHandRow row;
    row.number = static_cast<int>(hand);
    // The last "points" key is used, since points and totals are the line's last keys. totals must
    // follow it, and the line must end in '}'.
    const std::size_t points = line.rfind("\"points\":");
    if (points == std::string_view::npos || !pairAt(line, points, "\"points\"", row.points))
        return std::nullopt;
    std::size_t totals = line.find(",\"totals\":", points);
    if (totals == std::string_view::npos || !pairAt(line, totals + 1, "\"totals\"", row.totals) ||
        line.back() != '}')
        return std::nullopt;
    return row;
}

}  // namespace

HistoryIndexReader::HistoryIndexReader(std::size_t offset)
    : offset_(offset), lineStart_(offset), skipping_(offset > 0) {}

void HistoryIndexReader::feed(std::string_view piece) {
    std::size_t from = 0;
    while (from < piece.size()) {
        const void* newline = std::memchr(piece.data() + from, '\n', piece.size() - from);
        const std::size_t end = newline ? static_cast<const char*>(newline) - piece.data() : piece.size();
        const std::string_view part = piece.substr(from, end - from);
        if (!newline) {
            // A longer line is no line of a history: it is left out, not kept.
            if (carry_.size() + part.size() > kLongestLine) skipping_ = true, carry_.clear();
            if (!skipping_) carry_.append(part);
            break;
        }
        if (!skipping_) {
            // A line lying wholly in the piece is passed without being copied.
            if (carry_.empty()) {
                line(part, lineStart_);
            } else {
                carry_.append(part);
                line(carry_, lineStart_);
            }
        }
        carry_.clear();
        skipping_ = false;
        from = end + 1;
        // offset_ is still the piece's start here, so this is the next line's offset in the file.
        lineStart_ = offset_ + from;
    }
    offset_ += piece.size();
}

void HistoryIndexReader::line(std::string_view text, std::size_t at) {
    if (text.starts_with(kHandStart)) {
        long long match = 0;
        std::optional<HistoryHandRow> hand = handRow(text, match);
        // Hands in order; one that cannot be read is left out, those after it are kept.
        if (hand && match == number_ &&
            (rows_.back().hands.empty() || hand->number > rows_.back().hands.back().number)) {
            hand->offset = at;
            hand->length = text.size();
            rows_.back().hands.push_back(*hand);
        }
    } else if (text.starts_with(kMatchStart)) {
        // Reset before parsing, so number_ names a match only when that match's row was pushed.
        number_ = -1;
        std::optional<HistoryMatchRow> match = matchRow(text, number_);
        if (match) {
            match->offset = at;
            match->length = text.size();
            rows_.push_back(std::move(*match));
        }
    }
}

std::vector<HistoryMatchRow> HistoryIndexReader::rows() {
    std::vector<HistoryMatchRow> rows = std::move(rows_);
    for (HistoryMatchRow& row : rows) {
        if (row.hands.empty()) continue;
        row.totals = row.hands.back().totals;
        const auto& t = row.totals;
        // Example: with target 11, totals 12 and 9 give winner 1, while 11 and 11 leave the match
        // open.
        if ((t[0] >= row.target || t[1] >= row.target) && t[0] != t[1]) row.winner = t[0] > t[1] ? 1 : 2;
    }
    // A match begun but without a hand played is no match of the history.
    std::erase_if(rows, [](const HistoryMatchRow& row) { return row.hands.empty(); });
    // The file holds the oldest match first.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

std::vector<HistoryMatchRow> readHistoryIndex(std::string_view bytes) {
    HistoryIndexReader reader;
    reader.feed(bytes);
    return reader.rows();
}

std::vector<HistoryMatchRow> readHistoryFile(const std::string& path, std::size_t limit) {
    const Descriptor file{openRegularFile(path.c_str())};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0) return {};
    const auto size = static_cast<std::size_t>(info.st_size);
    // From just before the last `limit` bytes: that byte tells whether they start a line.
    const std::size_t start = size > limit ? size - limit - 1 : 0;
    if (start && ::lseek(file.fd, static_cast<off_t>(start), SEEK_SET) != static_cast<off_t>(start))
        return {};
    HistoryIndexReader reader(start);
    std::vector<char> buffer(std::size_t{1} << 20);
    // Reading stops at the size fstat gave, so bytes appended later are not read. An interrupted
    // read is retried, and a read error gives no rows.
    for (std::size_t total = 0; total < size - start;) {
        const ssize_t n = ::read(file.fd, buffer.data(), std::min(buffer.size(), size - start - total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        if (n == 0) break;
        reader.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        total += static_cast<std::size_t>(n);
    }
    return reader.rows();
}

std::string historyLine(const std::string& path, std::size_t offset, std::size_t length) {
    const Descriptor file{openRegularFile(path.c_str())};
    if (file.fd < 0 || length > kLongestLine) return {};
    // The line is read together with the byte after it, which must be the only '\n'. Example:
    // length 5 needs text[5] to be '\n' and no earlier newline.
    std::string text(length + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n =
            ::pread(file.fd, text.data() + got, text.size() - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        // Reaching the end of the file before the whole line gives "".
        if (n <= 0) return {};
        got += static_cast<std::size_t>(n);
    }
    if (text.back() != '\n' || text.find('\n') != length) return {};
    text.pop_back();
    return text;
}

}  // namespace velmora
