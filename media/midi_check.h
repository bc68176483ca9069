// A strict reader of Standard MIDI Files that only measures: it walks every
// chunk and event with bounds checks and says whether the synthesiser may be
// given the file, how long it plays and what it plays on which channel. A
// damaged or hostile file is refused here instead of reaching the player.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velmora::media {

// Files larger than this are not music for a card game.
inline constexpr std::size_t kMaxMidiBytes = 1 << 20;

struct MidiSummary {
    bool playable = false;
    std::string problem;  // why not, when not playable
    int format = 0, tracks = 0, division = 0;
    double seconds = 0;  // through the tempo map, to the last event
    int notes = 0;       // note-ons with a velocity
    std::array<int, 16> notesPerChannel{};
    std::array<int, 16> programPerChannel{};  // the first program change, -1 when none
};

MidiSummary checkMidi(std::span<const std::uint8_t> bytes);

// The file's bytes when it can be read and passes the check, otherwise null.
std::shared_ptr<const std::vector<std::uint8_t>> readPlayableMidi(const std::string& path,
                                                                  MidiSummary* summary = nullptr);

}  // namespace velmora::media
