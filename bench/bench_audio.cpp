// Speed of the sound: rendering one second of music with card sounds (the share
// of a core the output thread needs while music plays is this time per second),
// and opening a piece on the user-interface thread (reading and checking it).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "audio_renderer.h"
#include "card_sound.h"
#include "midi_check.h"
#include "sound_font.h"

using namespace velmora::media;

namespace {

const std::string kAssets = VELMORA_ASSETS_DIR;

// One second in blocks of the output's size; a card sound every half second.
void BM_RenderOneSecondOfMusic(benchmark::State& state) {
    AudioRenderer renderer;
    if (!renderer.loadSoundFont(findSoundFont())) {
        state.SkipWithError("no sound font");
        return;
    }
    renderer.setCardSound(loadCardSound(kAssets + "/sound/carta.wav", kSampleRate));
    MidiSummary summary;
    const auto midi = readPlayableMidi(kAssets + "/music/Tarantella napoletana.mid", &summary);
    // Restarted at each end, as a single piece repeats.
    renderer.onPieceEnded = [&](std::uint64_t id, std::int64_t) {
        renderer.play(id + 1, midi, summary.seconds);
    };
    renderer.play(1, midi, summary.seconds);
    std::vector<float> left(512), right(512);
    for (auto _ : state) {
        for (int block = 0; block * 512 < kSampleRate; ++block) {
            if (block % 43 == 0) renderer.playCard();
            renderer.render(left.data(), right.data(), 512);
        }
        benchmark::DoNotOptimize(left.data());
    }
}
BENCHMARK(BM_RenderOneSecondOfMusic)->Unit(benchmark::kMillisecond);

void BM_OpenAPiece(benchmark::State& state) {
    const std::string path = kAssets + "/music/Marcia trionfale.mid";
    for (auto _ : state) benchmark::DoNotOptimize(readPlayableMidi(path));
}
BENCHMARK(BM_OpenAPiece)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
