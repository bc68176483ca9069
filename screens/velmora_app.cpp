#include "velmora_app.h"

// Qt
#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

// own
#include "info_texts.h"
#include "sound_font.h"
#include "human_turn.h"
#include "match.h"
#include "ui_scale.h"

namespace velmora::screens {

VelmoraApp::VelmoraApp(QString programDir)
    : programDir_(std::move(programDir)),
      game_(platform_, random_),
      music_(device_, random_, game_.st.musica, assetPath(QStringLiteral("music")).toStdString()) {
    panel_ = std::make_unique<PartnerPanel>(platform_, game_);
    score_ = std::make_unique<ScoreScreen>();
    platform_.setScoreWindow(score_.get());

    qt::TableWindow& w = platform_.window();
    w.onCommand = [this](qt::Command c, int index) { command(c, index); };
    w.onCloseBox = [this] { platform_.requestQuit(); };
    w.area().onMouseDown = [this](double x, double y) {
        // The handler only sets flags and draws; it never waits.
        try {
            Form_MouseDown(game_, x, y);
        } catch (const QuitRequested&) {
            platform_.requestQuit();
        }
    };
    w.area().onMouseMove = [this] { panel_->resetLabelColours(); };
    w.setInfoTexts(rulesText(), helpText(), infoText());

    // The music player and its device; the end of a piece is reported on the audio thread.
    music_.onSettingsChanged = [this] { Set_Write(); };
    music_.onMenuChanged = [this] { markMusic(); };
    device_.onDone = [this](int code) { music_.done(code); };
    renderer_.onPieceEnded = [this](std::uint64_t id, std::int64_t frames) {
        QMetaObject::invokeMethod(
            &mediaEvents_, [this, id, frames] { device_.pieceEnded(id, frames); }, Qt::QueuedConnection);
    };
    platform_.onCardSound = [this] { renderer_.playCard(); };

    panel_->onNameConfirmed = [this] { Set_Write(); };
    score_->onContinue = [this] { scelta_continua(game_); };
    score_->onNewGame = [this] { scelta_nuova_partita(game_); };
    score_->onExit = [this] {
        score_->unload();
        platform_.requestQuit();
    };
    score_->onCloseBox = [this] { platform_.requestQuit(); };

    askSmallScreen = [] {
        const auto answer = QMessageBox::question(
            nullptr, QStringLiteral("Velmora"),
            QStringLiteral("The screen resolution is some low for this program.\n"
                           "Please use an higher screen resolution.\nWill you continue anyway?"),
            QMessageBox::Yes | QMessageBox::No);
        return answer == QMessageBox::Yes;
    };
}

VelmoraApp::~VelmoraApp() {
    closeMedia();
    platform_.setScoreWindow(nullptr);
}

QString VelmoraApp::assetPath(const QString& name) const { return programDir_ + QLatin1Char('/') + name; }

bool VelmoraApp::screenTooSmall(int outerWidth, int outerHeight) {
    return outerWidth * qt::kTwipsPerPixel < 15360 || outerHeight * qt::kTwipsPerPixel < 10850;
}

bool VelmoraApp::startUp() {
    // The screen check, on the size the maximised window will have.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize outer = screen->availableGeometry().size();
        if (screenTooSmall(outer.width(), outer.height()) && !askSmallScreen()) return false;
    }
    music_.fillCaptions();
    // The capture patterns (in avvio_motore), the statistics
    // buttons' couples (the name is still empty), the settings.
    panel_->Leggi_Abbinamenti();
    Set_Read();
    music_.startMusic();
    // The card sound, and the output stream both sounds share. It opens on its own
    // thread; the music asked for meanwhile starts as soon as it is open.
    if (playAloud) {
        bool anyPiece = false;
        for (int k = 1; k <= media::kPieces; ++k) anyPiece = anyPiece || music_.menu().enabled[k];
        output_.open(anyPiece ? media::findSoundFont() : std::string(),
                     assetPath(QStringLiteral("carta.wav")).toStdString());
    }
    // The engine: patterns, settings applied, default name.
    avvio_motore(game_);
    return true;
}

int VelmoraApp::run() {
    try {
        Main(game_);
    } catch (const QuitRequested&) {
    }
    // Nothing is saved at the end; the settings are written at each change.
    platform_.stopTimer();
    closeMedia();
    return 0;
}

void VelmoraApp::closeMedia() {
    device_.close();
    output_.close();
}

void VelmoraApp::Set_Read() {
    // Until the settings file is read here, the defaults of a fresh install.
    GameState& s = game_.st;
    s.velocita = 20;
    s.musica = 0;
    s.nomi[1] = "Player";
    s.scelta_punti = 1;
    s.tipo_gioco = 0;
    s.scala_carte = 1;
    platform_.setNameBox(s.nomi[1]);
}

void VelmoraApp::Set_Write() {
    if (onSettingsChanged) onSettingsChanged();
}

void VelmoraApp::markMusic() {
    qt::TableWindow& w = platform_.window();
    const media::MusicMenu& menu = music_.menu();
    w.musicEntry(0)->setChecked(menu.none);
    w.musicSequential()->setChecked(menu.sequential);
    for (int i = 1; i <= media::kPieces; ++i)
        w.setMusicEntry(i, QString::fromStdString(menu.captions[i]), menu.enabled[i], menu.checked[i]);
}

void VelmoraApp::toggleBox(Control shown, Control hide1, Control hide2) {
    platform_.setVisible(hide1, false);
    platform_.setVisible(hide2, false);
    const bool show = !platform_.isVisible(shown);
    platform_.setVisible(shown, show);
    if (show) platform_.window().control(shown)->raise();
}

void VelmoraApp::quitAsked() {
    const auto answer = QMessageBox::question(&platform_.window(), QStringLiteral("Velmora"),
                                              QStringLiteral("Exit Velmora?"), QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    platform_.clearSurface();
    platform_.requestQuit();
}

void VelmoraApp::command(qt::Command c, int index) {
    GameState& s = game_.st;
    switch (c) {
        // The engine marks the menus and derives the dependent settings.
        case qt::Command::TipoGioco:
            s.tipo_gioco = index == 2 ? 2 : 0;
            applica_impostazioni(game_);
            Set_Write();
            break;
        case qt::Command::Score:
            s.scelta_punti = index == 2 ? 2 : 1;
            applica_impostazioni(game_);
            Set_Write();
            break;
        case qt::Command::Rate:
            // Takes effect at the next pause.
            s.velocita = index * 10;
            applica_impostazioni(game_);
            Set_Write();
            break;
        case qt::Command::MusicNone: music_.chooseNone(); break;
        case qt::Command::MusicSequential: music_.chooseSequential(); break;
        case qt::Command::MusicPiece:
            music_.choosePiece(index);
            // A click on a checked entry unchecks it in the menu itself: marked again.
            markMusic();
            break;
        case qt::Command::DeleteStatistics:
            // The statistics file arrives with the statistics; until then there is nothing to delete.
            break;
        case qt::Command::Rules: toggleBox(Control::TxtEnglish, Control::Text4, Control::TxtHelp); break;
        case qt::Command::Help: toggleBox(Control::TxtHelp, Control::Text4, Control::TxtEnglish); break;
        case qt::Command::Info: toggleBox(Control::Text4, Control::TxtHelp, Control::TxtEnglish); break;
        case qt::Command::Quit: quitAsked(); break;
    }
}

}  // namespace velmora::screens
