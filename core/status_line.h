// The status line of the table: what just happened, what the game waits for, and
// the running score of the match. Every text is made here from the game's state,
// so the window and the tests read the same words.
#pragma once

#include <string>
#include <vector>

#include "game.h"

namespace velmora::status {

// What the game waits for.
std::string partnerPanel();
std::string seatDraw();
std::string seatDrawButton();
// The user's click on the deck in the cut: first for the user's couple, then for the other.
std::string deckClick(const GameState& s, int couple);
std::string cutRepeat();
// The shuffled deck's seal, shown before the user cuts: "Deck sealed: 3f9a 21c0".
std::string deckSealed(const std::string& fingerprint);
// The couple that won the cut and who deals.
std::string cutWon(const GameState& s, int couple);
std::string deals(const GameState& s);
std::string userCard();
// While marks are awaited: the value to take, one card of it or cards adding up to it.
std::string userMarks(const GameState& s);
std::string playing(const GameState& s);
std::string handOver();
// Said when the Game menu opens with its choices locked for this run of the program.
std::string settingsLocked();

// What just happened.
std::string capture(const std::string& name, int playedValue, const std::vector<int>& takenValues);
std::string laid(const std::string& name, int value);
std::string sweep(const std::string& couple);
std::string collected(const std::string& couple);

// "Anna-Maria 5 (2 sweeps) · Matteo-Carlo 8, to 11", with each couple's sweeps of the
// hand; empty before the couples are formed.
std::string score(const GameState& s);
// The score window's line once the match is decided: who won and by how much.
std::string matchWon(const GameState& s);

// The lines shown: the two events before the last, the last event, the wait, the
// score (empty lines left out).
std::string lines(const GameState& s);
// How many of the lines, from the first, are the earlier events (shown dimmed).
int earlierLines(const GameState& s);

// Sets what the game waits for, or what just happened (the last event moving up
// among the earlier ones; no text clears them all), and shows the lines. The
// text is made (`make()`) only where something shows: the headless game, which
// plays millions of hands, pays nothing for it.
void setWait(Game& g, std::string text);
void setEvent(Game& g, std::string text);
// An event that ends no wait (a word about a menu while the game waits for a card).
void tell(Game& g, std::string text);
template <typename MakeText>
void waitFor(Game& g, MakeText&& make) {
    if (g.ui.keepsStatus()) setWait(g, make());
}
template <typename MakeText>
void happened(Game& g, MakeText&& make) {
    if (g.ui.keepsStatus()) setEvent(g, make());
}
// No text: for a wait or an event that is over.
inline std::string nothing() { return {}; }

// The event of the play just carried out by seat giocatore (a capture or a laid card, and a sweep).
void playMade(Game& g, int playedCard, const std::vector<int>& taken, bool isSweep);

}  // namespace velmora::status
