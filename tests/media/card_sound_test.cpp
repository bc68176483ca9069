// The card sound as read from its file, whatever the file holds.
#include "card_sound.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "child_process.h"
#include "midi_check.h"

namespace fs = std::filesystem;
using velmora::media::loadCardSound;

namespace {

struct TempDir {
    fs::path path = fs::temp_directory_path() / ("velmora-card-" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

// A WAV of `frames` frames of a sine at the given rate and channels.
void writeWav(const fs::path& path, int rate, int channels, int frames, double amplitude) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    std::vector<float> data(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[static_cast<std::size_t>(i * channels + c)] =
                static_cast<float>(amplitude * std::sin(2 * M_PI * 440 * i / rate));
    sf_writef_float(f, data.data(), frames);
    sf_close(f);
}

TEST(CardSound, TheShippedFileIsReadAsIs) {
    const auto sound = loadCardSound(std::string(VELMORA_ASSETS_DIR) + "/sound/carta.wav", 44100);
    ASSERT_EQ(sound.size(), 5292u);  // 120 ms
    float peak = 0;
    for (float v : sound) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.5, 0.01);
}

TEST(CardSound, FilesThatCannotSoundGiveNothing) {
    TempDir dir;
    std::ofstream(dir.path / "text.wav") << "this is not a sound";
    std::ofstream(dir.path / "empty.wav");
    writeWav(dir.path / "silent.wav", 44100, 1, 4410, 0);
    // A real header cut short of its samples.
    writeWav(dir.path / "whole.wav", 44100, 1, 4410, 0.5);
    fs::copy_file(dir.path / "whole.wav", dir.path / "cut.wav");
    fs::resize_file(dir.path / "cut.wav", 44);
    for (const char* name : {"missing.wav", "text.wav", "empty.wav", "silent.wav", "cut.wav"})
        EXPECT_TRUE(loadCardSound((dir.path / name).string(), 44100).empty()) << name;
    EXPECT_EQ(loadCardSound((dir.path / "whole.wav").string(), 44100).size(), 4410u);
}

// A named pipe in place of the card sound, or of a piece, is no sound and holds
// nothing (in a child, so that a read that hangs fails the test).
TEST(CardSound, ANamedPipeIsNoSoundAndHoldsNothing) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path / "carta.wav").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir.path / "piece.mid").c_str(), 0644), 0);
    const int status = velmora::testing::inChild([&] {
        const bool none = loadCardSound((dir.path / "carta.wav").string(), 44100).empty() &&
                          velmora::media::readPlayableMidi((dir.path / "piece.mid").string()) == nullptr;
        return none ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "-1: a read of a named pipe hung";
}

TEST(CardSound, OtherRatesAndChannelsAndLengthsAreMadeToFit) {
    TempDir dir;
    writeWav(dir.path / "stereo-22k.wav", 22050, 2, 2205, 0.5);  // 100 ms
    const auto resampled = loadCardSound((dir.path / "stereo-22k.wav").string(), 44100);
    EXPECT_NEAR(static_cast<double>(resampled.size()), 4410, 2);
    // Ten seconds are cut to three, ending in a fade.
    writeWav(dir.path / "long.wav", 44100, 1, 441000, 0.5);
    const auto cut = loadCardSound((dir.path / "long.wav").string(), 44100);
    ASSERT_EQ(cut.size(), 3u * 44100);
    EXPECT_EQ(cut.back(), 0.0f);
}

}  // namespace
