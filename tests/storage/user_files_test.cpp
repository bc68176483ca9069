// The user's files on a real file system: where they live, the settings
// replaced whole, records appended whole, and folders and disks that refuse.
#include "user_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_bytes.h"
#include "file_io.h"
#include "folders.h"
#include "statistics_codec.h"

using namespace velmora;
using namespace velmora::storage;

namespace {

std::string contents(const QString& path) { return velmora::testing::fileBytes(path.toStdString()); }

void write(const QString& path, const std::string& bytes) {
    velmora::testing::writeFileBytes(path.toStdString(), bytes);
}

// User files in a fresh folder, counting the notices.
struct Files {
    QTemporaryDir dir;
    UserFiles files{dir.path()};
    int notices = 0;
    QString notice;
    Files() {
        files.onCannotSave = [this](const QString& text) {
            ++notices;
            notice = text;
        };
    }
    void newGame(const std::string& couple, int total1, int total2) {
        GameState s;
        s.coppie[1] = couple;
        s.punti_coppia1 = total1;
        s.punti_coppia2 = total2;
        files.matchEnded(s);
    }
};

TEST(Folders, BuildTreeUnpackedFolderAndInstall) {
    QTemporaryDir root;
    const QString r = root.path();
    // An unpacked folder: the program beside its music.
    QDir().mkpath(r + "/unpacked/music");
    EXPECT_EQ(assetFolder(r + "/unpacked"), r + "/unpacked");
    EXPECT_EQ(dataFolder(r + "/unpacked"), r + "/unpacked");
    // Installed: bin/velmora with share/velmora beside bin.
    QDir().mkpath(r + "/usr/bin");
    QDir().mkpath(r + "/usr/share/velmora/music");
    EXPECT_TRUE(runsInstalled(r + "/usr/bin"));
    EXPECT_EQ(assetFolder(r + "/usr/bin"), r + "/usr/share/velmora");
    // Even a writable bin folder is not where an installed program keeps the user's files.
    EXPECT_EQ(dataFolder(r + "/usr/bin"), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // A program folder that cannot be written (here: a path under a regular file).
    write(r + "/plain", "x");
    EXPECT_EQ(dataFolder(r + "/plain/app"),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

TEST(UserFiles, SettingsSurviveAndAreReplacedWhole) {
    Files f;
    EXPECT_EQ(f.files.loadSettings(), Settings{});  // no file: the defaults
    const Settings tom{30, 101, "Tom", 2, 2, 1};
    f.files.saveSettings(tom);
    EXPECT_EQ(contents(f.files.settingsPath()), " 30 \r\n 101 \r\nTom\r\n 2 \r\n 2 \r\n 100 \r\n");
    f.files.saveSettings(Settings{});
    f.files.saveSettings(tom);
    EXPECT_EQ(UserFiles(f.dir.path()).loadSettings(), tom);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"Config.qzd"});
    EXPECT_EQ(f.notices, 0);
}

TEST(UserFiles, OwnSettingsKeepKeysThisCopyDoesNotKnow) {
    Files f;
    write(f.files.expertChoicePath(), "window=10,20\ncomputer_players=characters\nnot a setting\n");
    f.files.saveExpertChoice(true);
    EXPECT_EQ(contents(f.files.expertChoicePath()), "window=10,20\ncomputer_players=expert\n");
    EXPECT_TRUE(UserFiles(f.dir.path()).loadExpertChoice());

    OwnSettings settings = f.files.loadOwnSettings();
    settings.setValue("language", "it");
    settings.setValue("broken", "two\nlines");  // refused: it would split the entry
    f.files.saveOwnSettings(settings);
    const OwnSettings read = UserFiles(f.dir.path()).loadOwnSettings();
    EXPECT_EQ(read.value("language"), "it");
    EXPECT_EQ(read.value("window"), "10,20");
    EXPECT_EQ(read.value("broken", "none"), "none");
    EXPECT_EQ(f.notices, 0);
}

TEST(UserFiles, AMissingDataFolderIsMadeAtTheFirstWrite) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/data/Velmora";
    UserFiles files(folder);
    EXPECT_FALSE(QFileInfo::exists(folder));  // reading makes nothing
    EXPECT_EQ(files.loadSettings(), Settings{});
    GameState s;
    s.coppie[1] = "Tom-Maria";
    files.matchEnded(s);
    files.saveSettings(Settings{});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"Config.qzd", "stat.qzd"}));
    EXPECT_FALSE(files.cannotSave());
}

TEST(UserFiles, RecordsAppendedAndCounted) {
    Files f;
    EXPECT_FALSE(f.files.countMatches("Tom-Maria").has_value());  // no file yet
    f.newGame("Tom-Maria", 21, 15);
    f.newGame("Tom-Matteo", 11, 7);
    EXPECT_EQ(contents(f.files.statisticsPath()),
              recordLine("Tom-Maria", 21, 15) + recordLine("Tom-Matteo", 11, 7));
    f.newGame("Tom-Maria", 3, 3);
    const auto count = f.files.countMatches("Tom-Maria");
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(count->won, 1);
    EXPECT_EQ(count->notWon, 1);
    // A file cut short by a crash elsewhere: the next record still starts a line of its own.
    const std::string cut = std::string("\"Tom-Maria") + kRecordSeparator + "2";
    write(f.files.statisticsPath(), cut);
    f.newGame("Tom-Maria", 11, 2);
    EXPECT_EQ(contents(f.files.statisticsPath()), cut + "\r\n" + recordLine("Tom-Maria", 11, 2));
    EXPECT_EQ(f.files.countMatches("Tom-Maria")->won, 1);
    f.files.deleteStatistics();
    EXPECT_FALSE(QFile::exists(f.files.statisticsPath()));
    f.files.deleteStatistics();  // nothing to delete: no failure
    EXPECT_EQ(f.notices, 0);
}

TEST(UserFiles, AFolderThatCannotBeWrittenIsToldOnce) {
    // A regular file where the folder should be: also refused to the administrator.
    QTemporaryDir dir;
    write(dir.path() + "/plain", "x");
    UserFiles files(dir.path() + "/plain/velmora");
    int notices = 0;
    QString notice;
    files.onCannotSave = [&](const QString& text) {
        ++notices;
        notice = text;
    };
    EXPECT_EQ(files.loadSettings(), Settings{});
    files.saveSettings(Settings{});
    GameState s;
    s.coppie[1] = "Tom-Maria";
    files.matchEnded(s);
    files.saveSettings(Settings{});
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(files.cannotSave());
    EXPECT_TRUE(notice.contains(dir.path() + "/plain/velmora")) << notice.toStdString();
    EXPECT_FALSE(files.countMatches("Tom-Maria").has_value());
}

TEST(UserFiles, FilesThatAreFoldersAreNeitherReadNorWritten) {
    Files f;
    QDir().mkpath(f.files.settingsPath());
    QDir().mkpath(f.files.statisticsPath());
    EXPECT_EQ(f.files.loadSettings(), Settings{});
    EXPECT_FALSE(f.files.countMatches("Tom-Maria").has_value());
    f.files.saveSettings(Settings{});
    f.newGame("Tom-Maria", 1, 0);
    EXPECT_EQ(f.notices, 1);
    EXPECT_TRUE(QFileInfo(f.files.settingsPath()).isDir());
}

TEST(UserFiles, AFullDiskLeavesTheOldFilesWhole) {
    Files f;
    const Settings tom{30, 101, "Tom", 2, 2, 1};
    f.files.saveSettings(tom);
    f.newGame("Tom-Maria", 21, 15);
    const std::string settings = contents(f.files.settingsPath()), stats = contents(f.files.statisticsPath());

    // No file may grow beyond 50 bytes: neither the record (40 bytes after 40) nor
    // the new settings (70 bytes) fit. The limit also binds the administrator.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    tight.rlim_cur = 50;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    f.newGame("Tom-Maria", 11, 2);
    f.files.saveSettings(Settings{10, 0, std::string(60, 'L'), 1, 0, 1});  // 70 bytes: no room
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(contents(f.files.statisticsPath()), stats);
    EXPECT_EQ(contents(f.files.settingsPath()), settings);
    EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files), (QStringList{"Config.qzd", "stat.qzd"}));
    EXPECT_EQ(f.notices, 1);
}

TEST(UserFiles, DevFullTakesNoRecord) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::string why;
    EXPECT_FALSE(appendWhole("/dev/full", recordLine("Tom-Maria", 1, 0), why));
    EXPECT_NE(why.find("/dev/full"), std::string::npos) << why;
}

TEST(UserFiles, HugeFilesAreReadToALimit) {
    Files f;
    f.newGame("Tom-Maria", 11, 2);
    f.files.saveSettings(Settings{30, 0, "Tom", 2, 0, 1});
    // Sparse files of a gigabyte of zeros after their content: read up to a limit only.
    for (const QString& path : {f.files.statisticsPath(), f.files.settingsPath()})
        std::filesystem::resize_file(path.toStdString(), 1ull << 30);
    const auto count = f.files.countMatches("Tom-Maria");
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(count->won, 1);
    EXPECT_EQ(count->notWon, 0);
    // The zeros after the six lines are no part of any value.
    EXPECT_EQ(f.files.loadSettings(), (Settings{30, 0, "Tom", 2, 0, 1}));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-storage-test"));
    // The user's data folder of these tests lies in a temporary home.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    return RUN_ALL_TESTS();
}
