// The user's files on a real file system: where they live, the settings
// replaced whole, records appended whole, and folders and disks that refuse.
#include "user_files.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>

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

#include "child_process.h"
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
    // Why: the folder cannot be made, not that a file in it is missing.
    EXPECT_TRUE(notice.contains("Not a directory")) << notice.toStdString();
    EXPECT_FALSE(files.countMatches("Tom-Maria").has_value());
}

// Both the program's folder and the user's data folder read-only: the notice
// says the folder is refused, not that a file is missing. Run as an ordinary user
// (the administrator may write anywhere).
TEST(UserFiles, BothFoldersReadOnlyAreToldWithTheirReason) {
    QTemporaryDir dir;
    const QString program = dir.path() + "/program", data = dir.path() + "/data";
    QDir().mkpath(program);
    QDir().mkpath(data);
    ::chmod(dir.path().toUtf8().constData(), 0755);
    ::chmod(program.toUtf8().constData(), 0555);
    ::chmod(data.toUtf8().constData(), 0555);
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() == 0 && !nobody) GTEST_SKIP() << "no ordinary user to run as";
    const int status = velmora::testing::inChild([&] {
        if (::geteuid() == 0 && (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)) return 3;
        qputenv("XDG_DATA_HOME", data.toUtf8());
        UserFiles files(dataFolder(program));
        QString notice;
        files.onCannotSave = [&](const QString& text) { notice = text; };
        files.saveSettings(Settings{});
        if (!files.folder().startsWith(data)) return 4;
        return notice.contains("(Permission denied)") ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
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

// A named pipe in place of a user's file would hold the start for ever: only
// regular files are read, and nothing waits.
TEST(UserFiles, NamedPipesAreNotReadAndHoldNothing) {
    Files f;
    for (const QString& path : {f.files.settingsPath(), f.files.expertChoicePath(), f.files.statisticsPath()})
        ASSERT_EQ(::mkfifo(path.toUtf8().constData(), 0644), 0);
    const int status = velmora::testing::inChild([&] {
        const bool defaults = f.files.loadSettings() == Settings{} && !f.files.loadExpertChoice() &&
                              f.files.loadOwnSettings().toBytes().isEmpty();
        return defaults && !f.files.countMatches("Tom-Maria").has_value() ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "-1: a read of a named pipe hung";
}

// A link is followed on save only to a regular file of the same folder; anything
// else is left as it is and told once.
TEST(UserFiles, ALinkIsFollowedOnlyToARegularFileOfItsFolder) {
    QTemporaryDir elsewhere;
    const std::string outside = (elsewhere.path() + "/Config.qzd").toStdString();
    enum Kind { FileHere, FileElsewhere, Dangling, Folder, PipeElsewhere, LinkToLink, Pipe };
    const struct {
        const char* what;
        Kind kind;
        bool replaced;
    } cases[] = {
        {"a link to a file of the folder", FileHere, true},
        {"a link to a file of another folder", FileElsewhere, false},
        {"a dangling link", Dangling, false},
        {"a link to a folder", Folder, false},
        {"a link to a named pipe elsewhere", PipeElsewhere, false},
        {"a link to a link to a file of the folder", LinkToLink, false},
        {"a named pipe", Pipe, false},
    };
    namespace fs = std::filesystem;
    const Settings tom{30, 101, "Tom", 2, 2, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Files f;
        const fs::path folder = f.dir.path().toStdString(), config = f.files.settingsPath().toStdString();
        fs::path target;
        switch (c.kind) {
            case FileHere:
            case LinkToLink:
                target = folder / "mine.qzd";
                velmora::testing::writeFileBytes(target, "old");
                if (c.kind == LinkToLink) {
                    fs::create_symlink(target, folder / "link.qzd");
                    target = folder / "link.qzd";
                }
                break;
            case FileElsewhere:
                target = outside;
                velmora::testing::writeFileBytes(target, "old");
                break;
            case Dangling:
                target = folder / "gone.qzd";
                break;
            case Folder:
                target = elsewhere.path().toStdString();
                break;
            case PipeElsewhere:
                target = elsewhere.path().toStdString() + "/pipe";
                if (!fs::exists(target)) {
                    ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
                }
                break;
            case Pipe:
                ASSERT_EQ(::mkfifo(config.c_str(), 0644), 0);
                break;
        }
        if (c.kind != Pipe) fs::create_symlink(target, config);
        f.files.saveSettings(tom);
        f.files.saveSettings(tom);
        EXPECT_EQ(f.notices, c.replaced ? 0 : 1) << f.notice.toStdString();
        EXPECT_EQ(fs::is_symlink(config), c.kind != Pipe);
        if (c.kind == Pipe) {
            EXPECT_TRUE(fs::is_fifo(config));
        }
        if (c.kind == FileHere) {
            EXPECT_EQ(contents(QString::fromStdString(target.string())), writeSettings(tom));
        }
        if (c.kind == FileElsewhere || c.kind == LinkToLink) {
            EXPECT_EQ(velmora::testing::fileBytes(c.kind == LinkToLink ? folder / "mine.qzd" : target),
                      "old");
        }
        if (c.kind == Dangling) {
            EXPECT_FALSE(fs::exists(target));
        }
    }
    // The game's own settings file is guarded the same way.
    Files f;
    velmora::testing::writeFileBytes(outside, "old");
    std::filesystem::create_symlink(outside, f.files.expertChoicePath().toStdString());
    f.files.saveExpertChoice(true);
    EXPECT_EQ(velmora::testing::fileBytes(outside), "old");
    EXPECT_EQ(f.notices, 1);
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
    // The zeros after the six lines are no part of any value.
    EXPECT_EQ(f.files.loadSettings(), (Settings{30, 0, "Tom", 2, 0, 1}));
    // A match recorded after the limit counts: the tail of the file is read, where
    // the newest records are (the oldest, a gigabyte before, no longer count).
    f.newGame("Tom-Maria", 3, 11);
    const auto count = f.files.countMatches("Tom-Maria");
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(count->won, 0);
    EXPECT_EQ(count->notWon, 1);
    EXPECT_EQ(f.notices, 0);
}

// The tail of a file is read from the first line that starts within it.
TEST(UserFiles, TheLastLinesOfAFile) {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/lines").toStdString();
    velmora::testing::writeFileBytes(path, "aa\nbb\ncc\n");
    const struct {
        std::size_t limit;
        const char* read;
    } cases[] = {{2, ""},         {3, "cc\n"},         {4, "cc\n"},         {5, "cc\n"},
                 {6, "bb\ncc\n"}, {9, "aa\nbb\ncc\n"}, {99, "aa\nbb\ncc\n"}};
    for (const auto& c : cases) {
        std::string read;
        ASSERT_TRUE(readLastLines(path, c.limit, [&](std::string_view piece) { read.append(piece); }));
        EXPECT_EQ(read, c.read) << c.limit;
    }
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
