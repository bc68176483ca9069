// velmora-sim as a user runs it: the real binary, started as a process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "options.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    int status;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Sim : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("velmora-sim-test-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    Result run(const std::string& args) {
        const std::string cmd = std::string(VELMORA_SIM) + " " + args + " >" + (dir / "out").string() + " 2>" +
                                (dir / "err").string();
        const int raw = std::system(cmd.c_str());
        return {WEXITSTATUS(raw), slurp(dir / "out"), slurp(dir / "err")};
    }
};

int countLines(const std::string& text, const std::string& needle) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.find(needle) != std::string::npos;
    return n;
}

}  // namespace

TEST_F(Sim, WrongOptionsNameTheProblemAndWriteNothing) {
    const struct {
        const char* args;
        const char* named;
    } rows[] = {{"--tipo 1", "'--tipo'"},       {"--target 15", "'--target'"}, {"--bogus", "'--bogus'"},
                {"--seed x", "'--seed'"},        {"--matches 0", "'--matches'"}, {"--partner Mario", "'--partner'"},
                {"--strategy smart", "'--strategy'"}, {"--hands", "'--hands'"}, {"--matches 2 --hands 3", "exclude"}};
    for (const auto& row : rows) {
        const Result r = run(std::string(row.args) + " --record " + (dir / "rec.jsonl").string());
        EXPECT_EQ(r.status, 2) << row.args;
        EXPECT_NE(r.err.find(row.named), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: velmora-sim"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(fs::exists(dir / "rec.jsonl")) << row.args;
    }
}

TEST_F(Sim, SameSeedGivesTheSameRecordByteForByte) {
    const auto record = [&](const std::string& seed, const std::string& name) {
        const fs::path file = dir / name;
        const Result r = run("--seed " + seed + " --matches 2 --tipo 2 --target 21 --record " + file.string());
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
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    for (unsigned char c : r.out) hash = (hash ^ c) * 1099511628211ULL;
    EXPECT_EQ(hash, 10498260574174707150ULL) << "fingerprint " << hash;
}

TEST_F(Sim, RecordHasAMatchLinePerMatchAHandLinePerHandAndASummary) {
    const Result r = run("--seed 7 --matches 3 --partner Carlo --name Tom --record -");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(countLines(r.out, "\"kind\":\"match\""), 3);
    EXPECT_EQ(countLines(r.out, "\"names\":[\"Tom\",\"Matteo\",\"Carlo\",\"Maria\"]"), 3);
    EXPECT_EQ(countLines(r.out, "\"seat_draw\":null"), 3);  // a chosen partner: no draw
    const int hands = countLines(r.out, "\"kind\":\"hand\"");
    EXPECT_GE(hands, 3);
    // The last line sums the run up: three whole matches, each won by a couple.
    const std::string last = r.out.substr(r.out.rfind("{\"kind\""));
    const std::string head = "{\"kind\":\"summary\",\"matches\":3,\"hands\":" + std::to_string(hands) + ",\"wins\":[";
    ASSERT_EQ(last.substr(0, head.size()), head);
    int wins1 = 0, wins2 = 0;
    ASSERT_EQ(std::sscanf(last.c_str() + head.size(), "%d,%d]}", &wins1, &wins2), 2);
    EXPECT_EQ(wins1 + wins2, 3);
    // With the record on standard output the summary table goes to standard error.
    EXPECT_NE(r.err.find("matches 3"), std::string::npos);
}

TEST_F(Sim, RandomPartnerDrawsTheSeatsOnceAndHandsStopTheRun) {
    const Result r = run("--seed 9 --hands 5 --strategy random --record -");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(countLines(r.out, "\"kind\":\"hand\""), 5);
    EXPECT_EQ(countLines(r.out, "\"seat_draw\":[{"), 1);
    EXPECT_EQ(countLines(r.out, "\"strategy\":\"random\""), 1);
    EXPECT_EQ(countLines(r.out, "\"class\":1"), 0);  // the baseline has no decision classes
}

TEST(SimOptions, DefaultsAndValues) {
    std::string error;
    const auto o = velmora::sim::parseOptions({"--seed", "5", "--hands", "10", "--partner", "Maria"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->seed, 5u);
    EXPECT_EQ(o->hands, 10);
    EXPECT_EQ(o->partner, 3);
    EXPECT_EQ(o->name, "Player");
    EXPECT_EQ(o->target, 11);
}
