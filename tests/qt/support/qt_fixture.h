// A program on real widgets for tests: delays end at once, the small offscreen
// screen is accepted, the table window is given the size a test asks for, and
// nothing is sent to a sound server (a test renders the sound itself). Its folder
// is a fresh temporary one unless a test names one (to start again with the same files).
#pragma once

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "cards.h"
#include "match.h"
#include "movement.h"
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

    // The user's turn on a rigged table: the hand of `hand.size()` cards, the table
    // cards {column, row, card} painted where the game paints them. After setUpMatch.
    void rigUserTurn(const std::vector<int>& hand, const std::vector<std::array<int, 3>>& table) {
        GameState& s = st();
        s.carte_mano = static_cast<int>(hand.size());
        s.giocatore = 1;
        for (std::size_t k = 1; k <= hand.size(); ++k) s.mani[k][1] = hand[k - 1];
        s.posti_vuoti = kCells;
        s.valore_tavolo = 0;
        for (const auto& [col, row, card] : table) {
            s.tavolo[col][row] = card;
            --s.posti_vuoti;
            s.valore_tavolo += valueOf(card);
            paintCard(game(), card, cellLeft(s, col), cellTop(s, row));
        }
        ridisegno_carte(game());
    }

    // The deck shown for the cut, seat `seat` drawing the card at deck position `pos`.
    void rigCut(int seat, int pos, int card) {
        GameState& s = st();
        ui().clearSurface();
        const double w = s.larghezza_carta, h = s.altezza_carta;
        ui().pasteBack(Back::Vertical, s.centro_x - w / 2, s.centro_y - h / 2, w, h);
        s.stato_input = InputState::Mazzo;
        s.giocatore = seat;
        s.pos_mano = pos;
        s.ordine_mazzo[pos] = card;
        s.carta_giocata = 0;
    }
};

// The rows the status line shows, as read from its label's rich text.
inline QStringList statusRows(const QLabel* label) {
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace velmora::testing
