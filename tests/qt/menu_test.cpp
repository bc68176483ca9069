// The table window's menus (captions and the settings they change), the rules,
// help and information boxes, and the screen check of the start-up.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "qt_fixture.h"
#include "status_line.h"

using namespace velmora;
using velmora::testing::TestProgram;

namespace {

// Collects each action's text in order and skips separators, so a menu compares against a plain
// caption list however many separators it holds.
QStringList captions(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        if (!a->isSeparator()) out << a->text();
    return out;
}

TEST(Menus, CaptionsOfTheMenuBar) {
    TestProgram p;
    QMenuBar* bar = p.ui().window().menuBar();
    EXPECT_EQ(captions(bar->actions()),
              (QStringList{"&Game", "&Rules", "&Music", "&Options", "&Help", "&Info", "&Quit"}));
    const QList<QAction*> top = bar->actions();
    // The first top-level action is Game, and its popup holds the two game types, the two scores
    // and History.
    EXPECT_EQ(captions(top[0]->menu()->actions()),
              (QStringList{"Classic with 4 cards on the table", "Without initial cards on the table",
                           "11 points score game", "21 points score game", "History"}));
    const QStringList music = captions(top[2]->menu()->actions());
    // The two fixed entries, None and SEQUENTIAL MODE, come first, followed by seventeen more, so
    // the size is checked before indexing.
    ASSERT_EQ(music.size(), 2 + 17);
    EXPECT_EQ(music[0], "None");
    EXPECT_EQ(music[1], "SEQUENTIAL MODE");
    QMenu* options = top[3]->menu();
    EXPECT_EQ(captions(options->actions()), (QStringList{"Game rate", "Delete statistics", "Computer players",
                                                         "Language", "Larger text", "Hint"}));
    EXPECT_EQ(captions(options->actions()[0]->menu()->actions()), (QStringList{"low", "middle", "high"}));
    // Raw actions() still counts the separator, so raw index 3 is the third caption, Computer
    // players, not the fourth.
    QAction* players = options->actions()[3];  // after the separator
    ASSERT_TRUE(players->menu());
    EXPECT_EQ(captions(players->menu()->actions()), (QStringList{"Characters", "Expert"}));
    // The last action of Options is Hint, bound to the bare H key.
    EXPECT_EQ(options->actions().last()->shortcut(), QKeySequence(Qt::Key_H));
}

TEST(Menus, SettingsAtStartAndTheirItems) {
    TestProgram p;
    int saved = 0;
    // Counts each settings change: TipoGioco2 makes 1, Score2 makes 2 and the repeated Score2
    // makes 3, so choosing an already checked item also counts.
    p.app->onSettingsChanged = [&] { ++saved; };
    qt::TableWindow& w = p.ui().window();
    GameState& s = p.st();
    // The defaults, applied and checked at start-up.
    EXPECT_EQ(s.velocita, 20);
    EXPECT_TRUE(w.menuAction(Menu::Rate2)->isChecked());
    EXPECT_TRUE(w.menuAction(Menu::TipoGioco0)->isChecked());
    EXPECT_TRUE(w.menuAction(Menu::Score1)->isChecked());
    EXPECT_TRUE(w.musicEntry(0)->isChecked());
    EXPECT_EQ(s.nomi[1], "Player");

    // Type 2 deals ten cards per hand, and its check moves off TipoGioco0, so the two types act as
    // one exclusive choice.
    w.menuAction(Menu::TipoGioco2)->trigger();
    EXPECT_EQ(s.tipo_gioco, 2);
    EXPECT_EQ(s.carte_mano, 10);
    EXPECT_FALSE(w.menuAction(Menu::TipoGioco0)->isChecked());
    EXPECT_TRUE(w.menuAction(Menu::TipoGioco2)->isChecked());
    w.menuAction(Menu::Score2)->trigger();
    EXPECT_EQ(s.scelta_punti, 2);
    // Score choice 2 sets the target to 21 points, the "21 points score game" caption.
    EXPECT_EQ(s.punti_vittoria, 21);
    EXPECT_TRUE(w.menuAction(Menu::Score2)->isChecked());
    EXPECT_FALSE(w.menuAction(Menu::Score1)->isChecked());
    w.menuAction(Menu::Score2)->trigger();  // choosing the checked item keeps it checked
    EXPECT_TRUE(w.menuAction(Menu::Score2)->isChecked());
    EXPECT_EQ(saved, 3);

    // From the first match on, the game type can no longer change.
    p.setUpMatch();
    // Once a match is set up, both game types are disabled, while Score2, the checked score, stays
    // enabled and Score1 does not.
    EXPECT_FALSE(w.menuAction(Menu::TipoGioco0)->isEnabled());
    EXPECT_FALSE(w.menuAction(Menu::TipoGioco2)->isEnabled());
    EXPECT_TRUE(w.menuAction(Menu::Score2)->isEnabled());
    EXPECT_FALSE(w.menuAction(Menu::Score1)->isEnabled());
}

TEST(Menus, RulesHelpAndInfoBoxes) {
    TestProgram p;
    qt::TableWindow& w = p.ui().window();
    // Asks the platform whether a control is visible by its id, not the widget itself.
    const auto shown = [&p](Control c) { return p.ui().isVisible(c); };
    QAction* rules = w.command(qt::Command::Rules);
    QAction* help = w.command(qt::Command::Help);
    QAction* info = w.command(qt::Command::Info);
    rules->trigger();
    EXPECT_TRUE(shown(Control::TxtEnglish));
    rules->trigger();
    EXPECT_FALSE(shown(Control::TxtEnglish));
    // The third trigger opens the rules again, so the next step can show that opening help closes
    // them.
    rules->trigger();
    help->trigger();  // the rules close, the help opens
    EXPECT_FALSE(shown(Control::TxtEnglish));
    EXPECT_TRUE(shown(Control::TxtHelp));
    info->trigger();
    EXPECT_FALSE(shown(Control::TxtHelp));
    EXPECT_TRUE(shown(Control::Text4));
    // A click on the information box closes it; a mouse-down on the table closes them all.
    QWidget* text4 = w.control(Control::Text4);
    // The click lands inside the information box itself, at its centre.
    QTest::mouseClick(text4, Qt::LeftButton);
    EXPECT_FALSE(shown(Control::Text4));
    rules->trigger();
    QTest::mouseClick(&w.area(), Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_FALSE(shown(Control::TxtEnglish));
}

TEST(Menus, HelpAndInfoLeaveTheStatusLineInSight) {
    // Drawing areas of common screens less the 25-pixel menu bar, e.g. 768 - 25 = 743 and 1080 -
    // 25 = 1055.
    for (const QSize area : {QSize(1024, 743), QSize(1366, 743), QSize(1920, 1055)}) {
        SCOPED_TRACE(area.width());
        TestProgram p(area);
        p.setUpMatch();
        qt::TableWindow& w = p.ui().window();
        const QRect status = w.control(Control::Status)->geometry();
        // With an empty status rectangle, the no-overlap check below would pass for any box.
        ASSERT_FALSE(status.isEmpty());
        for (const auto& [command, box] :
             {std::pair{qt::Command::Help, Control::TxtHelp}, std::pair{qt::Command::Info, Control::Text4}}) {
            w.command(command)->trigger();
            const QWidget* shown = w.control(box);
            ASSERT_TRUE(shown->isVisible());
            // Both boxes are checked against the same status rectangle, and each must also lie
            // wholly inside the drawing area.
            EXPECT_FALSE(shown->geometry().intersects(status)) << shown->geometry().x() << "," << shown->y();
            EXPECT_TRUE(w.area().rect().contains(shown->geometry()));
        }
    }
}

TEST(Menus, TheGameMenuSaysWhyItsChoicesAreLocked) {
    TestProgram p(QSize(1024, 743));
    qt::TableWindow& w = p.ui().window();
    QMenuBar* bar = w.menuBar();
    QAction* game = bar->actions().at(0);
    const QString why = QString::fromStdString(status::settingsLocked());
    const auto openGameMenu = [&]() -> QString {
        // Clicks the centre of the Game caption in bar coordinates, lets the event loop run until
        // the popup shows, then closes it so the next call can open it again.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(game).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return game->menu()->isVisible(); }));
        game->menu()->close();
        // The status line is read after the menu closes, so the explanation must outlast the open
        // menu.
        return velmora::testing::statusRows(static_cast<QLabel*>(w.control(Control::Status)))
            .join(QLatin1Char(' '));
    };
    // Before the first match every choice is open: nothing to explain.
    EXPECT_FALSE(openGameMenu().contains(why));
    p.setUpMatch();
    // Sets a wait for the user's card, whose text must still appear beside the locked-settings
    // note.
    status::waitFor(p.game(), status::userCard);
    const QString shown = openGameMenu();
    EXPECT_TRUE(shown.contains(why)) << shown.toStdString();
    // The wait is still said.
    EXPECT_TRUE(shown.contains(QString::fromStdString(status::userCard()))) << shown.toStdString();
}

TEST(StartUp, ScreenCheckOnTheMaximisedSize) {
    const struct {
        int w, h;
        bool small;
    } cases[] = {
        {1024, 724, false}, {1023, 768, true}, {1024, 723, true}, {1920, 1080, false}, {800, 600, true}};
    for (const auto& c : cases)
        EXPECT_EQ(screens::VelmoraApp::screenTooSmall(c.w, c.h), c.small) << c.w << "x" << c.h;

    // The offscreen screen is small: "No" ends the program before anything is shown.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    ASSERT_TRUE(screens::VelmoraApp::screenTooSmall(screen.width(), screen.height()));
    // The folder does not exist; askSmallScreen returning false answers No, so startUp returns
    // false after asking once and never shows the window.
    screens::VelmoraApp app(QStringLiteral("/nonexistent"));
    int asked = 0;
    app.askSmallScreen = [&] {
        ++asked;
        return false;
    };
    EXPECT_FALSE(app.startUp());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(app.platform().window().isVisible());
}

}  // namespace
