// Writes matches as JSON Lines (docs/game-record.md): a "match" line when a match
// starts, a "hand" line when a hand is scored, a "summary" line at the end of a
// run. Every move and point is in it, so another program can replay and check the
// games. The simulator's records and the game's history are written by this one class.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"

namespace velmora {

class RecordWriter : public GameObserver {
public:
    // Gets each line whole, with its line end.
    using LineSink = std::function<void(std::string_view line)>;

    // `strategies`: each seat's strategy name, seat 1 first.
    RecordWriter(LineSink out, std::uint64_t seed, const std::array<std::string, 4>& strategies);
    // The seats' strategies of the matches that start from now on.
    void setStrategies(const std::array<std::string, 4>& strategies) { strategies_ = strategies; }
    // The pass of a duplicate run (1 or 2) that the matches from now on belong to; 0: not a duplicate run.
    void setPass(int pass) { pass_ = pass; }
    // The seed, the number and the date-time (empty: no "date" key) of the next match to start;
    // its hands are numbered from `handsBefore` + 1.
    void nextMatch(std::uint64_t seed, int number, std::string date, int handsBefore = 0);
    // The deck as sealed before the cut (the game's history): written with each hand dealt
    // while it holds a salt; null, never.
    void setSeal(const DeckSeal* seal) { seal_ = seal; }

    void matchStarted(const GameState& s, const std::vector<std::array<int, 2>>* seatDraw) override;
    void cutAttempt(int couple1Card, int couple2Card) override;
    void handDealt(const GameState& s) override;
    void cardPlayed(const GameState& s, const PlayRecord& play) override;
    void tableCollected(const GameState& s, const std::vector<int>& cards) override;
    void handScored(const GameState& s, const HandPoints& points) override;

    void summary(int matches, int hands, int wins1, int wins2);

private:
    void flushLine();

    LineSink out_;
    std::uint64_t seed_;
    std::string date_;
    int nextNumber_ = 0, nextHandsBefore_ = 0;
    std::array<std::string, 4> strategies_;
    std::string line_;   // the line being built
    std::string hand_;   // the hand line up to its plays
    std::string plays_;  // the plays of the current hand
    std::string cuts_;
    std::string collected_;
    int match_ = 0, handInMatch_ = 0, lastCapture_ = 0, pass_ = 0;
    const DeckSeal* seal_ = nullptr;
};

}  // namespace velmora
