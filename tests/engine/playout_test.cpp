// Many seeded hands by computer players (and by the random baseline and the expert,
// alone and against each other), checked
// play by play: the card came from the player's hand in its turn, every capture is legal,
// no card that could capture is laid, and the points agree with the cards taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards.h"
#include "hand_referee.h"
#include "hand_score.h"
#include "headless_platform.h"
#include "human_turn.h"
#include "invariants.h"
#include "match.h"
#include "run.h"

using namespace velmora;

namespace {

// Checks each play and the points against the rules worked out apart from the engine.
class Referee : public GameObserver {
public:
    // Reads the table row by row and column by column, skipping empty places, then each seat's
    // hand, and tells the referee the hand's play count: 36 plus tipo_gioco squared, so 36 plays
    // for type 0 and 40 for type 2.
    void handDealt(const GameState& s) override {
        std::vector<int> table;
        for (int row = 1; row <= s.righe_tavolo; ++row)
            for (int col = 1; col <= kColumns; ++col)
                if (s.tavolo[col][row]) table.push_back(s.tavolo[col][row]);
        std::array<std::vector<int>, 4> hands;
        for (int seat = 1; seat <= 4; ++seat)
            for (int p = 1; p <= s.carte_mano; ++p) hands[seat - 1].push_back(s.mani[p][seat]);
        referee_.deal(table, hands, s.giocatore, 36 + s.tipo_gioco * s.tipo_gioco);
    }

    void cardPlayed(const GameState& s, const PlayRecord& play) override {
        // Plays must arrive numbered one after the other; a gap or a repeat ends this call's
        // checks at once, because a failed ASSERT returns from the method.
        ASSERT_EQ(play.n, referee_.playsMade() + 1);
        ASSERT_EQ(invariantViolation(s), "");
        EXPECT_EQ(referee_.play(play.seat, play.card, play.captured, play.sweep), "") << "play " << play.n;
    }

    void tableCollected(const GameState&, const std::vector<int>& cards) override {
        EXPECT_EQ(referee_.collect(cards), "");
    }

    // Compares the engine's count of couple 1's cards, coins, settebello and sweeps with the
    // referee's, then each part of the points; couple 2's cards must be whatever is left of the
    // 40.
    void handScored(const GameState& s, const HandPoints& points) override {
        ++hands;
        EXPECT_EQ(referee_.playsMade(), 36 + s.tipo_gioco * s.tipo_gioco);
        const std::set<int> couple1(s.carte_prese.begin() + 1, s.carte_prese.begin() + 1 + s.n_carte_prese);
        EXPECT_EQ(couple1, referee_.taken(1));
        EXPECT_EQ(referee_.taken(1).size() + referee_.taken(2).size(), 40u);
        EXPECT_EQ(s.n_denari, referee_.coins(1));
        EXPECT_EQ(s.settebello, referee_.taken(1).count(7) == 1);
        EXPECT_EQ(s.scope[0], referee_.sweeps(1));
        EXPECT_EQ(s.scope[2], referee_.sweeps(2));
        const HandPoints expected = referee_.points();
        EXPECT_EQ(points.carte, expected.carte);
        EXPECT_EQ(points.denari, expected.denari);
        EXPECT_EQ(points.primiera, expected.primiera);
        EXPECT_EQ(points.settebello, expected.settebello);
        EXPECT_EQ(points.scope, expected.scope);
        EXPECT_EQ(points.total, expected.total);
        // Match totals must equal the totals kept after the previous hand plus this hand's points,
        // so a point added twice or lost shows up here.
        EXPECT_EQ(s.punti_coppia1, total1_ + expected.total[0]);
        EXPECT_EQ(s.punti_coppia2, total2_ + expected.total[1]);
        total1_ = s.punti_coppia1, total2_ = s.punti_coppia2;
    }

    // Totals restart from zero when a match ends, matching the engine's new match.
    void matchEnded(const GameState&) override { total1_ = total2_ = 0; }

    int hands = 0;

private:
    HandReferee referee_;
    int total1_ = 0, total2_ = 0;
};

struct PlayoutCase {
    Chooser couple1, couple2;
    int tipo;
    std::uint64_t seed;
    // Defaults to 400 hands; the expert cases pass 8 or 4.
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
    // Seats 1 and 3 take couple1's chooser and seats 2 and 4 couple2's; entry 0 is set to
    // couple1's.
    game.chooser = {c.couple1, c.couple1, c.couple2, c.couple1, c.couple2};
    game.st.tipo_gioco = c.tipo;
    game.st.nomi[1] = "Player";
    const int kHands = c.hands;
    ui.script = [&](Wait what) {
        // Set-up prompts go to the sim helper with a value that cycles 1, 2, 3, 4 as hands are
        // scored; any other wait must be the score choice.
        if (sim::answerSetUp(game, ui, what, 1 + referee.hands % 4)) return;
        ASSERT_EQ(what, Wait::ScoreChoice);
        // Once kHands hands are scored, the quit request makes Main throw QuitRequested, which the
        // test expects; before that, an open match goes on and a finished one is replaced by a new
        // one.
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
    // The choice is stored only; seats change at the next passata that finds nuova_partita set.
    game.computerSeatsNextMatch = Chooser::Expert;
    game.st.nuova_partita = true;
    passata(game);
    // Entries 2 to 4 take the new choice while entries 0 and 1 keep theirs.
    EXPECT_EQ(game.chooser, (std::array<Chooser, 5>{Chooser::Computer, Chooser::Computer, Chooser::Expert,
                                                    Chooser::Expert, Chooser::Expert}));
    game.computerSeatsNextMatch = Chooser::Computer;
    passata(game);  // the same match goes on
    EXPECT_EQ(game.chooser[2], Chooser::Expert);
    // A second new match brings the Computer choice set at line above into seats 2 to 4.
    game.st.nuova_partita = true;
    passata(game);
    EXPECT_EQ(game.chooser[2], Chooser::Computer);
    EXPECT_EQ(game.chooser[4], Chooser::Computer);
}
