// The status line's words, made from the game's state.
#include "status_line.h"

#include <gtest/gtest.h>

#include "headless_platform.h"

using namespace velmora;

namespace {

// The article is "an" before 8 and "a" before the other values shown. The taken cards are joined
// with " + " in the order given.
TEST(StatusLine, WhoTookWhat) {
    struct Case {
        std::string expected, actual;
    };
    const Case cases[] = {
        {"Matteo takes 5 + 2 with a 7", status::capture("Matteo", 7, {5, 2})},
        {"Anna takes 8 with an 8", status::capture("Anna", 8, {8})},
        {"Carlo takes 1 + 2 + 3 + 4 with a 10", status::capture("Carlo", 10, {1, 2, 3, 4})},
        {"Maria lays a 4", status::laid("Maria", 4)},
        {"Maria lays an 8", status::laid("Maria", 8)},
        {"Sweep! Anna-Maria", status::sweep("Anna-Maria")},
        {"Matteo-Carlo take the cards left on the table", status::collected("Matteo-Carlo")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StatusLine, ScoreAndMatchResult) {
    GameState s;
    // Index 0 of coppie is left empty; the two couples sit at indices 1 and 2.
    EXPECT_EQ(status::score(s), "");  // no couples yet
    s.coppie = {"", "Anna-Maria", "Matteo-Carlo"};
    s.punti_coppia1 = 5;
    s.punti_coppia2 = 8;
    // The couples are separated by a middle dot, and the target shown here is 11.
    EXPECT_EQ(status::score(s), "Anna-Maria 5 \u00b7 Matteo-Carlo 8, to 11");
    // Each couple's sweeps of the hand.
    const struct {
        int sweeps1, sweeps2;
        const char* expected;
    } sweeps[] = {
        {2, 0, "Anna-Maria 5 (2 sweeps) \u00b7 Matteo-Carlo 8, to 11"},
        {0, 1, "Anna-Maria 5 \u00b7 Matteo-Carlo 8 (1 sweep), to 11"},
        {1, 3, "Anna-Maria 5 (1 sweep) \u00b7 Matteo-Carlo 8 (3 sweeps), to 11"},
    };
    for (const auto& c : sweeps) {
        // scope[0] holds the first couple's sweeps and scope[2] the second's. A count of 0 leaves
        // out the bracket, and 1 takes the singular "sweep".
        s.scope[0] = c.sweeps1;
        s.scope[2] = c.sweeps2;
        EXPECT_EQ(status::score(s), c.expected);
    }
    s.scope = {};
    // matchWon names the couple with more points, then the margin ("point" for 1), then the
    // winner's score first.
    s.punti_vittoria = 21;
    s.punti_coppia1 = 22;
    s.punti_coppia2 = 17;
    EXPECT_EQ(status::matchWon(s), "Anna-Maria win the match by 5 points, 22 to 17");
    s.punti_coppia1 = 20;
    s.punti_coppia2 = 21;
    EXPECT_EQ(status::matchWon(s), "Matteo-Carlo win the match by 1 point, 21 to 20");
}

TEST(StatusLine, WhatTheGameWaitsFor) {
    GameState s;
    s.coppie = {"", "Anna-Maria", "Matteo-Carlo"};
    s.nomi = {"", "Anna", "Matteo", "Maria", "Carlo"};
    // Couple 1 is the player's own, so it reads "your couple"; any other couple is named.
    EXPECT_EQ(status::deckClick(s, 1), "Click the deck to draw a card for your couple");
    EXPECT_EQ(status::deckClick(s, 2), "Click the deck to draw a card for Matteo-Carlo");
    EXPECT_EQ(status::userCard(), "Your turn: click a card of your hand");
    s.valore_giocata = 7;
    s.esiste_uguale = false;
    EXPECT_EQ(status::userMarks(s), "Click the table cards that add up to 7");
    // esiste_uguale decides between asking for the single equal card and asking for cards that add
    // up to the value.
    s.esiste_uguale = true;
    EXPECT_EQ(status::userMarks(s), "Click the table card of value 7 to take it");
    // nomi also leaves index 0 empty, so player 4 is Carlo and, below, dealer 2 is Matteo.
    s.giocatore = 4;
    EXPECT_EQ(status::playing(s), "Carlo is playing");
    s.mazziere = 2;
    EXPECT_EQ(status::cutWon(s, 2) + ": " + status::deals(s), "Matteo-Carlo win the cut: Matteo deals");
}

// A platform that shows: the status texts are made only where something does.
struct ShowingPlatform : HeadlessPlatform {
    // Only shows() returning true makes the status functions build their text; compare the last
    // test.
    bool shows() const override { return true; }
};

TEST(StatusLine, LinesKeepTheLastThreeEventsTheOlderFirst) {
    ShowingPlatform ui;
    Random rng(1);
    Game g(ui, rng);
    g.st.coppie = {"", "Anna-Maria", "Matteo-Carlo"};
    const std::string score = "Anna-Maria 0 \u00b7 Matteo-Carlo 0, to 11";
    // happened takes a function that makes the text rather than the text itself, so nothing is
    // built on platforms that do not show.
    status::happened(g, [] { return status::laid("Matteo", 4); });
    status::waitFor(g, status::userCard);
    // Lines run oldest event first, then the line the game waits on, then the score; earlierLines
    // counts the event lines above the latest.
    EXPECT_EQ(status::lines(g.st), "Matteo lays a 4\nYour turn: click a card of your hand\n" + score);
    EXPECT_EQ(status::earlierLines(g.st), 0);
    // An event moves the last one up and ends the wait.
    status::happened(g, [] { return status::capture("Anna", 4, {4}); });
    EXPECT_EQ(status::lines(g.st), "Matteo lays a 4\nAnna takes 4 with a 4\n" + score);
    EXPECT_EQ(status::earlierLines(g.st), 1);
    // After a third event the oldest visible one drops off, so at most three events remain.
    status::happened(g, [] { return status::laid("Maria", 8); });
    status::happened(g, [] { return status::laid("Carlo", 1); });
    EXPECT_EQ(status::lines(g.st), "Anna takes 4 with a 4\nMaria lays an 8\nCarlo lays a 1\n" + score);
    EXPECT_EQ(status::earlierLines(g.st), 2);
    // The same text is set as the caption of the Status control.
    EXPECT_EQ(ui.caption(Control::Status), status::lines(g.st));
    // A word about the menu keeps the wait; said twice, it is one line.
    status::waitFor(g, status::userCard);
    status::tell(g, status::settingsLocked());
    status::tell(g, status::settingsLocked());
    EXPECT_EQ(status::lines(g.st),
              "Maria lays an 8\nCarlo lays a 1\n"
              "The game type and the target can be changed when the program starts again\n"
              "Your turn: click a card of your hand\n" +
                  score);
    // No event (a new match): the earlier ones go too.
    status::happened(g, status::nothing);
    EXPECT_EQ(status::lines(g.st), score);
    EXPECT_EQ(status::earlierLines(g.st), 0);
}

// On a plain HeadlessPlatform the text-making function must never be called, and the stored event
// text stays empty.
TEST(StatusLine, NothingIsMadeWhereNothingShows) {
    HeadlessPlatform ui;
    Random rng(1);
    Game g(ui, rng);
    bool made = false;
    status::happened(g, [&] {
        made = true;
        return std::string("x");
    });
    EXPECT_FALSE(made);
    EXPECT_EQ(g.st.stato_evento, "");
}

}  // namespace
