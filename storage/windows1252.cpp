/*
 * Converts text between UTF-8 and Windows-1252 and checks names for the name box. Bytes below 0x80
 * and from 0xA0 equal their code points, while 0x80..0x9F go through kHigh. toWindows1252 decodes
 * with nextChar and maps each character with windows1252Byte; fromWindows1252 reverses this
 * through windows1252Char and appendUtf8.
 */
#include "windows1252.h"

#include <array>

namespace velmora::storage {
namespace {

// Bytes 0x80..0x9F; 0 marks the five the code page leaves unassigned.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one UTF-8 character at `i`, advancing it; U+FFFD for a broken sequence.
char32_t nextChar(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i++);
    if (b < 0x80) return b;
    // Lead bytes C2..DF, E0..EF and F0..F4 announce 1, 2 and 3 continuation bytes. C0, C1, F5 and
    // above, and stray continuation bytes give U+FFFD after consuming only themselves.
    const int more = b >= 0xC2 && b <= 0xDF   ? 1
                     : b >= 0xE0 && b <= 0xEF ? 2
                     : b >= 0xF0 && b <= 0xF4 ? 3
                                              : -1;
    if (more < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07. Example: C3 A9 gives 0x03,
    // then 0x03 << 6 | 0x29 = 0xE9.
    char32_t c = b & (0x3F >> more);
    const std::size_t start = i;
    for (int k = 0; k < more; ++k) {
        // A bad continuation byte is not consumed, so it is decoded on its own next.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[i - start] || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) return 0xFFFD;
    return c;
}

// Only up to three bytes are written, because callers pass characters from windows1252Char, all
// below 0x10000.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

int windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c) return 0x80 + i;
        // An unassigned slot maps its own control code back, so every byte round-trips. A C1
        // control code whose slot is taken has no byte.
        if (kHigh[i] == 0 && c == static_cast<char32_t>(0x80 + i)) return 0x80 + i;
    }
    return -1;
}

char32_t windows1252Char(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char16_t c = kHigh[byte - 0x80];
    return c != 0 ? c : byte;
}

std::string toWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int b = windows1252Byte(nextChar(utf8, i));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::string fromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char b : bytes) appendUtf8(out, windows1252Char(static_cast<unsigned char>(b)));
    return out;
}

bool nameCharacterAllowed(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    if (c == ',' || c == '"' || c == 0xA3) return false;
    return windows1252Byte(c) >= 0;
}

bool nameAllowed(std::string_view utf8) {
    if (utf8.empty() || utf8.front() == ' ') return false;
    int characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++characters)
        if (characters == kLongestName || !nameCharacterAllowed(nextChar(utf8, i))) return false;
    return true;
}

}  // namespace velmora::storage
