// The deck sealed before the cut: the digest is SHA-256 as sha256sum computes it, of the
// order the cut and the deal draw from, and the status line shows its fingerprint before
// the user's first click.
#include "deck_seal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "deal.h"
#include "human_turn.h"
#include "test_table.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

// The digest of `text` by the sha256sum program, started as a process.
std::string sha256sum(const std::string& text) {
    const fs::path file = fs::temp_directory_path() / ("velmora-seal-" + std::to_string(::getpid()));
    std::ofstream(file, std::ios::binary) << text;
    std::FILE* pipe = ::popen(("sha256sum '" + file.string() + "'").c_str(), "r");
    char out[65] = {};
    const std::size_t n = pipe ? std::fread(out, 1, 64, pipe) : 0;
    if (pipe) ::pclose(pipe);
    fs::remove(file);
    return std::string(out, n);
}

std::string orderText(const std::array<int, 41>& deck) {
    std::string text;
    for (int p = 1; p <= 40; ++p) text += std::to_string(deck[p]) + " ";
    return text;
}

}  // namespace

TEST(DeckSeal, DigestIsSha256OfTheOrderAndTheSaltAsSha256sumComputesIt) {
    std::array<int, 40> ascending{}, descending{};
    for (int i = 0; i < 40; ++i) ascending[i] = i + 1, descending[i] = 40 - i;
    const struct {
        std::array<int, 40> order;
        const char* salt;
    } rows[] = {{ascending, "00112233445566778899aabbccddeeff"},
                {ascending, "00112233445566778899aabbccddeef0"},
                {descending, "ffffffffffffffffffffffffffffffff"}};
    std::string previous;
    for (const auto& row : rows) {
        const DeckSeal seal = sealOrder(row.order, row.salt);
        std::string text;
        for (int c : row.order) text += std::to_string(c) + " ";
        text += row.salt;
        EXPECT_EQ(seal.text(), text);
        const std::string expected = sha256sum(text);
        ASSERT_EQ(expected.size(), 64u);
        EXPECT_EQ(seal.digest, expected);
        EXPECT_EQ(seal.fingerprint(), expected.substr(0, 4) + " " + expected.substr(4, 4));
        EXPECT_NE(seal.digest, previous);  // one digit of the salt changes the digest
        previous = seal.digest;
    }
}

TEST(DeckSeal, TheCutShowsTheSealOfTheDeckItDrawsFromBeforeTheFirstClick) {
    velmora::testing::TestTable t;
    t.ui.showing = true;
    t.s.coppie = {"", "Player-Maria", "Matteo-Carlo"};
    std::string shownAtFirstClick;
    std::array<int, 41> deckAtFirstClick{};
    std::vector<std::string> salts;
    t.ui.script = [&](Wait what) {
        ASSERT_EQ(what, Wait::DeckClick);
        if (shownAtFirstClick.empty()) {
            shownAtFirstClick = t.ui.caption(Control::Status);
            deckAtFirstClick = t.s.ordine_mazzo;
        }
        pesca_dal_mazzo(t.game);
    };
    for (int cut = 0; cut < 2; ++cut) {
        shownAtFirstClick.clear();
        mazzo(t.game);
        const std::string salt = t.game.seal.salt;
        ASSERT_EQ(salt.size(), 32u);
        EXPECT_EQ(salt.find_first_not_of("0123456789abcdef"), std::string::npos);
        salts.push_back(salt);
        const std::string digest = sha256sum(orderText(deckAtFirstClick) + salt);
        ASSERT_EQ(digest.size(), 64u);
        // The newest event of the status line (older ones may stay above it).
        const std::string sealed = "Deck sealed: " + digest.substr(0, 4) + " " + digest.substr(4, 4) + "\n";
        EXPECT_NE(shownAtFirstClick.find(sealed), std::string::npos) << shownAtFirstClick;
        EXPECT_NE(shownAtFirstClick.find("Click the deck"), std::string::npos) << shownAtFirstClick;
    }
    // A fresh salt each time from the system's random source.
    EXPECT_NE(salts[0], salts[1]);
}
