// The statistics file: the record's exact bytes, the count of one couple's
// matches, the chart's text and bars, and broken or hostile files.
#include "statistics_codec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "file_bytes.h"

using namespace velmora::storage;

namespace {

// Tests the statistics record codec. recordLine and recordText build one couple's record: the name
// key and two totals joined by the pound-sign separator, padded to 36 characters.
// statistiche_separa_stringa reads the totals back. StatisticsCounter takes a whole file through
// feed calls and a final finish, and counts the won, not-won and skipped lines for one key.
// statisticsChart gives the chart text and bar tops, and statisticsKey the key for a partner
// button. The count helper feeds each file whole and in small pieces, so the results must not
// depend on where a piece ends.
std::string fixture(const char* name) {
    return velmora::testing::fileBytes(std::string(VELMORA_FIXTURES) + "/" + name);
}

// Test texts write the pound sign, the byte A3, as '|'.
std::string pounds(std::string text) {
    // kRecordSeparator replaces each '|', so test texts stay readable; these texts therefore never
    // hold a real '|'.
    for (char& c : text)
        if (c == '|') c = kRecordSeparator;
    return text;
}

// Quotes the record and ends it with CR LF, the form a record line takes in the file.
std::string line(const std::string& text) { return '"' + pounds(text) + "\"\r\n"; }

// The defaulted == lets EXPECT_EQ compare all three counts at once, and << prints them when they
// differ.
struct Count {
    int won, notWon;
    std::int64_t skipped;
    bool operator==(const Count&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Count& c) {
    return o << c.won << " won, " << c.notWon << " not won, " << c.skipped << " skipped";
}

// Counts in pieces of `piece` bytes (0: all at once).
Count count(const std::string& file, const std::string& key, std::size_t piece = 0) {
    StatisticsCounter counter(key);
    // Piece 0 becomes one byte more than the file, so the loop feeds it in a single piece; an
    // empty file is never fed, only finished.
    if (piece == 0) piece = file.size() + 1;
    for (std::size_t i = 0; i < file.size(); i += piece)
        counter.feed(std::string_view(file).substr(i, piece));
    counter.finish();
    return {counter.won(), counter.notWon(), counter.skipped()};
}

TEST(StatisticsFile, RecordBytes) {
    EXPECT_EQ(recordLine("Tom-Maria", 21, 15) + recordLine("Tom-Matteo", 11, 7),
              fixture("stat-two-records.qzd"));
    // 36 characters; the name in Windows-1252. A longer text is never cut before its totals.
    EXPECT_EQ(recordText("Zo\u00eb-Carlo", 0, 11), pounds("Zo\xeb-Carlo|0|11") + std::string(22, ' '));
    // 36 characters each: "Zo\xeb-Carlo|0|11" is 14 bytes plus 22 blanks, "Renata-Matteo|105|99"
    // is 20 plus 16.
    EXPECT_EQ(recordText("Renata-Matteo", 105, 99), pounds("Renata-Matteo|105|99") + std::string(16, ' '));
    EXPECT_EQ(recordText(std::string(40, 'n') + "-Maria", 3, 4), pounds(std::string(40, 'n') + "-Maria|3|4"));
    // 40 bytes: 36 characters of text, two quotes and CR LF.
    EXPECT_EQ(recordLine("Tom-Maria", 21, 15).size(), 40u);
}

TEST(StatisticsFile, TotalsOfARecord) {
    struct Case {
        const char* text;
        std::optional<Totals> totals;
    } cases[] = {
        {"Tom-Maria|21|15   ", Totals{21, 15}},
        {"Tom-Maria|1|0", Totals{1, 0}},            // a one-digit total before the separator
        {"Tom-Maria|105|99", Totals{105, 99}},      // three digits, read whole
        {"Tom-Maria|7|123456", Totals{7, 123456}},  // six digits
        {"Tom-Maria|7|1234567", std::nullopt},      // more: a damaged record
        {"Tom-Maria|x|", Totals{0, 0}},             // no digits: 0
        {"Tom-Maria|21", std::nullopt},             // one separator only
        {"Tom-Maria 21 15", std::nullopt},
    };
    for (const Case& c : cases) {
        // No result means a damaged record: seven digits, a missing second separator, or no
        // separator at all.
        const std::optional<Totals> t = statistiche_separa_stringa(pounds(c.text));
        ASSERT_EQ(t.has_value(), c.totals.has_value()) << c.text;
        if (t) {
            EXPECT_EQ(t->own, c.totals->own) << c.text;
            EXPECT_EQ(t->other, c.totals->other) << c.text;
        }
    }
}

TEST(StatisticsFile, CountsOneCouple) {
    const std::string file = line(recordText("Tom-Matteo", 11, 7)) + line(recordText("Tom-Matteo", 5, 11)) +
                             line(recordText("Tom-Matteo", 21, 9)) +
                             line(recordText("Tom-Matteo", 8, 8)) +      // equal: not won
                             line(recordText("Tommy-Matteo", 11, 0)) +   // another user
                             line(recordText("Tom-Maria", 11, 0)) +      // another couple
                             line(recordText("Ann-Li-Matteo", 11, 2)) +  // a hyphen in the name
                             line(recordText("Ann-Li-Carlo", 0, 11)) +
                             line(recordText(std::string(30, 'G') + "-Matteo", 11, 2));  // longer than 36
    // For Tom-Matteo, 11-7 and 21-9 are won while 5-11 and 8-8 are not, giving 2 and 2. The key
    // must match the whole name part, so Tom-Matt and Tommy-Matteo count nothing, while a hyphen
    // inside the user's name is kept.
    EXPECT_EQ(count(file, "Tom-Matteo"), (Count{2, 2, 0}));
    EXPECT_EQ(count(file, "Tom-Matt"), (Count{0, 0, 0}));
    EXPECT_EQ(count(file, "Ann-Li-Matteo"), (Count{1, 0, 0}));
    EXPECT_EQ(count(file, "Ann-Li-Carlo"), (Count{0, 1, 0}));
    EXPECT_EQ(count(file, std::string(30, 'G') + "-Matteo"), (Count{1, 0, 0}));
    // The same in pieces of every size.
    for (std::size_t piece : {1, 2, 7, 39, 40, 41, 1000})
        EXPECT_EQ(count(file, "Tom-Matteo", piece), (Count{2, 2, 0}));
}

TEST(StatisticsFile, BrokenLinesAreSkippedAndTheRestCounted) {
    // One won Tom-Maria record, 11 against 3, placed around each damaged line.
    const std::string won = line(recordText("Tom-Maria", 11, 3));
    struct Case {
        const char* what;
        std::string file;
        Count expected;
    } cases[] = {
        {"empty", "", {0, 0, 0}},
        {"a line without the pound sign", won + line("no separator here") + won, {2, 0, 1}},
        {"a cut last record", won + "\"Tom-Maria|1", {1, 0, 1}},
        {"a last record without line end", won + "\"Tom-Maria|11|2\"", {2, 0, 0}},
        {"line feeds only and blank lines", "\"Tom-Maria|11|2\"\n\n\r\n" + won, {2, 0, 0}},
        {"unquoted, up to a comma", "Tom-Maria|3|11 , rest\r\n" + won, {1, 1, 0}},
        {"a quote never closed", "\"Tom-Maria|11|2\r\n" + won, {2, 0, 0}},
        {"totals of three digits", line("Tom-Maria|105|99") + line("Tom-Maria|99|105"), {1, 1, 0}},
        {"a total of seven digits", line("Tom-Maria|1000000|99") + won, {1, 0, 1}},
        {"an overlong line", won + line(std::string(5000, 'x') + "|1|0") + won, {2, 0, 1}},
        {"a record whose name has 10,000 characters",
         line(std::string(10000, 'T') + "-Maria|1|0") + won,
         {1, 0, 1}},
        {"binary", std::string("\0|\xff\n\x80\0\r\n", 8) + won, {1, 0, 2}},
    };
    // Each broken file is counted whole and in pieces of 1, 3 and 64 bytes. skipped counts
    // unreadable lines, and the readable lines around them still count.
    for (const Case& c : cases)
        for (std::size_t piece : {0, 1, 3, 64})
            EXPECT_EQ(count(pounds(c.file), "Tom-Maria", piece), c.expected) << c.what;
}

TEST(StatisticsFile, ChartTextAndBars) {
    struct Case {
        int won, notWon;
        const char* text;
        int winsTop, lossesTop;
    } cases[] = {
        {2, 1, "The couple Tom - Matteo -  3  games      WINS 66 %", 880, 1760},
        {1, 0, "The couple Tom - Matteo -  1  games      WINS 100 %", 0, 2640},
        {0, 4, "The couple Tom - Matteo -  4  games      WINS 0 %", 2640, 0},
        {0, 0, "The couple Tom - Matteo -  0  games ", 2640, 2640},
        {1, 2, "The couple Tom - Matteo -  3  games      WINS 33 %", 1760, 880},
    };
    // A bar top is 2640 less that bar's share of 2640: 2 won of 3 gives 2640 − 1760 = 880 for wins
    // and 2640 − 880 = 1760 for losses. With no games both tops stay 2640 and the text shows no
    // percentage. The percentage is cut, not rounded: 2 of 3 shows 66.
    for (const Case& c : cases) {
        const Chart chart = statisticsChart("Tom - Matteo", c.won, c.notWon);
        EXPECT_EQ(chart.text, c.text);
        EXPECT_EQ(chart.winsTop, c.winsTop) << c.text;
        EXPECT_EQ(chart.lossesTop, c.lossesTop) << c.text;
    }
}

TEST(StatisticsFile, KeysOfTheButtons) {
    // The number picks the partner, 1 Matteo, 2 Maria, 3 Carlo, and the user's name is written in
    // Windows-1252, so ë becomes one byte.
    EXPECT_EQ(statisticsKey("Tom", 1), "Tom-Matteo");
    EXPECT_EQ(statisticsKey("Tom", 2), "Tom-Maria");
    EXPECT_EQ(statisticsKey("Zo\u00eb", 3), "Zo\xeb-Carlo");
}

}  // namespace
