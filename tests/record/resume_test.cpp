// A match brought back from its journal at any choice point goes on exactly as the
// match played without a break: the same table at the hand-over, the same record.
#include "resume.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cards.h"
#include "fast_forward_platform.h"
#include "hand_score.h"
#include "headless_platform.h"
#include "history.h"
#include "human_turn.h"
#include "journal.h"
#include "journal_writer.h"
#include "match.h"
#include "observer_list.h"
#include "record_writer.h"

using namespace velmora;

namespace {

// What the user sees and has: hands, table, piles, sweeps, score, whose turn.
std::string tableOf(const GameState& s) {
    std::ostringstream out;
    for (int seat = 1; seat <= 4; ++seat)
        for (int k = 1; k <= s.carte_mano; ++k) out << s.mani[k][seat] << ',';
    out << '|';
    for (int col = 1; col <= kColumns; ++col)
        for (int row = 1; row <= s.righe_tavolo; ++row) out << s.tavolo[col][row] << ',';
    out << '|' << s.n_carte_prese << ':';
    for (int i = 1; i <= s.n_carte_prese; ++i) out << s.carte_prese[i] << ',';
    out << '|' << s.scope[0] << ',' << s.scope[2] << '|' << s.punti_coppia1 << ',' << s.punti_coppia2 << '|'
        << s.giocatore << ',' << s.giocate << ',' << s.mazziere << '|' << s.nomi[1] << s.nomi[2] << s.nomi[3]
        << s.nomi[4];
    return out.str();
}

struct MatchCase {
    std::uint64_t seed;
    int tipo, target, partner;
};

// A user made of code: a card that changes with the play's number, the first legal capture.
struct ScriptedUser {
    int hands = 0;                    // hands of the match to play before the program ends
    std::vector<std::string> tables;  // the table at each choice the user made

    void act(Game& g, HeadlessPlatform& ui, Wait what, const MatchCase& c) {
        GameState& s = g.st;
        if (what == Wait::DeckClick || what == Wait::UserCard || what == Wait::ScoreChoice)
            tables.push_back(tableOf(s));
        switch (what) {
            case Wait::PartnerPanel:
                s.scelta_partner = c.partner;
                s.partner_ok = true;
                break;
            case Wait::SeatDrawButton:
                ui.setVisible(Control::OKcontinua, false);
                break;
            case Wait::DeckClick:
                pesca_dal_mazzo(g);
                break;
            case Wait::UserCard: {
                std::vector<int> unplayed;
                for (int k = 1; k <= s.carte_mano; ++k)
                    if (inHand(s.mani[k][1])) unplayed.push_back(k);
                playHandCard(g, unplayed[(s.giocate * 7) % unplayed.size()]);
                break;
            }
            case Wait::UserMarks:
                markFirstCapture(s);
                break;
            case Wait::ScoreChoice:
                if (s.riga_mano / 10 + 1 >= hands || !partitaAperta(s))
                    ui.requestQuit();
                else
                    scelta_continua(g);
                break;
            default:
                ui.requestQuit();
        }
    }

    static void markFirstCapture(GameState& s) {
        std::vector<int> cards;
        for (int row = 1; row <= s.righe_tavolo; ++row)
            for (int col = 1; col <= kColumns; ++col)
                if (s.tavolo[col][row]) cards.push_back(s.tavolo[col][row]);
        const int value = valueOf(s.carta_giocata);
        std::vector<int> take;
        for (int c : cards)
            if (valueOf(c) == value && take.empty()) take = {c};
        for (unsigned mask = 1; take.empty() && mask < (1u << cards.size()); ++mask) {
            int sum = 0;
            std::vector<int> chosen;
            for (std::size_t i = 0; i < cards.size(); ++i)
                if (mask >> i & 1) sum += valueOf(cards[i]), chosen.push_back(cards[i]);
            if (chosen.size() >= 2 && sum == value) take = chosen;
        }
        for (int c : take) s.carta[c].sel = true;
        ++s.mark_changes;
    }
};

struct Played {
    std::string record, journal, history;
    std::vector<std::string> tables;
    std::string handedOverAt;
};

// Plays `hands` hands with the scripted user; with a journal, brings its match back first,
// the history holding `history`. With `stopAt`, the program ends at the first choice after
// that many journal lines of choices.
Played play(const MatchCase& c, int hands, const std::string* journal = nullptr,
            const std::string& history = {}, int stopAt = -1) {
    HeadlessPlatform window;
    FastForwardPlatform platform(window);
    Random streams;
    Game g(platform, streams);
    g.newMatchSeed = [&c] { return c.seed; };
    g.st.tipo_gioco = c.tipo;
    g.st.scelta_punti = c.target == 21 ? 2 : 1;
    g.st.nomi[1] = "Anna";

    Played run;
    RecordWriter record([&run](std::string_view line) { run.record += line; }, c.seed,
                        {"person", "", "", ""});
    JournalWriter journalWriter(g, {[&run](std::string_view lines) { run.journal = lines; },
                                    [&run](std::string_view line) { run.journal += line; }, [] {}});
    journalWriter.now = [] { return std::string("2026-12-13T10:00:00"); };
    run.history = history;
    HistoryWriter historyWriter(g, journalWriter, [&run](std::string_view line) { run.history += line; });
    historyWriter.continueFrom(history);
    ObserverList observers;
    observers.add(&record);
    observers.add(&journalWriter);
    observers.add(&historyWriter);
    g.observer = &observers;

    ScriptedUser user;
    user.hands = hands;
    window.script = [&](Wait what) {
        if (journal && what == Wait::PartnerPanel) {
            const JournalRead read = readJournal(*journal);
            ASSERT_EQ(read.problem, JournalProblem::None);
            journalWriter.muted = true;
            journalWriter.matchDate = read.journal.date;
            historyWriter.resuming(run.history, read.journal.seed, read.journal.date);
            run.journal = *journal;
            resumeMatch(g, platform, read.journal, [&] {
                journalWriter.muted = false;
                run.handedOverAt = tableOf(g.st);
            });
            return;
        }
        const bool choice = what == Wait::DeckClick || what == Wait::UserCard || what == Wait::ScoreChoice;
        if (stopAt >= 0 && choice && std::count(run.journal.begin(), run.journal.end(), '\n') - 2 >= stopAt)
            return window.requestQuit();
        user.act(g, window, what, c);
    };
    avvio_motore(g);
    try {
        Main(g);
    } catch (const QuitRequested&) {
    }
    run.tables = std::move(user.tables);
    return run;
}

// The journal cut after its first `choices` choice lines.
std::string journalPrefix(const std::string& journal, std::size_t choices) {
    std::size_t at = 0;
    for (std::size_t line = 0; line < choices + 2; ++line) at = journal.find('\n', at) + 1;
    return journal.substr(0, at);
}

class Resume : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Resume, AtEveryChoicePointTheMatchGoesOnAsWithoutABreak) {
    const MatchCase c = GetParam();
    const int hands = 4;
    const Played whole = play(c, hands);
    const std::size_t choices = std::count(whole.journal.begin(), whole.journal.end(), '\n') - 2;
    ASSERT_GT(choices, 10u);
    ASSERT_NE(whole.record.find("\"kind\":\"hand\""), std::string::npos);
    for (std::size_t i = 0; i <= choices; ++i) {
        const std::string prefix = journalPrefix(whole.journal, i);
        const Played resumed = play(c, hands, &prefix);
        // The window takes over at the first choice not yet made, with the table as it stood
        // then in the whole run (its choice points: the cuts' second clicks are not journal lines).
        EXPECT_NE(std::find(whole.tables.begin(), whole.tables.end(), resumed.handedOverAt),
                  whole.tables.end())
            << "choice " << i;
        EXPECT_EQ(resumed.record, whole.record) << "choice " << i;
        EXPECT_EQ(resumed.journal, whole.journal) << "choice " << i;
    }
}

TEST_P(Resume, TheHistoryOfAMatchEndedAndResumedHoldsEveryHandOnce) {
    const MatchCase c = GetParam();
    const int hands = 3;
    const Played whole = play(c, hands);
    ASSERT_EQ(historyMatches(whole.history), 1);
    const std::size_t choices = std::count(whole.journal.begin(), whole.journal.end(), '\n') - 2;
    for (std::size_t i = 0; i < choices; i += 3) {
        const Played broken = play(c, hands, nullptr, {}, static_cast<int>(i));
        const Played resumed = play(c, hands, &broken.journal, broken.history);
        EXPECT_EQ(resumed.history, whole.history) << "choice " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Matches, Resume,
                         ::testing::Values(MatchCase{11, 0, 11, 1}, MatchCase{12, 2, 21, 3},
                                           MatchCase{13, 0, 21, 4}));

}  // namespace
