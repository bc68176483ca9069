// velmora: the table window and the match loop. main shows nothing itself: the
// start-up runs, then the match loop until Quit, a close box or EXIT.
//
// VELMORA_TIMINGS=1 prints to standard error when the table window and the
// partner panel first reach the screen (milliseconds since the program started);
// it serves only to measure the start. VELMORA_TIME_SCALE=S makes every delay last S
// times its length (0.1: ten times quicker); it serves only the tests that play the
// program with the mouse.
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "card_pictures.h"
#include "folders.h"
#include "language.h"
#include "user_files.h"
#include "velmora_app.h"

namespace {

// Milliseconds since the process was started, from the kernel's start time.
double sinceProcessStart() {
    double startTicks = 0;
    if (std::FILE* f = std::fopen("/proc/self/stat", "r")) {
        char buffer[1024] = {};
        const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
        std::fclose(f);
        buffer[n] = 0;
        // Field 22, after the parenthesised command name.
        const char* p = std::strrchr(buffer, ')');
        for (int field = 2; p && field < 22; ++field) p = std::strchr(p + 1, ' ');
        if (p) startTicks = std::strtod(p + 1, nullptr);
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
    const bool timings = std::getenv("VELMORA_TIMINGS") != nullptr;
    const auto start = std::chrono::steady_clock::now();
    const double startedBefore = timings ? sinceProcessStart() : 0;
    const auto report = [&](const char* what) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double epoch =
            std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        std::fprintf(stderr, "velmora-timing %s %.1f ms (main at %.1f ms) epoch-ms %.1f\n", what,
                     ms + startedBefore, startedBefore, epoch);
    };

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // The match loop ends the program, not the closing of its last window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon-64.png")));
    velmora::qt::pictures().setPixelRatio(app.devicePixelRatio());

    const QString programDir = QCoreApplication::applicationDirPath();
    velmora::screens::useLanguage(
        velmora::storage::assetFolder(programDir),
        velmora::screens::chosenLanguage(
            velmora::storage::UserFiles(velmora::storage::dataFolder(programDir)).loadOwnSettings()));

    int code = 0;
    {
        velmora::screens::VelmoraApp velmora(programDir);
        if (const char* scale = std::getenv("VELMORA_TIME_SCALE"))
            velmora.platform().setTimeScale(std::clamp(std::atof(scale), 0.0, 1.0));
        if (timings) {
            velmora.platform().window().area().onFirstPaint = [&] { report("table-window"); };
            velmora.panel().onFirstPaint = [&] { report("partner-panel"); };
        }
        if (velmora.startUp()) code = velmora.run();
    }
    velmora::qt::pictures().clear();
    return code;
}
