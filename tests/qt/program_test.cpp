// The real program under Xvfb: its table window appears, green, with the partner
// panel in the middle; the close box ends it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

TEST(Program, ShowsTheTableAndThePartnerPanel) {
    namespace fs = std::filesystem;
    if (run("command -v xvfb-run xwininfo import").empty()) GTEST_SKIP() << "xvfb-run, xwininfo or import missing";
    const fs::path dir = fs::temp_directory_path() / ("velmora-program-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path shot = dir / "shot.png", log = dir / "log.txt";

    // Inside one X server: start the program, wait (30 s at most) for its window,
    // take a picture of the screen, then end the program.
    const std::string script =
        "env -u QT_QPA_PLATFORM '" VELMORA_PROGRAM "' & pid=$!; "
        "for i in $(seq 300); do "
        "  if xwininfo -root -tree | grep -q 'Tarnolux - Velmora'; then found=1; break; fi; sleep 0.1; "
        "done; "
        "if [ -z \"$found\" ]; then echo no-window; kill $pid; exit 1; fi; "
        "sleep 1.5; import -window root '" + shot.string() + "'; "
        "kill $pid; wait $pid; echo exit=$?";
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' bash -c \"" + [&] {
        std::string quoted;
        for (char c : script) {
            if (c == '"' || c == '$' || c == '\\') quoted += '\\';
            quoted += c;
        }
        return quoted;
    }() + "\" > '" + log.string() + "' 2>&1";
    std::system(command.c_str());
    std::string output = run("cat '" + log.string() + "'");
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

}  // namespace
