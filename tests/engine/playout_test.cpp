// Many seeded hands by computer players (and by the random baseline and the expert,
// alone and against each other), checked
// play by play: the card came from the player's hand, every capture is legal,
// no card that could capture is laid, and the points agree with the cards taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards.h"
#include "hand_score.h"
#include "headless_platform.h"
#include "human_turn.h"
#include "invariants.h"
#include "match.h"
#include "run.h"

using namespace velmora;

namespace {

bool sumExists(const std::vector<int>& lower, int value) {
    if (lower.size() > 8 || lower.size() < 2) return false;
    for (unsigned f = 1; f < (1u << lower.size()); ++f) {
        int sum = 0, n = 0;
        for (std::size_t i = 0; i < lower.size(); ++i)
            if (f >> i & 1) sum += valueOf(lower[i]), ++n;
        if (n >= 2 && sum == value) return true;
    }
    return false;
}

class Referee : public GameObserver {
public:
    void handDealt(const GameState& s) override {
        table_.clear();
        taken_[0].clear(), taken_[1].clear();
        plays_ = 0;
        for (int row = 1; row <= s.righe_tavolo; ++row)
            for (int col = 1; col <= kColumns; ++col)
                if (s.tavolo[col][row]) table_.push_back(s.tavolo[col][row]);
        for (int seat = 1; seat <= 4; ++seat)
            for (int p = 1; p <= s.carte_mano; ++p) hands_[seat].insert(s.mani[p][seat]);
        firstSeat_ = s.giocatore;
        dealer_ = s.mazziere;
    }

    void cardPlayed(const GameState& s, const PlayRecord& play) override {
        ++plays_;
        ASSERT_EQ(play.n, plays_);
        ASSERT_EQ(invariantViolation(s), "");
        ASSERT_EQ(hands_[play.seat].erase(play.card), 1u)
            << "card " << play.card << " not in seat " << play.seat;
        if (plays_ == 1) {
            EXPECT_EQ(play.seat, firstSeat_);
        }
        const int value = valueOf(play.card);
        bool equalOnTable = false;
        std::vector<int> lower;
        for (int c : table_) {
            equalOnTable = equalOnTable || valueOf(c) == value;
            if (valueOf(c) < value) lower.push_back(c);
        }
        if (play.captured.empty()) {
            EXPECT_FALSE(equalOnTable || sumExists(lower, value))
                << "card " << play.card << " laid but could capture";
            table_.push_back(play.card);
        } else {
            int sum = 0;
            for (int c : play.captured) {
                auto it = std::find(table_.begin(), table_.end(), c);
                ASSERT_NE(it, table_.end()) << "captured card " << c << " not on the table";
                table_.erase(it);
                sum += valueOf(c);
            }
            if (equalOnTable)
                EXPECT_TRUE(play.captured.size() == 1 && valueOf(play.captured[0]) == value);
            else
                EXPECT_TRUE(play.captured.size() >= 2 && sum == value);
            auto& pile = taken_[coupleOf(play.seat) - 1];
            pile.insert(play.card);
            pile.insert(play.captured.begin(), play.captured.end());
            lastCapture_ = play.seat;
        }
        EXPECT_EQ(play.sweep, table_.empty() && plays_ != 36 + s.tipo_gioco * s.tipo_gioco);
        sweeps_[coupleOf(play.seat) - 1] += play.sweep;
    }

    void tableCollected(const GameState&, const std::vector<int>& cards) override {
        EXPECT_EQ(std::multiset<int>(cards.begin(), cards.end()),
                  std::multiset<int>(table_.begin(), table_.end()));
        taken_[coupleOf(lastCapture_) - 1].insert(cards.begin(), cards.end());
    }

    void handScored(const GameState& s, const HandPoints& points) override {
        ++hands;
        EXPECT_EQ(plays_, 36 + s.tipo_gioco * s.tipo_gioco);
        EXPECT_EQ(hands_[dealer_].size(), 0u);
        const std::set<int> couple1(s.carte_prese.begin() + 1, s.carte_prese.begin() + 1 + s.n_carte_prese);
        EXPECT_EQ(couple1, taken_[0]);
        EXPECT_EQ(taken_[0].size() + taken_[1].size(), 40u);
        int coins = 0;
        for (int c : taken_[0]) coins += c <= 10;
        EXPECT_EQ(s.n_denari, coins);
        EXPECT_EQ(s.settebello, taken_[0].count(7) == 1);
        EXPECT_EQ(s.scope[0], sweeps_[0]);
        EXPECT_EQ(s.scope[2], sweeps_[1]);
        const HandPoints expected = pointsOfPiles();
        EXPECT_EQ(points.carte, expected.carte);
        EXPECT_EQ(points.denari, expected.denari);
        EXPECT_EQ(points.primiera, expected.primiera);
        EXPECT_EQ(points.settebello, expected.settebello);
        EXPECT_EQ(points.scope, expected.scope);
        EXPECT_EQ(points.total, expected.total);
        EXPECT_EQ(s.punti_coppia1, total1_ + expected.total[0]);
        EXPECT_EQ(s.punti_coppia2, total2_ + expected.total[1]);
        total1_ = s.punti_coppia1, total2_ = s.punti_coppia2;
        sweeps_[0] = sweeps_[1] = 0;
    }

    void matchEnded(const GameState&) override { total1_ = total2_ = 0; }

    int hands = 0;

private:
    // The hand's points worked out here from the two piles and the sweeps seen,
    // by the rules as a player counts them (card n: suit (n - 1) / 10, coins 1-10,
    // the seven of coins is 7).
    HandPoints pointsOfPiles() const {
        // Primiera points by the card's place in its suit: ace to seven, then the figures.
        static constexpr int kPrimiera[10] = {16, 12, 13, 14, 15, 18, 21, 10, 10, 10};
        int cards[2], coins[2], primiera[2];
        for (int c = 0; c < 2; ++c) {
            int best[4] = {};
            coins[c] = 0;
            for (int card : taken_[c]) {
                coins[c] += card <= 10;
                int& b = best[(card - 1) / 10];
                b = std::max(b, kPrimiera[(card - 1) % 10]);
            }
            cards[c] = static_cast<int>(taken_[c].size());
            primiera[c] = best[0] + best[1] + best[2] + best[3];
        }
        HandPoints p;
        const auto most = [](std::array<int, 2>& point, int a, int b) { point = {a > b, b > a}; };
        most(p.carte, cards[0], cards[1]);
        most(p.denari, coins[0], coins[1]);
        most(p.primiera, primiera[0], primiera[1]);
        p.settebello = {static_cast<int>(taken_[0].count(7)), static_cast<int>(taken_[1].count(7))};
        p.scope = {sweeps_[0], sweeps_[1]};
        for (int c = 0; c < 2; ++c)
            p.total[c] = p.carte[c] + p.denari[c] + p.primiera[c] + p.settebello[c] + p.scope[c];
        return p;
    }

    std::vector<int> table_;
    std::set<int> taken_[2];
    std::multiset<int> hands_[5];
    int plays_ = 0, firstSeat_ = 0, dealer_ = 0, lastCapture_ = 0;
    int sweeps_[2] = {};
    int total1_ = 0, total2_ = 0;
};

struct PlayoutCase {
    Chooser couple1, couple2;
    int tipo;
    std::uint64_t seed;
    int hands = 400;  // the expert's search is dearer: fewer of its hands
};

class Playout : public ::testing::TestWithParam<PlayoutCase> {};

TEST_P(Playout, EveryPlayIsLegalAndThePointsAddUp) {
    const PlayoutCase c = GetParam();
    HeadlessPlatform ui;
    Random rng(c.seed);
    Game game(ui, rng);
    Referee referee;
    game.observer = &referee;
    game.chooser = {c.couple1, c.couple1, c.couple2, c.couple1, c.couple2};
    game.st.tipo_gioco = c.tipo;
    game.st.nomi[1] = "Player";
    const int kHands = c.hands;
    ui.script = [&](Wait what) {
        if (sim::answerSetUp(game, ui, what, 1 + referee.hands % 4)) return;
        ASSERT_EQ(what, Wait::ScoreChoice);
        if (referee.hands >= kHands)
            ui.requestQuit();
        else if (partitaAperta(game.st))
            scelta_continua(game);
        else
            scelta_nuova_partita(game);
    };
    avvio_motore(game);
    EXPECT_THROW(Main(game), QuitRequested);
    EXPECT_EQ(referee.hands, kHands);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Playout,
                         ::testing::Values(PlayoutCase{Chooser::Computer, Chooser::Computer, 0, 1},
                                           PlayoutCase{Chooser::Computer, Chooser::Computer, 2, 2},
                                           PlayoutCase{Chooser::Random, Chooser::Random, 0, 3},
                                           PlayoutCase{Chooser::Random, Chooser::Random, 2, 4},
                                           PlayoutCase{Chooser::Expert, Chooser::Computer, 0, 5, 8},
                                           PlayoutCase{Chooser::Random, Chooser::Expert, 2, 6, 8},
                                           PlayoutCase{Chooser::Expert, Chooser::Expert, 0, 7, 4}));

}  // namespace

// The Options menu's choice of computer players reaches seats 2 to 4 when a match
// starts, never in the middle of one.
TEST(ComputerSeats, TheChoiceTakesEffectWhenAMatchStarts) {
    HeadlessPlatform ui;
    Random rng(3);
    Game game(ui, rng);
    game.chooser = {Chooser::Computer, Chooser::Computer, Chooser::Computer, Chooser::Computer,
                    Chooser::Computer};
    game.st.nomi[1] = "Player";
    ui.script = [&](Wait what) {
        if (!sim::answerSetUp(game, ui, what, 3)) scelta_continua(game);
    };
    avvio_motore(game);
    game.computerSeatsNextMatch = Chooser::Expert;
    game.st.nuova_partita = true;
    passata(game);
    EXPECT_EQ(game.chooser, (std::array<Chooser, 5>{Chooser::Computer, Chooser::Computer, Chooser::Expert,
                                                    Chooser::Expert, Chooser::Expert}));
    game.computerSeatsNextMatch = Chooser::Computer;
    passata(game);  // the same match goes on
    EXPECT_EQ(game.chooser[2], Chooser::Expert);
    game.st.nuova_partita = true;
    passata(game);
    EXPECT_EQ(game.chooser[2], Chooser::Computer);
    EXPECT_EQ(game.chooser[4], Chooser::Computer);
}
