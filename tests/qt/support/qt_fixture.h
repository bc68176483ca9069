// A program on real widgets for tests: delays end at once, the small offscreen
// screen is accepted, the table window is given the size a test asks for, and
// nothing is sent to a sound server (a test renders the sound itself). Its folder
// is a fresh temporary one unless a test names one (to start again with the same files).
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "match.h"
#include "velmora_app.h"

namespace velmora::testing {

struct TestProgram {
    QTemporaryDir folder;
    std::unique_ptr<screens::VelmoraApp> app;
    // Answers the waits a test does not answer itself.
    std::function<void(Wait)> script;

    explicit TestProgram(QSize area = {1280, 900}, const QString& programDir = {}) {
        app = std::make_unique<screens::VelmoraApp>(programDir.isEmpty() ? folder.path() : programDir);
        app->askSmallScreen = [] { return true; };
        app->playAloud = false;
        app->platform().setTimeScale(0);
        app->platform().onWait = [this](Wait w) {
            if (script) script(w);
        };
        app->startUp();
        resize(area);
    }

    qt::QtPlatform& ui() { return app->platform(); }
    Game& game() { return app->game(); }
    GameState& st() { return app->game().st; }

    // Shows the table window with a drawing area of `area` pixels.
    void resize(QSize area) {
        qt::TableWindow& w = ui().window();
        ui().showTable();
        const int menu = w.height() - w.area().height();
        w.setGeometry(0, 0, area.width(), area.height() + menu);
        QApplication::processEvents();
        for (int i = 0; i < 5 && w.area().size() != area; ++i) QApplication::processEvents();
    }

    // The table set-up of a new match, with `partner` chosen on the panel.
    void setUpMatch(int partner = 3) {
        st().nuova_partita = true;
        const auto previous = script;
        script = [this, partner](Wait w) {
            if (w == Wait::PartnerPanel) {
                st().scelta_partner = partner;
                st().partner_ok = true;
            }
        };
        Gioco_Imposta(game());
        script = previous;
    }
};

}  // namespace velmora::testing
