// velmora-drive: the whole program played with real mouse events by the code user
// of the tests. It takes pictures of the partner panel, a hand with a capture
// marked and the score window, and serves to measure a whole match.
//
//   velmora-drive [--matches N] [--scale S] [--partner P] [--shots DIR]
//
// --scale multiplies every delay (default 1; 0 plays as fast as it can).
#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>
#include <string>

#include "auto_user.h"
#include "card_pictures.h"
#include "velmora_app.h"

int main(int argc, char** argv) {
    int matches = 1, partner = 3;
    double scale = 1;
    QString shots;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--matches") matches = std::atoi(argv[i + 1]);
        else if (option == "--scale") scale = std::atof(argv[i + 1]);
        else if (option == "--partner") partner = std::atoi(argv[i + 1]);
        else if (option == "--shots") shots = QString::fromLocal8Bit(argv[i + 1]);
        else {
            std::fprintf(stderr, "velmora-drive: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setQuitOnLastWindowClosed(false);

    int code = 0;
    {
        velmora::screens::VelmoraApp velmora(QCoreApplication::applicationDirPath() + QStringLiteral("/../../app"));
        velmora.askSmallScreen = [] { return true; };
        velmora.platform().setTimeScale(scale);
        velmora::testing::AutoUser user(velmora);
        user.partner = partner;
        user.matches = matches;
        bool markedTaken = false, scoreTaken = false;
        user.onMoment = [&](const char* moment) {
            if (shots.isEmpty()) return;
            QDir().mkpath(shots);
            const std::string m = moment;
            QApplication::processEvents();
            if (m == "panel" && user.matchesPlayed == 0)
                velmora.platform().window().grab().save(shots + QStringLiteral("/partner-panel.png"));
            if (m == "marked" && !markedTaken) {
                markedTaken = true;
                velmora.platform().window().grab().save(shots + QStringLiteral("/hand-capture-marked.png"));
            }
            if (m == "score" && !scoreTaken) {
                scoreTaken = true;
                velmora.score().grab().save(shots + QStringLiteral("/score-window.png"));
            }
        };
        if (velmora.startUp()) code = velmora.run();
        std::fprintf(stderr, "velmora-drive: %d matches, %d hands\n", user.matchesPlayed, user.handsPlayed);
    }
    velmora::qt::pictures().clear();
    return code;
}
