// The cards' names as a player says them.
#include "card_names.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The names expected here follow four suits of ten cards (Coins, Cups, Clubs, Swords), with 8, 9
// and 10 named Jack, Knight and King. Numbers outside 1-40 give an empty name.
TEST(CardNames, EveryRankAndSuit) {
    struct Case {
        int card;
        const char* name;
    };
    const Case cases[] = {
        {1, "Ace of Coins"}, {7, "7 of Coins"},      {8, "Jack of Coins"}, {19, "Knight of Cups"},
        {22, "2 of Clubs"},  {40, "King of Swords"}, {36, "6 of Swords"},
    };
    for (const Case& c : cases) EXPECT_EQ(cardName(c.card), c.name);
    EXPECT_EQ(cardName(0), "");
    EXPECT_EQ(cardName(41), "");
}

}  // namespace
