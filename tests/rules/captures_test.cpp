#include "captures.h"

#include <gtest/gtest.h>

#include "test_table.h"

using namespace velmora;
using velmora::testing::TestTable;

TEST(Combinations, PatternsNameTheSetBitsInOrder) {
    TestTable t;
    EXPECT_EQ(t.s.combinazioni[1], "10000000");
    EXPECT_EQ(t.s.combinazioni[2], "02000000");
    EXPECT_EQ(t.s.combinazioni[5], "10300000");
    EXPECT_EQ(t.s.combinazioni[255], "12345678");
    EXPECT_EQ(t.s.combinazioni[128], "00000008");
}

struct ComputerSearchCase {
    const char* name;
    std::vector<int> table;                  // table order
    std::vector<int> hand;                   // seat 2
    std::vector<std::pair<int, int>> equal;  // (hand position, table card)
    std::vector<std::vector<int>> sums;      // ordinal, n, pos, cards...
};

class ComputerSearch : public ::testing::TestWithParam<ComputerSearchCase> {};

TEST_P(ComputerSearch, ListsEveryCaptureInOrder) {
    const ComputerSearchCase& c = GetParam();
    TestTable t;
    t.table(c.table);
    t.hand(2, c.hand);
    t.s.carte_mano = static_cast<int>(c.hand.size());
    t.s.giocatore = 2;

    cerca_prese_giocatore(t.game);

    std::vector<std::pair<int, int>> equal;
    for (int k = 0; k < t.s.n_uguali; ++k) equal.emplace_back(t.s.uguali_pos[k], t.s.uguali_carta[k]);
    EXPECT_EQ(equal, c.equal);
    std::vector<std::vector<int>> sums;
    for (int k = 0; k < t.s.n_somme; ++k) {
        const SumCapture& col = t.s.somme[k];
        std::vector<int> row{col.ordinal, col.n, col.pos};
        row.insert(row.end(), col.cards.begin(), col.cards.begin() + col.n);
        sums.push_back(row);
    }
    EXPECT_EQ(sums, c.sums);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComputerSearch,
    ::testing::Values(
        // 3, 4, 2 and a seven: only 3+4.
        ComputerSearchCase{"seven", {3, 4, 2}, {7}, {}, {{1, 2, 1, 3, 4}}},
        // A king with no king on the table: 1+4+5 (subset 7) before 1+9 (subset 9).
        ComputerSearchCase{"king", {1, 4, 5, 9}, {10}, {}, {{1, 3, 1, 1, 4, 5}, {2, 2, 1, 1, 9}}},
        // Two fives on the table: two pairs, no sum for that card.
        ComputerSearchCase{"two_fives", {5, 15}, {25}, {{1, 5}, {1, 15}}, {}},
        // An equal pair rules out the sum 2+3.
        ComputerSearchCase{"equal_first", {2, 3, 5}, {15}, {{1, 5}}, {}},
        // Two sevens with 3 and 4: one column per hand card, each ordinal 1.
        ComputerSearchCase{"two_sevens", {3, 4}, {7, 17}, {}, {{1, 2, 1, 3, 4}, {1, 2, 2, 3, 4}}},
        // Nine lower cards: no sum at all, though 1+9 exists.
        ComputerSearchCase{"nine_lower", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {10}, {}, {}},
        // Nine cards on the table but only two lower than the 3: 1 + 2 is found.
        ComputerSearchCase{
            "nine_on_table_two_lower", {1, 2, 4, 5, 6, 7, 8, 9, 19}, {13}, {}, {{1, 2, 1, 1, 2}}},
        // Lower cards totalling less than the card: no search.
        ComputerSearchCase{"total_too_low", {1, 2}, {4}, {}, {}},
        // A single lower card never makes a sum.
        ComputerSearchCase{"single_lower", {3}, {6}, {}, {}},
        // A played card (over 100) is not searched.
        ComputerSearchCase{"played_skipped", {3, 4}, {107, 17}, {}, {{1, 2, 2, 3, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerSearch, EightLowerCardsTryEverySubset) {
    // Eight aces and twos (values 1,1,1,1,2,2,2,2) and a king: every subset adding to 10.
    TestTable t;
    t.table({1, 11, 21, 31, 2, 12, 22, 32});
    t.hand(2, {40});
    t.s.giocatore = 2;
    t.s.carte_mano = 1;
    cerca_prese_giocatore(t.game);
    // Sums of 10 from four ones and four twos: 2+2+2+2+1+1 (C(4,2)=6 ways) and 2+2+2+1+1+1+1 (4 ways).
    EXPECT_EQ(t.s.n_somme, 10);
    // The last in pattern order is subset 252: the last two aces and all four twos.
    const std::vector<int> last(t.s.somme.back().cards.begin(),
                                t.s.somme.back().cards.begin() + t.s.somme.back().n);
    EXPECT_EQ(last, (std::vector<int>{21, 31, 2, 12, 22, 32}));
}

TEST(UserSearch, AnswersOnlyWhetherCapturesExist) {
    TestTable t;
    t.table({3, 4, 7});
    t.s.giocatore = 1;
    t.s.pos_mano = 1;
    t.s.carta_giocata = 17;
    t.s.valore_giocata = 7;
    t.s.n_uguali = 0;
    carta_uguale(t.game);
    t.s.n_somme = 0;
    carte_minori(t.game);
    combina(t.game);
    EXPECT_TRUE(t.s.esiste_uguale);
    EXPECT_TRUE(t.s.esiste_somma);  // 3 + 4: the user may still only take the 7
    EXPECT_EQ(t.s.n_uguali, 0);
    EXPECT_EQ(t.s.n_somme, 0);
    EXPECT_TRUE(t.s.somme.empty());
}
