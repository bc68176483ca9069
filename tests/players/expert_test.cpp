// The expert: its rules agree with the game's capture lists, it sees nothing it may not,
// its end-of-hand solver is exact, and it makes the forced and the obvious plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "expert_player.h"
#include "hand_score.h"
#include "match.h"
#include "run.h"
#include "test_table.h"

using namespace velmora;
using expert::bitOf;
using expert::Cards;
using expert::Play;
using expert::Position;
using velmora::testing::TestTable;

namespace {

// Plays seeded headless hands and calls visit(state, seat) before every play.
void forEachPosition(Chooser couple1, Chooser couple2, int tipo, std::uint64_t seed, int hands,
                     const std::function<void(const GameState&, int)>& visit) {
    struct Watcher : GameObserver {
        std::function<void(const GameState&, int)> visit;
        void handDealt(const GameState& s) override { visit(s, s.giocatore); }
        void cardPlayed(const GameState& s, const PlayRecord&) override {
            if (s.giocate < playsInHand(s)) visit(s, nextSeat(s.giocatore));
        }
    } watcher;
    watcher.visit = visit;
    HeadlessPlatform ui;
    Random rng(seed);
    Game game(ui, rng);
    game.chooser = {couple1, couple1, couple2, couple1, couple2};
    game.st.tipo_gioco = tipo;
    game.observer = &watcher;
    sim::playHands(game, ui, hands);
}

using PlaySet = std::set<std::pair<int, Cards>>;

// The plays the game's own capture search lists for the seat.
PlaySet gamePlays(const GameState& state, int seat) {
    TestTable t;
    t.s = state;
    t.s.giocatore = seat;
    t.game.chooser[1] = Chooser::Computer;  // the lists, also for seat 1
    cerca_prese_giocatore(t.game);
    PlaySet plays;
    for (int p = 1; p <= t.s.carte_mano; ++p) {
        const int card = t.s.mani[p][seat];
        if (!inHand(card)) continue;
        bool captures = false;
        for (int k = 0; k < t.s.n_uguali; ++k)
            if (t.s.uguali_pos[k] == p) plays.insert({card, bitOf(t.s.uguali_carta[k])}), captures = true;
        for (const SumCapture& c : t.s.somme) {
            if (c.pos != p) continue;
            Cards set = 0;
            for (int j = 0; j < c.n; ++j) set |= bitOf(c.cards[j]);
            plays.insert({card, set});
            captures = true;
        }
        if (!captures) plays.insert({card, 0});
    }
    return plays;
}

PlaySet expertPlays(const expert::View& v) {
    expert::PlayList list;
    expert::legalPlays(v.own, v.table, list);
    PlaySet plays;
    for (const Play& p : list) plays.insert({p.card, p.taken});
    return plays;
}

}  // namespace

// Random play fills the table (rows beyond the third, nine or more lower cards), so
// the baseline's hands reach the corners of the rules that the characters avoid.
TEST(ExpertRules, AgreeWithTheGamesCaptureListsOnSeededPlayouts) {
    const struct {
        Chooser chooser;
        int tipo;
        std::uint64_t seed;
    } runs[] = {{Chooser::Computer, 0, 11},
                {Chooser::Computer, 2, 12},
                {Chooser::Random, 0, 13},
                {Chooser::Random, 2, 14}};
    int positions = 0, bigTables = 0;
    for (const auto& run : runs)
        forEachPosition(run.chooser, run.chooser, run.tipo, run.seed, 60, [&](const GameState& s, int seat) {
            const expert::View v = expertView(s, seat);
            bigTables += expert::count(v.table) >= 9;
            ++positions;
            ASSERT_EQ(expertPlays(v), gamePlays(s, seat)) << "seed " << run.seed << " play " << s.giocate;
        });
    EXPECT_GT(bigTables, 0);  // the eight-lower-cards limit was met
    EXPECT_GT(positions, 8000);
}

// The expert counts a finished hand from its bit sets; the game from its tallies. Both
// give the same points on every hand of seeded playouts.
TEST(ExpertRules, CountsTheSamePointsAsTheGameOnSeededHands) {
    struct Watcher : GameObserver {
        int hands = 0;
        void handScored(const GameState& s, const HandPoints& points) override {
            Position p;
            for (int i = 1; i <= kCards; ++i)
                p.taken[i <= s.n_carte_prese ? 0 : 1] |= bitOf(s.carte_prese[i]);
            p.scope = {s.scope[0], s.scope[2]};
            const HandPoints t = expert::tallyHand(p);
            EXPECT_EQ(t.carte, points.carte);
            EXPECT_EQ(t.denari, points.denari);
            EXPECT_EQ(t.primiera, points.primiera);
            EXPECT_EQ(t.settebello, points.settebello);
            EXPECT_EQ(t.scope, points.scope);
            EXPECT_EQ(t.total, points.total);
            ++hands;
        }
    };
    for (const int tipo : {0, 2}) {
        Watcher watcher;
        HeadlessPlatform ui;
        Random rng(21 + tipo);
        Game game(ui, rng);
        game.chooser = {Chooser::Computer, Chooser::Computer, Chooser::Random, Chooser::Computer,
                        Chooser::Random};
        game.st.tipo_gioco = tipo;
        game.observer = &watcher;
        sim::playHands(game, ui, 300);
        EXPECT_EQ(watcher.hands, 300);
    }
}

TEST(ExpertRules, ASweepCountsExceptOnTheLastPlayAndTheLastCapturerTakesTheRest) {
    Position p;
    p.hand = {bitOf(14) | bitOf(30), bitOf(23), bitOf(5), bitOf(36)};
    p.table = bitOf(4);
    p.playsLeft = 8;
    p.apply({14, bitOf(4)});
    EXPECT_EQ(p.scope[0], 1);
    EXPECT_EQ(p.table, 0u);
    p.apply({23, 0});
    p.apply({5, 0});
    p.apply({36, 0});  // 6 on 3 + 5: no capture of 8, the 6 is laid
    p.hand[1] = bitOf(8);
    p.hand[2] = bitOf(18);
    p.hand[3] = bitOf(28);
    p.playsLeft = 4;
    p.apply({30, 0});
    p.apply({8, bitOf(23) | bitOf(5)});  // seat 1 takes 3 + 5
    EXPECT_EQ(p.lastCapturer, 1);
    p.apply({18, 0});
    // The last play empties the table: no sweep; nothing is left to collect.
    p.apply({28, bitOf(18)});
    EXPECT_EQ(p.scope[1], 0);
    EXPECT_TRUE(p.over());
    // The 6 and the king lay on the table and went to the last capturer's couple.
    EXPECT_NE(p.taken[1] & bitOf(36), 0u);
    EXPECT_NE(p.taken[1] & bitOf(30), 0u);
}

namespace {

// Plain minimax with no pruning: the reference for the solver.
double minimax(const Position& p, int couple) {
    if (p.over()) return expert::outcome(p, couple, {0, 0}, 11);
    expert::PlayList plays;
    expert::legalPlays(p.hand[p.toMove], p.table, plays);
    const bool ours = expert::coupleOfSeat(p.toMove) == couple;
    double best = ours ? -1e9 : 1e9;
    for (const Play& play : plays) {
        Position next = p;
        next.apply(play);
        const double v = minimax(next, couple);
        best = ours ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

// A random end of a hand: every hand holds `each` cards, a few lie on the table, the
// rest were captured.
Position randomEnding(Random& rng, int each) {
    std::vector<int> deck(40);
    for (int i = 0; i < 40; ++i) deck[i] = i + 1;
    for (int i = 39; i > 0; --i) std::swap(deck[i], deck[static_cast<int>(rng.uniform() * (i + 1))]);
    Position p;
    int next = 0;
    for (int seat = 0; seat < 4; ++seat)
        for (int k = 0; k < each; ++k) p.hand[seat] |= bitOf(deck[next++]);
    const int onTable = static_cast<int>(rng.uniform() * 6);
    for (int k = 0; k < onTable; ++k) p.table |= bitOf(deck[next++]);
    for (; next < 40; ++next) p.taken[next % 2] |= bitOf(deck[next]);
    p.toMove = static_cast<int>(rng.uniform() * 4);
    p.lastCapturer = static_cast<int>(rng.uniform() * 4);
    p.scope = {static_cast<int>(rng.uniform() * 3), static_cast<int>(rng.uniform() * 3)};
    p.playsLeft = 4 * each;
    return p;
}

}  // namespace

TEST(ExpertSolver, AgreesWithPlainMinimaxOnRandomEndings) {
    Random rng(99);
    for (int i = 0; i < 150; ++i) {
        const Position p = randomEnding(rng, 1 + i % 2);
        for (int couple = 0; couple < 2; ++couple)
            ASSERT_EQ(expert::solve(p, couple, {0, 0}, 11), minimax(p, couple)) << "ending " << i;
    }
}

TEST(ExpertSolver, WinsTheMatchWhereTheGreedyTakeLosesIt) {
    // 10 to 10 in a match to 11, the last two rounds, with a sweep already made. Seat 0
    // holds the 3 and the 5 of cups; the table shows the 3 of coins and the 2 of clubs.
    // Taking the 3 at once loses the match; the 5 taking both (a second sweep) wins it.
    Position p;
    p.hand = {bitOf(13) | bitOf(15), bitOf(32) | bitOf(40), bitOf(26) | bitOf(29), bitOf(38) | bitOf(19)};
    p.table = bitOf(3) | bitOf(22);
    p.playsLeft = 8;
    p.lastCapturer = 1;
    p.scope = {1, 0};
    Cards rest = expert::kAllCards & ~(p.hand[0] | p.hand[1] | p.hand[2] | p.hand[3] | p.table);
    for (int i = 0; rest != 0; rest &= rest - 1, ++i) p.taken[i % 2] |= rest & -rest;
    const std::array<int, 2> totals{10, 10};
    const auto valueOf = [&](const Play& play) {
        Position next = p;
        next.apply(play);
        return expert::solve(next, 0, totals, 11);
    };
    const Play sweep{15, bitOf(3) | bitOf(22)}, greedy{13, bitOf(3)};
    EXPECT_GT(valueOf(sweep), 0);
    EXPECT_LT(valueOf(greedy), 0);
    EXPECT_EQ(expert::solve(p, 0, totals, 11), valueOf(sweep));
}

namespace {

// A view of seat 0 in the middle of a hand: its hand and the table as given, `each`
// cards in every other hand, the other cards captured half and half.
expert::View viewOf(std::initializer_list<int> own, std::initializer_list<int> table, int each) {
    expert::View v;
    for (int c : own) v.own |= bitOf(c);
    for (int c : table) v.table |= bitOf(c);
    Cards rest = expert::kAllCards & ~(v.own | v.table);
    for (int skip = 3 * each; skip > 0; --skip) rest &= rest - 1;  // the lowest go to the other hands
    for (int i = 0; rest != 0; rest &= rest - 1, ++i) v.taken[i % 2] |= rest & -rest;
    v.held = {static_cast<int>(own.size()), each, each, each};
    v.playsLeft = v.held[0] + 3 * each;
    v.lastCapturer = 1;
    return v;
}

struct Obvious {
    const char* name;
    expert::View view;
    Play expected;
};

}  // namespace

class ExpertObvious : public ::testing::TestWithParam<Obvious> {};

TEST_P(ExpertObvious, MakesThePlay) {
    const Obvious& c = GetParam();
    for (std::uint64_t seed : {1u, 2u, 3u}) EXPECT_EQ(expert::choosePlay(c.view, seed), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ExpertObvious,
    ::testing::Values(
        // The last card of the hand: the only play.
        Obvious{"only_card", viewOf({23}, {5, 9}, 1), {23, 0}},
        // One card that must take: the rules leave no choice of laying it.
        Obvious{"must_capture", viewOf({25}, {15}, 1), {25, bitOf(15)}},
        // A sweep, with a king in hand that would only be laid.
        Obvious{"sweep", viewOf({14, 30, 36}, {4}, 3), {14, bitOf(4)}},
        // The settebello on the table, and the seven to take it.
        Obvious{"settebello", viewOf({17, 38, 22}, {7, 25, 33}, 3), {17, bitOf(7)}},
        // The last play of the hand takes the whole table: no sweep, but every card.
        Obvious{"last_play_takes_all", viewOf({20, 11}, {2, 3, 5}, 1), {20, bitOf(2) | bitOf(3) | bitOf(5)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Swapping the cards hidden in the other hands among them changes nothing the expert
// knows, so nothing it chooses.
TEST(ExpertFairness, HiddenCardsSwappedAmongTheOtherHandsLeaveTheChoiceUnchanged) {
    struct Snapshot {
        GameState state;
        int seat;
    };
    std::vector<Snapshot> table;  // positions at several moments of real hands
    for (const int tipo : {0, 2})
        forEachPosition(Chooser::Computer, Chooser::Computer, tipo, 21 + tipo, 3,
                        [&](const GameState& s, int seat) {
                            if (s.giocate % 7 == 1 && s.giocate < 30) table.push_back({s, seat});
                        });
    ASSERT_GE(table.size(), 16u);
    for (const Snapshot& snap : table) {
        GameState swapped = snap.state;
        // The other hands' cards, read in order and written back rotated by one.
        std::vector<int*> places;
        for (int seat = 1; seat <= 4; ++seat)
            for (int p = 1; p <= swapped.carte_mano; ++p)
                if (seat != snap.seat && inHand(swapped.mani[p][seat]))
                    places.push_back(&swapped.mani[p][seat]);
        ASSERT_GE(places.size(), 3u);
        std::vector<int> cards;
        for (int* place : places) cards.push_back(*place);
        std::rotate(cards.begin(), cards.begin() + 1, cards.end());
        for (std::size_t i = 0; i < places.size(); ++i) *places[i] = cards[i];

        const expert::View a = expertView(snap.state, snap.seat), b = expertView(swapped, snap.seat);
        EXPECT_EQ(a.own, b.own);
        EXPECT_EQ(a.taken, b.taken);
        EXPECT_EQ(a.held, b.held);
        EXPECT_EQ(expert::choosePlay(a, 77), expert::choosePlay(b, 77));
        EXPECT_EQ(viewSeed(a), viewSeed(b));
    }
}

// The oracle, the same search given every hand, is the measurement's cheater: the hidden
// cards it is given change its choices where the fair search's stay.
TEST(ExpertOracle, ChoosesByTheHiddenCards) {
    int changed = 0, positions = 0;
    forEachPosition(Chooser::Computer, Chooser::Computer, 0, 5, 4, [&](const GameState& s, int seat) {
        if (s.giocate > 24) return;
        const expert::View view = expertView(s, seat);
        expert::PlayList plays;
        expert::legalPlays(view.own, view.table, plays);
        if (plays.n < 2) return;
        // Two worlds the seat cannot tell apart: the other hands' cards dealt two ways.
        std::vector<int> hidden;
        for (Cards u = view.unseen(); u != 0; u &= u - 1) hidden.push_back(expert::lowestCard(u));
        const auto deal = [&](int shift) {
            Position p = expert::publicPart(view);
            std::size_t next = 0;
            for (int other = 0; other < 4; ++other)
                for (int k = 0; other != view.seat && k < view.held[other]; ++k)
                    p.hand[other] |= bitOf(hidden[(next++ + shift) % hidden.size()]);
            return p;
        };
        ++positions;
        changed += expert::choosePlaySeeing(view, deal(0), 3) != expert::choosePlaySeeing(view, deal(5), 3);
    });
    ASSERT_GE(positions, 20);
    EXPECT_GE(changed, positions / 10);
}

// In the game: the expert's play goes through the game's capture lists and marks.
TEST(ExpertInTheGame, PlaysThroughTheCaptureListsAndRecordsNoClass) {
    TestTable t;
    t.table({4, 25});
    t.hand(2, {14, 30, 36});
    t.hand(1, {-1, -2, -3});
    for (int seat : {3, 4}) t.hand(seat, {8 + seat, 18 + seat, 28 + seat});
    t.s.carte_mano = 3;
    t.s.giocatore = 2;
    t.game.chooser[2] = Chooser::Expert;
    gioco_esperto(t.game);
    EXPECT_EQ(t.s.carta_giocata, 14);
    EXPECT_EQ(t.taken(), std::vector<int>{4});
    EXPECT_TRUE(t.s.carta[4].sel);
    EXPECT_EQ(t.game.play.decisionClass, 0);
    EXPECT_FALSE(t.game.play.randomCard);
}
