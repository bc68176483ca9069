/*
 * Builds every status text through say() and keeps the table's lines in GameState: up to two
 * earlier events, the last event and the wait, with the score shown after them. setWait, setEvent
 * and tell change those fields, then hand the joined lines and the count of dimmed earlier lines
 * to the ui. playMade builds a capture or laid-card text from the played and taken card values,
 * and adds a sweep when there was one.
 */
#include "status_line.h"

#include "cards.h"
#include "texts.h"

namespace velmora::status {
namespace {

// "a 7", "an 8".
std::string withArticle(int value) {
    // Of the card values, only 8 takes "an" in English. Both wordings go through say, so a
    // translation can phrase each one its own way.
    return value == 8 ? say("status", VELMORA_TEXT("status", "an %1"), {std::to_string(value)})
                      : say("status", VELMORA_TEXT("status", "a %1"), {std::to_string(value)});
}

// Any couple number other than 1 reads couple 2's points.
int couplePoints(const GameState& s, int couple) { return couple == 1 ? s.punti_coppia1 : s.punti_coppia2; }

// A third earlier event pushes out the oldest.
constexpr std::size_t kEarlierEvents = 2;

void show(Game& g) { g.ui.setStatus(lines(g.st), earlierLines(g.st)); }

std::string coupleScore(const GameState& s, int couple) {
    // Couple 1's sweeps are in scope[0] and couple 2's in scope[2]. Gioco resets both at the start
    // of each hand, so the score shows only this hand's sweeps.
    const int sweeps = s.scope[couple == 1 ? 0 : 2];
    const std::string points = std::to_string(couplePoints(s, couple)), n = std::to_string(sweeps);
    // With no sweeps, the name and points are joined by a plain space, without the translator.
    if (sweeps == 0) return s.coppie[couple] + " " + points;
    return sweeps == 1
               ? say("status", VELMORA_TEXT("status", "%1 %2 (%3 sweep)"), {s.coppie[couple], points, n})
               : say("status", VELMORA_TEXT("status", "%1 %2 (%3 sweeps)"), {s.coppie[couple], points, n});
}

// An empty text clears the earlier events and blanks the last one. Otherwise a non-empty last
// event moves up to the earlier ones. Example: events A, B, C, D leave B and C as earlier events
// and D as the last one, because A is dropped when the list reaches three.
void pushEvent(GameState& s, std::string text) {
    if (text.empty()) {
        s.stato_eventi_prima.clear();
    } else if (!s.stato_evento.empty()) {
        s.stato_eventi_prima.push_back(std::move(s.stato_evento));
        if (s.stato_eventi_prima.size() > kEarlierEvents)
            s.stato_eventi_prima.erase(s.stato_eventi_prima.begin());
    }
    s.stato_evento = std::move(text);
}

}  // namespace

std::string partnerPanel() {
    return say("status", VELMORA_TEXT("status", "Type your name, choose your partner and click OK"));
}
std::string seatDraw() {
    return say(
        "status",
        VELMORA_TEXT("status", "The couples are drawn: the seven and the king of coins play together"));
}
std::string seatDrawButton() {
    return say("status", VELMORA_TEXT("status", "Click the button to go on to the dealer choice"));
}

std::string deckClick(const GameState& s, int couple) {
    return couple == 1
               ? say("status", VELMORA_TEXT("status", "Click the deck to draw a card for your couple"))
               : say("status", VELMORA_TEXT("status", "Click the deck to draw a card for %1"), {s.coppie[2]});
}

std::string cutRepeat() { return say("status", VELMORA_TEXT("status", "Equal values: draw again")); }

std::string deckSealed(const std::string& fingerprint) {
    return say("status", VELMORA_TEXT("status", "Deck sealed: %1"), {fingerprint});
}

std::string cutWon(const GameState& s, int couple) {
    return say("status", VELMORA_TEXT("status", "%1 win the cut"), {s.coppie[couple]});
}

std::string deals(const GameState& s) {
    return say("status", VELMORA_TEXT("status", "%1 deals"), {s.nomi[s.mazziere]});
}

std::string userCard() {
    return say("status", VELMORA_TEXT("status", "Your turn: click a card of your hand"));
}

std::string userMarks(const GameState& s) {
    const std::string v = std::to_string(s.valore_giocata);
    return s.esiste_uguale
               ? say("status", VELMORA_TEXT("status", "Click the table card of value %1 to take it"), {v})
               : say("status", VELMORA_TEXT("status", "Click the table cards that add up to %1"), {v});
}

std::string playing(const GameState& s) {
    return say("status", VELMORA_TEXT("status", "%1 is playing"), {s.nomi[s.giocatore]});
}
std::string handOver() {
    return say("status", VELMORA_TEXT("status", "The hand is over: the score is in the score window"));
}
std::string settingsLocked() {
    return say(
        "status",
        VELMORA_TEXT("status", "The game type and the target can be changed when the program starts again"));
}

std::string capture(const std::string& name, int playedValue, const std::vector<int>& takenValues) {
    std::string taken;
    for (const int v : takenValues) taken += (taken.empty() ? "" : " + ") + std::to_string(v);
    return say("status", VELMORA_TEXT("status", "%1 takes %2 with %3"),
               {name, taken, withArticle(playedValue)});
}

std::string laid(const std::string& name, int value) {
    return say("status", VELMORA_TEXT("status", "%1 lays %2"), {name, withArticle(value)});
}
std::string sweep(const std::string& couple) {
    return say("status", VELMORA_TEXT("status", "Sweep! %1"), {couple});
}
std::string collected(const std::string& couple) {
    return say("status", VELMORA_TEXT("status", "%1 take the cards left on the table"), {couple});
}

std::string score(const GameState& s) {
    // Until the couples are named, coppie[1] is empty and there is no score line.
    if (s.coppie[1].empty()) return {};
    return say("status", VELMORA_TEXT("status", "%1 \u00b7 %2, to %3"),
               {coupleScore(s, 1), coupleScore(s, 2), std::to_string(s.punti_vittoria)});
}

std::string matchWon(const GameState& s) {
    const int winner = s.punti_coppia1 > s.punti_coppia2 ? 1 : 2, loser = 3 - winner;
    // by is the winner's lead. For example, 11 to 8 gives "by 3 points, 11 to 8".
    const int by = couplePoints(s, winner) - couplePoints(s, loser);
    const std::string points[] = {s.coppie[winner], std::to_string(by),
                                  std::to_string(couplePoints(s, winner)),
                                  std::to_string(couplePoints(s, loser))};
    // A lead of exactly one point takes the singular wording.
    return by == 1 ? say("status", VELMORA_TEXT("status", "%1 win the match by %2 point, %3 to %4"),
                         {points[0], points[1], points[2], points[3]})
                   : say("status", VELMORA_TEXT("status", "%1 win the match by %2 points, %3 to %4"),
                         {points[0], points[1], points[2], points[3]});
}

std::string lines(const GameState& s) {
    std::string out;
    // Empty parts are skipped. pushEvent only ever moves a non-empty last event up, so the first
    // earlierLines(s) lines of the output are exactly the earlier events.
    const auto add = [&out](const std::string& line) {
        if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    };
    for (const std::string& line : s.stato_eventi_prima) add(line);
    // After the earlier events come the last event, the wait and the score, in that order.
    for (const std::string& line : {s.stato_evento, s.stato_attesa, score(s)}) add(line);
    return out;
}

int earlierLines(const GameState& s) { return static_cast<int>(s.stato_eventi_prima.size()); }

void setWait(Game& g, std::string text) {
    g.st.stato_attesa = std::move(text);
    show(g);
}

void setEvent(Game& g, std::string text) {
    pushEvent(g.st, std::move(text));
    // A new event clears the wait, so no old prompt is left under it.
    g.st.stato_attesa.clear();
    show(g);
}

void tell(Game& g, std::string text) {
    // A text equal to the last event is not added again. Unlike setEvent, tell leaves the wait
    // shown.
    if (text == g.st.stato_evento) return;
    pushEvent(g.st, std::move(text));
    show(g);
}

void playMade(Game& g, int playedCard, const std::vector<int>& taken, bool isSweep) {
    // Returns before any string is built when the ui keeps no status.
    if (!g.ui.keepsStatus()) return;
    const GameState& s = g.st;
    const std::string& name = s.nomi[s.giocatore];
    std::string text;
    if (taken.empty()) {
        text = laid(name, valueOf(playedCard));
    } else {
        std::vector<int> values;
        for (const int c : taken) values.push_back(valueOf(c));
        text = capture(name, valueOf(playedCard), values);
    }
    // The sweep is credited to the player's couple, for example "X takes 3 + 4 with a 7. Sweep!
    // ...".
    if (isSweep) text += ". " + sweep(s.coppie[coupleOf(s.giocatore)]);
    setEvent(g, std::move(text));
}

}  // namespace velmora::status
