/*
 * Checks a record file line by line against the game's rules. checkRecord splits the bytes at line
 * ends and hands each line to a Checker, which parses it as JSON and acts on its "kind". A match
 * line replaces the current match's settings. Each hand line must follow it in order and is
 * replayed: its cut, its deal from the recorded deck and every play through a HandReferee, after
 * which its piles, scores and running totals are recomputed and compared with what the line says.
 * A summary line is compared with the counts gathered so far. A faulty line adds one problem, and
 * checking goes on with the next.
 */
#include "record_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "cards.h"
#include "hand_referee.h"
#include "json_value.h"

namespace velmora {
namespace {

using namespace record_values;
// What is wrong with the line being checked.
using Wrong = RecordWrong;

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Writes a pair the way messages show it: {3, 5} becomes "3-5".
std::string said(const std::array<int, 2>& pair) {
    return std::to_string(pair[0]) + "-" + std::to_string(pair[1]);
}

void expect(bool holds, const std::string& what) {
    if (!holds) throw Wrong{what};
}

void expectPair(std::string_view key, const std::array<int, 2>& recorded, const std::array<int, 2>& given) {
    expect(recorded == given, quoted(key) + " is " + said(recorded) + ", the rules give " + said(given));
}

// What later hand lines of a match are checked against: hands is the number of the last hand seen,
// totals the running score after it.
struct MatchSeen {
    int number = 0, tipo = 0, target = 0, hands = 0;
    std::array<int, 2> totals{};
    int winner = 0;  // the couple that won it, 0 while it is open
};

class Checker {
public:
    RecordCheck result;

    // where collects the match and hand numbers as they are read, so that a problem names them
    // even when a later value fails.
    void line(std::string_view text, int number) {
        result.lines = number;
        RecordProblem where{number, 0, 0, {}};
        try {
            const std::optional<JsonValue> json = parseJson(text);
            if (!json || json->type != JsonValue::Type::Object) throw Wrong{"not a JSON object"};
            const JsonValue& kind = member(*json, "kind");
            if (kind.type == JsonValue::Type::String && kind.text == "match") {
                ++result.matches;
                matchLine(*json, where);
            } else if (kind.type == JsonValue::Type::String && kind.text == "hand") {
                ++result.hands;
                handLine(*json, where);
            } else if (kind.type == JsonValue::Type::String && kind.text == "summary") {
                summaryLine(*json);
            } else {
                throw Wrong{"an unknown \"kind\""};
            }
        } catch (const Wrong& wrong) {
            where.what = wrong.what;
            // The first fault thrown ends the line's checking, so a line adds at most one problem.
            result.problems.push_back(where);
        }
    }

private:
    void matchLine(const JsonValue& m, RecordProblem& where) {
        // The old match is cleared first, so that if this line fails, the hands after it are
        // refused as having no match line.
        match_.reset();
        MatchSeen seen;
        seen.number = where.match = intOf(m, "match", 1, 1LL << 40);
        seen.tipo = intOf(m, "tipo_gioco", 0, 2);
        // The range 0 to 2 with 1 excluded leaves only 0 and 2.
        expect(seen.tipo != 1, "\"tipo_gioco\" is neither 0 nor 2");
        seen.target = intOf(m, "punti_vittoria", 11, 21);
        expect(seen.target == 11 || seen.target == 21, "\"punti_vittoria\" is neither 11 nor 21");
        for (const JsonValue& name : arrayOf(m, "names", 4).items)
            expect(name.type == JsonValue::Type::String, "a name is not a string");
        // "date" may be absent; when present it must be a string.
        if (const JsonValue* date = m.find("date"))
            expect(date->type == JsonValue::Type::String, "\"date\" is not a string");
        match_ = seen;
    }

    // The deal from the deck: the table's cards, then packets from the seat after the dealer.
    static void checkDeal(const JsonValue& h, const MatchSeen& m, const std::vector<int>& deck, int dealer,
                          std::array<std::vector<int>, 4>& hands, std::vector<int>& table,
                          std::map<std::pair<int, int>, int>& cells) {
        std::vector<int> sorted = deck;
        std::sort(sorted.begin(), sorted.end());
        // The deck has exactly kCards entries, so a sorted deck reading 1, 2, 3, … in order proves
        // each card appears exactly once.
        for (int i = 0; i < kCards; ++i)
            expect(sorted[i] == i + 1, "the deck does not hold the 40 cards once each");
        // A deck whose first four cards add up to 40 is refused.
        expect(deck[0] + deck[1] + deck[2] + deck[3] != 40, "the deck's first four cards add up to 40");
        // Four table cards are required unless tipo is 2; then any length is read, and the next
        // line requires none.
        const JsonValue& tableCards = arrayOf(h, "table", m.tipo == 2 ? 0 : 4);
        expect(m.tipo != 2 || tableCards.items.empty(), "cards on the table in the game without them");
        for (std::size_t i = 0; i < tableCards.items.size(); ++i) {
            const JsonValue& cell = tableCards.items[i];
            const int card = intOf(cell, "card", 1, kCards);
            const int col = intOf(cell, "col", 1, 99), row = intOf(cell, "row", 1, 99);
            // Table card i must be deck[i], laid at column i + 1 of row 2.
            expect(card == deck[i] && col == static_cast<int>(i) + 1 && row == 2,
                   "the table is not dealt from the deck");
            table.push_back(card);
            cells[{col, row}] = card;
        }
        const int n = m.tipo == 2 ? 10 : 9;
        const JsonValue& dealt = arrayOf(h, "hands", 4);
        const int first = nextSeat(dealer);
        for (int seat = 1; seat <= 4; ++seat) {
            hands[seat - 1] = intsIn(dealt.items[seat - 1], "hands", 1, kCards);
            // Packets go in turn from the seat after the dealer. For tipo 0 with dealer 2 (n 9, 4
            // table cards), seat 3 gets deck[4..12], seat 4 gets deck[13..21], seat 1 gets
            // deck[22..30] and seat 2 gets deck[31..39].
            const int from = static_cast<int>(table.size()) + (seat - first + 4) % 4 * n;
            expect(hands[seat - 1] == std::vector<int>(deck.begin() + from, deck.begin() + from + n),
                   "seat " + std::to_string(seat) + "'s hand is not dealt from the deck");
        }
    }

    static void checkCut(const JsonValue& h, int dealer) {
        const JsonValue& cut = arrayOf(h, "cut");
        // At least one pair must be cut.
        expect(!cut.items.empty(), "no cut");
        std::vector<int> drawn;
        std::array<int, 2> last{};
        for (std::size_t i = 0; i < cut.items.size(); ++i) {
            if (!cut.items[i].isArray() || cut.items[i].items.size() != 2) throw Wrong{"a cut is not a pair"};
            last = {intIn(cut.items[i].items[0], "cut", 1, kCards),
                    intIn(cut.items[i].items[1], "cut", 1, kCards)};
            drawn.insert(drawn.end(), last.begin(), last.end());
            const bool tie = valueOf(last[0]) == valueOf(last[1]);
            // Every pair but the last must tie in value, and the last must not.
            expect(tie == (i + 1 < cut.items.size()),
                   tie ? "the cut ends on a tie" : "the cut goes on after a winner");
        }
        std::sort(drawn.begin(), drawn.end());
        // After sorting, two equal neighbours mean a card was cut twice.
        expect(std::adjacent_find(drawn.begin(), drawn.end()) == drawn.end(), "a card is cut twice");
        // The first card of each pair is couple 1's and the second is couple 2's; the higher value
        // in the last pair wins, and the dealer must belong to that couple.
        const int winner = valueOf(last[0]) > valueOf(last[1]) ? 1 : 2;
        expect(coupleOf(dealer) == winner, "the dealer is not of the couple that won the cut");
    }

    // Gives the 1-based place in the hand stable-sorted by value, so cards of equal value keep
    // their dealt order; a card not in the hand gives the hand's size + 1.
    static int sortedPosition(std::vector<int> hand, int card) {
        std::stable_sort(hand.begin(), hand.end(), [](int a, int b) { return valueOf(a) < valueOf(b); });
        return static_cast<int>(std::find(hand.begin(), hand.end(), card) - hand.begin()) + 1;
    }

    void handLine(const JsonValue& h, RecordProblem& where) {
        where.match = intOf(h, "match", 1, 1LL << 40);
        where.hand = intOf(h, "hand", 1, 1 << 20);
        if (!match_ || match_->number != where.match)
            throw Wrong{"a hand of a match with no match line before it"};
        MatchSeen& m = *match_;
        // The next line is checked from what this one says, right or wrong: one fault is told once.
        const int expectedHand = m.hands + 1;
        m.hands = where.hand;
        const std::array<int, 2> before = m.totals;
        const std::array<int, 2> totals = pairOf(h, "totals", 0, 1 << 20);
        m.totals = totals;
        const bool wonBefore = m.winner != 0;
        // A match is won when a total reaches the target and the totals differ: with target 11,
        // 12-9 is won by couple 1, while 11-11 stays open.
        if (!wonBefore && (totals[0] >= m.target || totals[1] >= m.target) && totals[0] != totals[1]) {
            m.winner = totals[0] > totals[1] ? 1 : 2;
            ++wins_[m.winner - 1];
        }
        // Both order checks come after the state is updated, so the next line is judged against
        // this one.
        expect(where.hand == expectedHand, "hand " + std::to_string(expectedHand) + " was expected");
        expect(!wonBefore, "a hand after the match was won");

        const int dealer = intOf(h, "dealer", 1, 4);
        checkCut(h, dealer);
        expect(intOf(h, "first", 1, 4) == nextSeat(dealer),
               "the first to play is not the seat after the dealer");
        const std::vector<int> deck = intsIn(arrayOf(h, "deck", kCards), "deck", 1, kCards);
        std::array<std::vector<int>, 4> hands;
        std::vector<int> table;
        std::map<std::pair<int, int>, int> cells;
        checkDeal(h, m, deck, dealer, hands, table, cells);

        const int plays = m.tipo == 2 ? 40 : 36;
        HandReferee referee;
        // The referee starts from the dealt table and hands, with the seat after the dealer
        // playing first and 36 or 40 plays in all.
        referee.deal(table, hands, nextSeat(dealer), plays);
        const JsonValue& recorded = arrayOf(h, "plays");
        for (std::size_t i = 0; i < recorded.items.size(); ++i) {
            const JsonValue& p = recorded.items[i];
            const std::string which = "play " + std::to_string(i + 1) + ": ";
            try {
                expect(intOf(p, "n", 1, 40) == static_cast<int>(i) + 1, "\"n\" is not its number");
                const int seat = intOf(p, "seat", 1, 4), card = intOf(p, "card", 1, kCards);
                const std::vector<int> captured = intsIn(member(p, "captured"), "captured", 1, kCards);
                const int pos = intOf(p, "pos", 1, 10);
                // The referee returns an empty string for a legal play, and otherwise the reason
                // it is not.
                const std::string wrong = referee.play(seat, card, captured, boolOf(p, "sweep"));
                expect(wrong.empty(), wrong);
                // "pos" is checked against the hand as dealt, since hands is not changed while the
                // plays are checked.
                expect(pos == sortedPosition(hands[seat - 1], card),
                       "\"pos\" is not the card's place in the hand");
                // Captured cards free their table cells before the played card's cell is checked.
                for (int c : captured)
                    std::erase_if(cells, [c](const auto& cell) { return cell.second == c; });
                const JsonValue& cell = member(p, "cell");
                if (captured.empty()) {
                    const std::array<int, 2> at = pairOf(p, "cell", 1, 99);
                    // A laid card must name a free cell; emplace fails when the cell is already
                    // taken.
                    expect(cells.emplace(std::pair{at[0], at[1]}, card).second,
                           "the card is laid on a taken cell");
                } else {
                    expect(cell.isNull(), "a capture with a cell");
                }
            } catch (const Wrong& wrong) {
                // The play number is put in front so that the problem says which play is wrong.
                throw Wrong{which + wrong.what};
            }
        }
        const JsonValue& last = member(h, "last_capture");
        // A null "last_capture" stands for no capture in the hand and is compared as 0.
        const int lastCapture = last.isNull() ? 0 : intIn(last, "last_capture", 1, 4);
        expect(lastCapture == referee.lastCapture(), "\"last_capture\" is not the seat that took last");
        const std::string wrong = referee.collect(intsIn(member(h, "collected"), "collected", 1, kCards));
        expect(wrong.empty(), wrong);

        const JsonValue& piles = arrayOf(h, "captured", 2);
        for (int couple = 1; couple <= 2; ++couple) {
            const std::vector<int> pile = intsIn(piles.items[couple - 1], "captured", 1, kCards);
            // The sets must match and the sizes must agree, so a card listed twice in a pile
            // fails.
            expect(std::set<int>(pile.begin(), pile.end()) == referee.taken(couple) &&
                       pile.size() == referee.taken(couple).size(),
                   "couple " + std::to_string(couple) + "'s cards are not those it took");
        }
        expectPair("denari", pairOf(h, "denari", 0, 10), {referee.coins(1), referee.coins(2)});
        const int settebello = intOf(h, "settebello", 1, 2);
        expect(referee.taken(settebello).count(kSettebello) == 1,
               "\"settebello\" is not the couple that took it");
        const std::array<int, 2> primiera{referee.primieraTotal(1), referee.primieraTotal(2)};
        expectPair("primiera", pairOf(h, "primiera", 0, 84), primiera);
        // Equal primiera totals give 0, no winner.
        const int primieraWinner = primiera[0] > primiera[1] ? 1 : primiera[1] > primiera[0] ? 2 : 0;
        expect(intOf(h, "primiera_winner", 0, 2) == primieraWinner,
               "\"primiera_winner\" is not the higher primiera");
        expectPair("scope", pairOf(h, "scope", 0, 40), {referee.sweeps(1), referee.sweeps(2)});
        const HandPoints points = referee.points();
        expectPair("points", pairOf(h, "points", 0, 99), points.total);
        // Totals must be the previous totals plus this hand's points: 5-3 before with points 2-4
        // must give 7-7.
        expectPair("totals", totals, {before[0] + points.total[0], before[1] + points.total[1]});
    }

    void summaryLine(const JsonValue& s) {
        // The counts include match and hand lines that had problems, since they are counted before
        // they are checked.
        expect(intOf(s, "matches", 0, 1LL << 40) == result.matches,
               "\"matches\" is not the number of matches");
        expect(intOf(s, "hands", 0, 1LL << 40) == result.hands, "\"hands\" is not the number of hands");
        // wins_ counts each match once, on the hand where its winner was first found.
        expectPair("wins", pairOf(s, "wins", 0, 1 << 30), wins_);
    }

    std::optional<MatchSeen> match_;
    std::array<int, 2> wins_{};
};

}  // namespace

RecordCheck checkRecord(std::string_view bytes) {
    Checker checker;
    int number = 0;
    for (std::size_t from = 0; from < bytes.size();) {
        ++number;
        const std::size_t end = bytes.find('\n', from);
        // A last line without a line end is reported as torn, and checking stops there.
        if (end == std::string_view::npos) {
            checker.result.lines = number;
            checker.result.problems.push_back({number, 0, 0, "the last line is torn (it has no line end)"});
            break;
        }
        checker.line(bytes.substr(from, end - from), number);
        from = end + 1;
    }
    return checker.result;
}

std::string describe(const RecordProblem& p) {
    std::string text = "line " + std::to_string(p.line);
    if (p.match)
        text +=
            " (match " + std::to_string(p.match) + (p.hand ? ", hand " + std::to_string(p.hand) : "") + ")";
    return text + ": " + p.what;
}

}  // namespace velmora
