#include "expert_player.h"

#include <stdexcept>

#include "captures.h"
#include "cards.h"
#include "computer_player.h"
#include "played_cards.h"
#include "table_order.h"

namespace velmora {

expert::View expertView(const GameState& s, int seat) {
    using expert::bitOf;
    expert::View v;
    v.seat = seat - 1;
    expert::Cards inHands = 0;
    for (int other = 1; other <= 4; ++other)
        for (int p = 1; p <= s.carte_mano; ++p) {
            const int card = s.mani[p][other];
            if (!inHand(card)) continue;
            ++v.held[other - 1];
            inHands |= bitOf(card);
            if (other == seat) v.own |= bitOf(card);
        }
    forEachCell(s, [&](int col, int row) {
        if (const int c = s.tavolo[col][row]) v.table |= bitOf(c);
    });
    for (int i = 1; i <= s.n_carte_prese; ++i) v.taken[0] |= bitOf(s.carte_prese[i]);
    // Couple 2's captures are not listed during a hand: they are every card that is in
    // no hand, not on the table and not couple 1's. Only the union of the hands is read,
    // and that is known to everyone: it is what has not been played.
    v.taken[1] = expert::kAllCards & ~(inHands | v.table | v.taken[0]);
    v.scope = {s.scope[0], s.scope[2]};
    v.lastCapturer = s.ultima_presa >= 1 && s.ultima_presa <= 4 ? s.ultima_presa - 1 : -1;
    // Every card still held is one play still to come.
    v.playsLeft = v.held[0] + v.held[1] + v.held[2] + v.held[3];
    v.totals = {s.punti_coppia1, s.punti_coppia2};
    v.target = s.punti_vittoria;
    return v;
}

std::uint64_t viewSeed(const expert::View& v) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    const auto mix = [&h](std::uint64_t x) { h = (h ^ x) * 0x100000001b3ULL; };
    mix(v.own);
    mix(v.table);
    mix(v.taken[0]);
    mix(v.taken[1]);
    mix(static_cast<std::uint64_t>(v.seat) << 8 | static_cast<std::uint64_t>(v.playsLeft));
    return h;
}

ExpertAdvice adviceOf(const GameState& s, int seat, const expert::Play& play) {
    ExpertAdvice advice;
    advice.card = play.card;
    for (int p = 1; p <= s.carte_mano; ++p)
        if (s.mani[p][seat] == play.card) advice.pos = p;
    forEachCell(s, [&](int col, int row) {
        const int c = s.tavolo[col][row];
        if (c != 0 && (play.taken & expert::bitOf(c)) != 0) advice.taken.push_back(c);
    });
    return advice;
}

namespace {

bool sameCards(const SumCapture& capture, const std::vector<int>& cards) {
    if (capture.n != static_cast<int>(cards.size())) return false;
    for (int j = 0; j < capture.n; ++j)
        if (capture.cards[j] != cards[j]) return false;
    return true;
}

// The chosen play, found among the captures the game's own rules list for the seat:
// the two agree, or the expert has broken a rule.
void carryOutAdvice(Game& g, const ExpertAdvice& advice) {
    GameState& s = g.st;
    cerca_prese_giocatore(g);
    const int pos = advice.pos;
    const bool canTake = firstEqualPair(s, pos) != 0 || firstSumCapture(s, pos) != 0;
    if (advice.taken.empty()) {
        if (canTake) throw std::logic_error("expert laid a card that must capture");
        selectCard(s, s.giocatore, pos);
        s.n_prese = 0;
        return;
    }
    for (int k = 0; k < s.n_uguali; ++k)
        if (s.uguali_pos[k] == pos && advice.taken.size() == 1 && s.uguali_carta[k] == advice.taken[0]) {
            s.pos_mano = pos;
            return scelta_uguale(g, k + 1);
        }
    for (int k = 0; k < s.n_somme; ++k)
        if (s.somme[k].pos == pos && sameCards(s.somme[k], advice.taken)) return scelta_somme(g, k + 1);
    throw std::logic_error("expert chose a capture the rules do not list");
}

// Plays the advice of `choose(view, seed)` for seat giocatore.
template <typename Choose>
void playChosen(Game& g, Choose&& choose) {
    GameState& s = g.st;
    // One draw of the game's random numbers per decision: a seed replays the match.
    const auto seed = static_cast<std::uint64_t>(g.rng.uniform() * 0x1.0p53);
    // The search runs off the window's thread; the window's events go on meanwhile.
    const expert::View view = expertView(s, s.giocatore);
    expert::Play play;
    g.thinkingMs = g.ui.runAside([&] { play = choose(view, seed); });
    const ExpertAdvice advice = adviceOf(s, s.giocatore, play);
    g.play.decisionClass = 0;
    g.play.randomCard = false;
    carryOutAdvice(g, advice);
    mostra_carta_giocata(g);
}

// The position as it truly is, every hand read.
expert::Position knownPosition(const GameState& s, const expert::View& view) {
    expert::Position p = expert::publicPart(view);
    for (int seat = 1; seat <= 4; ++seat)
        for (int k = 1; k <= s.carte_mano; ++k)
            if (inHand(s.mani[k][seat])) p.hand[seat - 1] |= expert::bitOf(s.mani[k][seat]);
    return p;
}

}  // namespace

void gioco_esperto(Game& g) {
    playChosen(g,
               [](const expert::View& view, std::uint64_t seed) { return expert::choosePlay(view, seed); });
}

void gioco_oracolo(Game& g) {
    const expert::Position known = knownPosition(g.st, expertView(g.st, g.st.giocatore));
    playChosen(g, [&](const expert::View& view, std::uint64_t seed) {
        return expert::choosePlaySeeing(view, known, seed);
    });
}

}  // namespace velmora
