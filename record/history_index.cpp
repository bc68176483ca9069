#include "history_index.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

#include "json_value.h"

namespace velmora {
namespace {

constexpr std::string_view kMatchStart = "{\"kind\":\"match\",";
constexpr std::string_view kHandStart = "{\"kind\":\"hand\",\"match\":";

// Reads a whole number at `at` and moves past it.
bool number(std::string_view line, std::size_t& at, long long& out) {
    if (at > line.size()) return false;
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
    if (!match || !match->integral || !names || !names->isArray() || names->items.size() != 4 || !target ||
        !target->integral || (target->integer != 11 && target->integer != 21))
        return std::nullopt;
    for (int seat = 0; seat < 4; ++seat) {
        if (names->items[seat].type != JsonValue::Type::String) return std::nullopt;
        row.names[seat] = names->items[seat].text;
    }
    number = match->integer;
    row.target = static_cast<int>(target->integer);
    if (date && date->type == JsonValue::Type::String) row.date = date->text;
    return row;
}

// A hand line's match and hand numbers (at its start) and its points and totals (its last keys).
std::optional<HistoryHandRow> handRow(std::string_view line, long long& match) {
    std::size_t at = kHandStart.size();
    long long hand = 0;
    if (!number(line, at, match) || !literal(line, at, ",\"hand\":") || !number(line, at, hand) || hand < 1 ||
        hand > 1 << 20)
        return std::nullopt;
    HistoryHandRow row;
    row.number = static_cast<int>(hand);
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

std::vector<HistoryMatchRow> readHistoryIndex(std::string_view bytes) {
    std::vector<HistoryMatchRow> rows;
    long long number = -1;  // the match line's number of the match being read; -1 none
    for (std::size_t from = 0; from < bytes.size();) {
        const void* newline = std::memchr(bytes.data() + from, '\n', bytes.size() - from);
        if (!newline) break;  // a torn last line
        const std::size_t end = static_cast<const char*>(newline) - bytes.data();
        const std::string_view line = bytes.substr(from, end - from);
        if (line.starts_with(kHandStart)) {
            long long match = 0;
            std::optional<HistoryHandRow> hand = handRow(line, match);
            // Hands in order; one that cannot be read is left out, those after it are kept.
            if (hand && match == number &&
                (rows.back().hands.empty() || hand->number > rows.back().hands.back().number)) {
                hand->offset = from;
                hand->length = line.size();
                rows.back().hands.push_back(*hand);
            }
        } else if (line.starts_with(kMatchStart)) {
            number = -1;
            std::optional<HistoryMatchRow> match = matchRow(line, number);
            if (match) {
                match->offset = from;
                match->length = line.size();
                rows.push_back(std::move(*match));
            }
        }
        from = end + 1;
    }
    for (HistoryMatchRow& row : rows) {
        if (row.hands.empty()) continue;
        row.totals = row.hands.back().totals;
        const auto& t = row.totals;
        if ((t[0] >= row.target || t[1] >= row.target) && t[0] != t[1]) row.winner = t[0] > t[1] ? 1 : 2;
    }
    // A match that was begun but has no hand played is not a match of the history.
    std::erase_if(rows, [](const HistoryMatchRow& row) { return row.hands.empty(); });
    std::reverse(rows.begin(), rows.end());
    return rows;
}

}  // namespace velmora
