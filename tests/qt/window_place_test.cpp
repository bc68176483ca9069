// The table window's place: fitted onto the screens as they are, kept in the game's
// own small file after the user moves or sizes the window, and shown there at the
// next start.
#include "window_place.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "computer_players_file.h"
#include "screen_fit.h"
#include "velmora_app.h"

using namespace velmora;

namespace {

// Each row gives the screens' available rectangles and the wanted rectangle. For "past the right
// edge", with only the 1920x1050 screen, x becomes 1920 - 1024 = 896 and y becomes 1050 - 700 =
// 350.
TEST(WindowPlace, FittedOntoTheScreensAsTheyAreNow) {
    const QRect left(0, 0, 1920, 1050), right(1920, 0, 1280, 994);
    const struct {
        const char* what;
        QRect wanted;
        QList<QRect> screens;
        QRect expected;
    } rows[] = {
        {"inside its screen", {100, 80, 1024, 700}, {left, right}, {100, 80, 1024, 700}},
        {"on the second screen", {2000, 50, 900, 600}, {left, right}, {2000, 50, 900, 600}},
        {"mostly on the second screen, moved inside it",
         {1800, 50, 900, 600},
         {left, right},
         {1920, 50, 900, 600}},
        {"past the right edge", {1500, 700, 1024, 700}, {left}, {896, 350, 1024, 700}},
        {"larger than its screen", {2000, 0, 1600, 1200}, {left, right}, {1920, 0, 1280, 994}},
        {"on a screen that is gone", {4000, 100, 800, 600}, {left}, {1120, 100, 800, 600}},
        {"above and left of everything", {-900, -700, 800, 600}, {left, right}, {0, 0, 800, 600}},
    };
    // In the straddling row, 780 of the 900 columns lie on the right screen and 120 on the left,
    // so the window moves to x = 1920. A rectangle larger than its screen is cut to that screen's
    // size, 1280x994.
    for (const auto& row : rows)
        EXPECT_EQ(qt::fitOnScreens(row.wanted, row.screens), row.expected) << row.what;
}

// A place is written as "x,y,width,height,normal|maximised". Every malformed value gives nullopt,
// never a partial place.
TEST(WindowPlace, ItsLineInOurOwnFile) {
    using storage::WindowPlace;
    const struct {
        QByteArray value;
        std::optional<WindowPlace> place;
    } rows[] = {
        {"10,20,1024,700,normal", WindowPlace{QRect(10, 20, 1024, 700), false}},
        {"-1920,0,800,600,maximised", WindowPlace{QRect(-1920, 0, 800, 600), true}},
        {" 10, 20, 1024, 700, normal", WindowPlace{QRect(10, 20, 1024, 700), false}},
        {"1048576,-1048576,1048576,1,normal", WindowPlace{QRect(1048576, -1048576, 1048576, 1), false}},
        {"", std::nullopt},
        {"10,20", std::nullopt},
        {"10,20,1024,700,normal,extra", std::nullopt},
        {"10,20,0,700,normal", std::nullopt},
        {"10,20,1024,-700,normal", std::nullopt},
        {"10,20,1024,700,big", std::nullopt},
        {"10,20,1024,700,Maximised", std::nullopt},
        {"a,20,1024,700,normal", std::nullopt},
        {"0x10,20,1024,700,normal", std::nullopt},
        {"1.5,20,1024,700,normal", std::nullopt},
        {"1 0,20,1024,700,normal", std::nullopt},
        {QByteArray("10\0,20,1024,700,normal", 22), std::nullopt},
        // Beyond any desktop, where a rectangle's right edge would overflow.
        {"2147483647,0,2147483647,700,normal", std::nullopt},
        {"0,0,99999999999999999999,700,normal", std::nullopt},
        {"1048577,0,800,600,normal", std::nullopt},
        {"0,0,800,1048577,normal", std::nullopt},
        {QByteArray(5000, ','), std::nullopt},
    };
    // Spaces before a number are accepted. Hex, decimals, inner spaces, an embedded NUL, extra
    // fields and any mode other than lowercase "normal" or "maximised" are refused. Values up to
    // 1048576 in size parse, 1048577 does not, and neither does a width or height of zero or
    // below.
    for (const auto& row : rows)
        EXPECT_EQ(storage::windowPlaceFromValue(row.value), row.place) << row.value.data();
    // Writing keeps a negative coordinate's sign and spells the flag "maximised".
    const WindowPlace place{QRect(-5, 7, 640, 480), true};
    EXPECT_EQ(storage::valueForWindowPlace(place), QByteArray("-5,7,640,480,maximised"));
}

// Filling counts when the window covers a screen's whole available rectangle. Reaching 4 pixels
// past each edge still counts, one pixel short does not, and with no screens nothing does.
TEST(WindowPlace, MaximisedOnlyWhenItCoversAScreen) {
    const QList<QRect> screens{{0, 0, 1920, 1050}, {1920, 0, 1280, 994}};
    EXPECT_TRUE(qt::fillsAScreen({0, 0, 1920, 1050}, screens));
    EXPECT_TRUE(qt::fillsAScreen({1916, -4, 1288, 1002}, screens));  // a frame past the edges
    EXPECT_FALSE(qt::fillsAScreen({0, 0, 1920, 1049}, screens));
    EXPECT_FALSE(qt::fillsAScreen({60, 40, 900, 650}, screens));
    EXPECT_FALSE(qt::fillsAScreen({0, 0, 1920, 1050}, {}));
}

// A file that cannot be opened reads as empty, so the waits below keep polling.
QByteArray ownFile(const QTemporaryDir& dir) {
    QFile file(dir.filePath(storage::kComputerPlayersFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The inner block ends the first program before the file is read back, so the check sees what a
// finished run kept.
TEST(WindowPlace, KeptAfterTheUserMovesTheWindowAndShownThereAtTheNextStart) {
    QTemporaryDir dir;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect moved(screen.x() + 30, screen.y() + 40, screen.width() / 2, screen.height() / 2);
    {
        screens::VelmoraApp app(dir.path());
        app.askSmallScreen = [] { return true; };
        app.startUp();
        app.platform().showTable();  // the first start fills the screen
        qt::TableWindow& w = app.platform().window();
        w.setGeometry(moved);
        // The line is polled for rather than expected as soon as setGeometry returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ownFile(dir).contains("window="); }));
    }
    const QByteArray kept = ownFile(dir);
    EXPECT_TRUE(kept.contains("window=" + storage::valueForWindowPlace({moved, false}) + "\n"))
        << kept.data();

    screens::VelmoraApp again(dir.path());
    again.askSmallScreen = [] { return true; };
    again.startUp();
    again.platform().showTable();
    EXPECT_EQ(again.platform().window().geometry(), moved);
}

TEST(WindowPlace, APlaceOffTheScreenIsBroughtBackInside) {
    QTemporaryDir dir;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QFile file(dir.filePath(storage::kComputerPlayersFile));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The stored place lies 500 pixels past the primary screen's bottom-right corner. The
    // computer_players line beside it is checked at the end.
    file.write(
        "computer_players=expert\nwindow=" +
        storage::valueForWindowPlace({QRect(screen.right() + 500, screen.bottom() + 500, 400, 300), false}) +
        "\n");
    file.close();
    screens::VelmoraApp app(dir.path());
    app.askSmallScreen = [] { return true; };
    app.startUp();
    app.platform().showTable();
    const QRect shown = app.platform().window().geometry();
    // Only the position may change: the 400x300 size is kept.
    EXPECT_TRUE(screen.contains(shown)) << shown.x() << "," << shown.y();
    EXPECT_EQ(shown.size(), QSize(400, 300));
    EXPECT_TRUE(app.expertChosen());  // the file's other line is read as before
}

// The file holds a normal rectangle with the maximised flag. The window must open maximised yet
// keep that rectangle for when it is restored.
TEST(WindowPlace, AMaximisedWindowIsKeptAsMaximisedWithItsNormalPlace) {
    QTemporaryDir dir;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect normal(screen.x() + 100, screen.y() + 80, 640, 480);
    {
        // The first start fills the screen, and says so in the file.
        screens::VelmoraApp app(dir.path());
        app.askSmallScreen = [] { return true; };
        app.startUp();
        app.platform().showTable();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ownFile(dir).contains(",maximised\n"); }))
            << ownFile(dir).data();
    }
    QFile file(dir.filePath(storage::kComputerPlayersFile));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("window=" + storage::valueForWindowPlace({normal, true}) + "\n");
    file.close();
    screens::VelmoraApp app(dir.path());
    app.askSmallScreen = [] { return true; };
    app.startUp();
    // The place was read; what the window keeps from now on is written anew.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    app.platform().showTable();
    const qt::TableWindow& w = app.platform().window();
    EXPECT_TRUE(w.isMaximized());
    // With the frame included, the maximised window's outer rectangle equals the screen's
    // available area.
    EXPECT_EQ(w.frameGeometry(), screen);
    EXPECT_EQ(w.normalGeometry(), normal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownFile(dir).contains("window="); }));
    // The file was emptied after startUp, so its whole content must be the single line the window
    // wrote back, equal to what was read.
    EXPECT_EQ(ownFile(dir), "window=" + storage::valueForWindowPlace({normal, true}) + "\n");
}

}  // namespace
