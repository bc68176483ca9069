// The history's bound: whole matches are dropped from its start, never part of one.
#include "history.h"

#include <gtest/gtest.h>

using namespace velmora;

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
