/*
 * Checks a hand play by play against the rules, on plain card numbers. deal loads the table, each
 * seat's cards as a multiset, the first seat and the number of plays. play checks the turn, that
 * the card is held, the capture and the sweep flag, and moves cards only when every check holds.
 * collect, once all plays are made, gives the cards left on the table to the couple that took
 * last, and points then scores the two piles. Each step returns the rule it breaks, or an empty
 * string, and a refused step changes nothing.
 */
#include "hand_referee.h"

#include <algorithm>
#include <bitset>

#include "cards.h"

namespace velmora {
namespace {

std::string said(int n) { return std::to_string(n); }

// Whether some of `cards` add up to `value` (each card counts its value 1..10).
bool sumExists(const std::vector<int>& cards, int value) {
    // Bit s is set when some of the cards add up to s, and shifting by a card's value adds that
    // card to every sum reached so far. Sums above 10 fall off the bitset, so `value` must be
    // 1..10. Example: cards 3 and 4 with value 7 give {0} → {0,3} → {0,3,4,7}, so 7 is reached.
    std::bitset<11> reach;
    reach[0] = true;
    for (int c : cards)
        if (valueOf(c) <= value) reach |= reach << static_cast<std::size_t>(valueOf(c));
    return reach[static_cast<std::size_t>(value)];
}

}  // namespace

// Resets every count, pile and sweep. Each hand is kept as a multiset, so a card listed twice in a
// hand is removed one copy at a time.
void HandReferee::deal(const std::vector<int>& table, const std::array<std::vector<int>, 4>& hands,
                       int firstSeat, int plays) {
    table_ = table;
    for (int seat = 0; seat < 4; ++seat)
        hands_[seat] = std::multiset<int>(hands[seat].begin(), hands[seat].end());
    taken_[0].clear(), taken_[1].clear();
    sweeps_[0] = sweeps_[1] = 0;
    turn_ = firstSeat;
    made_ = 0;
    plays_ = plays;
    lastCapture_ = 0;
}

std::string HandReferee::play(int seat, int card, const std::vector<int>& captured, bool sweep) {
    if (made_ >= plays_) return "a play after the last one of the hand";
    // The seat is compared with turn_ before it is used as an index into hands_.
    if (seat != turn_) return "seat " + said(seat) + " plays in seat " + said(turn_) + "'s turn";
    const auto held = hands_[seat - 1].find(card);
    if (held == hands_[seat - 1].end())
        return "card " + said(card) + " is not in seat " + said(seat) + "'s hand";
    const int value = valueOf(card);
    const bool equalOnTable =
        std::any_of(table_.begin(), table_.end(), [&](int c) { return valueOf(c) == value; });
    // rest is the table with each taken card removed once, so a card named twice must lie on the
    // table twice. What remains becomes the new table.
    std::vector<int> rest = table_;
    int sum = 0;
    for (int c : captured) {
        const auto it = std::find(rest.begin(), rest.end(), c);
        if (it == rest.end()) return "card " + said(c) + " is taken but is not on the table";
        rest.erase(it);
        sum += valueOf(c);
    }
    // A laid card must be unable to take anything. A card of equal value on the table must be
    // taken alone, and only otherwise may two or more cards that add up to the value be taken.
    // Example: a 7 played on {3,4,7} must take the 7; on {3,4,5} it must take 3 and 4.
    if (captured.empty()) {
        if (equalOnTable || sumExists(table_, value))
            return "card " + said(card) + " is laid but takes from the table";
    } else if (equalOnTable) {
        if (captured.size() != 1 || valueOf(captured[0]) != value)
            return "card " + said(card) + " must take one card of its value";
    } else if (captured.size() < 2 || sum != value) {
        return "card " + said(card) + " cannot take those cards";
    }
    // A capture that empties the table is a sweep, except on the hand's last play. The flag given
    // must agree in both directions.
    const bool swept = !captured.empty() && rest.empty() && made_ + 1 != plays_;
    if (sweep != swept) return swept ? "a sweep is not counted" : "a sweep is counted where there is none";

    // State changes only from here, after every check has passed.
    hands_[seat - 1].erase(held);
    ++made_;
    turn_ = nextSeat(seat);
    if (captured.empty()) {
        rest.push_back(card);
    } else {
        // The pile is a set, and the sweep flag adds 0 or 1.
        auto& pile = taken_[coupleOf(seat) - 1];
        pile.insert(card);
        pile.insert(captured.begin(), captured.end());
        lastCapture_ = seat;
        sweeps_[coupleOf(seat) - 1] += sweep;
    }
    table_ = std::move(rest);
    return {};
}

std::string HandReferee::collect(const std::vector<int>& cards) {
    // The collected cards must equal the table as a multiset, so their order does not matter.
    if (made_ != plays_) return "the hand ends after " + said(made_) + " plays of " + said(plays_);
    if (std::multiset<int>(cards.begin(), cards.end()) != std::multiset<int>(table_.begin(), table_.end()))
        return "the cards collected are not those left on the table";
    if (!table_.empty()) {
        if (!lastCapture_) return "cards are left on the table but nobody took";
        taken_[coupleOf(lastCapture_) - 1].insert(table_.begin(), table_.end());
    }
    table_.clear();
    return {};
}

int HandReferee::coins(int couple) const {
    const auto& pile = taken(couple);
    return static_cast<int>(std::count_if(pile.begin(), pile.end(), [](int c) { return isCoin(c); }));
}

int HandReferee::primieraTotal(int couple) const {
    // By the card's place in its suit: ace to seven, then the figures.
    static constexpr int kPrimiera[10] = {16, 12, 13, 14, 15, 18, 21, 10, 10, 10};
    int best[4] = {};
    for (int card : taken(couple)) {
        // Cards 1..40: (card-1)/10 is the suit and (card-1)%10 the place. Example: card 17 is suit
        // 1, place 6, which counts 21. A suit with no card counts 0.
        int& b = best[(card - 1) / 10];
        b = std::max(b, kPrimiera[(card - 1) % 10]);
    }
    return best[0] + best[1] + best[2] + best[3];
}

HandPoints HandReferee::points() const {
    HandPoints p;
    // A point goes only to the couple with strictly more: 21 against 19 gives {1,0}, and a tie
    // gives {0,0}.
    const auto most = [](std::array<int, 2>& point, int a, int b) { point = {a > b, b > a}; };
    most(p.carte, static_cast<int>(taken_[0].size()), static_cast<int>(taken_[1].size()));
    most(p.denari, coins(1), coins(2));
    most(p.primiera, primieraTotal(1), primieraTotal(2));
    // taken_ is a set, so each count is 0 or 1.
    p.settebello = {static_cast<int>(taken_[0].count(kSettebello)),
                    static_cast<int>(taken_[1].count(kSettebello))};
    p.scope = {sweeps_[0], sweeps_[1]};
    for (int c = 0; c < 2; ++c)
        p.total[c] = p.carte[c] + p.denari[c] + p.primiera[c] + p.settebello[c] + p.scope[c];
    return p;
}

}  // namespace velmora
