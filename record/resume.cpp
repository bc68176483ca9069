/*
 * Rebuilds a match from its journal. startFromJournal restores the settings and the seed.
 * resumeMatch then lets the fast-forward platform run the match loop, passing each wait to a
 * JournalFeeder. The feeder consumes the journal's choices in order and stops when they run out,
 * which hands control back to the window. checkJournal runs this without a window and reports
 * either the state at hand-over or the mismatch that stopped it.
 */
#include "resume.h"

#include <utility>

#include "hand_score.h"
#include "headless_platform.h"
#include "human_turn.h"
#include "match.h"

namespace velmora {

bool JournalFeeder::answer(Game& g, Wait what) {
    GameState& s = g.st;
    // Once a capturing card is played, the very next wait must be the marking of its cards.
    if (marks_ && what != Wait::UserMarks) throw JournalMismatch("a play took cards that could not be taken");
    const bool more = next_ < j_.choices.size();
    switch (what) {
        // Dismisses the seat-draw button without using a journal choice.
        case Wait::SeatDrawButton:
            g.ui.setVisible(Control::OKcontinua, false);
            return true;
        case Wait::DeckClick: {
            // A cut takes two deck clicks, couple 1's and then couple 2's. A cut already begun
            // finishes even after the last choice; next_ advances only after the second click.
            if (cutClicks_ == 0 && !more) return false;
            const JournalChoice& c = j_.choices[next_];
            if (!c.cut) throw JournalMismatch("a play where the cut is made");
            if (s.ordine_mazzo[s.pos_mano] != (cutClicks_ == 0 ? c.couple1Card : c.couple2Card))
                throw JournalMismatch("a cut that the deck does not give");
            pesca_dal_mazzo(g);
            if (++cutClicks_ == 2) cutClicks_ = 0, ++next_;
            return true;
        }
        case Wait::UserCard: {
            if (!more) return false;
            const JournalChoice& c = j_.choices[next_];
            if (c.cut || s.mani[c.play.pos][1] != c.play.card)
                throw JournalMismatch("a card that is not in the hand");
            ++next_;
            playHandCard(g, c.play.pos);
            // The play's captured cards are remembered for the UserMarks wait that must follow.
            if (!c.play.captured.empty()) marks_ = &c.play;
            return true;
        }
        case Wait::UserMarks: {
            if (!marks_) throw JournalMismatch("a card laid that had to take");
            for (const int card : std::exchange(marks_, nullptr)->captured) {
                bool onTable = false;
                for (int col = 1; col <= kColumns; ++col)
                    for (int row = 1; row <= s.righe_tavolo; ++row)
                        onTable = onTable || s.tavolo[col][row] == card;
                if (!onTable) throw JournalMismatch("a card taken that is not on the table");
                // Each card is first checked to be on the table, then marked as selected.
                s.carta[card].sel = true;
            }
            ++s.mark_changes;
            return true;
        }
        case Wait::ScoreChoice:
            if (!more) return false;
            if (!partitaAperta(s)) throw JournalMismatch("choices after the end of the match");
            scelta_continua(g);
            return true;
        default:
            throw JournalMismatch("a wait the journal cannot answer");
    }
}

void startFromJournal(Game& g, const Journal& j) {
    GameState& s = g.st;
    s.tipo_gioco = j.tipo;
    // A target of 21 selects point choice 2; any other target selects 1.
    s.scelta_punti = j.target == 21 ? 2 : 1;
    applica_impostazioni(g);
    s.nomi[1] = j.name;
    s.scelta_partner = j.partner;
    for (int seat = 2; seat <= 4; ++seat) g.chooser[seat] = j.expert ? Chooser::Expert : Chooser::Computer;
    seedMatch(g, j.seed);
    s.partner_ok = true;
}

void resumeMatch(Game& g, FastForwardPlatform& platform, const Journal& j, std::function<void()> handedOver) {
    startFromJournal(g, j);
    // Shared so the callback keeps the feeder alive after this function returns.
    auto feeder = std::make_shared<JournalFeeder>(j);
    platform.fastForward([&g, feeder](Wait what) { return feeder->answer(g, what); }, std::move(handedOver));
}

ResumeCheck checkJournal(const Journal& j) {
    ResumeCheck check;
    HeadlessPlatform window;
    FastForwardPlatform platform(window);
    Random streams(j.seed);
    Game g(platform, streams);
    g.newMatchSeed = [&j] { return j.seed; };
    g.computerSeatsNextMatch = j.expert ? Chooser::Expert : Chooser::Computer;
    avvio_motore(g);
    // Any wait that reaches the window means the journal is used up, so the run quits there;
    // QuitRequested below is the normal ending.
    window.script = [&](Wait) { window.requestQuit(); };
    try {
        resumeMatch(g, platform, j, [&] { check.replays = true; });
        Main(g);
    } catch (const QuitRequested&) {
    } catch (const std::exception& e) {
        check.replays = false;
        check.why = e.what();
        return check;
    }
    // A state is kept only if control was handed over.
    if (check.replays) check.state = std::make_unique<GameState>(g.st);
    return check;
}

}  // namespace velmora
