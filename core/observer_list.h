// Passes every event on to several observers, in order.
#pragma once

#include <vector>

#include "game.h"

namespace velmora {

// Forwards each GameObserver callback to every added observer, in the order they were added, with
// the same arguments.
class ObserverList : public GameObserver {
public:
    // The list keeps raw pointers and never deletes them, so each observer must stay alive while
    // events are sent. Adding one observer twice makes it receive every event twice.
    void add(GameObserver* o) { list_.push_back(o); }

    // Every observer gets the same d pointer unchanged.
    void matchStarted(const GameState& s, const std::vector<std::array<int, 2>>* d) override {
        for (auto* o : list_) o->matchStarted(s, d);
    }
    void cutAttempt(int a, int b) override {
        for (auto* o : list_) o->cutAttempt(a, b);
    }
    void handDealt(const GameState& s) override {
        for (auto* o : list_) o->handDealt(s);
    }
    void cardPlayed(const GameState& s, const PlayRecord& p) override {
        for (auto* o : list_) o->cardPlayed(s, p);
    }
    void tableCollected(const GameState& s, const std::vector<int>& c) override {
        for (auto* o : list_) o->tableCollected(s, c);
    }
    void handScored(const GameState& s, const HandPoints& p) override {
        for (auto* o : list_) o->handScored(s, p);
    }
    void matchEnded(const GameState& s) override {
        for (auto* o : list_) o->matchEnded(s);
    }

private:
    std::vector<GameObserver*> list_;
};

}  // namespace velmora
