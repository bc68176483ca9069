// velmora-sim as a user runs it: the real binary, started as a process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "file_bytes.h"
#include "game_history.h"
#include "options.h"
#include "strategy_summary.h"

namespace fs = std::filesystem;

namespace {

// Runs the velmora-sim binary as a shell process and checks its exit status, standard output,
// standard error and the JSON-lines record it writes; it also calls the option parser and the
// strategy statistics directly. The Sim fixture gives each test a scratch directory under the temp
// directory. run() sends the binary's two streams into files there and reads them back, so each
// call replaces the previous call's output. Small text helpers pull values out of record lines
// without a JSON parser. The --check tests rebuild a real game history with single lines damaged
// and compare the exact report printed for each.
struct Result {
    // Exit code taken from the wait status by WEXITSTATUS; in these tests 0 means success, 1 a
    // failed check and 2 a rejected command line.
    int status;
    std::string out, err;
};

std::string slurp(const fs::path& p) { return velmora::testing::fileBytes(p); }

class Sim : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running at the same time apart; the tests
    // within one process share the path, one after another.
    fs::path dir = fs::temp_directory_path() / ("velmora-sim-test-" + std::to_string(::getpid()));
    // Created before each test and removed with everything in it afterwards, so one test's record
    // and output files never reach the next.
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // The arguments are pasted into the command unquoted, so the shell splits them on blanks.
    // Standard output and standard error are redirected into dir/out and dir/err and read back, so
    // each run overwrites the previous run's files.
    Result run(const std::string& args) {
        const std::string cmd = std::string(VELMORA_SIM) + " " + args + " >" + (dir / "out").string() +
                                " 2>" + (dir / "err").string();
        const int raw = std::system(cmd.c_str());
        return {WEXITSTATUS(raw), slurp(dir / "out"), slurp(dir / "err")};
    }
};

// A line that holds the needle several times counts once; occurrences below counts every match
// instead.
int countLines(const std::string& text, const std::string& needle) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.find(needle) != std::string::npos;
    return n;
}

}  // namespace

// Each row pairs bad arguments with the text the error must quote. Every run also asks for a
// record file, and that file must not exist afterwards: a rejected command line exits 2, prints
// usage, and writes nothing.
TEST_F(Sim, WrongOptionsNameTheProblemAndWriteNothing) {
    const struct {
        const char* args;
        const char* named;
    } rows[] = {{"--tipo 1", "'--tipo'"},
                {"--target 15", "'--target'"},
                {"--bogus", "'--bogus'"},
                {"--seed x", "'--seed'"},
                {"--matches 0", "'--matches'"},
                {"--partner Mario", "'--partner'"},
                {"--strategy smart", "'--strategy'"},
                {"--hands", "'--hands'"},
                {"--matches 2 --hands 3", "exclude"},
                {"--strategy expert,", "'--strategy'"},
                {"--strategy ,computer", "'--strategy'"},
                {"--strategy expert,random,computer", "'--strategy'"},
                {"--strategy computer,smart", "'--strategy'"}};
    for (const auto& row : rows) {
        const Result r = run(std::string(row.args) + " --record " + (dir / "rec.jsonl").string());
        EXPECT_EQ(r.status, 2) << row.args;
        EXPECT_NE(r.err.find(row.named), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: velmora-sim"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(fs::exists(dir / "rec.jsonl")) << row.args;
    }
}

// Records the same options under seed 42 twice and under seed 43 once. The first two must be
// identical byte for byte and the third must differ, so the record follows the seed.
TEST_F(Sim, SameSeedGivesTheSameRecordByteForByte) {
    const auto record = [&](const std::string& seed, const std::string& name) {
        const fs::path file = dir / name;
        const Result r =
            run("--seed " + seed + " --matches 2 --tipo 2 --target 21 --record " + file.string());
        EXPECT_EQ(r.status, 0) << r.err;
        return slurp(file);
    };
    const std::string a = record("42", "a.jsonl"), b = record("42", "b.jsonl"), c = record("43", "c.jsonl");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(Sim, ComputerPlayFingerprint) {
    // A checksum of 200 recorded hands: it changes whenever the computer players, the
    // rules or the record change. When such a change is intended, put the new value here.
    const Result r = run("--seed 2026 --hands 200 --record - --quiet");
    ASSERT_EQ(r.status, 0) << r.err;
    // Folds every byte of standard output into an FNV-1a hash: xor the byte in, then multiply,
    // wrapping at 64 bits as unsigned arithmetic does. On failure the message prints the new
    // value.
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    for (unsigned char c : r.out) hash = (hash ^ c) * 1099511628211ULL;
    EXPECT_EQ(hash, 10498260574174707150ULL) << "fingerprint " << hash;
}

TEST_F(Sim, RecordHasAMatchLinePerMatchAHandLinePerHandAndASummary) {
    // Choosing Carlo as partner puts him opposite Tom, so every match line lists Tom, Matteo,
    // Carlo, Maria in that order.
    const Result r = run("--seed 7 --matches 3 --partner Carlo --name Tom --record -");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(countLines(r.out, "\"kind\":\"match\""), 3);
    EXPECT_EQ(countLines(r.out, "\"names\":[\"Tom\",\"Matteo\",\"Carlo\",\"Maria\"]"), 3);
    EXPECT_EQ(countLines(r.out, "\"seat_draw\":null"), 3);  // a chosen partner: no draw
    const int hands = countLines(r.out, "\"kind\":\"hand\"");
    // Each match needs at least one hand, so three matches give at least three hand lines.
    EXPECT_GE(hands, 3);
    // The last line sums the run up: three whole matches, each won by a couple.
    const std::string last = r.out.substr(r.out.rfind("{\"kind\""));
    const std::string head =
        "{\"kind\":\"summary\",\"matches\":3,\"hands\":" + std::to_string(hands) + ",\"wins\":[";
    ASSERT_EQ(last.substr(0, head.size()), head);
    int wins1 = 0, wins2 = 0;
    // sscanf returns 2 only when both counts parse; the two must add up to the three matches
    // played.
    ASSERT_EQ(std::sscanf(last.c_str() + head.size(), "%d,%d]}", &wins1, &wins2), 2);
    EXPECT_EQ(wins1 + wins2, 3);
    // With the record on standard output the summary table goes to standard error.
    EXPECT_NE(r.err.find("matches 3"), std::string::npos);
}

TEST_F(Sim, RandomPartnerDrawsTheSeatsOnceAndHandsStopTheRun) {
    // --hands 5 stops after exactly five hands even inside a match. With random seating, the seats
    // are drawn on exactly one line.
    const Result r = run("--seed 9 --hands 5 --strategy random --record -");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(countLines(r.out, "\"kind\":\"hand\""), 5);
    EXPECT_EQ(countLines(r.out, "\"seat_draw\":[{"), 1);
    EXPECT_EQ(countLines(r.out, "\"strategy\":\"random\""), 1);
    EXPECT_EQ(countLines(r.out, "\"class\":1"), 0);  // the baseline has no decision classes
}

TEST(SimOptions, DefaultsAndValues) {
    std::string error;
    // parseOptions takes the arguments without the program name and gives a result that tests
    // false when it rejects them, with the reason in error. Partner Maria maps to 3; name and
    // target keep their defaults, Player and 11.
    const auto o = velmora::sim::parseOptions({"--seed", "5", "--hands", "10", "--partner", "Maria"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->seed, 5u);
    EXPECT_EQ(o->hands, 10);
    EXPECT_EQ(o->partner, 3);
    EXPECT_EQ(o->name, "Player");
    EXPECT_EQ(o->target, 11);
}

TEST(SimOptions, StrategiesPerCoupleAndDuplicate) {
    using velmora::sim::Strategy;
    const struct {
        std::vector<std::string> args;
        Strategy couple1, couple2;
        bool duplicate;
    } rows[] = {
        {{}, Strategy::Computer, Strategy::Computer, false},
        {{"--strategy", "expert"}, Strategy::Expert, Strategy::Expert, false},
        {{"--strategy", "expert,computer", "--duplicate"}, Strategy::Expert, Strategy::Computer, true},
        {{"--duplicate", "--strategy", "random,expert"}, Strategy::Random, Strategy::Expert, true},
        {{"--strategy", "oracle,expert"}, Strategy::Oracle, Strategy::Expert, false}};
    for (const auto& row : rows) {
        std::string error;
        const auto o = velmora::sim::parseOptions(row.args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->strategy[0], row.couple1);
        EXPECT_EQ(o->strategy[1], row.couple2);
        EXPECT_EQ(o->duplicate, row.duplicate);
    }
}

namespace {

// The value of a key of a JSON line, up to the next key (enough for numbers and arrays of numbers).
std::string field(const std::string& line, const std::string& key) {
    // A missing key gives an empty string. The value starts key.size() + 3 characters on, past the
    // two quotes and the colon, and ends before the next ,\" pair. When no key follows, find
    // returns npos and substr takes the rest of the line.
    const std::size_t at = line.find("\"" + key + "\":");
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size() + 3;
    return line.substr(from, line.find(",\"", from) - from);
}

// Keeps, in file order, the whole lines whose kind is the given one.
std::vector<std::string> linesOf(const std::string& text, const std::string& kind) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"kind\":\"" + kind + "\"") != std::string::npos) out.push_back(line);
    return out;
}

// Searches again one character past each match, so every occurrence in the text counts, several on
// one line included.
int occurrences(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(Sim, DuplicatePlaysTheSameDealsWithTheStrategiesSwapped) {
    // Three hands per pass, played twice under --duplicate, give six hand lines. Hands 3 to 5
    // replay hands 0 to 2 in the same order.
    const Result r = run("--seed 31 --hands 3 --duplicate --strategy expert,computer --record -");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto hands = linesOf(r.out, "hand");
    ASSERT_EQ(hands.size(), 6u);
    // Deal i of the first pass and deal i of the second must share deck, dealt hands, dealer, cut
    // and first seat.
    for (int i = 0; i < 3; ++i)
        for (const char* key : {"deck", "hands", "dealer", "cut", "first"})
            EXPECT_EQ(field(hands[i], key), field(hands[i + 3], key)) << key << " of deal " << i;
    // Consecutive deals within a pass must differ, so the equalities above cannot come from every
    // deal being the same.
    EXPECT_NE(field(hands[0], "deck"), field(hands[1], "deck"));
    // Each pass starts a match; the expert's seats are named on its line.
    const auto matches = linesOf(r.out, "match");
    ASSERT_GE(matches.size(), 2u);
    EXPECT_NE(matches.front().find("\"strategies\":[\"expert\",\"computer\",\"expert\",\"computer\"]"),
              std::string::npos);
    EXPECT_NE(matches.back().find("\"strategies\":[\"computer\",\"expert\",\"computer\",\"expert\"]"),
              std::string::npos);
    // Every expert play has no decision class and no random card: half the plays.
    EXPECT_EQ(occurrences(r.out, "\"class\":null,\"random\":false"), 6 * 36 / 2);
    // The summary compares the two strategies.
    EXPECT_NE(r.err.find("per strategy"), std::string::npos);
    EXPECT_NE(r.err.find("expert"), std::string::npos);
    EXPECT_NE(r.err.find("computer"), std::string::npos);
}

TEST_F(Sim, ExpertRecordsAreTheSameFromTheSameSeed) {
    // Same shape as the seed test above, with an expert couple in play: seed 8 twice gives equal
    // bytes, seed 9 different bytes.
    const auto record = [&](const std::string& seed, const std::string& name) {
        const fs::path file = dir / name;
        const Result r =
            run("--seed " + seed + " --hands 2 --tipo 2 --strategy random,expert --record " + file.string());
        EXPECT_EQ(r.status, 0) << r.err;
        return slurp(file);
    };
    const std::string a = record("8", "a.jsonl"), b = record("8", "b.jsonl"), c = record("9", "c.jsonl");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(Sim, OneStrategyForEverySeatNamesNoStrategiesUnlessExpert) {
    // A single non-expert strategy for every seat leaves the strategies key out entirely. Expert
    // and oracle each list it on exactly one line of a one-hand run.
    const Result same = run("--seed 4 --hands 1 --strategy random --record -");
    ASSERT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(countLines(same.out, "\"strategies\""), 0);
    const Result expert = run("--seed 4 --hands 1 --strategy expert --record -");
    ASSERT_EQ(expert.status, 0) << expert.err;
    EXPECT_EQ(countLines(expert.out, "\"strategies\":[\"expert\",\"expert\",\"expert\",\"expert\"]"), 1);
    const Result oracle = run("--seed 4 --hands 1 --strategy oracle --record -");
    ASSERT_EQ(oracle.status, 0) << oracle.err;
    EXPECT_EQ(countLines(oracle.out, "\"strategies\":[\"oracle\",\"oracle\",\"oracle\",\"oracle\"]"), 1);
}

TEST(StrategySummary, CountsHandsAndTakesTheIntervalOverDeals) {
    using velmora::sim::Strategy;
    velmora::sim::RunTotals t;
    const std::array<Strategy, 2> first{Strategy::Expert, Strategy::Computer},
        second{Strategy::Computer, Strategy::Expert};
    // Expert is couple 1 in the first two results and couple 2 in the last two. Its differences
    // are 3-1=+2, 2-2=0, 2-1=+1 and 0-4=-4: two won, one lost, one tied.
    t.results = {{first, {3, 1}}, {first, {2, 2}}, {second, {1, 2}}, {second, {4, 0}}};
    // With pairing, result i of the first seating goes with result i of the second, giving deal
    // means (2+1)/2=1.5 and (0-4)/2=-2 and a mean of -0.25. Their sample variance is 2·1.75²/1 =
    // 6.125, so the half interval is 1.96·√6.125/√2.
    const auto stats = velmora::sim::strategyStats(t, true);
    ASSERT_EQ(stats.size(), 2u);
    // The stats come ordered with computer first and expert second.
    const auto& computer = stats[0];
    const auto& expert = stats[1];
    EXPECT_EQ(expert.strategy, Strategy::Expert);
    EXPECT_EQ(expert.hands, 4);
    EXPECT_EQ(expert.won, 2);
    EXPECT_EQ(expert.lost, 1);
    EXPECT_EQ(expert.tied, 1);
    // Differences +2, 0, +1, -4; the deals' means 1.5 and -2.
    EXPECT_DOUBLE_EQ(expert.meanDifference, -0.25);
    EXPECT_NEAR(expert.halfInterval, 1.96 * std::sqrt(6.125) / std::sqrt(2.0), 1e-9);
    // Computer's side is the mirror image: only the 4-0 hand is won, two are lost, and its mean is
    // +0.25.
    EXPECT_EQ(computer.won, 1);
    EXPECT_EQ(computer.lost, 2);
    EXPECT_DOUBLE_EQ(computer.meanDifference, 0.25);
    // Without the pairing every hand counts alone.
    const auto single = velmora::sim::strategyStats(t, false);
    EXPECT_DOUBLE_EQ(single[1].meanDifference, -0.25);
    EXPECT_GT(single[1].halfInterval, 0);
}

TEST_F(Sim, DuplicateMatchLinesNameTheirPass) {
    // The first pass's last match is left open; the second pass starts a match of its own.
    const Result r = run("--seed 12 --hands 5 --target 21 --duplicate --strategy random,computer --record -");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> passOfHand;
    std::vector<std::string> matches;
    std::string pass;
    std::istringstream in(r.out);
    // Each hand line is tagged with the pass of the latest match line above it, so hands are tied
    // to passes by their order in the record.
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"kind\":\"match\"") != std::string::npos) {
            pass = field(line, "pass");
            matches.push_back(line);
        }
        if (line.find("\"kind\":\"hand\"") != std::string::npos) passOfHand.push_back(pass);
    }
    // Five hands per pass: hands 0 to 4 must be pass 1 and hands 5 to 9 pass 2.
    ASSERT_EQ(passOfHand.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(passOfHand[i], i < 5 ? "1" : "2") << "hand " << i;
    // The second pass's first match repeats the first pass's seat draw.
    const auto second = std::find_if(matches.begin(), matches.end(),
                                     [](const std::string& m) { return field(m, "pass") == "2"; });
    ASSERT_NE(second, matches.end());
    EXPECT_EQ(field(matches[0], "seat_draw"), field(*second, "seat_draw"));
    // A run that is not a duplicate has no passes.
    const Result single = run("--seed 12 --hands 5 --record -");
    ASSERT_EQ(single.status, 0) << single.err;
    EXPECT_EQ(countLines(single.out, "\"pass\""), 0);
}

TEST_F(Sim, ReviewPrintsAccuracyAndPointsGivenUpPerStrategy) {
    // Without --record, --review prints its table on standard output.
    const Result r = run("--seed 6 --hands 3 --strategy random,computer --review");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t table = r.out.find("review per strategy");
    ASSERT_NE(table, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("given up/play"), std::string::npos);
    for (const char* name : {"computer", "random"}) {
        const std::size_t at = r.out.find("  " + std::string(name) + " ", table);
        ASSERT_NE(at, std::string::npos) << name;
        // A row reads: strategy name, play count, accuracy, its percent sign, points given up per
        // play, then five grade percentages each followed by a percent sign. The signs are read
        // into percent and ignored.
        std::istringstream row(r.out.substr(at, r.out.find('\n', at) - at));
        std::string strategy;
        long plays = 0;
        double accuracy = 0, givenUp = 0, grades[5] = {};
        char percent = 0;
        row >> strategy >> plays >> accuracy >> percent >> givenUp;
        double sum = 0;
        for (double& g : grades) row >> g >> percent, sum += g;
        // Three hands: each couple has 18 plays of which most are a choice.
        EXPECT_GT(plays, 20) << name;
        EXPECT_LE(plays, 54) << name;
        // Accuracy must equal the first two grades together. The 0.11 and 0.3 margins allow for
        // each printed percentage being rounded.
        EXPECT_NEAR(accuracy, grades[0] + grades[1], 0.11) << name;
        EXPECT_NEAR(sum, 100, 0.3) << name;
        EXPECT_GE(givenUp, 0) << name;
    }
    // Without --review nothing is reviewed.
    EXPECT_EQ(run("--seed 6 --hands 1").out.find("review"), std::string::npos);
}

namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every line gets a line feed, the last one too, so the joined text reads as a complete file.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Each run of digits becomes one int; any other character, a minus sign included, only separates
// numbers, and a run too long for int makes stoi throw.
std::vector<int> numbersIn(const std::string& text) {
    std::vector<int> out;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t used = 0;
        out.push_back(std::stoi(text.substr(i), &used));
        i += used;
    }
    return out;
}

// When from is absent, EXPECT_NE fails the current test and the text comes back unchanged, so a
// damaged row cannot pass unnoticed.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The history of two whole matches to 21, written by the game's own writers.
std::string realHistory() {
    // gameHistory writes the record from the plan; seed 77 and target 21 fix the deals and plays
    // every damaged-line row below starts from.
    velmora::testing::HistoryPlan plan;
    plan.seed = 77;
    plan.target = 21;
    return velmora::testing::gameHistory(plan);
}

}  // namespace

TEST_F(Sim, CheckPassesTheGamesHistoryAndTheSimulatorsRecords) {
    // Three inputs: a game history with two hands left open, one with tipo 2 and partner 3, and a
    // simulator duplicate record. Each is written to the same path in turn.
    velmora::testing::HistoryPlan classic, without;
    classic.seed = 5, classic.openHands = 2;
    without.seed = 6, without.tipo = 2, without.partner = 3;
    const fs::path duplicate = dir / "duplicate.jsonl";
    ASSERT_EQ(
        run("--seed 3 --hands 6 --duplicate --strategy random,expert --record " + duplicate.string()).status,
        0);
    const std::string files[] = {velmora::testing::gameHistory(classic),
                                 velmora::testing::gameHistory(without), slurp(duplicate)};
    for (const std::string& bytes : files) {
        const fs::path file = dir / "history.jsonl";
        velmora::testing::writeFileBytes(file, bytes);
        const Result r = run("--check " + file.string());
        EXPECT_EQ(r.status, 0) << r.out;
        // A passing check prints one line with the match and hand line counts, taken here from the
        // file's own bytes.
        const std::string expected =
            file.string() + ": " + std::to_string(countLines(bytes, "\"kind\":\"match\"")) + " matches, " +
            std::to_string(countLines(bytes, "\"kind\":\"hand\"")) + " hands, every hand as the rules give\n";
        EXPECT_EQ(r.out, expected);
    }
}

TEST_F(Sim, CheckReportsEachLineTheRulesDoNotGive) {
    // lines[0] is the first match and lines[1] and lines[2] its hands 1 and 2, as the asserts
    // confirm before any line is damaged.
    const std::vector<std::string> lines = splitLines(realHistory());
    ASSERT_GE(lines.size(), 5u);
    ASSERT_NE(lines[0].find("\"kind\":\"match\""), std::string::npos);
    const std::string hand1 = lines[1], hand2 = lines[2];
    ASSERT_NE(hand2.find("\"hand\":2,"), std::string::npos);

    // A card of the next seat's hand put in place of the first play's card.
    const int first = std::stoi(field(hand1, "first"));
    const std::vector<int> dealt = numbersIn(field(hand1, "hands"));
    const int firstCard = std::stoi(field(hand1, "card"));  // the table's first card comes before the plays
    const std::size_t play1 = hand1.find("{\"n\":1,");
    // The play object is cut at the first closing brace after its start, so this relies on plays
    // holding no nested object.
    const std::string firstPlay = hand1.substr(play1, hand1.find('}', play1) - play1);
    const std::string playedCard = field(firstPlay, "card");
    // The dealt hands list nine cards per seat in turn, so index (first % 4) * 9 is the first card
    // dealt to seat first % 4. Put into play 1, it must be reported as not in seat first's hand.
    const int otherCard = dealt[static_cast<std::size_t>(first % 4) * 9];
    std::string changedCard = hand1;
    changedCard.replace(play1, firstPlay.size(),
                        replaceFirst(firstPlay, "\"card\":" + playedCard + ",",
                                     "\"card\":" + std::to_string(otherCard) + ","));

    // The first capture of a single card laid instead.
    std::string laid = hand1;
    int laidPlay = 0, laidCard = 0;
    // Finds the first play that took exactly one card without a sweep and rewrites it as a lay:
    // nothing captured, cell [9,9]. The checker must report that this card is laid but takes from
    // the table.
    for (std::size_t at = hand1.find("{\"n\":"); at != std::string::npos;
         at = hand1.find("{\"n\":", at + 1)) {
        const std::string play = hand1.substr(at, hand1.find('}', at) - at);
        const std::vector<int> taken = numbersIn(field(play, "captured"));
        if (taken.size() != 1 || field(play, "sweep") != "false") continue;
        laidPlay = std::stoi(field(play, "n"));
        laidCard = std::stoi(field(play, "card"));
        laid.replace(at, play.size(),
                     replaceFirst(play, "\"captured\":[" + std::to_string(taken[0]) + "],\"cell\":null",
                                  "\"captured\":[],\"cell\":[9,9]"));
        break;
    }
    // Seed 77 must give such a capture in hand 1, or the row built from it would test nothing.
    ASSERT_GT(laidPlay, 0);

    // One more point to couple 1 in the second hand.
    const std::vector<int> points = numbersIn(field(hand2, "points"));
    const std::string wrongPoints = std::to_string(points[0] + 1) + "-" + std::to_string(points[1]);
    const std::string rightPoints = std::to_string(points[0]) + "-" + std::to_string(points[1]);

    // The deck's first and last cards swapped.
    const std::vector<int> deck = numbersIn(field(hand1, "deck"));
    std::vector<int> swapped = deck;
    // The assert below shows the table's first card is the deck's first. Swapping the deck's ends
    // therefore changes the table dealt, and the deal no longer matches.
    std::swap(swapped.front(), swapped.back());
    const auto deckText = [](const std::vector<int>& d) {
        std::string t = "\"deck\":[";
        for (std::size_t i = 0; i < d.size(); ++i) t += (i ? "," : "") + std::to_string(d[i]);
        return t + "]";
    };
    ASSERT_EQ(firstCard, deck[0]);

    const std::string n = std::to_string(lines.size());
    // Copies every line, replaces the one at index, and joins them again, so the other lines stay
    // exactly as the game wrote them.
    const auto with = [&](std::size_t index, const std::string& line) {
        std::vector<std::string> copy = lines;
        copy[index] = line;
        return joinLines(copy);
    };
    std::vector<std::string> withoutHand2 = lines;
    withoutHand2.erase(withoutHand2.begin() + 2);
    std::vector<std::string> withGarbage = lines;
    withGarbage.insert(withGarbage.begin() + 1, "GARBAGE {\"kind\":\"hand\"");
    withGarbage.insert(withGarbage.begin() + 3, std::string("\x00\x01\xff{[", 5));
    // Cutting the last 30 bytes drops the final line end, so the torn line is the last, numbered
    // by the line count.
    const std::string whole = joinLines(lines);

    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> told;  // the lines reported, in order
        int lines;
    } rows[] = {
        {"a changed card",
         with(1, changedCard),
         {"line 2 (match 1, hand 1): play 1: card " + std::to_string(otherCard) + " is not in seat " +
          std::to_string(first) + "'s hand"},
         static_cast<int>(lines.size())},
        {"a play not legal",
         with(1, laid),
         {"line 2 (match 1, hand 1): play " + std::to_string(laidPlay) + ": card " +
          std::to_string(laidCard) + " is laid but takes from the table"},
         static_cast<int>(lines.size())},
        {"a wrong score",
         with(2, replaceFirst(hand2, "\"points\":[" + std::to_string(points[0]) + ",",
                              "\"points\":[" + std::to_string(points[0] + 1) + ",")),
         {"line 3 (match 1, hand 2): \"points\" is " + wrongPoints + ", the rules give " + rightPoints},
         static_cast<int>(lines.size())},
        {"a deck that does not give the deal",
         with(1, replaceFirst(hand1, deckText(deck), deckText(swapped))),
         {"line 2 (match 1, hand 1): the table is not dealt from the deck"},
         static_cast<int>(lines.size())},
        {"a hand left out",
         joinLines(withoutHand2),
         {"line 3 (match 1, hand 3): hand 2 was expected"},
         static_cast<int>(lines.size()) - 1},
        {"a torn last line",
         whole.substr(0, whole.size() - 30),
         {"line " + n + ": the last line is torn (it has no line end)"},
         static_cast<int>(lines.size())},
        {"garbage",
         joinLines(withGarbage),
         {"line 2: not a JSON object", "line 4: not a JSON object"},
         static_cast<int>(lines.size()) + 2},
    };
    // Every damaged file must exit 1 and print one line per reported line in order, then a tally
    // of reported lines out of the file's total.
    for (const auto& row : rows) {
        const fs::path file = dir / "history.jsonl";
        velmora::testing::writeFileBytes(file, row.bytes);
        const Result r = run("--check " + file.string());
        EXPECT_EQ(r.status, 1) << row.name;
        std::string expected;
        for (const std::string& told : row.told) expected += file.string() + ": " + told + "\n";
        expected += file.string() + ": " + std::to_string(row.told.size()) + " of " +
                    std::to_string(row.lines) + " lines not as the rules give\n";
        EXPECT_EQ(r.out, expected) << row.name;
    }
}

TEST_F(Sim, CheckOfAFileThatCannotBeReadSaysSo) {
    // A missing file and a directory both count as unreadable: exit 1, one error line, nothing on
    // standard output.
    for (const fs::path& path : {dir / "missing.jsonl", dir}) {
        const Result r = run("--check " + path.string());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "velmora-sim: cannot read '" + path.string() + "'\n");
        EXPECT_TRUE(r.out.empty());
    }
    // --check and --record given together are a usage error with exit 2, naming both options.
    const Result both = run("--check x --record y");
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("'--check' and '--record'"), std::string::npos);
}
