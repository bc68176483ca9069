// The background music and the card sound, read the way the game reads them:
// every Standard MIDI File in the music folder is parsed from its bytes, and
// the card sound is opened with libsndfile.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = VELMORA_ASSETS_DIR;

struct MidiError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TempoChange {
    std::uint64_t tick;
    std::uint32_t microsPerQuarter;
};

struct MidiSummary {
    int format = 0;
    int trackCount = 0;
    int division = 0;
    std::uint64_t lastTick = 0;  // the latest event in any track, end of track included
    std::vector<TempoChange> tempos;
    int noteOns = 0;
    int noteOffs = 0;  // note-on with velocity 0 counts as a note-off
    std::set<int> channels;
    double seconds = 0.0;
};

// A Standard MIDI File parser, just enough to check a file is well formed and
// to time it: header, track chunks, running status, meta and sysex events.
class MidiReader {
public:
    explicit MidiReader(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}

    MidiSummary read() {
        MidiSummary s;
        expectTag("MThd");
        const std::uint32_t headerLength = be32();
        if (headerLength < 6) throw MidiError("header chunk too short");
        const std::size_t headerEnd = pos_ + headerLength;
        s.format = be16();
        s.trackCount = be16();
        s.division = be16();
        if (s.format > 2) throw MidiError("unknown format");
        if (s.division & 0x8000) throw MidiError("SMPTE time division is not used here");
        if (s.division == 0) throw MidiError("zero ticks per quarter note");
        if (s.trackCount == 0) throw MidiError("no tracks");
        pos_ = headerEnd;
        for (int t = 0; t < s.trackCount; ++t) readTrack(s);
        if (pos_ != data_.size()) throw MidiError("bytes after the last track");
        std::stable_sort(s.tempos.begin(), s.tempos.end(),
                         [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
        s.seconds = secondsAt(s, s.lastTick);
        return s;
    }

    // Converts a tick to seconds through the tempo map (tempo changes from any track).
    static double secondsAt(const MidiSummary& s, std::uint64_t tick) {
        double seconds = 0.0;
        std::uint64_t from = 0;
        double micros = 500000.0;  // 120 beats per minute until the first tempo event
        for (const TempoChange& change : s.tempos) {
            if (change.tick >= tick) break;
            seconds += double(change.tick - from) * micros / s.division / 1e6;
            from = change.tick;
            micros = change.microsPerQuarter;
        }
        return seconds + double(tick - from) * micros / s.division / 1e6;
    }

private:
    void need(std::size_t n, std::size_t limit) const {
        if (pos_ + n > limit) throw MidiError("truncated at byte " + std::to_string(pos_));
    }
    std::uint8_t byte(std::size_t limit) {
        need(1, limit);
        return data_[pos_++];
    }
    std::uint16_t be16() {
        need(2, data_.size());
        const std::uint16_t v = std::uint16_t(data_[pos_] << 8 | data_[pos_ + 1]);
        pos_ += 2;
        return v;
    }
    std::uint32_t be32() {
        need(4, data_.size());
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | data_[pos_++];
        return v;
    }
    void expectTag(const char* tag) {
        need(4, data_.size());
        if (!std::equal(tag, tag + 4, data_.begin() + long(pos_)))
            throw MidiError(std::string("expected chunk ") + tag);
        pos_ += 4;
    }
    std::uint32_t varLength(std::size_t limit) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte(limit);
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        throw MidiError("variable-length number longer than four bytes");
    }

    void readTrack(MidiSummary& s) {
        expectTag("MTrk");
        const std::uint32_t length = be32();
        const std::size_t end = pos_ + length;
        if (end > data_.size()) throw MidiError("track runs past the end of the file");
        std::uint64_t tick = 0;
        std::uint8_t status = 0;  // running status
        bool ended = false;
        while (pos_ < end) {
            if (ended) throw MidiError("events after end of track");
            tick += varLength(end);
            std::uint8_t b = byte(end);
            if (b == 0xFF) {
                const std::uint8_t type = byte(end);
                const std::uint32_t n = varLength(end);
                need(n, end);
                if (type == 0x51) {
                    if (n != 3) throw MidiError("tempo event of wrong length");
                    const std::uint32_t micros =
                        std::uint32_t(data_[pos_] << 16 | data_[pos_ + 1] << 8 | data_[pos_ + 2]);
                    if (micros == 0) throw MidiError("zero tempo");
                    s.tempos.push_back({tick, micros});
                } else if (type == 0x2F) {
                    if (n != 0) throw MidiError("end of track with data");
                    ended = true;
                }
                pos_ += n;
                status = 0;  // meta events cancel running status
            } else if (b == 0xF0 || b == 0xF7) {
                const std::uint32_t n = varLength(end);
                need(n, end);
                pos_ += n;
                status = 0;
            } else {
                if (b & 0x80) {
                    if (b >= 0xF0) throw MidiError("system message inside a track");
                    status = b;
                } else {
                    if (status == 0) throw MidiError("data byte without running status");
                    --pos_;  // the byte read was the first data byte
                }
                const int kind = status >> 4;
                const int dataBytes = (kind == 0xC || kind == 0xD) ? 1 : 2;
                std::uint8_t d[2] = {0, 0};
                for (int i = 0; i < dataBytes; ++i) {
                    d[i] = byte(end);
                    if (d[i] & 0x80) throw MidiError("data byte with the high bit set");
                }
                s.channels.insert(status & 0x0F);
                if (kind == 0x9 && d[1] > 0) ++s.noteOns;
                if (kind == 0x8 || (kind == 0x9 && d[1] == 0)) ++s.noteOffs;
            }
            s.lastTick = std::max(s.lastTick, tick);
        }
        if (pos_ != end) throw MidiError("track length does not match its events");
        if (!ended) throw MidiError("track without end of track");
    }

    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
};

std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

MidiSummary parseMidi(std::vector<std::uint8_t> bytes) { return MidiReader(std::move(bytes)).read(); }

std::vector<fs::path> musicFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kAssets / "music"))
        if (entry.is_regular_file() && entry.path().extension() == ".mid") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Builds a file from track bodies (delta-time encoded event bytes).
std::vector<std::uint8_t> smf(int format, int division,
                              const std::vector<std::vector<std::uint8_t>>& tracks) {
    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
    out.insert(out.end(), {std::uint8_t(format >> 8), std::uint8_t(format), std::uint8_t(tracks.size() >> 8),
                           std::uint8_t(tracks.size()), std::uint8_t(division >> 8), std::uint8_t(division)});
    for (const auto& body : tracks) {
        const std::uint32_t n = std::uint32_t(body.size());
        out.insert(out.end(), {'M', 'T', 'r', 'k', std::uint8_t(n >> 24), std::uint8_t(n >> 16),
                               std::uint8_t(n >> 8), std::uint8_t(n)});
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

}  // namespace

// The parser itself, on small files built here, so that a wrong timing in it
// cannot hide a wrong length in the real music.
TEST(MidiParser, TimesEventsThroughTheTempoMapAcrossTracks) {
    // Track 0: tempo 1 s per quarter at 0, then 0.25 s per quarter at tick 960.
    // Track 1: running-status notes; the last event is at tick 960 + 480 * 2.
    const auto bytes = smf(1, 480,
                           {{0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,        // 1,000,000 us
                             0x87, 0x40, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // dt 960: 250,000 us
                             0x00, 0xFF, 0x2F, 0x00},
                            {0x00, 0xC0, 0x15,                   // program change (one data byte)
                             0x00, 0x90, 0x3C, 0x64,             // note on
                             0x87, 0x40, 0x3C, 0x00,             // dt 960, running status: note off
                             0x00, 0x40, 0x64,                   // running status: note on
                             0x87, 0x40, 0x80, 0x40, 0x00,       // dt 960: note off
                             0x00, 0xFF, 0x01, 0x02, 'h',  'i',  // text meta
                             0x00, 0xFF, 0x2F, 0x00}});
    const MidiSummary s = parseMidi(bytes);
    EXPECT_EQ(s.trackCount, 2);
    EXPECT_EQ(s.lastTick, 1920u);
    EXPECT_EQ(s.noteOns, 2);
    EXPECT_EQ(s.noteOffs, 2);
    ASSERT_EQ(s.tempos.size(), 2u);
    // Two quarters at 1 s, then two at 0.25 s.
    EXPECT_NEAR(s.seconds, 2.5, 1e-9);
}

TEST(MidiParser, RejectsMalformedFiles) {
    const std::vector<std::uint8_t> endOnly = {0x00, 0xFF, 0x2F, 0x00};
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"not a MIDI file", {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96}},
        {"no end of track", smf(0, 96, {{0x00, 0x90, 0x3C, 0x40}})},
        {"data byte without status", smf(0, 96, {{0x00, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}})},
        {"track length past the file",
         [&] {
             auto b = smf(0, 96, {endOnly});
             b[21] = 0x40;
             return b;
         }()},
        {"fewer tracks than announced",
         [&] {
             auto b = smf(1, 96, {endOnly});
             b[11] = 2;
             return b;
         }()},
        {"event cut in the middle", smf(0, 96, {{0x00, 0x90, 0x3C}})},
    };
    for (const auto& c : cases) EXPECT_THROW(parseMidi(c.bytes), MidiError) << c.what;
}

TEST(Music, SeventeenPiecesWithDistinctReadableTitles) {
    const auto files = musicFiles();
    EXPECT_EQ(files.size(), 17u);
    std::set<std::string> titles;
    for (const auto& f : files) {
        const std::string title = f.stem().string();
        EXPECT_FALSE(title.empty());
        EXPECT_EQ(title, title.substr(title.find_first_not_of(' '))) << "leading space: " << title;
        EXPECT_NE(title.back(), ' ') << title;
        for (char c : title)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '\'')
                << "unexpected character in \"" << title << "\"";
        // Distinct as menu entries, where case would not tell two pieces apart.
        std::string folded = title;
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(titles.insert(folded).second) << "duplicate title " << title;
    }
}

TEST(Music, EveryPieceIsWellFormedAndLastsOneToThreeMinutes) {
    const auto files = musicFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        MidiSummary s;
        ASSERT_NO_THROW(s = parseMidi(readBytes(f)));
        EXPECT_GE(s.seconds, 60.0);
        EXPECT_LE(s.seconds, 180.0);
        EXPECT_FALSE(s.tempos.empty()) << "no tempo: the player would assume 120 bpm";
        // A melody, a bass and chords at least, and nothing left sounding.
        EXPECT_GE(s.channels.size(), 3u);
        EXPECT_GT(s.noteOns, 100);
        EXPECT_EQ(s.noteOns, s.noteOffs) << "a note is never released";
    }
}

TEST(CardSound, IsAShortSoftMono16BitClip) {
    const fs::path path = kAssets / "sound" / "carta.wav";
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<double> samples(std::size_t(info.frames) * std::size_t(std::max(info.channels, 1)));
    const sf_count_t got = sf_readf_double(file, samples.data(), info.frames);
    sf_close(file);

    EXPECT_EQ(info.samplerate, 44100);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
    EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
    ASSERT_EQ(got, info.frames);
    const double ms = 1000.0 * double(info.frames) / info.samplerate;
    EXPECT_GE(ms, 80.0);
    EXPECT_LE(ms, 150.0);

    double peak = 0.0;
    for (double v : samples) peak = std::max(peak, std::abs(v));
    // Around -6 dBFS: audible, with headroom, never clipped.
    EXPECT_GT(peak, 0.25);
    EXPECT_LT(peak, 0.9);

    // No click at either end: the first and last millisecond stay near zero.
    const std::size_t edge = 44;
    ASSERT_GT(samples.size(), 2 * edge);
    for (std::size_t i = 0; i < edge; ++i) {
        EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 0.02) << "tail sample " << i;
    }
    EXPECT_LT(std::abs(samples.front()), 0.02);
    EXPECT_LT(std::abs(samples.back()), 0.001);
}
