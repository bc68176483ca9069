// The settings and statistics through the program: the settings survive a new
// start, New Game appends the match, the statistics buttons draw the chart,
// "Delete statistics" asks first, the name box takes only what the files carry,
// and a folder that refuses to be written is told once.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "auto_user.h"
#include "file_bytes.h"
#include "midi_bytes.h"
#include "qt_fixture.h"
#include "statistics_codec.h"
#include "ui_scale.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

std::string contents(const QString& path) { return velmora::testing::fileBytes(path.toStdString()); }

void write(const QString& path, const std::string& bytes) {
    velmora::testing::writeFileBytes(path.toStdString(), bytes);
}

// Types `text` key by key, any character (the test library's own typing knows ASCII only).
void type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

QString settingsFile(TestProgram& p) { return p.app->dataDir() + "/Config.qzd"; }
QString statisticsFile(TestProgram& p) { return p.app->dataDir() + "/stat.qzd"; }

// Shows the partner panel of a new match.
screens::PartnerPanel& showPanel(TestProgram& p) {
    p.ui().placePartnerPanel(p.ui().drawingWidth() / 2, p.ui().drawingHeight() / 2);
    p.ui().setVisible(Control::PartnerPanel, true);
    return p.app->panel();
}

// Clicks `button` of the next message box that opens.
void answerNextMessageBox(QMessageBox::StandardButton button, QString* title = nullptr,
                          QString* text = nullptr) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (title) *title = box->windowTitle();
        if (text) *text = box->text();
        box->button(button)->click();
    });
}

// The share of the frame's height that the bar at `x` (twips of the frame) covers.
double barShare(QWidget* frame, double x, QColor colour) {
    const QImage image = frame->grab().toImage();
    const int column = static_cast<int>(x / 430 * image.width());
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) rows += image.pixelColor(column, y) == colour;
    return static_cast<double>(rows) / image.height();
}

TEST(UserFiles, SettingsSurviveANewStart) {
    // A piece to play, so that sequential music can be chosen.
    QTemporaryDir folder;
    QDir().mkpath(folder.path() + "/music");
    velmora::testing::writeFile((folder.path() + "/music/one.mid").toStdString(), velmora::testing::tune(4));
    TestProgram first({1280, 900}, folder.path());
    qt::TableWindow& w = first.ui().window();
    w.menuAction(Menu::Rate3)->trigger();
    w.menuAction(Menu::TipoGioco2)->trigger();
    w.menuAction(Menu::Score2)->trigger();
    w.musicSequential()->trigger();
    screens::PartnerPanel& panel = showPanel(first);
    panel.Text5->clear();
    type(panel.Text5, QStringLiteral("Zo\u00ebyy"));
    QTest::keyClick(panel.Text5, Qt::Key_Return);
    EXPECT_EQ(contents(settingsFile(first)), " 30 \r\n 101 \r\nZo\xebyy\r\n 2 \r\n 2 \r\n 100 \r\n");

    TestProgram again({1280, 900}, folder.path());
    const GameState& s = again.st();
    EXPECT_EQ(s.velocita, 30);
    EXPECT_EQ(s.musica, 101);
    EXPECT_EQ(s.nomi[1], "Zo\u00ebyy");
    EXPECT_EQ(s.scelta_punti, 2);
    EXPECT_EQ(s.punti_vittoria, 21);
    EXPECT_EQ(s.tipo_gioco, 2);
    EXPECT_EQ(s.carte_mano, 10);
    qt::TableWindow& w2 = again.ui().window();
    EXPECT_TRUE(w2.menuAction(Menu::Rate3)->isChecked());
    EXPECT_TRUE(w2.menuAction(Menu::TipoGioco2)->isChecked());
    EXPECT_TRUE(w2.menuAction(Menu::Score2)->isChecked());
    EXPECT_TRUE(w2.musicSequential()->isChecked());
    EXPECT_EQ(again.app->panel().Text5->text(), QStringLiteral("Zo\u00ebyy"));
}

// Sequential music saved, but no piece to play: the menu shows no music, and the
// next write stores it.
TEST(UserFiles, SequentialModeWithoutAPieceShowsNoMusic) {
    TestProgram first;
    write(settingsFile(first), " 20 \r\n 101 \r\nTom\r\n 1 \r\n 0 \r\n 100 \r\n");
    TestProgram p({1280, 900}, first.folder.path());
    qt::TableWindow& w = p.ui().window();
    EXPECT_FALSE(w.musicSequential()->isChecked());
    EXPECT_FALSE(w.musicSequential()->isEnabled());
    EXPECT_TRUE(w.musicEntry(0)->isChecked());
    w.menuAction(Menu::Score2)->trigger();
    EXPECT_EQ(contents(settingsFile(p)), " 20 \r\n 0 \r\nTom\r\n 2 \r\n 0 \r\n 100 \r\n");
}

TEST(UserFiles, AFileOutsideTheSetsGivesDefaultsAndAFactorOf85IsKept) {
    TestProgram first;
    write(settingsFile(first), " 15 \r\n 99 \r\nTom,my\r\n 7 \r\n 2 \r\n 85 \r\n");
    TestProgram p({1280, 900}, first.folder.path());
    EXPECT_EQ(p.st().velocita, 15);  // the pauses use 15; the menu shows middle
    EXPECT_TRUE(p.ui().window().menuAction(Menu::Rate2)->isChecked());
    EXPECT_EQ(p.st().musica, 0);
    EXPECT_EQ(p.st().nomi[1], "Tom");
    EXPECT_EQ(p.st().scelta_punti, 1);
    EXPECT_EQ(p.st().scala_carte, 0.85);
    p.ui().window().menuAction(Menu::Score2)->trigger();
    EXPECT_EQ(contents(settingsFile(p)), " 15 \r\n 0 \r\nTom\r\n 2 \r\n 2 \r\n 85 \r\n");
}

// A card factor above 1 (set by hand in the file) is used only as far as the table
// fits the window; the file keeps it as it was read.
TEST(UserFiles, ACardFactorIsUsedAsFarAsTheTableFitsAndKeptAsRead) {
    const struct {
        const char* hundredths;
        double factor, widthShare;  // the card's width against the largest that fits
    } cases[] = {{"300", 3, 1}, {"150", 1.5, 1}, {"50", 0.5, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hundredths);
        TestProgram first;
        write(settingsFile(first),
              std::string(" 20 \r\n 0 \r\nTom\r\n 1 \r\n 0 \r\n ") + c.hundredths + " \r\n");
        const QSize area(1024, 743);
        TestProgram p(area, first.folder.path());
        p.setUpMatch();
        EXPECT_EQ(p.st().scala_carte, c.factor);
        const QSize fits = qt::cardSizeFor(area);
        EXPECT_NEAR(p.st().larghezza_carta, fits.width() * c.widthShare, 1e-9);
        EXPECT_NEAR(p.st().altezza_carta, fits.height() * c.widthShare, 1e-9);
        p.ui().window().menuAction(Menu::Rate3)->trigger();
        EXPECT_EQ(contents(settingsFile(p)),
                  std::string(" 30 \r\n 0 \r\nTom\r\n 1 \r\n 0 \r\n ") + c.hundredths + " \r\n");
    }
}

TEST(UserFiles, NewGameAppendsTheMatch) {
    TestProgram p;
    AutoUser user(*p.app);
    user.partner = 2;
    user.matches = 2;
    int total1 = -1, total2 = -1;
    user.onMoment = [&](const char* moment) {
        if (std::string(moment) == "score" && user.matchesPlayed == 0) {
            total1 = p.st().punti_coppia1;
            total2 = p.st().punti_coppia2;
        }
    };
    p.ui().onWait = [&](Wait w) { user.act(w); };
    p.app->run();
    ASSERT_EQ(user.matchesPlayed, 2);
    // One record: the first match, ended by New Game; EXIT after the second writes none.
    EXPECT_EQ(contents(statisticsFile(p)), storage::recordLine("Player-Matteo", total1, total2));
}

// A name longer than the box takes, put in the file by hand, is the same name in
// the box, on the table, in the record and in the chart, and the record keeps its totals.
TEST(UserFiles, ANameTooLongForTheBoxIsTheSameEverywhere) {
    for (const std::string& name : {std::string("Giovanni"), std::string(30, 'G')}) {
        SCOPED_TRACE(name);
        TestProgram first;
        write(settingsFile(first), " 30 \r\n 0 \r\n" + name + "\r\n 1 \r\n 0 \r\n 100 \r\n");
        TestProgram p({1280, 900}, first.folder.path());
        const std::string six = name.substr(0, 6);
        EXPECT_EQ(p.st().nomi[1], six);
        EXPECT_EQ(p.app->panel().Text5->text().toStdString(), six);
        AutoUser user(*p.app);
        user.partner = 2;
        user.matches = 2;
        p.ui().onWait = [&](Wait w) { user.act(w); };
        p.app->run();
        ASSERT_EQ(user.matchesPlayed, 2);
        const std::string record = contents(statisticsFile(p));
        ASSERT_EQ(record.size(), 40u) << record;
        EXPECT_EQ(record.substr(0, 1 + six.size() + 8), "\"" + six + "-Matteo\xa3") << record;
        const auto totals = storage::parseRecordLine(record.substr(0, 38));
        ASSERT_TRUE(totals.has_value()) << record;
        EXPECT_TRUE(totals->totals.own >= 11 || totals->totals.other >= 11) << record;
        screens::PartnerPanel& panel = showPanel(p);
        QTest::mouseClick(panel.CMDStat[1], Qt::LeftButton);
        const std::string chart = "The couple " + six + " - Matteo -  1  games ";
        EXPECT_EQ(panel.TxtAdv->toPlainText().toStdString().substr(0, chart.size()), chart);
        EXPECT_EQ(contents(settingsFile(p)).substr(0, 12 + six.size()), " 30 \r\n 0 \r\n" + six + "\r");
    }
}

TEST(UserFiles, StatisticsButtonsDrawTheChart) {
    TestProgram p;
    std::string file;
    for (auto [couple, a, b] : {std::tuple{"Tom-Matteo", 11, 7},
                                {"Tom-Matteo", 2, 11},
                                {"Tom-Matteo", 21, 0},
                                {"Tommy-Matteo", 0, 11},
                                {"Tom-Maria", 5, 5}})
        file += storage::recordLine(couple, a, b);
    write(statisticsFile(p), file);
    screens::PartnerPanel& panel = showPanel(p);
    const QColor red(192, 0, 0), green(0, 128, 0);

    // The typed text becomes the name without Enter, and is saved.
    panel.Text5->clear();
    QTest::keyClicks(panel.Text5, QStringLiteral("Tom"));
    QTest::mouseClick(panel.CMDStat[1], Qt::LeftButton);
    EXPECT_EQ(p.st().nomi[1], "Tom");
    EXPECT_EQ(contents(settingsFile(p)).substr(0, 16), " 20 \r\n 0 \r\nTom\r\n");
    EXPECT_EQ(panel.TxtAdv->toPlainText(),
              QStringLiteral("The couple Tom - Matteo -  3  games      WINS 66 %"));
    EXPECT_EQ(panel.TxtAdv->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(panel.FrameAdv->winsTop(), 880);
    EXPECT_EQ(panel.FrameAdv->lossesTop(), 1760);
    // The bars follow the panel's size.
    for (QSize area : {QSize(1280, 900), QSize(1900, 1300)}) {
        p.resize(area);
        SCOPED_TRACE(panel.FrameAdv->height());
        EXPECT_NEAR(barShare(panel.FrameAdv, 126, red), 2.0 / 3, 0.03);
        EXPECT_NEAR(barShare(panel.FrameAdv, 316, green), 1.0 / 3, 0.03);
    }

    // Equal totals are not won; no record at all shows no WINS part and no bars.
    QTest::mouseClick(panel.CMDStat[2], Qt::LeftButton);
    EXPECT_EQ(panel.TxtAdv->toPlainText(),
              QStringLiteral("The couple Tom - Maria -  1  games      WINS 0 %"));
    EXPECT_EQ(panel.FrameAdv->lossesTop(), 0);
    QTest::mouseClick(panel.CMDStat[3], Qt::LeftButton);
    EXPECT_EQ(panel.TxtAdv->toPlainText(), QStringLiteral("The couple Tom - Carlo -  0  games "));
    EXPECT_EQ(barShare(panel.FrameAdv, 126, red), 0);

    // Deleted: no record for anyone, so the couple, 0 games and no bars, drawn as well as set.
    QTest::mouseClick(panel.CMDStat[1], Qt::LeftButton);
    answerNextMessageBox(QMessageBox::Yes);
    p.ui().window().command(qt::Command::DeleteStatistics)->trigger();
    QTest::mouseClick(panel.CMDStat[1], Qt::LeftButton);
    EXPECT_EQ(panel.TxtAdv->toPlainText(), QStringLiteral("The couple Tom - Matteo -  0  games "));
    EXPECT_EQ(panel.FrameAdv->winsTop(), storage::kChartHeight);
    EXPECT_EQ(panel.FrameAdv->lossesTop(), storage::kChartHeight);
    EXPECT_EQ(barShare(panel.FrameAdv, 126, red), 0);
    EXPECT_EQ(barShare(panel.FrameAdv, 316, green), 0);
}

TEST(UserFiles, ANameBeyondAsciiFindsItsOwnRecords) {
    TestProgram p;
    write(statisticsFile(p), storage::recordLine("Zo\u00eb-Matteo", 11, 4));
    screens::PartnerPanel& panel = showPanel(p);
    panel.Text5->setText(QStringLiteral("Zo\u00eb"));
    QTest::mouseClick(panel.CMDStat[1], Qt::LeftButton);
    EXPECT_EQ(panel.TxtAdv->toPlainText(),
              QStringLiteral("The couple Zo\u00eb - Matteo -  1  games      WINS 100 %"));
}

TEST(UserFiles, DeleteStatisticsAsksFirst) {
    const struct {
        QMessageBox::StandardButton answer;
        bool deleted;
    } cases[] = {{QMessageBox::Yes, true}, {QMessageBox::No, false}, {QMessageBox::Cancel, false}};
    for (const auto& c : cases) {
        TestProgram p;
        write(statisticsFile(p), storage::recordLine("Tom-Maria", 1, 0));
        QString title, text;
        answerNextMessageBox(c.answer, &title, &text);
        p.ui().window().command(qt::Command::DeleteStatistics)->trigger();
        EXPECT_EQ(title, QStringLiteral("Cancella statistiche"));
        EXPECT_EQ(text, QStringLiteral("Cancellare? (Delete?))"));
        EXPECT_EQ(QFile::exists(statisticsFile(p)), !c.deleted) << c.answer;
    }
    // No file: nothing happens, nothing is said.
    TestProgram p;
    answerNextMessageBox(QMessageBox::Yes);
    p.ui().window().command(qt::Command::DeleteStatistics)->trigger();
    EXPECT_FALSE(p.app->files().cannotSave());
}

TEST(UserFiles, NameBoxTakesOnlyWhatTheFilesCarry) {
    TestProgram p;
    screens::PartnerPanel& panel = showPanel(p);
    const struct {
        QString typed, box;
        bool hint;
    } cases[] = {
        {QStringLiteral("Zo\u00eb"), QStringLiteral("Zo\u00eb"), false},
        {QStringLiteral("\u0141ukasz"), QStringLiteral("ukasz"), true},
        {QStringLiteral("Tom,my"), QStringLiteral("Tommy"), true},
        {QStringLiteral("T\"o\u00a3m"), QStringLiteral("Tom"), true},
        {QStringLiteral(" Ugo"), QStringLiteral("Ugo"), true},
        {QStringLiteral("Ren\u00e9e!"), QStringLiteral("Ren\u00e9e!"), false},
    };
    for (const auto& c : cases) {
        panel.Text5->clear();
        panel.Adv->hide();
        type(panel.Text5, c.typed);
        EXPECT_EQ(panel.Text5->text(), c.box) << c.typed.toStdString();
        EXPECT_EQ(panel.Adv->isVisibleTo(&p.ui().window()), c.hint) << c.typed.toStdString();
        if (c.hint) {
            EXPECT_EQ(panel.Adv->text(), QStringLiteral("That character cannot be saved"));
        }
    }
    // A seventh character is refused for its length, without that hint.
    panel.Text5->clear();
    panel.Adv->hide();
    QTest::keyClicks(panel.Text5, QStringLiteral("Tomasin"));
    EXPECT_EQ(panel.Text5->text(), QStringLiteral("Tomasi"));
    EXPECT_FALSE(panel.Adv->isVisibleTo(&p.ui().window()));
}

TEST(UserFiles, AFolderThatRefusesIsToldOnceAndTheGameGoesOn) {
    // The program's folder and the user's data folder both lie under a regular file.
    QTemporaryDir dir;
    write(dir.path() + "/plain", "x");
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (dir.path() + "/plain/data").toUtf8());
    TestProgram p({1280, 900}, dir.path() + "/plain/app");
    qputenv("XDG_DATA_HOME", home);
    const auto notices = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) ++n;
        return n;
    };
    qt::TableWindow& w = p.ui().window();
    w.menuAction(Menu::Rate1)->trigger();
    w.menuAction(Menu::Rate3)->trigger();
    p.st().coppie[1] = "Player-Maria";
    p.app->files().matchEnded(p.st());
    EXPECT_EQ(p.st().velocita, 30);
    EXPECT_TRUE(w.menuAction(Menu::Rate3)->isChecked());
    EXPECT_EQ(notices(), 1);
    EXPECT_TRUE(p.app->files().cannotSave());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            EXPECT_TRUE(box->text().contains(QStringLiteral("cannot save"))) << box->text().toStdString();
            box->close();
        }
}

}  // namespace
