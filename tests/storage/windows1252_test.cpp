// Windows-1252 both ways, and the characters the name box takes.
#include "windows1252.h"

#include <gtest/gtest.h>

using namespace velmora::storage;

namespace {

// Every byte value must survive decoding to UTF-8 and encoding back, so no byte may decode to a
// character the encoder cannot map back to it.
TEST(Windows1252, EveryByteReadsBackAsItWas) {
    std::string all;
    // Appends the byte values 0 to 255 in order, the zero byte included.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
    EXPECT_EQ(fromWindows1252("\x80\xa3\xe9"), "\u20ac\u00a3\u00e9");
}

// Input the code page cannot hold, or that is not valid UTF-8, becomes question marks: one per
// byte for the overlong form, but only one each for the cut sequence and the four-byte character.
TEST(Windows1252, CharactersOutsideTheCodePage) {
    EXPECT_EQ(toWindows1252("\u0141ukasz"), "?ukasz");
    EXPECT_EQ(toWindows1252("\xc3"), "?");              // a cut sequence
    EXPECT_EQ(toWindows1252("\xc0\xaf"), "??");         // an overlong form
    EXPECT_EQ(toWindows1252("\xf0\x9f\x83\x8f"), "?");  // beyond the basic plane
}

// A name of six characters passes and one of seven is refused, counted in characters rather than
// UTF-8 bytes, since the accented six-character case passes; a leading space is refused while a
// trailing one is allowed.
TEST(Windows1252, NameBoxCharacters) {
    struct Case {
        const char* name;
        bool allowed;
    } cases[] = {
        {"Zo\u00eb", true},
        {"\u0141ukasz", false},
        {"Tom,my", false},
        {"Tom\"", false},
        {"\u00a3Tom", false},
        {"Ann-Li", true},
        {" Tom", false},
        {"Tom ", true},
        {"\u20acuro", true},
        {"", false},
        {"A\tB", false},
        {"\xc2\x81"
         "abc",
         false},
        {"Ren\u00e9e", true},
        {"Giovan", true},
        {"Giovanni", false},  // longer than the name box takes
        {"R\u00e9n\u00e9e\u20ac", true},
        {"R\u00e9n\u00e9e\u20acs", false},
    };
    // The name is printed with a failure to show which case broke.
    for (const Case& c : cases) EXPECT_EQ(nameAllowed(c.name), c.allowed) << c.name;
}

}  // namespace
