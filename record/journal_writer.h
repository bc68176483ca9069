// Keeps the journal of the user's match: its first lines when the match starts, a line
// at each cut and each of the user's plays, and its end when the match is decided or
// abandoned (New Game). Where the lines go is the caller's: whole lines, in order.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game.h"

namespace velmora {

class JournalWriter : public GameObserver {
public:
    struct Sink {
        std::function<void(std::string_view lines)> start;  // a new journal, replacing any other
        std::function<void(std::string_view line)> append;
        std::function<void()> end;
    };
    JournalWriter(const Game& g, Sink sink) : g_(g), sink_(std::move(sink)) {}

    // While a match is brought back its lines are already written: nothing is written.
    bool muted = false;
    // The local date and time, "YYYY-MM-DDTHH:MM:SS".
    std::function<std::string()> now = localDateTime;
    // The start of the match being played, as its journal holds it.
    std::string matchDate;

    void matchStarted(const GameState& s, const std::vector<std::array<int, 2>>* seatDraw) override;
    void cutAttempt(int couple1Card, int couple2Card) override;
    void cardPlayed(const GameState& s, const PlayRecord& play) override;
    void handScored(const GameState& s, const HandPoints& points) override;
    void matchEnded(const GameState& s) override;

    static std::string localDateTime();

private:
    const Game& g_;
    Sink sink_;
    bool open_ = false;
};

}  // namespace velmora
