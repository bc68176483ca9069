// Text in the Windows-1252 code page, the encoding of the user's files. The game
// holds text as UTF-8; the files hold one byte per character.
#pragma once

#include <string>
#include <string_view>

namespace velmora::storage {

// The byte of a character in Windows-1252, or -1 when the code page lacks it.
int windows1252Byte(char32_t c);
// The character of a Windows-1252 byte. The five unassigned bytes stand for the
// control characters of the same number, so every byte reads back as it was.
char32_t windows1252Char(unsigned char byte);

// UTF-8 to Windows-1252; characters the code page lacks (and broken UTF-8) become '?'.
std::string toWindows1252(std::string_view utf8);
std::string fromWindows1252(std::string_view bytes);

// The longest name the name box takes, in characters; a record of the longest
// couple and totals then stays within its 36 characters.
inline constexpr int kLongestName = 6;

// Whether the name box takes a character: one that both files carry as it is,
// so not a control character, nor the comma, the double quote or the pound sign,
// which the files use as separators.
bool nameCharacterAllowed(char32_t c);
// A whole name (UTF-8): not empty, at most kLongestName characters, every
// character allowed, no leading blank (the settings file drops leading blanks).
bool nameAllowed(std::string_view utf8);

}  // namespace velmora::storage
