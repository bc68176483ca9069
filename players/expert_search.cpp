#include "expert_search.h"

#include <algorithm>
#include <vector>

namespace velmora::expert {
namespace {

// splitmix64: small, fast, and good enough for sampling deals and breaking ties.
struct Rng {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>((next() >> 33) * static_cast<std::uint64_t>(n) >> 31); }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
};

// What a card is worth to the couple that takes it, in hand points: its share of the
// cards and coins, the settebello, and its weight in the primiera.
const std::array<double, 41> kWorth = [] {
    // The primiera weight by value: sevens first, then sixes, aces and fives.
    constexpr double kPrimiera[11] = {0, 0.08, 0, 0, 0, 0.04, 0.15, 0.3, 0, 0, 0};
    std::array<double, 41> w{};
    for (int c = 1; c <= 40; ++c)
        w[c] = 0.1 + (isCoin(c) ? 0.08 : 0.0) + (c == kSettebello ? 1.0 : 0.0) + kPrimiera[valueOf(c)];
    return w;
}();

double worth(Cards set) {
    double sum = 0;
    for (; set != 0; set &= set - 1) sum += kWorth[lowestCard(set)];
    return sum;
}

int valueSum(Cards set) {
    int sum = 0;
    for (; set != 0; set &= set - 1) sum += valueOf(lowestCard(set));
    return sum;
}

// Whether a hand holds a card that takes the whole table at once.
bool canSweep(Cards table, Cards hand) {
    if (table == 0) return false;
    if (count(table) == 1) return (hand & kValueCards[valueOf(lowestCard(table))]) != 0;
    const int sum = valueSum(table);
    return sum <= 10 && (hand & kValueCards[sum]) != 0;
}

// The quick policy of the playouts: the play with the best immediate gain, less what
// the next player (always an opponent) could sweep from the table it leaves.
Play quickPlay(const Position& p, const PlayList& plays, Rng& rng) {
    const Cards next = p.hand[(p.toMove + 1) & 3];
    double best = -1e9;
    Play chosen = plays.plays[0];
    for (const Play& play : plays) {
        double gain;
        Cards after;
        if (play.taken != 0) {
            after = p.table & ~play.taken;
            gain = worth(play.taken | bitOf(play.card));
            if (after == 0 && p.playsLeft > 1) gain += 1.2;
        } else {
            after = p.table | bitOf(play.card);
            gain = -0.3 * kWorth[play.card];
        }
        if (p.playsLeft > 1 && canSweep(after, next)) gain -= 1.0 + worth(after);
        gain += 0.02 * rng.unit();
        if (gain > best) {
            best = gain;
            chosen = play;
        }
    }
    return chosen;
}

double playout(Position p, int couple, const std::array<int, 2>& totals, int target, Rng& rng) {
    PlayList plays;
    while (!p.over()) {
        legalPlays(p.hand[p.toMove], p.table, plays);
        p.apply(quickPlay(p, plays, rng));
    }
    return outcome(p, couple, totals, target);
}

int cardsInHands(const Position& p) { return count(p.hand[0] | p.hand[1] | p.hand[2] | p.hand[3]); }

struct Solver {
    int couple;
    const std::array<int, 2>& totals;
    int target;

    double search(const Position& p, double alpha, double beta) const {
        if (p.over()) return outcome(p, couple, totals, target);
        PlayList plays;
        legalPlays(p.hand[p.toMove], p.table, plays);
        // Captures of more cards first: they are most often best, and cut the most.
        std::sort(plays.plays.begin(), plays.plays.begin() + plays.n,
                  [](const Play& a, const Play& b) { return count(a.taken) > count(b.taken); });
        const bool ours = coupleOfSeat(p.toMove) == couple;
        double best = ours ? -1e9 : 1e9;
        for (const Play& play : plays) {
            Position next = p;
            next.apply(play);
            const double v = search(next, alpha, beta);
            if (ours) {
                best = std::max(best, v);
                alpha = std::max(alpha, v);
            } else {
                best = std::min(best, v);
                beta = std::min(beta, v);
            }
            if (alpha >= beta) break;
        }
        return best;
    }
};

// One world: the unseen cards dealt at random to the other hands, as many as each holds.
Position sampleWorld(const View& view, const std::vector<int>& unseen, Rng& rng) {
    Position p = publicPart(view);
    std::vector<int> cards = unseen;
    for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i) std::swap(cards[i], cards[rng.below(i + 1)]);
    std::size_t next = 0;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == view.seat) continue;
        for (int k = 0; k < view.held[seat] && next < cards.size(); ++k) p.hand[seat] |= bitOf(cards[next++]);
    }
    return p;
}

}  // namespace

Position publicPart(const View& view) {
    Position p;
    p.table = view.table;
    p.taken = view.taken;
    p.scope = view.scope;
    p.lastCapturer = view.lastCapturer;
    p.toMove = view.seat;
    p.playsLeft = view.playsLeft;
    p.hand[view.seat] = view.own;
    return p;
}

double outcome(const Position& p, int couple, const std::array<int, 2>& totals, int target) {
    const HandPoints t = tallyHand(p);
    const int ours = t.total[couple], theirs = t.total[1 - couple];
    double value = ours - theirs;
    // Near the end of a match, the match is what counts.
    const int a = totals[couple] + ours, b = totals[1 - couple] + theirs;
    if ((a >= target || b >= target) && a != b) value += a > b ? 5 : -5;
    return value;
}

double solve(const Position& p, int couple, const std::array<int, 2>& totals, int target) {
    return Solver{couple, totals, target}.search(p, -1e9, 1e9);
}

namespace {

// The candidates' summed outcomes over the worlds that `world(rng)` deals.
template <typename World>
std::vector<double> totals(const View& view, const PlayList& candidates, std::uint64_t seed,
                           const Budget& budget, World&& world) {
    const int couple = coupleOfSeat(view.seat);
    std::vector<double> total(candidates.n, 0.0);
    Rng rng{seed};
    for (int w = 0; w < budget.worlds; ++w) {
        if (budget.stop && budget.stop->load(std::memory_order_relaxed)) break;
        const Position sampled = world(rng);
        const std::uint64_t playoutSeed = rng.next();
        for (int i = 0; i < candidates.n; ++i) {
            Position p = sampled;
            p.apply(candidates.plays[i]);
            if (p.over()) {
                total[i] += outcome(p, couple, view.totals, view.target);
            } else if (cardsInHands(p) <= budget.exactCards) {
                total[i] += solve(p, couple, view.totals, view.target);
            } else {
                // The same playout randomness for every candidate: the comparison is fairer.
                Rng playoutRng{playoutSeed};
                total[i] += playout(p, couple, view.totals, view.target, playoutRng);
            }
        }
    }
    return total;
}

std::vector<double> sampledTotals(const View& view, const PlayList& candidates, std::uint64_t seed,
                                  const Budget& budget) {
    std::vector<int> unseen;
    for (Cards u = view.unseen(); u != 0; u &= u - 1) unseen.push_back(lowestCard(u));
    return totals(view, candidates, seed, budget, [&](Rng& rng) { return sampleWorld(view, unseen, rng); });
}

Play best(const PlayList& candidates, const std::vector<double>& total) {
    return candidates.plays[std::max_element(total.begin(), total.end()) - total.begin()];
}

}  // namespace

Play choosePlay(const View& view, std::uint64_t seed, const Budget& budget) {
    PlayList candidates;
    legalPlays(view.own, view.table, candidates);
    if (candidates.n == 1) return candidates.plays[0];
    return best(candidates, sampledTotals(view, candidates, seed, budget));
}

std::vector<Estimate> estimatePlays(const View& view, std::uint64_t seed, const Budget& budget) {
    PlayList candidates;
    legalPlays(view.own, view.table, candidates);
    const std::vector<double> total = sampledTotals(view, candidates, seed, budget);
    std::vector<Estimate> out;
    for (int i = 0; i < candidates.n; ++i) out.push_back({candidates.plays[i], total[i] / budget.worlds});
    return out;
}

Play choosePlaySeeing(const View& view, const Position& known, std::uint64_t seed, const Budget& budget) {
    PlayList candidates;
    legalPlays(view.own, view.table, candidates);
    if (candidates.n == 1) return candidates.plays[0];
    return best(candidates, totals(view, candidates, seed, budget, [&](Rng&) { return known; }));
}

}  // namespace velmora::expert
