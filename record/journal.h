// The journal of the match being played: its seed, the settings it started with and
// every choice the user made, one line per choice, so the match can be brought back
// exactly. Lines are appended whole; a torn last line (a crash while writing) is left out.
//
//   velmora-journal 1 0.1
//   match seed=123 date=2026-12-13T10:14:58 tipo=0 target=21 partner=3 computer=characters name=Anna
//   cut 23 7            the two cards of a cut attempt (the user's two clicks on the deck)
//   play 3 27 14 5      the user's play: hand position, card, the table cards taken
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The user's play: the hand position (in the hand as sorted at the hand's start), the
// card and the table cards taken (none when the card is laid).
struct JournalPlay {
    int pos = 0, card = 0;
    std::vector<int> captured;
    bool operator==(const JournalPlay&) const = default;
};

// One choice: a cut attempt (its two cards) or a play.
struct JournalChoice {
    bool cut = false;
    int couple1Card = 0, couple2Card = 0;
    JournalPlay play;
    bool operator==(const JournalChoice&) const = default;
};

struct Journal {
    std::uint64_t seed = 0;
    std::string date;  // the match's start, local time, "YYYY-MM-DDTHH:MM:SS"
    int tipo = 0;      // tipo_gioco
    int target = 11;   // punti_vittoria
    int partner = 1;   // scelta_partner: 1 random, 2 Matteo, 3 Maria, 4 Carlo
    bool expert = false;
    std::string name;  // seat 1's name as the settings hold it
    std::vector<JournalChoice> choices;
    bool operator==(const Journal&) const = default;
};

enum class JournalProblem { None, Empty, OtherVersion, Damaged };

struct JournalRead {
    JournalProblem problem = JournalProblem::None;
    Journal journal;  // valid when problem is None
};

// The bytes of a journal file to its values: a pure function.
JournalRead readJournal(std::string_view bytes);

// The lines of a journal: the first two when the match starts, then one per choice.
std::string journalStart(const Journal& j);
std::string journalLine(const JournalChoice& choice);

// The first line of every journal this program writes.
std::string journalVersionLine();

}  // namespace velmora
