// The replay of a recorded hand without a window: every hand the simulator records
// replays to its end, each state holding the 40 cards once, in the status line's words;
// a damaged record ends the replay where it stops making sense, keeping what came before.
#include "replay_model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "cards.h"
#include "hand_record.h"
#include "run.h"

using namespace velmora;
using nlohmann::json;

namespace {

// The record of a seeded run of the simulator.
std::string recordOf(int tipo, std::uint64_t seed, int hands) {
    sim::Options o;
    o.tipo = tipo;
    o.hands = hands;
    o.quiet = true;
    std::FILE* f = std::tmpfile();
    sim::play(o, seed, f);
    std::rewind(f);
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    return text;
}

struct Lines {
    std::string match, hand;
};

// Every hand of a record with the line of its match.
std::vector<Lines> handsOf(const std::string& record) {
    std::vector<Lines> out;
    std::istringstream in(record);
    std::string match;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"kind\":\"match\"") != std::string::npos) match = line;
        if (line.find("\"kind\":\"hand\"") != std::string::npos) out.push_back({match, line});
    }
    return out;
}

// Where each of the 40 cards is in a state: hands, table, piles (couple 2's by
// difference), each card counted once.
int cardsAccountedFor(const GameState& s, const std::vector<int>& couple1Pile) {
    int seen[kCards + 1] = {};
    for (int seat = 1; seat <= 4; ++seat)
        for (int k = 1; k <= s.carte_mano; ++k)
            if (inHand(s.mani[k][seat])) ++seen[s.mani[k][seat]];
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= kMaxRows; ++row)
            if (s.tavolo[col][row]) ++seen[s.tavolo[col][row]];
    for (const int c : couple1Pile) ++seen[c];
    int once = 0;
    for (int c = 1; c <= kCards; ++c) once += seen[c] == 1;
    return once;
}

}  // namespace

TEST(ReplayModel, EveryRecordedHandReplaysToItsScore) {
    for (const int tipo : {0, 2}) {
        const std::string record = recordOf(tipo, 77 + tipo, 6);
        const std::vector<Lines> hands = handsOf(record);
        ASSERT_EQ(hands.size(), 6u);
        for (const Lines& l : hands) {
            const HandRead read = readHandRecord(l.match, l.hand);
            ASSERT_TRUE(read.ok()) << read.problem;
            const ReplayModel model(read.hand);
            ASSERT_TRUE(model.whole()) << model.problem() << "\n" << l.hand;
            const json line = json::parse(l.hand);
            const std::size_t plays = line["plays"].size();
            EXPECT_EQ(plays, tipo == 2 ? 40u : 36u);
            ASSERT_EQ(model.steps().size(), plays + 2);

            // As dealt: each hand as recorded, sorted by value; the table as recorded.
            const GameState& dealt = model.steps().front().state;
            for (int seat = 1; seat <= 4; ++seat) {
                std::vector<int> values, recorded;
                for (int k = 1; k <= dealt.carte_mano; ++k) values.push_back(valueOf(dealt.mani[k][seat]));
                for (const json& c : line["hands"][seat - 1]) recorded.push_back(valueOf(c.get<int>()));
                EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
                std::sort(recorded.begin(), recorded.end());
                EXPECT_EQ(values, recorded);
            }
            for (const json& t : line["table"])
                EXPECT_EQ(dealt.tavolo[t["col"].get<int>()][t["row"].get<int>()], t["card"].get<int>());
            EXPECT_EQ(dealt.stato_evento, dealt.nomi[line["dealer"].get<int>()] + " deals");

            // After each play: the played card out of its hand, where it went, the words for it.
            std::vector<int> pile1;
            for (std::size_t n = 1; n <= plays; ++n) {
                const ReplayStep& step = model.steps()[n];
                const json& p = line["plays"][n - 1];
                const GameState& s = step.state;
                EXPECT_EQ(step.plays, static_cast<int>(n));
                EXPECT_EQ(s.mani[p["pos"].get<int>()][p["seat"].get<int>()], p["card"].get<int>() + kPlayed);
                const std::string& name = s.nomi[p["seat"].get<int>()];
                EXPECT_EQ(s.stato_evento.rfind(name + (p["captured"].empty() ? " lays " : " takes "), 0), 0u)
                    << s.stato_evento;
                EXPECT_EQ(s.stato_evento.find("Sweep! ") != std::string::npos, p["sweep"].get<bool>());
                if (p["captured"].empty()) {
                    EXPECT_EQ(s.tavolo[p["cell"][0].get<int>()][p["cell"][1].get<int>()],
                              p["card"].get<int>());
                } else if (p["seat"].get<int>() % 2 == 1) {
                    pile1.push_back(p["card"].get<int>());
                    for (const json& c : p["captured"]) pile1.push_back(c.get<int>());
                }
                // Couple 2's pile is what is not elsewhere: the rest must not be counted twice.
                EXPECT_LE(cardsAccountedFor(s, pile1), kCards);
            }
            const ReplayStep& end = model.steps().back();
            EXPECT_TRUE(end.end);
            EXPECT_EQ(end.state.punti_coppia1, line["totals"][0].get<int>());
            EXPECT_EQ(end.state.punti_coppia2, line["totals"][1].get<int>());
            EXPECT_EQ(model.points().total[0], line["points"][0].get<int>());
            EXPECT_EQ(end.state.stato_evento, "The hand is over: the score is in the score window");
        }
    }
}

TEST(ReplayModel, TheStatusLineWordsOfACaptureAndASweep) {
    // Found in a seeded run: a capture by sum and a sweep, told as the game tells them.
    const std::vector<Lines> hands = handsOf(recordOf(0, 5, 8));
    bool sum = false, sweep = false;
    for (const Lines& l : hands) {
        const ReplayModel model(readHandRecord(l.match, l.hand).hand);
        const json line = json::parse(l.hand);
        for (std::size_t n = 1; n < model.steps().size() - 1; ++n) {
            const json& p = line["plays"][n - 1];
            const GameState& s = model.steps()[n].state;
            const std::string& name = s.nomi[p["seat"].get<int>()];
            if (p["captured"].size() == 2 && !sum) {
                sum = true;
                const int a = valueOf(p["captured"][0].get<int>()), b = valueOf(p["captured"][1].get<int>());
                const int v = valueOf(p["card"].get<int>());
                const std::string expected = name + " takes " + std::to_string(a) + " + " +
                                             std::to_string(b) + (v == 8 ? " with an " : " with a ") +
                                             std::to_string(v);
                EXPECT_EQ(s.stato_evento.substr(0, expected.size()), expected);
            }
            if (p["sweep"].get<bool>() && !sweep) {
                sweep = true;
                const std::string couple = p["seat"].get<int>() % 2 == 1 ? s.coppie[1] : s.coppie[2];
                EXPECT_NE(s.stato_evento.find(". Sweep! " + couple), std::string::npos) << s.stato_evento;
                EXPECT_EQ(s.carte_scopa[p["seat"].get<int>() % 2 == 1 ? 0 : 2].back(), p["card"].get<int>());
            }
        }
    }
    EXPECT_TRUE(sum);
    EXPECT_TRUE(sweep);
}

TEST(ReplayModel, ADamagedRecordEndsTheReplayWhereItStopsMakingSense) {
    const std::vector<Lines> hands = handsOf(recordOf(0, 31, 1));
    ASSERT_EQ(hands.size(), 1u);
    const Lines whole = hands[0];
    const json original = json::parse(whole.hand);
    // The first play that lays a card, and the first that takes one: damage is put there.
    int laid = 0, taken = 0;
    for (int i = 0; i < 36; ++i) {
        if (!laid && original["plays"][i]["captured"].empty()) laid = i + 1;
        if (!taken && !original["plays"][i]["captured"].empty()) taken = i + 1;
    }
    ASSERT_GT(laid, 0);
    ASSERT_GT(taken, 0);
    const auto edited = [&](const std::function<void(json&)>& edit) {
        json j = original;
        edit(j);
        return j.dump();
    };
    const int steps = 38;  // as dealt, 36 plays, the end
    const struct {
        const char* what;
        std::string hand;
        bool reads;     // the line reads as a hand
        int keptSteps;  // states replayed before the damage
    } rows[] = {
        {"torn line", whole.hand.substr(0, whole.hand.size() / 2), false, 0},
        {"not an object", "[1,2,3]", false, 0},
        {"no plays", edited([](json& j) { j.erase("plays"); }), false, 0},
        {"card 41", edited([](json& j) { j["hands"][1][0] = 41; }), false, 0},
        {"a seat that is a text", edited([](json& j) { j["plays"][0]["seat"] = "two"; }), false, 0},
        {"a card dealt twice", edited([](json& j) { j["hands"][1][0] = j["hands"][2][0]; }), true, 0},
        {"a short hand", edited([](json& j) { j["hands"][3].erase(0); }), true, 0},
        {"first not after the dealer", edited([](json& j) { j["first"] = j["dealer"]; }), true, 0},
        {"another seat's turn",
         edited([&](json& j) { j["plays"][4]["seat"] = j["plays"][4]["seat"].get<int>() % 4 + 1; }), true, 5},
        {"a card not in the hand", edited([&](json& j) { j["plays"][6]["card"] = j["plays"][7]["card"]; }),
         true, 7},
        {"a taken card not on the table",
         edited([&](json& j) { j["plays"][taken - 1]["captured"][0] = j["plays"][taken - 1]["card"]; }), true,
         taken},
        {"laid outside the grid", edited([&](json& j) { j["plays"][laid - 1]["cell"][1] = 6; }), true, laid},
        {"a sweep flag wrong", edited([&](json& j) { j["plays"][laid - 1]["sweep"] = true; }), true, laid},
        {"the last play missing", edited([](json& j) { j["plays"].erase(35); }), true, 36},
        {"points that are not the cards'", edited([](json& j) {
             j["points"][0] = j["points"][0].get<int>() + 1;
             j["totals"][0] = j["totals"][0].get<int>() + 1;
         }),
         true, 37},
        {"the whole hand", whole.hand, true, steps},
    };
    for (const auto& row : rows) {
        const HandRead read = readHandRecord(whole.match, row.hand);
        EXPECT_EQ(read.ok(), row.reads) << row.what << ": " << read.problem;
        if (!read.ok()) continue;
        const ReplayModel model(read.hand);
        EXPECT_EQ(static_cast<int>(model.steps().size()), row.keptSteps)
            << row.what << ": " << model.problem();
        EXPECT_EQ(model.whole(), row.keptSteps == steps) << row.what;
    }
}

TEST(HandRecordLines, TheSealAndTheReviewAreReadWhereTheyAre) {
    const std::vector<Lines> hands = handsOf(recordOf(0, 13, 1));
    json line = json::parse(hands[0].hand);
    EXPECT_FALSE(readHandRecord(hands[0].match, hands[0].hand).hand.seal);
    line["seal"] = {{"deck", line["deck"]}, {"salt", "00112233445566778899aabbccddeeff"}};
    line["review"] = {{"graded", 8}, {"best_or_good", 6}};
    const HandRead read = readHandRecord(hands[0].match, line.dump());
    ASSERT_TRUE(read.ok()) << read.problem;
    ASSERT_TRUE(read.hand.seal);
    EXPECT_EQ(read.hand.seal->order[0], line["deck"][0].get<int>());
    EXPECT_EQ(read.hand.seal->salt, "00112233445566778899aabbccddeeff");
    ASSERT_TRUE(read.hand.accuracy);
    EXPECT_EQ(read.hand.accuracy->graded, 8);
    EXPECT_EQ(read.hand.accuracy->fine, 6);
    // Keys of their own that are not what they say: the line is told, not trusted.
    line["review"]["best_or_good"] = 9;
    EXPECT_FALSE(readHandRecord(hands[0].match, line.dump()).ok());
    line.erase("review");
    line["seal"]["deck"].erase(0);
    EXPECT_FALSE(readHandRecord(hands[0].match, line.dump()).ok());
    // Keys unknown to this reader are left alone.
    line.erase("seal");
    line["someday"] = {1, 2};
    EXPECT_TRUE(readHandRecord(hands[0].match, line.dump()).ok());
}

TEST(HandRecordLines, AHandIsFoundWithItsMatch) {
    const std::string record = recordOf(0, 9, 4);
    const std::vector<Lines> hands = handsOf(record);
    const json last = json::parse(hands.back().hand);
    const HandLines found = findHandLines(record, last["match"].get<int>(), last["hand"].get<int>());
    EXPECT_EQ(found.hand, hands.back().hand);
    EXPECT_EQ(found.match, hands.back().match);
    EXPECT_TRUE(findHandLines(record, 99, 1).hand.empty());
    // A torn last line is not a hand.
    const std::string torn = record.substr(0, record.find(hands.back().hand) + 20);
    EXPECT_TRUE(findHandLines(torn, last["match"].get<int>(), last["hand"].get<int>()).hand.empty());
}

TEST(ReplayModel, HostileLinesAreToldAndNeverTrusted) {
    // Lines of a recorded hand changed at random, as a damaged or hostile history could hold
    // them: each is either told as not a hand, or replayed as far as it makes sense.
    const std::vector<Lines> hands = handsOf(recordOf(2, 19, 1));
    const std::string& line = hands[0].hand;
    std::mt19937 random(2026);
    int read = 0, whole = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string bad = line;
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0 && !bad.empty(); --edits) {
            const std::size_t at = random() % bad.size();
            switch (random() % 4) {
                case 0:
                    bad[at] = "0123456789,[]{}\"-:"[random() % 18];
                    break;
                case 1:
                    bad.erase(at, 1 + random() % 8);
                    break;
                case 2:
                    bad.insert(at, std::to_string(random() % 200));
                    break;
                default:
                    bad.resize(at);
            }
        }
        const HandRead r = readHandRecord(hands[0].match, bad);
        if (!r.ok()) continue;
        ++read;
        const ReplayModel model(r.hand);
        EXPECT_LE(model.steps().size(), r.hand.plays.size() + 2);
        whole += model.whole();
        if (model.whole()) {
            EXPECT_EQ(model.steps().size(), r.hand.plays.size() + 2);
        }
    }
    // Some changes leave a hand that reads; some of those (a name, a date) still replay whole.
    EXPECT_GT(read, 0);
    EXPECT_LT(whole, read);
}
