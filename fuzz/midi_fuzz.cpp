// libFuzzer target of the music checker: any bytes are read within their bounds,
// and what it accepts is a piece the player can take (notes, a length it can
// play, the numbers of a real file).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <span>

#include "midi_check.h"

namespace {

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "music checker: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::media;
    const MidiSummary s = checkMidi(std::span(data, size));
    check(s.playable == s.problem.empty(), "a refusal without a reason, or a reason with an acceptance");
    if (!s.playable) return 0;
    check(size >= 22, "accepted without a header and a track");
    check(s.format == 0 || s.format == 1, "format other than 0 or 1");
    check(s.tracks >= 1 && s.tracks <= 128, "track count outside 1..128");
    check(s.division > 0 && s.division < 0x8000, "time division the player cannot take");
    check(s.seconds >= 0.25 && s.seconds <= 30 * 60, "length outside a quarter second to half an hour");
    check(s.notes > 0, "accepted without notes");
    check(std::accumulate(s.notesPerChannel.begin(), s.notesPerChannel.end(), 0) == s.notes,
          "notes per channel do not add up");
    for (const int program : s.programPerChannel)
        check(program >= -1 && program <= 127, "program outside 0..127");
    return 0;
}
