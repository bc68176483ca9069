/*
 * Rebuilds, from a recorded hand, what the seat to move knew before each play. It estimates every
 * legal play at that point with the expert search and grades the played one by the points it gave
 * up against the best estimate. `HandRecorder` fills a `HandPlays` as the game reports the deal
 * and each card. `viewsOfHand` replays those plays on an expert `Position` to build the views,
 * `reviewHand` runs `estimatePlays` on each view, and `HandReview` tallies the grades.
 */
#include "play_review.h"

#include <algorithm>

#include "cards.h"
#include "expert_player.h"
#include "table_order.h"

namespace velmora::review {

const char* gradeName(Grade g) {
    static const char* const kNames[kGrades] = {"best", "good", "inaccuracy", "mistake", "blunder"};
    return kNames[static_cast<int>(g)];
}

Grade gradeOf(double pointsGivenUp) {
    int g = 0;
    while (g < 4 && pointsGivenUp >= kThresholds[g]) ++g;
    return static_cast<Grade>(g);
}

expert::Budget reviewBudget() {
    expert::Budget b;
    // Only the number of worlds differs from the default budget; `exactCards` and `stop` keep
    // their defaults.
    b.worlds = 1024;
    return b;
}

Accuracy HandReview::tally(int seat) const {
    Accuracy a;
    for (const PlayReview& p : plays) {
        if (!p.graded() || (seat >= 0 && p.seat != seat)) continue;
        ++a.graded;
        // Best and Good are the first two grades, so `<=` counts both.
        a.fine += p.grade <= Grade::Good;
    }
    return a;
}

double HandReview::accuracy(int seat) const { return tally(seat).share(); }

std::vector<expert::View> viewsOfHand(const HandPlays& hand) {
    std::vector<expert::View> views;
    expert::Position p;
    p.hand = hand.hands;
    p.table = hand.table;
    p.toMove = hand.first;
    // One play per recorded card, so `playsLeft` reaches 0 on the last play, and `apply` then
    // hands the table to the last capturer.
    p.playsLeft = static_cast<int>(hand.plays.size());
    for (const expert::Play& played : hand.plays) {
        expert::View& v = views.emplace_back();
        v.seat = p.toMove;
        v.own = p.hand[p.toMove];
        v.table = p.table;
        v.taken = p.taken;
        v.scope = p.scope;
        v.lastCapturer = p.lastCapturer;
        // The counts come from the real hands, which is all the view reveals of the other seats.
        for (int seat = 0; seat < 4; ++seat) v.held[seat] = expert::count(p.hand[seat]);
        v.playsLeft = p.playsLeft;
        v.totals = hand.totals;
        v.target = hand.target;
        // The view is filled before the play is applied, so it holds the position the seat saw.
        p.apply(played);
    }
    return views;
}

HandReview reviewHand(const HandPlays& hand, const expert::Budget& budget) {
    HandReview review;
    const std::vector<expert::View> views = viewsOfHand(hand);
    for (std::size_t i = 0; i < views.size(); ++i) {
        // Stopping here returns the plays reviewed so far.
        if (budget.stop && budget.stop->load()) break;
        const expert::View& view = views[i];
        const expert::Play& played = hand.plays[i];
        PlayReview r;
        r.seat = view.seat;
        // A forced play keeps best equal to the played card and the grade Best.
        r.played = r.best = played;
        // Seeded by the seat's knowledge, as the hint is: the same position, the same estimates.
        const std::vector<expert::Estimate> estimates = expert::estimatePlays(view, viewSeed(view), budget);
        r.choices = static_cast<int>(estimates.size());
        if (r.graded()) {
            const auto best =
                std::max_element(estimates.begin(), estimates.end(),
                                 [](const auto& a, const auto& b) { return a.value < b.value; });
            const auto mine = std::find_if(estimates.begin(), estimates.end(),
                                           [&](const auto& e) { return e.play == played; });
            r.best = best->play;
            // When the played card is not among the estimated plays, nothing is counted as given
            // up.
            r.pointsGivenUp = mine == estimates.end() ? 0 : best->value - mine->value;
            r.grade = gradeOf(r.pointsGivenUp);
        }
        review.plays.push_back(r);
    }
    return review;
}

void HandRecorder::handDealt(const GameState& s) {
    hand_ = HandPlays{};
    for (int seat = 1; seat <= 4; ++seat)
        for (int k = 1; k <= s.carte_mano; ++k)
            if (inHand(s.mani[k][seat])) hand_.hands[seat - 1] |= expert::bitOf(s.mani[k][seat]);
    forEachCell(s, [&](int col, int row) {
        if (const int c = s.tavolo[col][row]) hand_.table |= expert::bitOf(c);
    });
    hand_.first = s.giocatore - 1;
    hand_.totals = {s.punti_coppia1, s.punti_coppia2};
    hand_.target = s.punti_vittoria;
}

void HandRecorder::cardPlayed(const GameState&, const PlayRecord& play) {
    expert::Play p{play.card, 0};
    for (const int c : play.captured) p.taken |= expert::bitOf(c);
    hand_.plays.push_back(p);
}

}  // namespace velmora::review
