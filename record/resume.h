// A match brought back from its journal: the match loop runs again at full speed on the
// fast-forwarded platform, each wait answered with the user's recorded choice, and the
// window takes over at the first choice not yet made.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "fast_forward_platform.h"
#include "game.h"
#include "journal.h"

namespace velmora {

// A recorded choice that is not legal where the journal puts it.
struct JournalMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Answers the waits of a match as its journal says the user did.
class JournalFeeder {
public:
    explicit JournalFeeder(Journal journal) : j_(std::move(journal)) {}
    // Acts at `what` as the user did; false when the journal holds no more choices.
    // Throws JournalMismatch when its choice is not legal here.
    bool answer(Game& g, Wait what);

private:
    Journal j_;
    std::size_t next_ = 0;
    int cutClicks_ = 0;                   // clicks on the deck made of the current cut line
    const JournalPlay* marks_ = nullptr;  // a play whose table cards are still to be marked
};

// The journal's match set up on `g` as at its start: its settings, seat 1's name, the
// partner, the computer seats and the seed; the partner panel's wait is over.
void startFromJournal(Game& g, const Journal& j);

// Brings the match back on `g`, whose platform is `platform`: to be called while the match
// loop waits at the partner panel of a new match. `handedOver` is told when the window takes over.
void resumeMatch(Game& g, FastForwardPlatform& platform, const Journal& j, std::function<void()> handedOver);

// Whether a journal replays, tried without a window: the state at its first choice not
// yet made, or why it does not replay.
struct ResumeCheck {
    bool replays = false;
    std::string why;
    std::unique_ptr<GameState> state;
};
ResumeCheck checkJournal(const Journal& j);

}  // namespace velmora
