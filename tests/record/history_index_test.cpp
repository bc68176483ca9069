// The History window's rows read piece by piece: the same rows whatever the pieces, a
// long file read from its end, a line too long to be a history's left out, and a line
// read again only where the file still holds it whole.
#include "history_index.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "file_bytes.h"
#include "game_history.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

std::string history() {
    static const std::string bytes = [] {
        velmora::testing::HistoryPlan plan;
        plan.seed = 50, plan.matches = 3, plan.openHands = 2;
        return velmora::testing::gameHistory(plan);
    }();
    return bytes;
}

// What the rows say, offsets included.
std::string summary(const std::vector<HistoryMatchRow>& rows) {
    std::string out;
    for (const HistoryMatchRow& r : rows) {
        out += r.date + "|" + r.names[0] + r.names[1] + r.names[2] + r.names[3] + "|" +
               std::to_string(r.winner) + "|" + std::to_string(r.offset) + "+" + std::to_string(r.length) +
               ":";
        for (const HistoryHandRow& h : r.hands)
            out += std::to_string(h.number) + "@" + std::to_string(h.offset) + "+" +
                   std::to_string(h.length) + "=" + std::to_string(h.totals[0]) + "-" +
                   std::to_string(h.totals[1]) + ",";
        out += "\n";
    }
    return out;
}

}  // namespace

TEST(HistoryIndex, PiecesOfAnySizeGiveTheSameRows) {
    const std::string bytes = history();
    const std::vector<HistoryMatchRow> whole = readHistoryIndex(bytes);
    ASSERT_EQ(whole.size(), 4u);
    EXPECT_EQ(whole[0].winner, 0);  // the newest is left open
    // Offsets point at the lines themselves.
    for (const HistoryMatchRow& r : whole) {
        EXPECT_EQ(bytes.substr(r.offset, 17), "{\"kind\":\"match\",\"");
        EXPECT_EQ(bytes[r.offset + r.length], '\n');
        for (const HistoryHandRow& h : r.hands) EXPECT_EQ(bytes.substr(h.offset, 15), "{\"kind\":\"hand\",");
    }
    for (std::size_t size : {1, 7, 100, 4096}) {
        HistoryIndexReader reader;
        for (std::size_t at = 0; at < bytes.size(); at += size)
            reader.feed(std::string_view(bytes).substr(at, size));
        EXPECT_EQ(summary(reader.rows()), summary(whole)) << size;
    }
}

TEST(HistoryIndex, AFileIsReadFromItsEndAndItsLinesAgainOnlyWhereTheyAre) {
    const fs::path dir = fs::temp_directory_path() / ("velmora-history-index-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "velmora-history.jsonl").string();
    const std::string bytes = history();
    // A line longer than any history's comes first: it is left out, the rest is read.
    velmora::testing::writeFileBytes(path, std::string(3 << 20, 'x') + "\n" + bytes);
    const std::vector<HistoryMatchRow> all = readHistoryFile(path, std::size_t{64} << 20);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(historyLine(path, all[1].hands[0].offset, all[1].hands[0].length),
              bytes.substr(all[1].hands[0].offset - (3 << 20) - 1, all[1].hands[0].length));

    // From its end: the match whose line is cut off is not read, the newer ones are.
    velmora::testing::writeFileBytes(path, bytes);
    const std::vector<HistoryMatchRow> whole = readHistoryIndex(bytes);
    const std::size_t limit = bytes.size() - whole[1].offset;  // from the second newest match line on
    EXPECT_EQ(summary(readHistoryFile(path, limit)), summary({whole[0], whole[1]}));
    EXPECT_EQ(summary(readHistoryFile(path, limit - 1)), summary({whole[0]}));

    // A line is read again only while the file holds it whole at its place.
    const HistoryHandRow& hand = whole[2].hands[0];
    EXPECT_EQ(historyLine(path, hand.offset, hand.length), bytes.substr(hand.offset, hand.length));
    EXPECT_EQ(historyLine(path, hand.offset + 1, hand.length), "");
    EXPECT_EQ(historyLine(path, hand.offset, hand.length - 1), "");
    velmora::testing::writeFileBytes(path, bytes.substr(0, hand.offset + 10));
    EXPECT_EQ(historyLine(path, hand.offset, hand.length), "");
    EXPECT_TRUE(readHistoryFile((dir / "missing").string(), 100).empty());
    EXPECT_TRUE(readHistoryFile(dir.string(), 100).empty());
    fs::remove_all(dir);
}
