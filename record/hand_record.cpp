#include "hand_record.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using nlohmann::json;

// A value that is not what the record says it is.
struct Bad {
    std::string what;
};

const json& field(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) throw Bad{std::string("no \"") + key + "\""};
    return *it;
}

int intIn(const json& v, int low, int high, const char* what) {
    if (!v.is_number_integer()) throw Bad{std::string(what) + " is not a whole number"};
    const auto n = v.get<long long>();
    if (n < low || n > high) throw Bad{std::string(what) + " is out of range"};
    return static_cast<int>(n);
}

int intField(const json& object, const char* key, int low, int high) {
    return intIn(field(object, key), low, high, key);
}

const json& arrayField(const json& object, const char* key, std::size_t low, std::size_t high) {
    const json& v = field(object, key);
    if (!v.is_array() || v.size() < low || v.size() > high)
        throw Bad{std::string("\"") + key + "\" is not an array of the right length"};
    return v;
}

std::vector<int> cards(const json& v, const char* what) {
    if (!v.is_array() || v.size() > 40) throw Bad{std::string(what) + " is not a list of cards"};
    std::vector<int> out;
    for (const json& c : v) out.push_back(intIn(c, 1, 40, what));
    return out;
}

template <std::size_t N>
std::array<int, N> pair(const json& object, const char* key, int low, int high) {
    const json& v = arrayField(object, key, N, N);
    std::array<int, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = intIn(v[i], low, high, key);
    return out;
}

json parseObject(std::string_view line, const char* kind) {
    json v = json::parse(line.begin(), line.end(), nullptr, false);
    if (v.is_discarded() || !v.is_object())
        throw Bad{std::string("the ") + kind + " line is not a JSON object"};
    const auto k = v.find("kind");
    if (k == v.end() || *k != kind) throw Bad{std::string("the line is not a ") + kind + " line"};
    return v;
}

void readMatch(const json& m, HandRecord& h) {
    h.match = intField(m, "match", 1, 1 << 30);
    h.tipoGioco = intField(m, "tipo_gioco", 0, 2);
    if (h.tipoGioco == 1) throw Bad{"tipo_gioco is out of range"};
    h.target = intField(m, "punti_vittoria", 1, 1000);
    const json& names = arrayField(m, "names", 4, 4);
    for (int i = 0; i < 4; ++i) {
        if (!names[i].is_string()) throw Bad{"a name is not a text"};
        h.names[i] = names[i].get<std::string>();
    }
    if (const auto d = m.find("date"); d != m.end() && d->is_string()) h.date = d->get<std::string>();
}

RecordedPlay readPlay(const json& p) {
    if (!p.is_object()) throw Bad{"a play is not an object"};
    RecordedPlay play;
    play.seat = intField(p, "seat", 1, 4);
    play.pos = intField(p, "pos", 1, 10);
    play.card = intField(p, "card", 1, 40);
    play.captured = cards(field(p, "captured"), "captured");
    const json& cell = field(p, "cell");
    if (play.captured.empty()) {
        if (!cell.is_array() || cell.size() != 2) throw Bad{"a laid card has no cell"};
        play.col = intIn(cell[0], 1, 4, "cell");
        play.row = intIn(cell[1], 1, 10, "cell");
    }
    const json& sweep = field(p, "sweep");
    if (!sweep.is_boolean()) throw Bad{"sweep is not true or false"};
    play.sweep = sweep.get<bool>();
    return play;
}

void readHand(const json& l, HandRecord& h) {
    h.hand = intField(l, "hand", 1, 1 << 30);
    if (intField(l, "match", 1, 1 << 30) != h.match) throw Bad{"the hand is of another match"};
    h.dealer = intField(l, "dealer", 1, 4);
    h.first = intField(l, "first", 1, 4);
    h.deck = pair<40>(l, "deck", 1, 40);
    for (const json& t : arrayField(l, "table", 0, 40)) {
        if (!t.is_object()) throw Bad{"a table card is not an object"};
        h.table.push_back({intField(t, "card", 1, 40), intField(t, "col", 1, 4), intField(t, "row", 1, 10)});
    }
    const json& hands = arrayField(l, "hands", 4, 4);
    for (int i = 0; i < 4; ++i) {
        h.hands[i] = cards(hands[i], "a hand");
        if (h.hands[i].empty() || h.hands[i].size() > 10) throw Bad{"a hand has a wrong number of cards"};
    }
    for (const json& p : arrayField(l, "plays", 0, 40)) h.plays.push_back(readPlay(p));
    h.collected = cards(field(l, "collected"), "collected");
    const json& captured = arrayField(l, "captured", 2, 2);
    for (int i = 0; i < 2; ++i) h.captured[i] = cards(captured[i], "captured");
    h.points = pair<2>(l, "points", 0, 40);
    h.totals = pair<2>(l, "totals", 0, 1 << 20);
    // Optional: the seal of the deck before the cut.
    if (const auto seal = l.find("seal"); seal != l.end()) {
        if (!seal->is_object()) throw Bad{"the seal is not an object"};
        RecordedSeal s;
        s.order = pair<40>(*seal, "deck", 1, 40);
        const json& salt = field(*seal, "salt");
        if (!salt.is_string()) throw Bad{"the salt is not a text"};
        s.salt = salt.get<std::string>();
        h.seal = s;
    }
    // Optional: the review of the user's plays.
    if (const auto review = l.find("review"); review != l.end()) {
        if (!review->is_object()) throw Bad{"the review is not an object"};
        RecordedAccuracy a;
        a.graded = intField(*review, "graded", 0, 40);
        a.fine = intField(*review, "best_or_good", 0, a.graded);
        h.accuracy = a;
    }
}

}  // namespace

HandRead readHandRecord(std::string_view matchLine, std::string_view handLine) {
    HandRead read;
    HandRecord& h = read.hand;
    try {
        readMatch(parseObject(matchLine, "match"), h);
        readHand(parseObject(handLine, "hand"), h);
    } catch (const Bad& bad) {
        read.problem = bad.what;
    } catch (const json::exception& e) {
        read.problem = e.what();
    }
    return read;
}

HandLines findHandLines(std::string_view record, int match, int hand) {
    HandLines found;
    const std::string matchPrefix = "{\"kind\":\"match\",\"match\":" + std::to_string(match) + ",";
    const std::string handPrefix =
        "{\"kind\":\"hand\",\"match\":" + std::to_string(match) + ",\"hand\":" + std::to_string(hand) + ",";
    for (std::size_t from = 0; from < record.size();) {
        const std::size_t end = record.find('\n', from);
        if (end == std::string_view::npos) break;  // a torn last line
        const std::string_view line = record.substr(from, end - from);
        if (line.starts_with(matchPrefix)) found = {line, {}};
        if (!found.match.empty() && line.starts_with(handPrefix)) found.hand = line;
        from = end + 1;
    }
    if (found.hand.empty()) return {};
    return found;
}

}  // namespace velmora
