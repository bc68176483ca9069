/*
 * Builds statistics records and counts one couple's matches in them. recordText pads a couple and
 * two totals to the record width. parseRecordLine cuts the record text out of a line, and
 * statistiche_separa_stringa reads its totals. StatisticsCounter joins the pieces given to feed
 * into whole lines in carry_ and parses each one in line; finish must be called after the last
 * piece. statisticsChart turns the two counts into the box text and the bar tops.
 */
#include "statistics_codec.h"

#include <cstring>

#include "texts.h"
#include "windows1252.h"

namespace velmora::storage {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The longest total read; more digits make a damaged record.
constexpr std::size_t kLongestTotal = 6;

// The whole number at the start of `s` (no digits: 0); nothing when it is too long.
std::optional<int> total(std::string_view s) {
    // Reading stops at the first non-digit, so the blanks that fill a record end the number. A
    // seventh digit gives nothing: "123456" reads 123456 and "1234567" is rejected, which also
    // keeps the value within int.
    int value = 0;
    for (std::size_t i = 0; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (i == kLongestTotal) return std::nullopt;
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

}  // namespace

std::string recordText(std::string_view couple, int total1, int total2) {
    // The couple is stored one byte per character, so the 36-byte width counts characters.
    // Example: "Tom-Matteo", 11, 7 gives "Tom-Matteo£11£7", which is 15 bytes, followed by 21
    // blanks.
    std::string text = toWindows1252(couple) + kRecordSeparator + std::to_string(total1) + kRecordSeparator +
                       std::to_string(total2);
    // Never cut: a record cut before its totals would be lost. Names the name box
    // takes keep it within the 36 characters; a longer one is still read whole.
    if (text.size() < kRecordTextLength) text.resize(kRecordTextLength, ' ');
    return text;
}

std::string recordLine(std::string_view couple, int total1, int total2) {
    return '"' + recordText(couple, total1, total2) + "\"\r\n";
}

std::optional<Totals> statistiche_separa_stringa(std::string_view text) {
    const std::size_t first = text.find(kRecordSeparator);
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t next = text.find(kRecordSeparator, first + 1);
    if (next == std::string_view::npos) return std::nullopt;
    const std::optional<int> own = total(text.substr(first + 1)), other = total(text.substr(next + 1));
    if (!own || !other) return std::nullopt;
    return Totals{*own, *other};
}

std::optional<Record> parseRecordLine(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    line.remove_prefix(i);
    std::string_view text;
    // Leading blanks are dropped before the quote test. Quoted text runs to the closing quote, or
    // to the end of the line when that quote is missing. Unquoted text ends at a comma and loses
    // its trailing blanks.
    if (!line.empty() && line.front() == '"') {
        line.remove_prefix(1);
        text = line.substr(0, line.find('"'));
    } else {
        text = line.substr(0, line.find(','));
        while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    }
    const std::optional<Totals> totals = statistiche_separa_stringa(text);
    if (!totals) return std::nullopt;
    // couple views the bytes of line, so the record is usable only while the caller's line still
    // lives.
    return Record{text.substr(0, text.find(kRecordSeparator)), *totals};
}

StatisticsCounter::StatisticsCounter(std::string key) : key_(std::move(key)) {}

void StatisticsCounter::line(std::string_view text) {
    // The CR of a CR LF ending is dropped here. Empty lines are neither counted nor skipped, and
    // only a couple equal to key_ byte for byte is tallied.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.empty()) return;
    const std::optional<Record> record = parseRecordLine(text);
    if (!record) {
        ++skipped_;
        return;
    }
    if (record->couple != key_) return;
    // Equal totals are a match not won.
    if (record->totals.own > record->totals.other)
        ++won_;
    else
        ++notWon_;
}

void StatisticsCounter::feed(std::string_view chunk) {
    while (!chunk.empty()) {
        const void* found = std::memchr(chunk.data(), '\n', chunk.size());
        const std::size_t end = found ? static_cast<const char*>(found) - chunk.data() : chunk.size();
        const std::string_view piece = chunk.substr(0, end);
        // A line longer than kLongestRecordLine, measured across pieces, is dropped and the rest
        // of it is discarded up to its line feed, so carry_ stays within that limit. Such a line
        // counts once as skipped. Example: 1000 bytes carried plus 100 more before the line feed
        // exceed 1024.
        if (!overlong_ && carry_.size() + piece.size() > kLongestRecordLine) {
            overlong_ = true;
            carry_.clear();
        }
        if (!found) {
            if (!overlong_) carry_.append(piece);
            return;
        }
        if (overlong_) {
            ++skipped_;
        } else if (carry_.empty()) {
            line(piece);
        } else {
            carry_.append(piece);
            line(carry_);
        }
        carry_.clear();
        overlong_ = false;
        chunk.remove_prefix(end + 1);
    }
}

// A last line without a line feed is still in carry_; line ignores it when carry_ is empty.
void StatisticsCounter::finish() {
    if (overlong_)
        ++skipped_;
    else
        line(carry_);
    carry_.clear();
    overlong_ = false;
}

std::string statisticsKey(std::string_view userName, int button) {
    static const char* const partners[] = {"", "Matteo", "Maria", "Carlo"};
    // The name is converted so the key compares equal to the Windows-1252 couples in records. A
    // button outside 1..3 leaves only the name and the dash.
    return toWindows1252(userName) + "-" + (button >= 1 && button <= 3 ? partners[button] : "");
}

Chart statisticsChart(std::string_view abbinamento, int won, int notWon) {
    Chart chart;
    const int games = won + notWon;
    chart.text = say("files", VELMORA_TEXT("files", "The couple %1 -  %2  games "),
                     {std::string(abbinamento), std::to_string(games)});
    if (games == 0) return chart;
    chart.text += say("files", VELMORA_TEXT("files", "     WINS %1 %"),
                      {std::to_string(static_cast<long long>(100) * won / games)});
    // Each bar is measured down from the frame top, with long long products so large counts stay
    // out of int range. Example: 2 won and 1 not won give 66 %, winsTop 2640 − 1760 = 880 and
    // lossesTop 1760.
    chart.winsTop = kChartHeight - static_cast<int>(static_cast<long long>(kChartHeight) * won / games);
    chart.lossesTop = kChartHeight - static_cast<int>(static_cast<long long>(kChartHeight) * notWon / games);
    return chart;
}

}  // namespace velmora::storage
