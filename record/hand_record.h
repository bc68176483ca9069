// One hand of a game record (docs/game-record.md) read back into values: the hand line,
// with what its match line tells (names, game type, target). A reader of records that
// another program, a crash or a person may have written: every value is checked for
// its type and range, and a line that does not hold a hand is told, never trusted.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct RecordedPlay {
    int seat = 0;  // 1..4
    int pos = 0;   // hand position in the hand as sorted at the start of the hand
    int card = 0;
    std::vector<int> captured;  // table cards taken; empty when the card is laid
    int col = 0, row = 0;       // where a laid card went
    bool sweep = false;
};

struct RecordedTableCard {
    int card = 0, col = 0, row = 0;
};

// The deck as sealed before the cut, and the salt of the seal.
struct RecordedSeal {
    std::array<int, 40> order{};
    std::string salt;
};

// Of the user's plays that had a choice (graded), those graded best or good (fine).
struct RecordedAccuracy {
    int graded = 0, fine = 0;
};

struct HandRecord {
    // From the match line.
    int match = 0;
    std::string date;
    int tipoGioco = 0;
    int target = 11;
    std::array<std::string, 4> names;  // by seat, seat 1 first
    // From the hand line.
    int hand = 0;
    int dealer = 0, first = 0;
    std::array<int, 40> deck{};
    std::vector<RecordedTableCard> table;
    std::array<std::vector<int>, 4> hands;  // as dealt, seat 1 first
    std::vector<RecordedPlay> plays;
    std::vector<int> collected;
    std::array<std::vector<int>, 2> captured;  // per couple
    std::array<int, 2> points{}, totals{};
    std::optional<RecordedSeal> seal;
    // The review of the user's plays, where it was ready when the hand was kept.
    std::optional<RecordedAccuracy> accuracy;
};

struct HandRead {
    HandRecord hand;
    std::string problem;  // empty when the lines hold a whole hand
    bool ok() const { return problem.empty(); }
};

// Reads a hand line and the line of its match.
HandRead readHandRecord(std::string_view matchLine, std::string_view handLine);

// The whole lines of a record that are the match line and the hand line of hand `hand`
// of match `match`; empty views where they are not found.
struct HandLines {
    std::string_view match, hand;
};
HandLines findHandLines(std::string_view record, int match, int hand);

}  // namespace velmora
