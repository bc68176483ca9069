// The game: its state, the platform it draws and waits through, the source of
// randomness, who chooses each seat's plays, and the listener that records what
// happens. Also the helpers every part of the game uses: the delay and the names
// printed around the table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "deck_seal.h"
#include "game_state.h"
#include "platform.h"
#include "random.h"

namespace velmora {

// Who chooses the plays of a seat. The oracle is the expert seeing every hand: it cheats,
// and only the simulator's measurements use it.
enum class Chooser { Person, Computer, Random, Expert, Oracle };

// One play, as it is recorded.
struct PlayRecord {
    int n = 0;  // giocate after the play
    int seat = 0;
    int pos = 0;  // hand position in the hand as sorted at the start of the hand
    int card = 0;
    std::vector<int> captured;  // in the order of prese; empty when the card is laid
    int col = 0, row = 0;       // where a laid card went; 0 for a capture
    bool sweep = false;
    int decisionClass = 0;    // tipo_decisione of a computer player's turn, 0 otherwise
    bool randomCard = false;  // chosen by a computer player's random-card step
};

// The points of one hand, per couple (index 0 couple 1, 1 couple 2).
struct HandPoints {
    std::array<int, 2> carte{}, denari{}, primiera{}, settebello{}, scope{};
    std::array<int, 2> total{};
};

// Receives what happens in a match; every method has a default that ignores it.
class GameObserver {
public:
    virtual ~GameObserver() = default;
    // After the couples are known; seatDraw holds the (seat, card) of a random seat draw, else null.
    virtual void matchStarted(const GameState&, const std::vector<std::array<int, 2>>* /*seatDraw*/) {}
    virtual void cutAttempt(int /*couple1Card*/, int /*couple2Card*/) {}
    virtual void handDealt(const GameState&) {}
    virtual void cardPlayed(const GameState&, const PlayRecord&) {}
    // The cards left on the table, in table order, about to go to the last capturer.
    virtual void tableCollected(const GameState&, const std::vector<int>& /*cards*/) {}
    virtual void handScored(const GameState&, const HandPoints&) {}
    // "New Game": the match's result is to be recorded (before the totals are reset).
    virtual void matchEnded(const GameState&) {}
};

inline constexpr int kNameFontPoints = 11;

struct Game {
    Game(Platform& platform, Random& random) : ui(platform), rng(random) {
        ui.setTimerHandler([this] { st.tempo_scaduto = true; });
    }
    // The end of a delay, made once: delays are the game's most frequent wait.
    const std::function<bool()> delayOver = [this] { return st.tempo_scaduto; };
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState st;
    Platform& ui;
    Random& rng;
    // The stream of the seat draw, the shuffle and the dealer's choice, when it is kept
    // apart from the players' (so two runs can be dealt the same cards); else rng.
    Random* dealRng = nullptr;
    Random& dealRandom() { return dealRng ? *dealRng : rng; }
    GameObserver* observer = nullptr;
    // The seed of the match being played: every random stream of the match starts from it,
    // so the seed and the user's choices bring the match back exactly.
    std::uint64_t matchSeed = 0;
    // Makes the seed of each new match (the game draws one from the clock); unset, the
    // streams run on from match to match (the simulator, the tests).
    std::function<std::uint64_t()> newMatchSeed;
    // Set by the Options menu: who plays the computer seats (2 to 4) from the next match on.
    std::optional<Chooser> computerSeatsNextMatch;
    std::array<Chooser, 5> chooser{Chooser::Person, Chooser::Person, Chooser::Computer, Chooser::Computer,
                                   Chooser::Computer};

    // The milliseconds a computer player spent thinking, taken out of its next pause, so
    // that its turn lasts no longer than at the game rate.
    int thinkingMs = 0;

    // The size of the players' names on the table, in points (larger with the Options
    // menu's larger text).
    int nameFontPoints = kNameFontPoints;

    // The deck sealed before the latest cut, where the game is shown.
    DeckSeal seal;

    // Filled while a play is chosen and carried out, for the record.
    PlayRecord play;
    std::vector<std::array<int, 2>> seatDraw;
};

// Starts the match's random streams from `seed`.
void seedMatch(Game& g, std::uint64_t seed);

// Milliseconds of a delay of `tempo` units at the game rate `velocita`.
int delayMilliseconds(double tempo, double velocita);
// Milliseconds between two steps of the gathering slide: short, but paced so the slide is seen.
int slideStepMilliseconds(double velocita);

// The delay of `tempo` units; window events run meanwhile.
void ritardo(Game& g, double tempo);
// One step of the gathering slide: a short paced wait.
void passo_scivolo(Game& g);
// A name at a seat's place around the table.
void printName(Game& g, int seat, std::string_view name, Rgb colour);
// The four names around the table; the seat on turn in white.
void Posiziona_Players(Game& g);
// The name of the seat found by the seat draw, in white.
void Evidenzia_Players(Game& g);

}  // namespace velmora
