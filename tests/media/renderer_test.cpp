// The renderer heard offline: the music it makes, the card sound in the same
// buffer at the moment it was played, and the end of a piece reported once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "audio_renderer.h"
#include "card_sound.h"
#include "midi_bytes.h"
#include "midi_check.h"
#include "sound_font.h"

using namespace velmora::media;
using namespace velmora::testing;

namespace {

constexpr int kBlock = 512;

std::vector<float> card() {
    return loadCardSound(std::string(VELMORA_ASSETS_DIR) + "/sound/carta.wav", kSampleRate);
}

struct Offline {
    AudioRenderer renderer;
    std::vector<float> left, right;  // everything rendered
    std::vector<std::pair<std::uint64_t, std::int64_t>> ends;

    explicit Offline(bool music = true, bool cards = true) {
        if (music) {
            EXPECT_TRUE(renderer.loadSoundFont(findSoundFont()));
        }
        if (cards) renderer.setCardSound(card());
        renderer.onPieceEnded = [this](std::uint64_t id, std::int64_t frames) {
            ends.emplace_back(id, frames);
        };
    }
    void blocks(int n) {
        for (int i = 0; i < n; ++i) {
            const std::size_t at = left.size();
            left.resize(at + kBlock);
            right.resize(at + kBlock);
            renderer.render(left.data() + at, right.data() + at, kBlock);
        }
    }
    void seconds(double s) { blocks(static_cast<int>(std::ceil(s * kSampleRate / kBlock))); }
    void play(std::uint64_t id, const Bytes& midi) {
        const MidiSummary s = checkMidi(midi);
        ASSERT_TRUE(s.playable);
        renderer.play(id, std::make_shared<const Bytes>(midi), s.seconds);
    }
    double rms(std::size_t from, std::size_t to) const {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += left[i] * left[i];
        return std::sqrt(sum / static_cast<double>(to - from));
    }
};

TEST(Renderer, APieceSoundsForItsLengthAndItsEndIsReportedOnce) {
    Offline o(true, false);
    o.play(7, tune(4));  // two seconds
    o.seconds(5);
    // Sound in every half second of the tune.
    for (int half = 0; half < 4; ++half)
        EXPECT_GT(o.rms(half * kSampleRate / 2, (half + 1) * kSampleRate / 2), 0.005) << half;
    ASSERT_EQ(o.ends.size(), 1u);
    EXPECT_EQ(o.ends[0].first, 7u);
    // Half a second after the last event, once the notes have died away.
    EXPECT_GE(o.ends[0].second, 2.5 * kSampleRate);
    EXPECT_LT(o.ends[0].second, 3.2 * kSampleRate);
}

TEST(Renderer, AShippedPieceEndsHalfASecondAfterItsLastEvent) {
    Offline o(true, false);
    MidiSummary s;
    const auto midi = readPlayableMidi(std::string(VELMORA_ASSETS_DIR) + "/music/Guglielmo Tell.mid", &s);
    ASSERT_NE(midi, nullptr);
    o.renderer.play(1, midi, s.seconds);
    o.seconds(s.seconds + 3);
    ASSERT_EQ(o.ends.size(), 1u);
    EXPECT_NEAR(static_cast<double>(o.ends[0].second) / kSampleRate, s.seconds + 0.5, 0.05);
    // Music from the first second to the end of its last notes.
    for (int second = 0; second + 5 < static_cast<int>(s.seconds); ++second)
        EXPECT_GT(o.rms(second * kSampleRate, (second + 1) * kSampleRate), 0.003) << second;
}

TEST(Renderer, NoEndReportAfterAStopOrForAPieceReplaced) {
    Offline o(true, false);
    o.play(1, tune(2));
    o.seconds(0.5);
    o.renderer.stop();
    o.seconds(3);
    EXPECT_TRUE(o.ends.empty());
    // Stopped at once: silent within a few blocks.
    EXPECT_LT(o.rms(o.left.size() - kSampleRate, o.left.size()), 1e-4);

    o.play(2, tune(2));
    o.seconds(0.5);
    o.play(3, tune(2));
    o.seconds(4);
    ASSERT_EQ(o.ends.size(), 1u);
    EXPECT_EQ(o.ends[0].first, 3u);
}

TEST(Renderer, TheCardSoundStartsInTheNextBlockAndOverlapsAreMixed) {
    const std::vector<float> sound = card();
    Offline o(false, true);
    o.blocks(10);
    o.renderer.playCard();
    o.blocks(2);
    o.renderer.playCard();  // 1024 frames (23 ms) after the first, while it still sounds
    o.blocks(20);
    for (std::size_t i = 0; i < o.left.size(); ++i) {
        float expected = 0;
        if (i >= 10 * kBlock && i - 10 * kBlock < sound.size()) expected += sound[i - 10 * kBlock];
        if (i >= 12 * kBlock && i - 12 * kBlock < sound.size()) expected += sound[i - 12 * kBlock];
        ASSERT_NEAR(o.left[i], expected, 1e-6) << i;
        ASSERT_EQ(o.left[i], o.right[i]) << i;
    }
}

TEST(Renderer, TheCardSoundIsAddedToTheMusic) {
    const std::vector<float> sound = card();
    Offline withCard, musicOnly;
    withCard.play(1, tune(4));
    musicOnly.play(1, tune(4));
    withCard.blocks(40);
    musicOnly.blocks(40);
    withCard.renderer.playCard();
    withCard.blocks(40);
    musicOnly.blocks(40);
    // The synthesiser renders the same samples both times: the difference is the card.
    for (std::size_t i = 0; i < withCard.left.size(); ++i) {
        const std::size_t at = 40 * kBlock;
        const float card = i >= at && i - at < sound.size() ? sound[i - at] : 0.0f;
        ASSERT_NEAR(withCard.left[i] - musicOnly.left[i], card, 1e-4) << i;
    }
}

TEST(Renderer, ClosingFadesToSilenceWithoutAJump) {
    Offline o;
    o.play(1, tune(8));
    o.seconds(1);
    o.renderer.playCard();
    o.blocks(1);
    o.renderer.fadeOut();
    EXPECT_FALSE(o.renderer.silent());
    o.blocks(1);
    EXPECT_TRUE(o.renderer.silent());
    o.blocks(4);
    const std::size_t fadeStart = o.left.size() - 4 * kBlock;  // after the fading block
    for (std::size_t i = fadeStart; i < o.left.size(); ++i) ASSERT_EQ(o.left[i], 0.0f) << i;
    // The block before the silence ends near zero, however loud it began.
    EXPECT_GT(o.rms(fadeStart - kBlock, fadeStart), 0.01);
    EXPECT_LT(std::fabs(o.left[fadeStart - 1]), 0.01);
}

TEST(Renderer, WithoutASoundFontOnlyTheCardSounds) {
    AudioRenderer renderer;
    EXPECT_FALSE(renderer.loadSoundFont("/nonexistent.sf2"));
    EXPECT_FALSE(renderer.hasMusic());
    renderer.play(1, std::make_shared<const Bytes>(tune(2)), 1.0);
    std::vector<float> left(kBlock), right(kBlock);
    for (int i = 0; i < 10; ++i) renderer.render(left.data(), right.data(), kBlock);
    for (float v : left) EXPECT_EQ(v, 0.0f);
}

// What lets the output pause while the game waits: the renderer says when nothing
// sounds or waits to sound, and a play or a piece ends the rest at once.
TEST(Renderer, RestsOnlyWhenNothingSoundsOrWaits) {
    Offline o;
    o.blocks(1);
    EXPECT_FALSE(o.renderer.resting()) << "the synthesiser's reverb may still ring";
    o.seconds(3.1);
    EXPECT_TRUE(o.renderer.resting());
    o.renderer.playCard();
    EXPECT_FALSE(o.renderer.resting()) << "a play waits";
    o.blocks(1);
    EXPECT_FALSE(o.renderer.resting()) << "the card sounds";
    o.seconds(0.2);
    EXPECT_TRUE(o.renderer.resting());
    o.play(1, tune(2));
    EXPECT_FALSE(o.renderer.resting()) << "a piece waits";
    o.seconds(0.5);
    EXPECT_FALSE(o.renderer.resting());
    // Stopped after a fade, the music rests at once.
    o.renderer.stop();
    o.seconds(0.1);
    EXPECT_TRUE(o.renderer.resting());
}

}  // namespace
