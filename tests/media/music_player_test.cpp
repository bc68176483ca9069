// The Music menu's rules: captions from the folder, check marks, the order of the
// sequence, "None", the random piece at start and the settings written; first
// against a device that records its commands, then heard through the real device
// and renderer offline.
#include "music_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio_renderer.h"
#include "midi_bytes.h"
#include "music_device.h"
#include "sound_font.h"

namespace fs = std::filesystem;
using namespace velmora;
using namespace velmora::media;
using namespace velmora::testing;

namespace {

struct TempDir {
    fs::path path;
    explicit TempDir(const char* name)
        : path(fs::temp_directory_path() /
               (std::string("velmora-") + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// A music folder with the given piece names (".mid" added), each a short tune.
void fill(const fs::path& folder, const std::vector<std::string>& names, int notes = 2) {
    for (const std::string& n : names) writeFile(folder / (n + ".mid"), tune(notes));
}

std::vector<std::string> seventeen() {
    std::vector<std::string> names;
    for (int k = 1; k <= kPieces; ++k) names.push_back((k < 10 ? "Piece 0" : "Piece ") + std::to_string(k));
    return names;
}

struct RecordingDevice : MusicDevice {
    std::vector<std::string> log;
    void start(const std::string& path) override { log.push_back("start " + fs::path(path).stem().string()); }
    void replay() override { log.push_back("replay"); }
    void close() override { log.push_back("close"); }
};

struct Rules {
    TempDir dir{"music-rules"};
    RecordingDevice device;
    Random random{1};
    int musica = 0;
    int writes = 0;
    MusicPlayer player{device, random, musica, dir.path.string()};

    explicit Rules(const std::vector<std::string>& names = seventeen()) {
        fill(dir.path, names);
        player.onSettingsChanged = [this] { ++writes; };
        player.fillCaptions();
    }
    std::vector<int> checked() const {
        std::vector<int> out;
        for (int k = 1; k <= kPieces; ++k)
            if (player.menu().checked[k]) out.push_back(k);
        return out;
    }
};

TEST(MusicMenu, CaptionsComeFromTheFolderAndEntriesWithoutAPieceAreDisabled) {
    TempDir dir("music-captions");
    fill(dir.path, {"b tune", "A tune", "c tune.mid.bak"});
    fs::create_directories(dir.path / "folder.mid");
    writeFile(dir.path / ".hidden.mid", tune(2));
    std::ofstream(dir.path / "notes.txt") << "not music";
    std::ofstream(dir.path / "broken.mid") << "not a MIDI file";
    RecordingDevice device;
    Random random(1);
    int musica = 0;
    MusicPlayer player(device, random, musica, dir.path.string());
    player.fillCaptions();
    const MusicMenu& m = player.menu();
    // Sorted by name, letter case aside; hidden files, folders and names without ".mid" left out.
    EXPECT_EQ(m.captions[1], "A tune");
    EXPECT_EQ(m.captions[2], "b tune");
    EXPECT_EQ(m.captions[3], "broken");
    EXPECT_EQ(m.captions[4], "c tune");
    EXPECT_TRUE(m.enabled[1]);
    EXPECT_TRUE(m.enabled[2]);
    EXPECT_FALSE(m.enabled[3]);  // not a MIDI file
    EXPECT_FALSE(m.enabled[4]);  // "c tune.mid" is not there
    for (int k = 5; k <= kPieces; ++k) {
        EXPECT_FALSE(m.enabled[k]) << k;
        EXPECT_EQ(m.captions[k], shippedTitles()[k]) << k;
    }
}

TEST(MusicMenu, ChoosingAPieceChecksItWritesTheSettingAndPlaysIt) {
    Rules r;
    r.player.choosePiece(5);
    EXPECT_EQ(r.musica, 5);
    EXPECT_EQ(r.writes, 1);
    EXPECT_EQ(r.checked(), std::vector<int>{5});
    EXPECT_FALSE(r.player.menu().none);
    EXPECT_FALSE(r.player.menu().sequential);
    EXPECT_EQ(r.device.log, std::vector<std::string>{"start Piece 05"});
    // At its end it starts again; reports of anything but success change nothing.
    r.player.done(kNotifySuccessful);
    for (int code : {2, 4, kNotifyFailure}) r.player.done(code);
    EXPECT_EQ(r.device.log, (std::vector<std::string>{"start Piece 05", "replay"}));
}

TEST(MusicMenu, SequentialModeStartsAtOneAndWrapsAfterSeventeen) {
    Rules r;
    r.player.choosePiece(9);
    r.player.chooseSequential();
    EXPECT_EQ(r.musica, kSequentialMode);
    EXPECT_EQ(r.writes, 2);
    EXPECT_TRUE(r.player.menu().sequential);
    EXPECT_EQ(r.player.brano(), 1);
    EXPECT_EQ(r.checked(), std::vector<int>{1});
    for (int k = 2; k <= kPieces; ++k) r.player.done(kNotifySuccessful);
    EXPECT_EQ(r.checked(), std::vector<int>{17});
    r.player.done(kNotifySuccessful);
    EXPECT_EQ(r.player.brano(), 1);
    EXPECT_EQ(r.checked(), std::vector<int>{1});
    EXPECT_EQ(r.device.log.back(), "start Piece 01");
    // Chosen again, it starts again from the first piece.
    r.player.done(kNotifySuccessful);
    r.player.chooseSequential();
    EXPECT_EQ(r.player.brano(), 1);
    EXPECT_EQ(r.device.log.back(), "start Piece 01");
}

TEST(MusicMenu, TheSequencePassesOverEntriesWithoutAPiece) {
    Rules r({"one", "two", "three"});
    r.player.chooseSequential();
    std::vector<int> order{r.player.brano()};
    for (int i = 0; i < 4; ++i) {
        r.player.done(kNotifySuccessful);
        order.push_back(r.player.brano());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST(MusicMenu, NoneStopsAtOnceAndIsRemembered) {
    Rules r;
    r.player.chooseSequential();
    r.player.chooseNone();
    EXPECT_EQ(r.musica, 0);
    EXPECT_EQ(r.writes, 2);
    EXPECT_TRUE(r.player.menu().none);
    EXPECT_FALSE(r.player.menu().sequential);
    EXPECT_TRUE(r.checked().empty());
    EXPECT_EQ(r.device.log.back(), "close");
}

TEST(MusicMenu, AtStartTheSavedChoicePlays) {
    const struct {
        int saved;
        double draw;  // the random number drawn for a single piece
        int musicaAfter;
        std::vector<int> checked;
        std::string command;
    } cases[] = {
        {0, 0, 0, {}, ""},
        {kSequentialMode, 0, kSequentialMode, {1}, "start Piece 01"},
        // A saved piece is not the piece played: a draw of 17 equal chances.
        {4, 0.0, 1, {1}, "start Piece 01"},
        {4, 0.5, 9, {9}, "start Piece 09"},
        {4, 0.999, 17, {17}, "start Piece 17"},
        {17, 0.1, 2, {2}, "start Piece 02"},
        {55, 0.1, 0, {}, ""},  // no such choice: no music, and 0 is the choice in force
    };
    for (const auto& c : cases) {
        Rules r;
        r.musica = c.saved;
        r.random.scripted = {c.draw};
        r.player.startMusic();
        EXPECT_EQ(r.musica, c.musicaAfter) << c.saved;
        EXPECT_EQ(r.checked(), c.checked) << c.saved;
        EXPECT_EQ(r.player.menu().none, c.command.empty()) << c.saved;
        EXPECT_EQ(r.player.menu().sequential, c.saved == kSequentialMode) << c.saved;
        EXPECT_EQ(r.device.log.empty() ? "" : r.device.log.back(), c.command) << c.saved;
        EXPECT_EQ(r.writes, 0) << "nothing is written at start";
    }
    // With three pieces the draw is among those three.
    Rules few({"one", "three", "two"});
    few.musica = 12;
    few.random.scripted = {0.7};
    few.player.startMusic();
    EXPECT_EQ(few.musica, 3);
    EXPECT_EQ(few.device.log.back(), "start two");
}

// Without a piece that can play, the menu shows what is heard: no music, the
// sequential entry neither checked nor available, and a write stores 0.
TEST(MusicMenu, WithoutAPlayablePieceNoMusicIsShown) {
    for (const bool broken : {false, true}) {
        for (const int saved : {kSequentialMode, 4}) {
            SCOPED_TRACE(std::string(broken ? "broken pieces, saved " : "no pieces, saved ") +
                         std::to_string(saved));
            Rules r(std::vector<std::string>{});
            if (broken) {
                writeFile(r.dir.path / "one.mid", Bytes{'M', 'T', 'h', 'd'});
                r.player.fillCaptions();
            }
            r.musica = saved;
            r.player.startMusic();
            EXPECT_EQ(r.musica, 0);
            EXPECT_TRUE(r.player.menu().none);
            EXPECT_FALSE(r.player.menu().sequential);
            EXPECT_FALSE(r.player.menu().sequentialEnabled);
            EXPECT_TRUE(r.checked().empty());
            r.player.chooseSequential();
            EXPECT_EQ(r.musica, 0);
            EXPECT_TRUE(r.player.menu().none);
            EXPECT_FALSE(r.player.menu().sequential);
            EXPECT_EQ(r.writes, 0);
            for (const std::string& command : r.device.log)
                EXPECT_EQ(command.rfind("start", 0), std::string::npos);
        }
    }
    Rules some({"one"});
    EXPECT_TRUE(some.player.menu().sequentialEnabled);
}

// The real device and renderer: the sequence is heard moving on at each end.
struct Heard {
    TempDir dir{"music-heard"};
    AudioRenderer renderer;
    SequencerDevice device{renderer};
    Random random{1};
    int musica = 0;
    MusicPlayer player{device, random, musica, dir.path.string()};
    std::vector<std::uint64_t> ends;
    std::vector<int> played;  // the entry playing, block by block, when it changes

    explicit Heard(const std::vector<std::string>& names) {
        fill(dir.path, names, 1);
        EXPECT_TRUE(renderer.loadSoundFont(findSoundFont()));
        renderer.onPieceEnded = [this](std::uint64_t id, std::int64_t frames) {
            ends.push_back(id);
            // Delivered after the block, as the program's event loop does.
            queued.emplace_back(id, frames);
        };
        device.onDone = [this](int code) { player.done(code); };
        player.fillCaptions();
    }
    std::vector<std::pair<std::uint64_t, std::int64_t>> queued;
    // Renders `s` seconds, or less once `endsWanted` ends have been reported.
    void seconds(double s, std::size_t endsWanted = 0) {
        std::vector<float> l(512), r(512);
        for (int i = 0; i < s * kSampleRate / 512 && (!endsWanted || ends.size() < endsWanted); ++i) {
            renderer.render(l.data(), r.data(), 512);
            for (auto [id, frames] : std::exchange(queued, {})) device.pieceEnded(id, frames);
            if (played.empty() || played.back() != player.brano()) played.push_back(player.brano());
        }
    }
};

TEST(MusicHeard, SequentialModeMovesOnAtEachEndAndWraps) {
    Heard h({"a", "b", "c"});
    h.player.chooseSequential();
    h.seconds(10, 3);  // one note each: half a second, and the end half a second later
    EXPECT_EQ(h.played, (std::vector<int>{1, 2, 3, 1}));
    ASSERT_EQ(h.ends.size(), 3u);
    // Each piece ends once, with the ids of the device's successive starts.
    EXPECT_EQ(h.ends, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST(MusicHeard, ASinglePieceRepeatsAndNoneEndsTheReports) {
    Heard h({"a", "b"});
    h.player.choosePiece(2);
    h.seconds(2.5);
    const std::size_t ends = h.ends.size();
    EXPECT_GE(ends, 2u);
    h.player.chooseNone();
    h.seconds(3);
    EXPECT_EQ(h.ends.size(), ends);
    EXPECT_FALSE(h.device.isOpen());
}

}  // namespace
