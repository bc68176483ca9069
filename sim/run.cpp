/*
 * Plays a run headless. Each pass builds a Game on the headless platform, sets the seats' choosers
 * from the couples' strategies and answers the match loop's waits through the platform script,
 * which also decides when to stop. Observers sum the points (Tally), grade plays (Reviewer) and
 * write the record. A duplicate run makes two passes with the strategies swapped, and each hand is
 * dealt from a stream seeded by its index, so both passes deal the same cards.
 */
#include "run.h"

#include <memory>

#include "cards.h"
#include "hand_score.h"
#include "headless_platform.h"
#include "human_turn.h"
#include "match.h"
#include "observer_list.h"
#include "record_writer.h"

namespace velmora::sim {
namespace {

// Adds each hand's category points, and its result tagged with this pass's strategies, to the run
// totals.
class Tally : public GameObserver {
public:
    Tally(RunTotals& totals, const std::array<Strategy, 2>& strategy) : t_(totals), strategy_(strategy) {}
    void matchStarted(const GameState&, const std::vector<std::array<int, 2>>*) override { ++t_.matches; }
    void handScored(const GameState&, const HandPoints& p) override {
        ++t_.hands;
        for (int c = 0; c < 2; ++c) {
            t_.carte[c] += p.carte[c];
            t_.denari[c] += p.denari[c];
            t_.primiera[c] += p.primiera[c];
            t_.settebello[c] += p.settebello[c];
            t_.scope[c] += p.scope[c];
        }
        t_.results.push_back({strategy_, p.total});
    }

private:
    RunTotals& t_;
    std::array<Strategy, 2> strategy_;
};

// Strategy::Computer and any other value fall to the game's own computer players.
Chooser chooserOf(Strategy s) {
    switch (s) {
        case Strategy::Random:
            return Chooser::Random;
        case Strategy::Expert:
            return Chooser::Expert;
        case Strategy::Oracle:
            return Chooser::Oracle;
        default:
            return Chooser::Computer;
    }
}

// Four seats in record order, alternating the couples: couple 1, couple 2, couple 1, couple 2.
std::array<std::string, 4> seatStrategies(const std::array<Strategy, 2>& strategy) {
    return {strategyName(strategy[0]), strategyName(strategy[1]), strategyName(strategy[0]),
            strategyName(strategy[1])};
}

// One pass of the run: as the options say, or (hands > 0) exactly that many hands, with
// the couples' strategies given. With `ownDeals`, every hand is dealt from a stream of its own.
// `pass`: 1 or 2 in a duplicate run, else 0.
void playPass(const Options& options, std::uint64_t seed, const std::array<Strategy, 2>& strategy, int hands,
              bool ownDeals, int pass, RecordWriter* writer, RunTotals& totals,
              const std::function<void(int)>& progress) {
    HeadlessPlatform platform;
    Random random(seed);
    Game game(platform, random);
    GameState& s = game.st;
    // This is the stream for hand 0, and the script reseeds it before each later hand. The game
    // uses it only when ownDeals makes it the dealing stream.
    Random deals(dealSeed(seed, 0));
    if (ownDeals) game.dealRng = &deals;

    s.nomi[1] = options.name;
    s.tipo_gioco = options.tipo;
    // Only a target of 21 selects 2; any other value, such as the default 11, selects 1.
    s.scelta_punti = options.target == 21 ? 2 : 1;
    s.velocita = 30;
    s.scala_carte = 1;
    for (int seat = 1; seat <= 4; ++seat) game.chooser[seat] = chooserOf(strategy[coupleOf(seat) - 1]);

    ObserverList observers;
    Tally tally(totals, strategy);
    observers.add(&tally);
    Reviewer reviewer(totals.review, strategy);
    if (options.review) observers.add(&reviewer);
    if (writer) {
        writer->setStrategies(seatStrategies(strategy));
        writer->setPass(pass);
        observers.add(writer);
    }
    game.observer = &observers;

    // The user's part, answered as the options say.
    const int handsBefore = totals.hands, matchesBefore = totals.matches;
    platform.script = [&](Wait what) {
        if (answerSetUp(game, platform, what, options.partner)) return;
        if (what != Wait::ScoreChoice) return platform.requestQuit();  // nobody sits at seat 1 to click
        if (progress) progress(totals.hands);
        const int played = totals.hands - handsBefore;
        // After the first hand, played is 1 and the stream becomes dealSeed(seed, 1) for the
        // second hand. The swapped pass starts again at 0 and repeats the same sequence.
        if (ownDeals) deals = Random(dealSeed(seed, played));
        const bool over = !partitaAperta(s);
        if (over) ++totals.wins[s.punti_coppia1 > s.punti_coppia2 ? 0 : 1];
        // With hands > 0 the count of hands decides. Otherwise the pass ends when a match is over
        // and options.matches matches have been played in it.
        const bool done =
            hands > 0 ? played >= hands : over && totals.matches - matchesBefore >= options.matches;
        if (done)
            platform.requestQuit();
        else if (over)
            scelta_nuova_partita(game);
        else
            scelta_continua(game);
    };

    avvio_motore(game);
    try {
        Main(game);
    } catch (const QuitRequested&) {
    }
}

}  // namespace

void playHands(Game& g, HeadlessPlatform& ui, int hands) {
    int played = 0;
    ui.script = [&](Wait what) {
        if (answerSetUp(g, ui, what, 1)) return;
        // Hands are counted at each score choice, so a hands value of 1 or less stops at the first
        // one.
        if (what != Wait::ScoreChoice || ++played >= hands) return ui.requestQuit();
        if (partitaAperta(g.st))
            scelta_continua(g);
        else
            scelta_nuova_partita(g);
    };
    avvio_motore(g);
    try {
        Main(g);
    } catch (const QuitRequested&) {
    }
}

bool answerSetUp(Game& g, HeadlessPlatform& ui, Wait what, int partner) {
    switch (what) {
        case Wait::PartnerPanel:
            g.st.scelta_partner = partner;
            g.st.partner_ok = true;
            return true;
        case Wait::SeatDrawButton:
            ui.setVisible(Control::OKcontinua, false);
            return true;
        case Wait::DeckClick:
            pesca_dal_mazzo(g);
            return true;
        default:
            return false;
    }
}

std::uint64_t dealSeed(std::uint64_t runSeed, int k) {
    // The k + 1 factor makes hand 0's term nonzero as well, so every hand's seed depends on both
    // the run seed and k.
    return runSeed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(k + 1) * 0xbf58476d1ce4e5b9ULL;
}

RunTotals play(const Options& options, std::uint64_t seed, std::FILE* record,
               const std::function<void(int)>& progress) {
    RunTotals totals;
    std::unique_ptr<RecordWriter> writer;
    if (record) {
        const auto write = [record](std::string_view line) {
            std::fwrite(line.data(), 1, line.size(), record);
        };
        writer = std::make_unique<RecordWriter>(write, seed, seatStrategies(options.strategy));
    }
    playPass(options, seed, options.strategy, options.hands, options.duplicate, options.duplicate ? 1 : 0,
             writer.get(), totals, progress);
    if (options.duplicate) {
        // The same deals again, with the couples' strategies swapped.
        const int deals = totals.hands;
        playPass(options, seed, {options.strategy[1], options.strategy[0]}, deals, true, 2, writer.get(),
                 totals, progress);
    }
    // The summary counts both passes together.
    if (writer) writer->summary(totals.matches, totals.hands, totals.wins[0], totals.wins[1]);
    return totals;
}

}  // namespace velmora::sim
