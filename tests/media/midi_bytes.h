// Small Standard MIDI Files built in the tests: a tune of a few notes with a
// known length, and the raw pieces to damage it with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace velmora::testing {

using Bytes = std::vector<std::uint8_t>;

inline void put32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

inline void putVlq(Bytes& b, std::uint32_t v) {
    Bytes out{static_cast<std::uint8_t>(v & 0x7f)};
    while (v >>= 7) out.insert(out.begin(), static_cast<std::uint8_t>(0x80 | (v & 0x7f)));
    b.insert(b.end(), out.begin(), out.end());
}

// A file of format 0 or 1 with the given track bodies (events without the chunk header).
inline Bytes smf(std::initializer_list<Bytes> tracks, int division = 480, int format = 0) {
    Bytes b{'M', 'T', 'h', 'd'};
    put32(b, 6);
    b.insert(b.end(), {0, static_cast<std::uint8_t>(format), 0, static_cast<std::uint8_t>(tracks.size()),
                       static_cast<std::uint8_t>(division >> 8), static_cast<std::uint8_t>(division & 0xff)});
    for (const Bytes& t : tracks) {
        b.insert(b.end(), {'M', 'T', 'r', 'k'});
        put32(b, static_cast<std::uint32_t>(t.size()));
        b.insert(b.end(), t.begin(), t.end());
    }
    return b;
}

// One track: a piano (or `program`) on `channel` playing `notes` quarter notes at
// 120 beats a minute (half a second each), then the end of the track.
inline Bytes tuneTrack(int notes, int channel = 0, int program = 0) {
    Bytes t;
    const auto ch = static_cast<std::uint8_t>(channel);
    putVlq(t, 0);
    t.insert(t.end(), {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(program)});
    for (int i = 0; i < notes; ++i) {
        putVlq(t, 0);
        t.insert(t.end(),
                 {static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(60 + i % 12), 100});
        putVlq(t, 480);
        t.insert(t.end(), {static_cast<std::uint8_t>(0x80 | ch), static_cast<std::uint8_t>(60 + i % 12), 0});
    }
    putVlq(t, 0);
    t.insert(t.end(), {0xFF, 0x2F, 0x00});
    return t;
}

inline Bytes tune(int notes) { return smf({tuneTrack(notes)}); }

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace velmora::testing
