// Where the General MIDI sound font is: Debian's packages put one (or a link to
// the one chosen) under /usr/share/sounds/sf2.
#pragma once

#include <string>

namespace velmora::media {

// The first sound font found, or empty.
std::string findSoundFont();

}  // namespace velmora::media
