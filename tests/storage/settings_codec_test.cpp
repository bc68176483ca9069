// The settings file: exact bytes both ways, and what a hand-edited or broken
// file gives.
#include "settings_codec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "file_bytes.h"

using velmora::storage::parseSettings;
using velmora::storage::Settings;
using velmora::storage::writeSettings;

namespace {

// Checks writeSettings and parseSettings on the game's six-line settings file: rate, music, name,
// target, type and card factor, in that field order. Written files must match the fixture bytes
// exactly, and parsing must give back the same values. Every value of each allowed set must
// round-trip. Hand-edited, damaged, binary and very large inputs must still parse to usable
// settings: a field that cannot be read, or lies outside its set, takes its default while the
// other fields keep what they read.
std::string fixture(const char* name) {
    return velmora::testing::fileBytes(std::string(VELMORA_FIXTURES) + "/" + name);
}

TEST(SettingsFile, WritesAndReadsTheExactBytes) {
    struct Case {
        const char* file;
        Settings values;
    } cases[] = {
        {"Config-tom.qzd", {30, 101, "Tom", 2, 2, 1}},
        // Windows-1252 on disk, UTF-8 in the game; a factor of 0.85 is 85 hundredths.
        {"Config-zoe.qzd", {20, 0, "Zo\u00eb", 1, 0, 0.85}},
    };
    // Each fixture is checked both ways: writing the values gives the file's bytes, and parsing
    // the bytes gives the values.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = fixture(c.file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(writeSettings(c.values), bytes);
        EXPECT_EQ(parseSettings(bytes), c.values);
    }
}

TEST(SettingsFile, RoundTripsEveryValueOfEachSet) {
    // 5 rates × 4 music values × 2 targets × 2 types × 5 factors give 400 settings. Each carries a
    // name with ß, so the name passes through the file encoding both ways.
    for (double rate : {10.0, 15.0, 20.0, 25.0, 30.0})
        for (int music : {0, 1, 17, 101})
            for (int target : {1, 2})
                for (int type : {0, 2})
                    for (double factor : {0.5, 0.85, 1.0, 1.25, 3.0}) {
                        const Settings s{rate, music, "Anna\u00df", target, type, factor};
                        EXPECT_EQ(parseSettings(writeSettings(s)), s) << writeSettings(s);
                    }
}

TEST(SettingsFile, HandEditedAndBrokenFiles) {
    // The rejected-value rows show the defaults: rate 20, music 0, name Player, target 1, type 0,
    // factor 1.
    const Settings d;  // the defaults
    // A comma ends a value and the rest of its line is dropped: " 30 , 10" gives 30 and " 5,6 "
    // gives 5. Blank lines before a number are skipped, a short file defaults its missing fields,
    // and an integer field rounds: 2.5 gives 2, 1.6 gives 2.
    struct Case {
        const char* what;
        std::string bytes;
        Settings expected;
    } cases[] = {
        {"missing file", "", d},
        {"a comma ends the name; the later values keep their lines",
         " 30 \r\n 0 \r\nTom,my\r\n 2 \r\n 2 \r\n 150 \r\n",
         {30, 0, "Tom", 2, 2, 1.5}},
        {"a comma after a number",
         " 30 , 10\r\n 5,6 \r\nTom\r\n 2 \r\n 2 \r\n 150 \r\n",
         {30, 5, "Tom", 2, 2, 1.5}},
        {"empty lines before a number are skipped",
         "\r\n\r\n 30 \r\n 0 \r\nTom\r\n 2 \r\n 2 \r\n 100 \r\n",
         {30, 0, "Tom", 2, 2, 1}},
        {"leading blanks of the name are dropped",
         " 20 \r\n 0 \r\n   Ugo\r\n 1 \r\n 0 \r\n 100 \r\n",
         {20, 0, "Ugo", 1, 0, 1}},
        {"rate 15 is kept: its menu item is middle",
         " 15 \r\n 0 \r\nTom\r\n 1 \r\n 0 \r\n 100 \r\n",
         {15, 0, "Tom", 1, 0, 1}},
        {"four lines: type and factor take defaults",
         " 10 \r\n 3 \r\nTom\r\n 2 \r\n",
         {10, 3, "Tom", 2, 0, 1}},
        {"line feeds only", "30\n101\nTom\n2\n2\n100\n", {30, 101, "Tom", 2, 2, 1}},
        {"no line end at the end", " 30 \r\n 0 \r\nTom\r\n 1 \r\n 2 \r\n 150", {30, 0, "Tom", 1, 2, 1.5}},
        {"rates no menu item can show",
         " 35 \r\n 0 \r\nTom\r\n 1 \r\n 0 \r\n 100 \r\n",
         {20, 0, "Tom", 1, 0, 1}},
        {"rate 0 would stop the clock",
         " 0 \r\n 0 \r\nTom\r\n 1 \r\n 0 \r\n 100 \r\n",
         {20, 0, "Tom", 1, 0, 1}},
        {"values outside their sets",
         " 20 \r\n 18 \r\nTom\r\n 3 \r\n 1 \r\n 100 \r\n",
         {20, 0, "Tom", 1, 0, 1}},
        {"factors that would hide or swell the cards",
         " 20 \r\n 0 \r\nTom\r\n 1 \r\n 0 \r\n 0 \r\n",
         {20, 0, "Tom", 1, 0, 1}},
        {"factor 301 hundredths", " 20 \r\n 0 \r\nTom\r\n 1 \r\n 0 \r\n 301 \r\n", {20, 0, "Tom", 1, 0, 1}},
        {"factor 50 hundredths", " 20 \r\n 0 \r\nTom\r\n 1 \r\n 0 \r\n 50 \r\n", {20, 0, "Tom", 1, 0, 0.5}},
        {"text where numbers belong",
         "fast\r\nloud\r\nTom\r\neleven\r\nx\r\n1e999\r\n",
         {20, 0, "Tom", 1, 0, 1}},
        {"numbers out of the type's range",
         " 20 \r\n 70000 \r\nTom\r\n 257 \r\n -1 \r\n 100 \r\n",
         {20, 0, "Tom", 1, 0, 1}},
        {"not a number at all",
         " nan \r\n inf \r\nTom\r\n 0x1 \r\n 2 \r\n 1e2 \r\n",
         {20, 0, "Tom", 1, 2, 1}},
        {"a whole number read into an integer rounds",
         " 20 \r\n 2.5 \r\nTom\r\n 1.6 \r\n 0 \r\n 100 \r\n",
         {20, 2, "Tom", 2, 0, 1}},
        {"an empty name is Player", " 20 \r\n 0 \r\n\r\n 2 \r\n 0 \r\n 100 \r\n", {20, 0, "Player", 2, 0, 1}},
        {"a name with the pound sign is Player", " 20 \r\n 0 \r\nT\xa3m\r\n 1 \r\n 0 \r\n 100 \r\n", d},
        {"a name with a double quote is Player", " 20 \r\n 0 \r\nT\"m\r\n 1 \r\n 0 \r\n 100 \r\n", d},
        {"binary", std::string("\0\xff\x01\x80\r\n\0\0", 9), d},
        // A name is held to the name box's rules: at most six characters, cut as the box cuts it.
        {"a name of eight characters is cut to six",
         " 20 \r\n 0 \r\nGiovanni\r\n 1 \r\n 0 \r\n 100 \r\n",
         {20, 0, "Giovan", 1, 0, 1}},
        {"a name of 30 characters is cut to six",
         " 20 \r\n 0 \r\nBartolomeoFilibertoGiangiacomo\r\n 1 \r\n 0 \r\n 100 \r\n",
         {20, 0, "Bartol", 1, 0, 1}},
        {"six characters of Windows-1252 are six characters",
         " 20 \r\n 0 \r\nR\xe9"
         "n\xe9"
         "e\x80x\r\n 1 \r\n 0 \r\n 100 \r\n",
         {20, 0, "R\u00e9n\u00e9e\u20ac", 1, 0, 1}},
        {"a refused character within the first six is Player",
         " 20 \r\n 0 \r\nGio\"vanni\r\n 1 \r\n 0 \r\n 100 \r\n", d},
    };
    // Every row parses to a full Settings; no input, empty or binary included, is refused
    // outright.
    for (const Case& c : cases) EXPECT_EQ(parseSettings(c.bytes), c.expected) << c.what;
}

TEST(SettingsFile, HugeAndOverlongFilesAreReadToALimit) {
    // A name of 10,000 characters is cut as the box cuts it; a file of a
    // hundred megabytes is read only up to the limit.
    const std::string longName(10000, 'x');
    // The 10,000 x's are cut to six, and target and type still come from their own lines, so the
    // long name does not shift later fields.
    const Settings s = parseSettings(" 30 \r\n 0 \r\n" + longName + "\r\n 2 \r\n 2 \r\n 100 \r\n");
    EXPECT_EQ(s.nome, "xxxxxx");
    EXPECT_EQ(s.scelta_punti, 2);
    // 100 << 20 is 100 MiB. The first line sets rate 10 and the rest is blanks with no line end,
    // so the factor keeps its default 1.
    std::string huge(100 << 20, ' ');
    huge.replace(0, 6, " 10 \r\n");
    const Settings h = parseSettings(huge);
    EXPECT_EQ(h.velocita, 10);
    EXPECT_EQ(h.scala_carte, 1);
}

TEST(SettingsFile, WholeFileIsRewrittenWithEveryValue) {
    // A change of the rate writes the name, music, target, type and factor too.
    Settings s{10, 7, "Mario", 2, 2, 0.85};
    s.velocita = 30;
    EXPECT_EQ(writeSettings(s), " 30 \r\n 7 \r\nMario\r\n 2 \r\n 2 \r\n 85 \r\n");
}

}  // namespace
