#include "run.h"

#include <memory>

#include "hand_score.h"
#include "headless_platform.h"
#include "human_turn.h"
#include "match.h"
#include "observer_list.h"
#include "record_writer.h"

namespace velmora::sim {
namespace {

class Tally : public GameObserver {
public:
    explicit Tally(RunTotals& totals) : t_(totals) {}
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
    }

private:
    RunTotals& t_;
};

}  // namespace

bool answerSetUp(Game& g, HeadlessPlatform& ui, Wait what, int partner) {
    switch (what) {
        case Wait::PartnerPanel:
            g.st.scelta_partner = partner;
            g.st.partner_ok = true;
            return true;
        case Wait::SeatDrawButton: ui.setVisible(Control::OKcontinua, false); return true;
        case Wait::DeckClick: pesca_dal_mazzo(g); return true;
        default: return false;
    }
}

RunTotals play(const Options& options, std::uint64_t seed, std::FILE* record,
               const std::function<void(int)>& progress) {
    RunTotals totals;
    HeadlessPlatform platform;
    Random random(seed);
    Game game(platform, random);
    GameState& s = game.st;

    s.nomi[1] = options.name;
    s.tipo_gioco = options.tipo;
    s.scelta_punti = options.target == 21 ? 2 : 1;
    s.velocita = 30;
    s.scala_carte = 1;
    const Chooser chooser = options.randomStrategy ? Chooser::Random : Chooser::Computer;
    game.chooser = {chooser, chooser, chooser, chooser, chooser};

    ObserverList observers;
    Tally tally(totals);
    observers.add(&tally);
    std::unique_ptr<RecordWriter> writer;
    if (record) {
        writer = std::make_unique<RecordWriter>(record, seed, options.randomStrategy ? "random" : "computer");
        observers.add(writer.get());
    }
    game.observer = &observers;

    // The user's part, answered as the options say.
    platform.script = [&](Wait what) {
        if (answerSetUp(game, platform, what, options.partner)) return;
        if (what != Wait::ScoreChoice) return platform.requestQuit();  // nobody sits at seat 1 to click
        if (progress) progress(totals.hands);
        const bool over = !partitaAperta(s);
        if (over) ++totals.wins[s.punti_coppia1 > s.punti_coppia2 ? 0 : 1];
        const bool done =
            options.hands > 0 ? totals.hands >= options.hands : over && totals.matches >= options.matches;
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
    if (writer) writer->summary(totals.matches, totals.hands, totals.wins[0], totals.wins[1]);
    return totals;
}

}  // namespace velmora::sim
