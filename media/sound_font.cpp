/*
 * Tries a fixed list of sound font paths in order and returns the first one that is a regular
 * file, or an empty string when none is.
 */
#include "sound_font.h"

#include <filesystem>

namespace velmora::media {

std::string findSoundFont() {
    namespace fs = std::filesystem;
    static const char* const candidates[] = {
        "/usr/share/sounds/sf2/default-GM.sf2",  // Debian's chosen General MIDI font
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",  // fluid-soundfont-gm
        "/usr/share/sounds/sf2/TimGM6mb.sf2",    // timgm6mb-soundfont
        "/usr/share/soundfonts/default.sf2",
    };
    for (const char* path : candidates) {
        // The error_code overload turns a missing directory or a denied access into "not found"
        // instead of an exception.
        std::error_code error;
        if (fs::is_regular_file(path, error)) return path;
    }
    return {};
}

}  // namespace velmora::media
