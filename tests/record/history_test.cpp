// The history's bound: whole matches are dropped from its start, never part of one. A
// hand's line waits for the review of the user's plays, never past the next thing that
// happens; the deck as sealed goes with the hand where the game sealed it.
#include "history.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "deck_seal.h"
#include "headless_platform.h"

using namespace velmora;

// Four match lines go in, the last torn without its newline. The torn one is not counted, so there
// are three matches, yet it stays at the end of every kept tail. Keeping two drops m1 together
// with its hand line, and keeping three or more returns the bytes unchanged.
TEST(History, KeepsTheLastWholeMatches) {
    const std::string m1 = "{\"kind\":\"match\",\"match\":1}\n{\"kind\":\"hand\",\"match\":1,\"hand\":1}\n";
    const std::string m2 = "{\"kind\":\"match\",\"match\":2}\n";
    const std::string m3 = "{\"kind\":\"match\",\"match\":3}\n{\"kind\":\"hand\",\"match\":3,\"hand\":1}\n";
    const std::string torn = "{\"kind\":\"match\",\"mat";
    const std::string all = m1 + m2 + m3 + torn;
    EXPECT_EQ(historyMatches(all), 3);
    const struct {
        int keep;
        std::string kept;
    } rows[] = {{5, all}, {3, all}, {2, m2 + m3 + torn}, {1, m3 + torn}};
    for (const auto& row : rows) EXPECT_EQ(lastMatches(all, row.keep), row.kept) << row.keep;
    EXPECT_EQ(lastMatches("", 1), "");
}

namespace {

// A history writer on a headless game: what it appends, line by line.
struct Written {
    // Members are built in the order declared: the game from the platform and stream, then the
    // journal and history writers from the game, and lines before the writer that appends to it.
    HeadlessPlatform ui;
    Random random{3};
    Game g{ui, random};
    // The journal's three outputs do nothing, so only the history's lines are kept.
    JournalWriter journal{g, {[](std::string_view) {}, [](std::string_view) {}, [] {}}};
    std::vector<std::string> lines;
    // Held by pointer so a row can destroy the writer, as happens when the program ends.
    std::unique_ptr<HistoryWriter> history =
        std::make_unique<HistoryWriter>(g, journal, [this](std::string_view l) { lines.emplace_back(l); });

    // The constructor runs a match start, a deal and a score. Lines then holds the match line,
    // plus the hand line unless hands are held for review.
    explicit Written(bool hold) {
        history->holdHandsForReview = hold;
        g.st.nomi = {"", "Anna", "Matteo", "Maria", "Carlo"};
        g.st.carte_mano = 9;
        history->matchStarted(g.st, nullptr);
        history->handDealt(g.st);
        history->handScored(g.st, HandPoints{});
    }
};

}  // namespace

TEST(History, AHandLineWaitsForTheReviewOfTheUsersPlaysUntilSomethingElseHappens) {
    const struct {
        const char* what;
        bool hold;
        std::function<void(Written&)> then;
        bool withReview;
    } rows[] = {
        {"not held", false, [](Written& w) { w.history->reviewed(7, 5); }, false},
        {"reviewed", true, [](Written& w) { w.history->reviewed(7, 5); }, true},
        {"the next cut first", true,
         [](Written& w) {
             // The cut comes first, so the held line is written without a review, and the late
             // review adds nothing to it.
             w.history->cutAttempt(3, 14);
             w.history->reviewed(7, 5);
         },
         false},
        {"New Game first", true, [](Written& w) { w.history->matchEnded(w.g.st); }, false},
        {"the program ends first", true, [](Written& w) { w.history.reset(); }, false},
    };
    for (const auto& row : rows) {
        Written w(row.hold);
        EXPECT_EQ(w.lines.size(), row.hold ? 1u : 2u) << row.what;
        row.then(w);
        // Every row ends with the hand line written exactly once, whatever event released it.
        ASSERT_EQ(w.lines.size(), 2u) << row.what;
        const std::string& hand = w.lines[1];
        EXPECT_EQ(hand.find("{\"kind\":\"hand\""), 0u) << row.what;
        EXPECT_EQ(hand.back(), '\n');
        EXPECT_EQ(hand.find(",\"review\":{\"graded\":7,\"best_or_good\":5}}\n") != std::string::npos,
                  row.withReview)
            << row.what << ": " << hand;
        // After reset the writer is gone, so its last line cannot be asked for.
        if (w.history) {
            EXPECT_EQ(w.history->lastHandLine(), hand) << row.what;
        }
    }
}

TEST(History, TheDeckAsSealedIsKeptWithTheHandWhereTheGameSealedIt) {
    for (const bool sealed : {true, false}) {
        Written w(false);
        std::array<int, 40> order{};
        // The deck order runs 40, 39, and so on down to 1, as the expected seal below lists it.
        for (int i = 0; i < 40; ++i) order[i] = 40 - i;
        w.g.seal = sealed ? sealOrder(order, "00112233445566778899aabbccddeeff") : DeckSeal{};
        // A second hand, dealt after the seal is set, so the third line is the only one that may
        // carry it.
        w.history->handDealt(w.g.st);
        w.history->handScored(w.g.st, HandPoints{});
        ASSERT_EQ(w.lines.size(), 3u);
        const std::string seal =
            ",\"seal\":{\"deck\":[40,39,38,37,36,35,34,33,32,31,30,29,28,27,26,25,24,23,22,21,"
            "20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1],"
            "\"salt\":\"00112233445566778899aabbccddeeff\"}";
        EXPECT_EQ(w.lines[2].find(seal) != std::string::npos, sealed) << w.lines[2];
    }
}
