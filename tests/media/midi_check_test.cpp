// The strict MIDI reader: the shipped pieces pass with their lengths, damaged and
// hostile files are refused, and whatever it lets through the synthesiser plays
// without harm.
#include "midi_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <span>

#include "audio_renderer.h"
#include "midi_bytes.h"
#include "sound_font.h"

namespace fs = std::filesystem;
using namespace velmora::media;
using namespace velmora::testing;

namespace {

TEST(MidiCheck, ATuneIsPlayableWithItsLengthAndChannels) {
    const MidiSummary s = checkMidi(tune(4));
    ASSERT_TRUE(s.playable) << s.problem;
    EXPECT_DOUBLE_EQ(s.seconds, 2.0);
    EXPECT_EQ(s.notes, 4);
    EXPECT_EQ(s.notesPerChannel[0], 4);
    EXPECT_EQ(s.programPerChannel[0], 0);
    EXPECT_EQ(s.programPerChannel[9], -1);
}

TEST(MidiCheck, TempoChangesInAnyTrackMakeTheLength) {
    // Two quarter notes at 120, then a tempo track slows to 60 after the first.
    Bytes tempo;
    putVlq(tempo, 480);
    tempo.insert(tempo.end(), {0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40});  // 1 000 000 us a quarter
    putVlq(tempo, 0);
    tempo.insert(tempo.end(), {0xFF, 0x2F, 0x00});
    const MidiSummary s = checkMidi(smf({tempo, tuneTrack(2)}, 480, 1));
    ASSERT_TRUE(s.playable) << s.problem;
    EXPECT_DOUBLE_EQ(s.seconds, 0.5 + 1.0);
}

TEST(MidiCheck, DamagedAndHostileFilesAreRefused) {
    const Bytes good = tune(4);
    auto with = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
        Bytes b = good;
        for (std::uint8_t v : bytes) b.at(at++) = v;
        return b;
    };
    Bytes noNotes = smf({Bytes{0x00, 0xFF, 0x2F, 0x00}});
    Bytes runningWithoutStatus = smf({Bytes{0x00, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}});
    Bytes longVlq = smf({Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x40}});
    Bytes systemMessage = smf({Bytes{0x00, 0xF8, 0x00, 0xFF, 0x2F, 0x00}});
    Bytes tooLarge(kMaxMidiBytes + 1, 0);
    std::copy(good.begin(), good.end(), tooLarge.begin());
    Bytes hugeMeta = good;
    hugeMeta.insert(hugeMeta.begin() + 22, {0x00, 0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F});
    // A track of 3 bytes, 00 FF 51, whose tempo length (03) is the file's last byte.
    const Bytes tempoPastTheEnd = {'M', 'T', 'h', 'd', 0,   0, 0, 6, 0, 0,    0,    1,    0,
                                   96,  'M', 'T', 'r', 'k', 0, 0, 0, 3, 0x00, 0xFF, 0x51, 0x03};
    // A tune whose last event runs on past its track into the file's next bytes.
    auto runningOn = [](std::initializer_list<std::uint8_t> inTrack,
                        std::initializer_list<std::uint8_t> after) {
        Bytes track = tuneTrack(4);
        track.resize(track.size() - 4);  // without its end of track
        track.insert(track.end(), inTrack);
        Bytes b = smf({track});
        b.insert(b.end(), after);
        return b;
    };
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"not a MIDI file", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0}},
        {"cut header", Bytes(good.begin(), good.begin() + 10)},
        {"cut track", Bytes(good.begin(), good.end() - 5)},
        {"format 2", with(9, {2})},
        {"no tracks", with(10, {0, 0})},
        {"200 tracks", with(10, {0, 200})},
        {"timecode division", with(12, {0xE7, 0x28})},
        {"zero division", with(12, {0, 0})},
        {"track longer than the file", with(18, {0x7F, 0xFF, 0xFF, 0xFF})},
        {"no notes", noNotes},
        {"data without a status", runningWithoutStatus},
        {"delta time of five bytes", longVlq},
        {"real-time message in a track", systemMessage},
        {"meta event longer than its track", hugeMeta},
        {"tempo length past the end of a 26-byte file", tempoPastTheEnd},
        {"tempo event running past its track", runningOn({0x00, 0xFF, 0x51}, {0x03, 0x07, 0xA1, 0x20})},
        {"text event running past its track", runningOn({0x00, 0xFF, 0x01}, {0x02, 'h', 'i'})},
        {"system exclusive running past its track", runningOn({0x00, 0xF0}, {0x03, 0x7E, 0x09, 0xF7})},
        {"note running past its track", runningOn({0x00, 0x90}, {0x3C, 0x40})},
        {"too large", tooLarge},
    };
    for (const auto& c : cases) {
        const MidiSummary s = checkMidi(c.bytes);
        EXPECT_FALSE(s.playable) << c.what;
        EXPECT_FALSE(s.problem.empty()) << c.what;
    }
}

TEST(MidiCheck, ShippedPiecesPlayOneToThreeMinutesWithTheMelodyOffTheDrums) {
    int pieces = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VELMORA_ASSETS_DIR) / "music")) {
        MidiSummary s;
        ASSERT_NE(readPlayableMidi(entry.path().string(), &s), nullptr) << entry.path() << ": " << s.problem;
        EXPECT_GE(s.seconds, 60) << entry.path();
        EXPECT_LE(s.seconds, 180) << entry.path();
        // The melody is the first channel, on a pitched instrument; drums only on channel 10.
        EXPECT_GT(s.notesPerChannel[0], 50) << entry.path();
        EXPECT_GE(s.programPerChannel[0], 0) << entry.path();
        EXPECT_EQ(s.programPerChannel[9], -1) << entry.path();
        ++pieces;
    }
    EXPECT_EQ(pieces, 17);
}

// A file cut anywhere has a chunk that runs past its end: every cut is refused.
TEST(MidiCheck, EveryCutOfAPieceIsRefused) {
    const auto piece =
        readPlayableMidi((fs::path(VELMORA_ASSETS_DIR) / "music" / "Fenesta vascia.mid").string());
    ASSERT_NE(piece, nullptr);
    for (std::size_t size = 0; size < piece->size(); ++size)
        ASSERT_FALSE(checkMidi(std::span(piece->data(), size)).playable) << "cut at " << size;
}

// Random damage to a real piece: what the reader lets through, the synthesiser
// plays as sound, never as numbers that are not numbers (the sanitizer build
// watches the reader and the synthesiser too; the fuzz target goes further).
TEST(MidiCheck, DamagedCopiesThatPassArePlayedAsSound) {
    const auto original =
        readPlayableMidi((fs::path(VELMORA_ASSETS_DIR) / "music" / "Santa Lucia.mid").string());
    ASSERT_NE(original, nullptr);
    std::mt19937 random(9);
    AudioRenderer renderer;
    ASSERT_TRUE(renderer.loadSoundFont(findSoundFont()));
    std::vector<float> left(512), right(512);
    int accepted = 0;
    for (int round = 0; round < 3000 && accepted < 40; ++round) {
        Bytes b = *original;
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < changes; ++i) {
            const std::size_t at = random() % b.size();
            switch (random() % 3) {
                case 0:
                    b[at] = static_cast<std::uint8_t>(random());
                    break;
                case 1:
                    b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                default:
                    b.insert(b.begin() + static_cast<std::ptrdiff_t>(at),
                             static_cast<std::uint8_t>(random()));
            }
        }
        if (random() % 4 == 0) b.resize(random() % b.size());
        const MidiSummary s = checkMidi(b);
        if (!s.playable) continue;
        ++accepted;
        renderer.play(static_cast<std::uint64_t>(round + 1), std::make_shared<const Bytes>(b), s.seconds);
        for (int block = 0; block < 40; ++block) {
            renderer.render(left.data(), right.data(), 512);
            for (std::size_t i = 0; i < left.size(); ++i)
                ASSERT_TRUE(std::isfinite(left[i]) && std::isfinite(right[i])) << "round " << round;
        }
    }
}

}  // namespace
