#include "nibble_counts.h"

#include <gtest/gtest.h>

#include <vector>

using velmora::NibbleCounts;

// The first places of a counting sort, up to the fullest case the game has: ten
// cards, all of them of the highest value, or one of each.
TEST(NibbleCounts, StartPlacesAreSumsOfTheEntriesBelow) {
    const std::vector<std::vector<int>> cases = {
        {},
        {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {3, 3, 1, 10, 7, 7, 7, 0, 4},
    };
    for (const auto& keys : cases) {
        NibbleCounts count;
        int reference[16] = {};
        for (int k : keys) count.add(k), ++reference[k];
        const NibbleCounts start = count.startPlaces();
        int below = 0;
        for (int i = 0; i <= 11; ++i) {
            EXPECT_EQ(count[i], reference[i]) << "entry " << i;
            EXPECT_EQ(start[i], below) << "entry " << i;
            below += reference[i];
        }
    }
}

TEST(NibbleCounts, SetIfOverwritesOnlyWhenAsked) {
    NibbleCounts last;
    last.setIf(true, 10, 9);
    last.setIf(true, 10, 3);  // a later position replaces an earlier one
    last.setIf(false, 10, 7);
    last.setIf(true, 0, 15);
    EXPECT_EQ(last[10], 3);
    EXPECT_EQ(last[0], 15);
    EXPECT_EQ(last[1], 0);
    EXPECT_EQ(last[9], 0);
    EXPECT_EQ(last[11], 0);
}
