// The real program under Xvfb: its table window appears, green, with the partner
// panel in the middle; it ends when its window is destroyed from outside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "command_output.h"

namespace {

std::string run(const std::string& command) { return velmora::testing::commandOutput(command); }

// Runs a bash script inside one X server of 1280 x 1024; returns what it printed.
std::string underXvfb(const std::string& script, const std::string& log) {
    std::string quoted;
    for (char c : script) {
        if (c == '"' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    // The search for a free display starts at VELMORA_XVFB_FROM, or at a number of this
    // process's own, so test programs started at the same time do not race for the same display.
    const char* from = std::getenv("VELMORA_XVFB_FROM");
    const std::string first = from ? std::string(from) : std::to_string(100 + getpid() % 5000);
    const std::string command = "xvfb-run -a -n " + first + " -s '-screen 0 1280x1024x24' bash -c \"" +
                                quoted + "\" > '" + log + "' 2>&1";
    std::system(command.c_str());
    return run("cat '" + log + "'");
}

// Starts the program and waits (30 s at most) until its partner panel has been painted:
// the window is on the screen and the match loop waits for the panel.
const std::string kStartAndWait =
    "log=$(mktemp); "
    "env -u QT_QPA_PLATFORM VELMORA_TIMINGS=1 '" VELMORA_PROGRAM
    "' 2>$log & pid=$!; "
    "for i in $(seq 300); do "
    "  if grep -q 'velmora-timing partner-panel' $log; then found=1; break; fi; "
    "  kill -0 $pid 2>/dev/null || break; sleep 0.1; "
    "done; "
    "rm -f $log; "
    "if [ -z \"$found\" ]; then echo no-window; kill $pid; exit 1; fi; ";

TEST(Program, ShowsTheTableAndThePartnerPanel) {
    namespace fs = std::filesystem;
    if (run("command -v xvfb-run import").empty()) GTEST_SKIP() << "xvfb-run or import missing";
    const fs::path dir = fs::temp_directory_path() / ("velmora-program-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path shot = dir / "shot.png", log = dir / "log.txt";

    // Inside one X server: start the program, wait for its window, take a picture
    // of the screen, then end the program.
    const std::string script =
        kStartAndWait + "import -window root '" + shot.string() + "'; kill $pid; wait $pid; echo exit=$?";
    const std::string output = underXvfb(script, log.string());
    ASSERT_EQ(output.find("no-window"), std::string::npos) << output;

    QImage image(QString::fromStdString(shot.string()));
    ASSERT_FALSE(image.isNull()) << output;
    int green = 0, olive = 0, black = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QRgb c = image.pixel(x, y);
            green += c == qRgb(0, 112, 0);
            olive += c == qRgb(128, 128, 0);  // the panel
            black += c == qRgb(0, 0, 0);      // the panel's backdrop
        }
    const int samples = (image.width() / 4) * (image.height() / 4);
    EXPECT_GT(green, samples / 2) << "the table is not green";
    EXPECT_GT(olive, 500) << "no partner panel";
    EXPECT_GT(black, 500) << "no backdrop";
    fs::remove_all(dir);
}

TEST(Program, EndsWhenItsWindowIsDestroyed) {
    namespace fs = std::filesystem;
    if (run("command -v xvfb-run").empty()) GTEST_SKIP() << "xvfb-run missing";
    const fs::path log =
        fs::temp_directory_path() / ("velmora-destroy-test-" + std::to_string(getpid()) + ".txt");
    // The window is destroyed while the partner panel waits; the program must end
    // by itself within 10 s.
    const std::string script = kStartAndWait +
                               "'" X_DESTROY_WINDOW
                               "' 'Tarnolux - Velmora' || echo not-destroyed; "
                               "for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done; "
                               "if kill -0 $pid 2>/dev/null; then echo still-running; kill -9 $pid; "
                               "else wait $pid; echo ended=$?; fi";
    const std::string output = underXvfb(script, log.string());
    EXPECT_EQ(output.find("no-window"), std::string::npos) << output;
    EXPECT_EQ(output.find("not-destroyed"), std::string::npos) << output;
    EXPECT_EQ(output.find("still-running"), std::string::npos) << output;
    EXPECT_NE(output.find("ended=0"), std::string::npos) << output;
    fs::remove(log);
}

}  // namespace
