// The Music menu of the real table window and the sound of the program, rendered
// here instead of by a sound server: the entries from the program's music folder,
// the commands at once (also in the middle of a hand), the end of a piece reaching
// the menu through the event loop, the card sound of a play, and silence at the end.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <cmath>
#include <filesystem>

#include "auto_user.h"
#include "card_sound.h"
#include "midi_bytes.h"
#include "qt_fixture.h"
#include "sound_font.h"

namespace fs = std::filesystem;
using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

// A program folder with three short pieces and the card sound.
struct ProgramFolder {
    fs::path path = fs::temp_directory_path() / ("velmora-music-program-" + std::to_string(::getpid()));
    ProgramFolder() {
        fs::remove_all(path);
        fs::create_directories(path / "music");
        for (const char* name : {"Gamma", "alpha", "Beta"})
            velmora::testing::writeFile(path / "music" / (std::string(name) + ".mid"),
                                        velmora::testing::tune(2));
        fs::copy_file(fs::path(VELMORA_ASSETS_DIR) / "sound" / "carta.wav", path / "carta.wav");
    }
    ~ProgramFolder() { fs::remove_all(path); }
    QString dir() const { return QString::fromStdString(path.string()); }
};

struct Heard {
    TestProgram& p;
    std::vector<float> left, right;
    // What the output loads when it opens.
    Heard(TestProgram& program, const ProgramFolder& folder) : p(program) {
        EXPECT_TRUE(p.app->audio().loadSoundFont(media::findSoundFont()));
        p.app->audio().setCardSound(
            media::loadCardSound((folder.path / "carta.wav").string(), media::kSampleRate));
    }
    // Renders `seconds` as the output would, letting the program's events run between blocks.
    double rms(double seconds) {
        left.assign(512, 0);
        right.assign(512, 0);
        double sum = 0;
        const int blocks = static_cast<int>(seconds * media::kSampleRate / 512);
        for (int b = 0; b < blocks; ++b) {
            p.app->audio().render(left.data(), right.data(), 512);
            for (float v : left) sum += v * v;
            QApplication::processEvents();
        }
        return std::sqrt(sum / (blocks * 512.0));
    }
};

QStringList checkedEntries(qt::TableWindow& w) {
    QStringList out;
    if (w.musicEntry(0)->isChecked()) out << w.musicEntry(0)->text();
    if (w.musicSequential()->isChecked()) out << w.musicSequential()->text();
    for (int k = 1; k <= media::kPieces; ++k)
        if (w.musicEntry(k)->isChecked()) out << w.musicEntry(k)->text();
    return out;
}

TEST(MusicMenu, EntriesComeFromTheProgramsFolderAndActAtOnce) {
    ProgramFolder folder;
    TestProgram p({1280, 900}, folder.dir());
    Heard heard(p, folder);
    int writes = 0;
    p.app->onSettingsChanged = [&] { ++writes; };
    qt::TableWindow& w = p.ui().window();
    EXPECT_EQ(w.musicEntry(1)->text(), "alpha");
    EXPECT_EQ(w.musicEntry(2)->text(), "Beta");
    EXPECT_EQ(w.musicEntry(3)->text(), "Gamma");
    for (int k = 1; k <= media::kPieces; ++k) EXPECT_EQ(w.musicEntry(k)->isEnabled(), k <= 3) << k;
    EXPECT_EQ(checkedEntries(w), QStringList{"None"});
    EXPECT_LT(heard.rms(0.2), 1e-6);

    w.musicEntry(2)->trigger();
    EXPECT_EQ(checkedEntries(w), QStringList{"Beta"});
    EXPECT_EQ(p.st().musica, 2);
    EXPECT_EQ(writes, 1);
    EXPECT_GT(heard.rms(0.5), 0.005);

    // Clicking the checked entry keeps it checked (and starts it again).
    w.musicEntry(2)->trigger();
    EXPECT_EQ(checkedEntries(w), QStringList{"Beta"});

    w.musicEntry(0)->trigger();
    EXPECT_EQ(checkedEntries(w), QStringList{"None"});
    EXPECT_EQ(p.st().musica, 0);
    EXPECT_EQ(writes, 3);
    heard.rms(0.05);  // the fade
    EXPECT_LT(heard.rms(0.5), 1e-4);
}

TEST(MusicMenu, TheEndOfAPieceMovesTheSequenceOnThroughTheEventLoop) {
    ProgramFolder folder;
    TestProgram p({1280, 900}, folder.dir());
    Heard heard(p, folder);
    qt::TableWindow& w = p.ui().window();
    w.musicSequential()->trigger();
    EXPECT_EQ(checkedEntries(w), (QStringList{"SEQUENTIAL MODE", "alpha"}));
    EXPECT_EQ(p.st().musica, media::kSequentialMode);
    // Two notes (a second), the end half a second later.
    heard.rms(1.3);
    EXPECT_EQ(checkedEntries(w), (QStringList{"SEQUENTIAL MODE", "alpha"}));
    heard.rms(0.5);
    EXPECT_EQ(checkedEntries(w), (QStringList{"SEQUENTIAL MODE", "Beta"}));
    EXPECT_EQ(p.app->music().brano(), 2);
}

TEST(MusicMenu, ACardPlayedIsHeardAndAChangeMidHandPlaysAtOnce) {
    ProgramFolder folder;
    TestProgram p({1280, 900}, folder.dir());
    Heard heard(p, folder);
    AutoUser user(*p.app);
    user.matches = 0;  // one hand
    bool changed = false;
    double cardRms = 0, musicRms = 0;
    p.ui().onWait = [&](Wait what) {
        if (what == Wait::UserCard && !changed) {
            changed = true;
            // A card put down with no music: the card sound, from the next block on.
            heard.rms(0.2);
            p.ui().playCardSound();
            cardRms = heard.rms(0.1);
            p.ui().window().musicSequential()->trigger();
            musicRms = heard.rms(0.5);
        }
        user.act(what);
    };
    EXPECT_EQ(p.app->run(), 0);
    EXPECT_EQ(user.handsPlayed, 1);
    EXPECT_GT(cardRms, 0.01);
    EXPECT_GT(musicRms, 0.005);
    EXPECT_EQ(p.st().musica, media::kSequentialMode);
    EXPECT_GT(p.ui().cardSounds(), 40);  // deal, cut, every play
    // The end of the program closed the music: silent after its fade (and the last card).
    heard.rms(0.2);
    EXPECT_LT(heard.rms(0.5), 1e-4);
}

}  // namespace
