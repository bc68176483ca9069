// The rules of a hand worked out on plain cards, apart from the engine, so that a
// record or a played hand can be checked against them: whose turn it is, that the card
// came from the player's hand, that a capture is legal and a laid card could take
// nothing, the sweeps, the cards left on the table and the points of the two piles.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game.h"

namespace velmora {

class HandReferee {
public:
    // A hand as dealt: the table's cards, each seat's cards (seat 1 first), the seat that
    // plays first and the number of plays the hand has.
    void deal(const std::vector<int>& table, const std::array<std::vector<int>, 4>& hands, int firstSeat,
              int plays);
    // One play; what in it the rules do not give, or "" (then the play is made).
    std::string play(int seat, int card, const std::vector<int>& captured, bool sweep);
    // The cards left on the table at the end, given to the couple that took last.
    std::string collect(const std::vector<int>& cards);

    const std::vector<int>& table() const { return table_; }
    int playsMade() const { return made_; }
    int lastCapture() const { return lastCapture_; }  // 0: no capture yet
    const std::set<int>& taken(int couple) const { return taken_[couple - 1]; }
    int sweeps(int couple) const { return sweeps_[couple - 1]; }
    int coins(int couple) const;
    // Primiera: the best card of each suit, ace to seven then the figures (a missing suit counts nothing).
    int primieraTotal(int couple) const;
    // The hand's points from the two piles and the sweeps.
    HandPoints points() const;

private:
    std::vector<int> table_;
    std::set<int> taken_[2];
    std::multiset<int> hands_[4];
    int turn_ = 0, made_ = 0, plays_ = 0, lastCapture_ = 0;
    int sweeps_[2] = {};
};

}  // namespace velmora
