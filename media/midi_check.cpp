/*
 * Checks a Standard MIDI File without playing it. checkMidi reads the header, then each track
 * chunk through a Reader limited to that chunk. Along the way it counts events and note-ons, keeps
 * the first program per channel, and gathers tempo changes by absolute tick. It then turns the
 * furthest tick into seconds through that tempo map and refuses files with no notes or a length
 * outside the limits. readPlayableMidi reads a regular file, at most one byte over the size limit,
 * and hands its bytes out only when checkMidi accepts them.
 */
#include "midi_check.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <vector>

#include "regular_file.h"

namespace velmora::media {
namespace {

// The player the synthesiser brings takes at most this many tracks.
constexpr int kMaxTracks = 128;
// A cap on events summed over all tracks, checked before each event is read.
constexpr long kMaxEvents = 1'000'000;
// Thirty minutes, in seconds, measured to the last event.
constexpr double kMaxSeconds = 30 * 60;

// A cursor over a byte span: byte, peek, skip and be do no bounds checks of their own, so every
// caller tests has(n) before moving.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes) : b_(bytes) {}
    // Written as a subtraction, not pos_ + n, so a huge length taken from the file cannot wrap
    // around; it relies on pos_ never passing the end.
    bool has(std::size_t n) const { return n <= b_.size() - pos_; }
    std::size_t pos() const { return pos_; }
    std::uint8_t byte() { return b_[pos_++]; }
    std::uint8_t peek() const { return b_[pos_]; }
    void skip(std::size_t n) { pos_ += n; }
    // Big-endian, `n` bytes: be(2) on 0x01 0xE0 gives 480.
    std::uint32_t be(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | byte();
        return v;
    }
    bool tag(const char* t) const {
        return has(4) && std::equal(t, t + 4, b_.begin() + static_cast<std::ptrdiff_t>(pos_));
    }
    // A variable-length quantity of at most four bytes; false when malformed or cut.
    bool vlq(std::uint32_t& v) {
        // Seven bits per byte, high bit meaning more follows: 0x81 0x00 gives 128; a fourth byte
        // that still has its high bit set is refused.
        v = 0;
        for (int i = 0; i < 4; ++i) {
            if (!has(1)) return false;
            const std::uint8_t c = byte();
            v = v << 7 | (c & 0x7f);
            if (!(c & 0x80)) return true;
        }
        return false;
    }

private:
    std::span<const std::uint8_t> b_;
    std::size_t pos_ = 0;
};

// Keeps the fields filled so far, so a caller can still show the format, tracks and division of a
// refused file.
MidiSummary refuse(MidiSummary s, std::string why) {
    s.playable = false;
    s.problem = std::move(why);
    return s;
}

// Data bytes that follow a channel status.
int dataBytes(std::uint8_t status) {
    // Program change (0xC) and channel pressure (0xD) take one data byte, so 0xC3 gives 1; the
    // other channel kinds take two.
    const int kind = status >> 4;
    return kind == 0xC || kind == 0xD ? 1 : 2;
}

}  // namespace

MidiSummary checkMidi(std::span<const std::uint8_t> bytes) {
    MidiSummary s;
    s.programPerChannel.fill(-1);
    // Checked before any parsing, so an oversized buffer is never walked.
    if (bytes.size() > kMaxMidiBytes) return refuse(s, "too large");
    Reader r(bytes);
    if (!r.tag("MThd")) return refuse(s, "no header");
    // Skips the four tag bytes already matched by tag().
    r.skip(4);
    if (!r.has(4)) return refuse(s, "cut header");
    const std::uint32_t headerLength = r.be(4);
    // Six bytes are the minimum: format, track count and division; any extra header bytes are
    // skipped below.
    if (headerLength < 6 || !r.has(headerLength)) return refuse(s, "bad header length");
    s.format = static_cast<int>(r.be(2));
    s.tracks = static_cast<int>(r.be(2));
    s.division = static_cast<int>(r.be(2));
    r.skip(headerLength - 6);
    if (s.format > 1) return refuse(s, "unsupported format");
    if (s.tracks < 1 || s.tracks > kMaxTracks) return refuse(s, "bad track count");
    // Zero, or a value with the top bit set (a frame-based division), is refused; the seconds
    // below divide by ticks per quarter note.
    if (s.division <= 0 || s.division >= 0x8000) return refuse(s, "unsupported time division");

    // Tempo changes by absolute tick (microseconds per quarter note); the last one at a tick wins.
    std::map<std::uint64_t, std::uint32_t> tempos;
    std::uint64_t lastTick = 0;
    long events = 0;
    int tracksRead = 0;
    // Only MTrk chunks count toward the declared track count; other chunks are stepped over.
    while (tracksRead < s.tracks) {
        // Eight bytes: the chunk tag and its length.
        if (!r.has(8)) return refuse(s, "missing track");
        const bool isTrack = r.tag("MTrk");
        r.skip(4);
        const std::uint32_t length = r.be(4);
        if (!r.has(length)) return refuse(s, "cut chunk");
        if (!isTrack) {  // unknown chunks are skipped, as files may carry them
            r.skip(length);
            continue;
        }
        ++tracksRead;
        // The track's events are read within the track alone: no length in it reaches past its end.
        Reader t(bytes.subspan(r.pos(), length));
        r.skip(length);
        std::uint64_t tick = 0;
        std::uint8_t running = 0;
        bool ended = false;
        // A track ends at its end-of-track meta event or at the end of its chunk, whichever comes
        // first; bytes after the meta event are ignored.
        while (t.has(1) && !ended) {
            if (++events > kMaxEvents) return refuse(s, "too many events");
            std::uint32_t delta = 0;
            // The extra has(1) keeps the status peek below inside the track.
            if (!t.vlq(delta) || !t.has(1)) return refuse(s, "bad delta time");
            tick += delta;
            std::uint8_t status = t.peek();
            // A data byte in the status position reuses the last channel status. Meta and system
            // exclusive events clear it, so data straight after them is refused.
            if (status & 0x80) {
                t.skip(1);
            } else if (running) {
                status = running;
            } else {
                return refuse(s, "data without status");
            }
            if (status == 0xFF) {
                if (!t.has(1)) return refuse(s, "cut meta event");
                const std::uint8_t type = t.byte();
                std::uint32_t n = 0;
                if (!t.vlq(n) || !t.has(n)) return refuse(s, "bad meta length");
                if (type == 0x51) {
                    if (n != 3) return refuse(s, "bad tempo");
                    const std::uint32_t tempo = t.be(3);
                    if (tempo == 0) return refuse(s, "zero tempo");
                    // Tempo changes in every track go into one map, keyed by absolute tick.
                    tempos[tick] = tempo;
                } else {
                    t.skip(n);
                }
                ended = type == 0x2F;
                running = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                std::uint32_t n = 0;
                if (!t.vlq(n) || !t.has(n)) return refuse(s, "bad system exclusive length");
                t.skip(n);
                running = 0;
            } else if (status >= 0xF0) {
                // Status bytes 0xF1 to 0xFE are real-time or common messages, which have no place
                // in a file.
                return refuse(s, "system message in a file");
            } else {
                const int n = dataBytes(status);
                if (!t.has(static_cast<std::size_t>(n))) return refuse(s, "cut channel event");
                std::uint8_t data[2] = {t.byte(), 0};
                if (n == 2) data[1] = t.byte();
                if ((data[0] | data[1]) & 0x80) return refuse(s, "bad data byte");
                const int channel = status & 0x0f;
                // A note-on with velocity zero acts as a note-off and is not counted.
                if ((status >> 4) == 0x9 && data[1] > 0) {
                    ++s.notes;
                    ++s.notesPerChannel[channel];
                }
                if ((status >> 4) == 0xC && s.programPerChannel[channel] < 0)
                    s.programPerChannel[channel] = data[0];
                running = status;
            }
        }
        // All tracks start at tick zero, so the piece lasts to the furthest tick of any track.
        lastTick = std::max(lastTick, tick);
    }

    // Seconds to the last event, through the tempo map (120 beats a minute until the first change).
    double seconds = 0;
    std::uint64_t at = 0;
    std::uint32_t tempo = 500000;
    // Sums each tempo segment. With division 480, ticks 0 to 960 at 500000 and 960 to 1920 at
    // 250000, the result is 1.0 + 0.5 = 1.5 seconds.
    for (const auto& [tick, next] : tempos) {
        // Changes at or after the last event do not affect the length.
        if (tick >= lastTick) break;
        seconds += static_cast<double>(tick - at) * tempo / 1e6 / s.division;
        at = tick;
        tempo = next;
    }
    seconds += static_cast<double>(lastTick - at) * tempo / 1e6 / s.division;
    s.seconds = seconds;
    // The seconds are stored before these refusals, so a refused summary still reports them.
    if (s.notes == 0) return refuse(s, "no notes");
    if (seconds > kMaxSeconds) return refuse(s, "too long");
    if (seconds < 0.25) return refuse(s, "too short");
    s.playable = true;
    return s;
}

std::shared_ptr<const std::vector<std::uint8_t>> readPlayableMidi(const std::string& path,
                                                                  MidiSummary* summary) {
    // A regular file only: a named pipe named as a piece would hold the window for ever.
    const int fd = openRegularFile(path.c_str());
    if (fd < 0) return nullptr;
    // One byte more than allowed tells a file that is too large.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(kMaxMidiBytes + 1);
    std::size_t got = 0;
    while (got < bytes->size()) {
        const ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
        // An interrupted read is retried; any other error or the end of the file stops with what
        // was read.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes->resize(got);
    bytes->shrink_to_fit();
    const MidiSummary s = checkMidi(*bytes);
    // The summary is filled in even when the file is refused, with the reason in `problem`.
    if (summary) *summary = s;
    if (!s.playable) return nullptr;
    return bytes;
}

}  // namespace velmora::media
