// The history of the user's matches: every finished hand in the game-record format
// (docs/game-record.md), with the match's date, appended whole line by line. It is
// bounded: the oldest whole matches are dropped, never part of one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "journal_writer.h"
#include "record_writer.h"

namespace velmora {

// The matches a history keeps at least.
inline constexpr int kHistoryMatches = 1000;

// The number of "match" lines of a history.
int historyMatches(std::string_view bytes);
// The history from its `keep`-th last match line on; the bytes as they are when they hold no more.
std::string_view lastMatches(std::string_view bytes, int keep);

// Writes the user's matches to the history through `append` (one whole line each time).
class HistoryWriter : public GameObserver {
public:
    HistoryWriter(const Game& g, const JournalWriter& journal, std::function<void(std::string_view)> append);

    // The history as it stands: new matches are numbered on from its last one.
    void continueFrom(std::string_view bytes);
    ~HistoryWriter() override { flush(); }

    // Set by the game, which reviews each hand after it is scored: the hand's line waits for
    // the review of the user's plays (reviewed) until anything else happens in the match.
    bool holdHandsForReview = false;
    // The user's plays in the hand just scored, graded and best or good: written in its line
    // when that line still waits.
    void reviewed(int graded, int fine);
    // Writes the line that waits, as it is.
    void flush();
    // The match line and the hand line written (or waiting) last.
    const std::string& lastMatchLine() const { return lastMatchLine_; }
    const std::string& lastHandLine() const { return lastHandLine_; }
    // The match of `seed` and `date` is brought back: the lines of it the history holds are
    // not written again (its match line and its hands scored before the break).
    void resuming(std::string_view bytes, std::uint64_t seed, const std::string& date);

    void matchStarted(const GameState& s, const std::vector<std::array<int, 2>>* seatDraw) override;
    void cutAttempt(int couple1Card, int couple2Card) override {
        flush();
        writer_.cutAttempt(couple1Card, couple2Card);
    }
    void handDealt(const GameState& s) override {
        flush();
        writer_.handDealt(s);
    }
    void cardPlayed(const GameState& s, const PlayRecord& play) override { writer_.cardPlayed(s, play); }
    void tableCollected(const GameState& s, const std::vector<int>& cards) override {
        writer_.tableCollected(s, cards);
    }
    void handScored(const GameState& s, const HandPoints& points) override {
        flush();
        writer_.handScored(s, points);
    }
    void matchEnded(const GameState&) override { flush(); }

private:
    void write(std::string_view line);

    const Game& g_;
    const JournalWriter& journal_;
    std::function<void(std::string_view)> append_;
    RecordWriter writer_;
    int lastNumber_ = 0;
    int resumedNumber_ = 0;  // the number of the match brought back, 0 none
    int skipLines_ = 0;      // lines of it already in the history
    std::string held_;       // a hand line waiting for its review
    std::string lastMatchLine_, lastHandLine_;
};

}  // namespace velmora
