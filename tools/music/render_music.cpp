// velmora-render-music: renders a MIDI file the way the game plays it (the same
// renderer, the default General MIDI sound font) into a 16-bit stereo WAV, and
// prints what the piece plays on each channel. For checking the pieces by
// measurement.
//
//   velmora-render-music piece.mid out.wav
#include <sndfile.h>

#include <cstdio>
#include <vector>

#include "audio_renderer.h"
#include "midi_check.h"
#include "sound_font.h"

int main(int argc, char** argv) {
    using namespace velmora::media;
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-render-music piece.mid out.wav\n");
        return 2;
    }
    MidiSummary summary;
    const auto midi = readPlayableMidi(argv[1], &summary);
    if (!midi) {
        std::fprintf(stderr, "%s: not playable: %s\n", argv[1], summary.problem.c_str());
        return 1;
    }
    AudioRenderer renderer;
    if (!renderer.loadSoundFont(findSoundFont())) {
        std::fprintf(stderr, "no sound font\n");
        return 1;
    }
    std::int64_t endFrame = -1;
    renderer.onPieceEnded = [&](std::uint64_t, std::int64_t frames) { endFrame = frames; };
    renderer.play(1, midi, summary.seconds);

    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(argv[2], SFM_WRITE, &info);
    if (!out) {
        std::fprintf(stderr, "%s: %s\n", argv[2], sf_strerror(nullptr));
        return 1;
    }
    constexpr int kBlock = 512;
    std::vector<float> left(kBlock), right(kBlock), both(2 * kBlock);
    std::int64_t frames = 0;
    // To the end of the piece and one second of its last notes dying away.
    while (endFrame < 0 || frames < endFrame + kSampleRate) {
        renderer.render(left.data(), right.data(), kBlock);
        for (int i = 0; i < kBlock; ++i) {
            both[2 * i] = left[i];
            both[2 * i + 1] = right[i];
        }
        sf_writef_float(out, both.data(), kBlock);
        frames += kBlock;
        if (frames > static_cast<std::int64_t>((summary.seconds + 60) * kSampleRate)) break;
    }
    sf_close(out);
    std::printf("midi-seconds %.2f end-seconds %.2f\n", summary.seconds,
                endFrame < 0 ? -1.0 : static_cast<double>(endFrame) / kSampleRate);
    for (int c = 0; c < 16; ++c)
        if (summary.notesPerChannel[c])
            std::printf("channel %d program %d notes %d\n", c + 1, summary.programPerChannel[c],
                        summary.notesPerChannel[c]);
    return endFrame < 0 ? 1 : 0;
}
