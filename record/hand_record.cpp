/*
 * Reads one hand of a match record kept as JSON lines. A match line and a hand line are parsed,
 * checked field by field and copied into a `HandRecord`. Every failed check throws `RecordWrong`,
 * which `readHandRecord` catches and returns as the problem text. `findHandLines` locates the two
 * lines inside a whole record by their fixed leading keys.
 */
#include "hand_record.h"

#include <algorithm>

#include "json_value.h"

namespace velmora {
namespace {

using namespace record_values;

// A card list of at most the whole deck.
std::vector<int> cardsIn(const JsonValue& v, std::string_view key) {
    // The size is checked before `intsIn`, so an array longer than the deck is refused on its
    // length alone.
    if (v.isArray() && v.items.size() > 40)
        throw RecordWrong{"\"" + std::string(key) + "\" has too many cards"};
    return intsIn(v, key, 1, 40);
}

const std::string& textOf(const JsonValue& object, std::string_view key) {
    const JsonValue& v = member(object, key);
    if (v.type != JsonValue::Type::String) throw RecordWrong{"\"" + std::string(key) + "\" is not a text"};
    return v.text;
}

JsonValue lineOf(std::string_view text, std::string_view kind) {
    std::optional<JsonValue> v = parseJson(text);
    if (!v || v->type != JsonValue::Type::Object)
        throw RecordWrong{"the " + std::string(kind) + " line is not a JSON object"};
    // The `kind` member must equal the expected kind, so a hand line cannot be read as a match
    // line.
    if (textOf(*v, "kind") != kind) throw RecordWrong{"the line is not a " + std::string(kind) + " line"};
    return *std::move(v);
}

void readMatch(const JsonValue& m, HandRecord& h) {
    h.match = intOf(m, "match", 1, 1 << 30);
    h.tipoGioco = intOf(m, "tipo_gioco", 0, 2);
    // The range 0..2 still admits 1, which is refused here.
    if (h.tipoGioco == 1) throw RecordWrong{"\"tipo_gioco\" is neither 0 nor 2"};
    h.target = intOf(m, "punti_vittoria", 1, 1000);
    const JsonValue& names = arrayOf(m, "names", 4);
    for (int i = 0; i < 4; ++i) {
        if (names.items[i].type != JsonValue::Type::String) throw RecordWrong{"a name is not a text"};
        h.names[i] = names.items[i].text;
    }
    // The date is optional; a date that is not text is ignored, not refused.
    if (const JsonValue* d = m.find("date"); d && d->type == JsonValue::Type::String) h.date = d->text;
}

RecordedPlay readPlay(const JsonValue& p) {
    if (p.type != JsonValue::Type::Object) throw RecordWrong{"a play is not an object"};
    RecordedPlay play;
    play.seat = intOf(p, "seat", 1, 4);
    play.pos = intOf(p, "pos", 1, 10);
    play.card = intOf(p, "card", 1, 40);
    play.captured = cardsIn(member(p, "captured"), "captured");
    // A play that captured nothing laid its card on the table, so only such a play carries a cell:
    // column 1..4, row 1..10.
    if (play.captured.empty()) {
        const JsonValue& cell = arrayOf(p, "cell", 2);
        play.col = intIn(cell.items[0], "cell", 1, 4);
        play.row = intIn(cell.items[1], "cell", 1, 10);
    }
    play.sweep = boolOf(p, "sweep");
    return play;
}

void readHand(const JsonValue& l, HandRecord& h) {
    // The hand must belong to the match already read into `h`, so `readMatch` has to run first.
    if (intOf(l, "match", 1, 1 << 30) != h.match) throw RecordWrong{"the hand is of another match"};
    h.hand = intOf(l, "hand", 1, 1 << 30);
    h.dealer = intOf(l, "dealer", 1, 4);
    h.first = intOf(l, "first", 1, 4);
    const std::vector<int> deck = intsIn(arrayOf(l, "deck", 40), "deck", 1, 40);
    std::copy(deck.begin(), deck.end(), h.deck.begin());
    for (const JsonValue& t : arrayOf(l, "table").items) {
        if (t.type != JsonValue::Type::Object) throw RecordWrong{"a table card is not an object"};
        h.table.push_back({intOf(t, "card", 1, 40), intOf(t, "col", 1, 4), intOf(t, "row", 1, 10)});
    }
    const JsonValue& hands = arrayOf(l, "hands", 4);
    for (int i = 0; i < 4; ++i) h.hands[i] = cardsIn(hands.items[i], "hands");
    for (const JsonValue& p : arrayOf(l, "plays").items) h.plays.push_back(readPlay(p));
    h.collected = cardsIn(member(l, "collected"), "collected");
    const JsonValue& captured = arrayOf(l, "captured", 2);
    for (int i = 0; i < 2; ++i) h.captured[i] = cardsIn(captured.items[i], "captured");
    h.points = pairOf(l, "points", 0, 40);
    h.totals = pairOf(l, "totals", 0, 1 << 20);
    // Optional: the deck as sealed before the cut.
    if (const JsonValue* seal = l.find("seal")) {
        if (seal->type != JsonValue::Type::Object) throw RecordWrong{"\"seal\" is not an object"};
        RecordedSeal s;
        const std::vector<int> order = intsIn(arrayOf(*seal, "deck", 40), "deck", 1, 40);
        std::copy(order.begin(), order.end(), s.order.begin());
        s.salt = textOf(*seal, "salt");
        h.seal = s;
    }
    // Optional: the review of the user's plays.
    if (const JsonValue* review = l.find("review")) {
        if (review->type != JsonValue::Type::Object) throw RecordWrong{"\"review\" is not an object"};
        RecordedAccuracy a;
        a.graded = intOf(*review, "graded", 0, 40);
        // `best_or_good` is bounded by `graded`, which is read just before.
        a.fine = intOf(*review, "best_or_good", 0, a.graded);
        h.accuracy = a;
    }
}

}  // namespace

HandRead readHandRecord(std::string_view matchLine, std::string_view handLine) {
    HandRead read;
    try {
        readMatch(lineOf(matchLine, "match"), read.hand);
        readHand(lineOf(handLine, "hand"), read.hand);
    } catch (const RecordWrong& wrong) {
        // On a problem, `read.hand` keeps whatever fields were filled before the throw.
        read.problem = wrong.what;
    }
    return read;
}

HandLines findHandLines(std::string_view record, int match, int hand) {
    HandLines found;
    // The prefixes depend on the compact form the record is written in: `kind` first, then
    // `match`, then `hand`, with no spaces.
    const std::string matchPrefix = "{\"kind\":\"match\",\"match\":" + std::to_string(match) + ",";
    const std::string handPrefix =
        "{\"kind\":\"hand\",\"match\":" + std::to_string(match) + ",\"hand\":" + std::to_string(hand) + ",";
    for (std::size_t from = 0; from < record.size();) {
        const std::size_t end = record.find('\n', from);
        if (end == std::string_view::npos) break;  // a torn last line
        const std::string_view line = record.substr(from, end - from);
        // A match line resets the hand found, so a hand line counts only after its own match line.
        // When pairs repeat, the last one wins.
        if (line.starts_with(matchPrefix)) found = {line, {}};
        if (!found.match.empty() && line.starts_with(handPrefix)) found.hand = line;
        from = end + 1;
    }
    // Without the hand line nothing is returned, even if the match line was found.
    if (found.hand.empty()) return {};
    return found;
}

}  // namespace velmora
