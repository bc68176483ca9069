// The History window on real widgets, with a history written by the game's own writers
// in a temporary folder: a row per match, newest first, the hands of the chosen match,
// a hand chosen opens its replay; a damaged file shows what can be read and stays as it
// is; the Game menu's item and Ctrl+H open it from the table window.
#include "history_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <sstream>

#include "file_bytes.h"
#include "game_history.h"
#include "qt_fixture.h"
#include "replay_window.h"

using namespace velmora;
using velmora::screens::HistoryWindow;
using velmora::screens::ReplayWindow;
using velmora::testing::TestProgram;

namespace {

// A match as the file says it, read here with plain string searches.
struct MatchInFile {
    std::string line;
    std::vector<std::string> hands;
    // Value-initialised, so a match with no hand lines keeps 0–0; each hand line overwrites both
    // numbers, which leaves the running totals of the match's last hand.
    std::array<int, 2> totals{};
};

// Splits the text at newlines and looks only at how each line begins: a match line opens a new
// entry, and a hand line is added to the entry opened most recently before it. Any other line is
// passed over.
std::vector<MatchInFile> matchesIn(const std::string& history) {
    std::vector<MatchInFile> out;
    std::istringstream in(history);
    for (std::string line; std::getline(in, line);) {
        if (line.find("{\"kind\":\"match\"") == 0) out.push_back({line, {}, {}});
        if (line.find("{\"kind\":\"hand\"") == 0) {
            out.back().hands.push_back(line);
            // Scanning starts at the last "totals":[ in the line, so a line ending in
            // "totals":[7,4]} gives 7 and 4.
            std::sscanf(line.c_str() + line.rfind("\"totals\":["), "\"totals\":[%d,%d]",
                        &out.back().totals[0], &out.back().totals[1]);
        }
    }
    return out;
}

// Reads each column of one row through the model's display data, so the comparison is with the
// text the view shows.
QStringList rowTexts(const QTableView* view, int row) {
    QStringList texts;
    for (int col = 0; col < view->model()->columnCount(); ++col)
        texts << view->model()->index(row, col).data().toString();
    return texts;
}

// Puts an en dash between the two numbers: scoreText(11, 7) gives "11 – 7". It is used for match
// scores, hand points and running sums alike.
QString scoreText(int a, int b) { return QStringLiteral("%1 – %2").arg(a).arg(b); }

// Returns the first visible HistoryWindow among the top-level widgets, or null if none is visible;
// the tests poll it to see the window open and close.
HistoryWindow* openHistoryWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HistoryWindow*>(w); h && h->isVisible()) return h;
    return nullptr;
}

class HistoryWindowTest : public ::testing::Test {
protected:
    // Declared before path on purpose: members are initialised in declaration order, and path is
    // built from folder.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("velmora-history.jsonl"));
};

TEST_F(HistoryWindowTest, ShowsAMatchARowNewestFirstAndTheHandsOfTheChosenOne) {
    velmora::testing::HistoryPlan plan;
    plan.seed = 40, plan.matches = 3, plan.partner = 3, plan.openHands = 1;
    const std::string history = velmora::testing::gameHistory(plan);
    velmora::testing::writeFileBytes(path.toStdString(), history);
    const std::vector<MatchInFile> inFile = matchesIn(history);
    // The file written from this plan holds four match lines; the rows below show that only the
    // newest one is not finished.
    ASSERT_EQ(inFile.size(), 4u);

    HistoryWindow window(path);
    window.show();
    ASSERT_EQ(window.matchCount(), 4);
    EXPECT_FALSE(window.emptyLabel()->isVisible());
    const QStringList header{"Date", "Partner", "Opponents", "Score", "Winner", "Hands"};
    for (int col = 0; col < header.size(); ++col)
        EXPECT_EQ(window.matchesView()->model()->headerData(col, Qt::Horizontal).toString(), header[col]);
    for (int row = 0; row < 4; ++row) {
        // The file keeps write order and the view lists newest first, so row 0 is the fourth match
        // line and row 3 the first.
        const MatchInFile& m = inFile[3 - row];  // newest first
        const auto [a, b] = m.totals;
        // A match counts as finished once either side has 11 or more and the scores differ: 11–11
        // is not finished, 12–9 is.
        const bool won = (a >= 11 || b >= 11) && a != b;
        const QString date =
            QString::fromStdString(velmora::testing::historyDate(3 - row)).left(16).replace('T', ' ');
        // The first total belongs to the Anna-Maria pair, the second to Matteo-Carlo.
        const QString winner = !won ? "not finished" : a > b ? "Anna-Maria" : "Matteo-Carlo";
        EXPECT_EQ(rowTexts(window.matchesView(), row),
                  (QStringList{date, "Maria", "Matteo and Carlo", scoreText(a, b), winner,
                               QString::number(m.hands.size())}))
            << "row " << row;
        EXPECT_EQ(won, row != 0);
        EXPECT_EQ(window.matchLine(row), m.line);
    }

    // The newest is chosen at first; choosing another lists its hands.
    EXPECT_EQ(window.chosenMatch(), 0);
    EXPECT_EQ(window.handsView()->rowCount(), 1);
    // Row 2 is the second match line in the file, inFile[1].
    window.matchesView()->setCurrentIndex(window.matchesView()->model()->index(2, 0));
    EXPECT_EQ(window.chosenMatch(), 2);
    const MatchInFile& chosen = inFile[1];
    ASSERT_EQ(window.handsView()->rowCount(), static_cast<int>(chosen.hands.size()));
    // The third column is checked against points summed here hand by hand, not against the totals
    // written in the file.
    int sum[2] = {};
    for (int hand = 0; hand < window.handsView()->rowCount(); ++hand) {
        int points[2] = {}, totals[2] = {};
        const std::string& line = chosen.hands[hand];
        // The format needs "totals" to follow "points" directly; the two hand points and the
        // running totals are read together.
        std::sscanf(line.c_str() + line.rfind("\"points\":["), "\"points\":[%d,%d],\"totals\":[%d,%d]",
                    &points[0], &points[1], &totals[0], &totals[1]);
        sum[0] += points[0], sum[1] += points[1];
        EXPECT_EQ(window.handsView()->item(hand, 0)->text(), QString::number(hand + 1));
        EXPECT_EQ(window.handsView()->item(hand, 1)->text(), scoreText(points[0], points[1]));
        EXPECT_EQ(window.handsView()->item(hand, 2)->text(), scoreText(sum[0], sum[1]));
    }

    // Choosing a hand asks for its replay, with the lines of the file.
    QSignalSpy chosenHands(&window, &HistoryWindow::handChosen);
    // The hands table gets the focus and the current cell before Return, so the key goes to the
    // chosen hand.
    const int last = window.handsView()->rowCount() - 1;
    window.handsView()->setFocus();
    window.handsView()->setCurrentCell(last, 0);
    QTest::keyClick(window.handsView(), Qt::Key_Return);
    ASSERT_EQ(chosenHands.count(), 1);
    // The signal carries the match row, then the hand row, both counted from 0.
    EXPECT_EQ(chosenHands[0][0].toInt(), 2);
    EXPECT_EQ(chosenHands[0][1].toInt(), last);
    EXPECT_EQ(window.handLine(2, last), chosen.hands[last]);

    // The hand's replay opens, of that hand of that match, dealt from its deck.
    const QList<ReplayWindow*> replays = window.findChildren<ReplayWindow*>();
    ASSERT_EQ(replays.size(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(replays[0]));
    const HandRecord& replayed = replays[0]->model().hand();
    // The replayed record numbers hands from 1, so the last row's hand is last + 1.
    EXPECT_EQ(replayed.hand, last + 1);
    EXPECT_EQ(replayed.names, (std::array<std::string, 4>{"Anna", "Matteo", "Maria", "Carlo"}));
    const std::string& line = chosen.hands[last];
    // Adding 8 skips "deck":[ itself, leaving the index of the first card number.
    const std::size_t deck = line.find("\"deck\":[") + 8;
    std::string deckText;
    // The deck is written back as comma-separated numbers and must match the file text from that
    // point on.
    for (int card : replayed.deck) deckText += (deckText.empty() ? "" : ",") + std::to_string(card);
    EXPECT_EQ(line.substr(deck, deckText.size()), deckText);
    EXPECT_TRUE(replays[0]->model().whole()) << replays[0]->model().problem();
    EXPECT_FALSE(window.noteLabel()->isVisible());
    replays[0]->close();
    // Closing is waited for, up to 30 seconds, before the file is changed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChildren<ReplayWindow*>().isEmpty(); }, 30000));

    // The file changed under the window: no replay, a line says why.
    velmora::testing::writeFileBytes(path.toStdString(), history.substr(0, history.size() / 2));
    QTest::keyClick(window.handsView(), Qt::Key_Return);
    EXPECT_EQ(chosenHands.count(), 2);
    EXPECT_TRUE(window.findChildren<ReplayWindow*>().isEmpty());
    EXPECT_TRUE(window.noteLabel()->isVisible());
    EXPECT_EQ(window.noteLabel()->text(), "This hand can no longer be read from the history.");
}

TEST_F(HistoryWindowTest, ADamagedFileShowsTheRowsThatCanBeReadAndIsNotWritten) {
    velmora::testing::HistoryPlan plan;
    plan.seed = 41, plan.matches = 3, plan.partner = 2;
    const std::vector<MatchInFile> inFile = matchesIn(velmora::testing::gameHistory(plan));
    ASSERT_EQ(inFile.size(), 3u);
    // Match 1 whole; match 2's line broken; match 3 with garbage between its hands, its
    // second hand's score cut off, and a torn line at the end.
    std::string bytes = inFile[0].line + "\n";
    for (const std::string& h : inFile[0].hands) bytes += h + "\n";
    // Match 2's line stops before its closing brackets, so it cannot be parsed; its hands follow
    // it and are not shown either.
    bytes += "{\"kind\":\"match\",\"match\":2,\"names\":[\"x\"\n";
    for (const std::string& h : inFile[1].hands) bytes += h + "\n";
    bytes += inFile[2].line + "\n";
    // The length is given so the leading NUL byte is kept: NUL, 0xff, a space, "garbage", a space
    // and "{[[[" make 15 bytes.
    bytes += std::string("\x00\xff garbage {[[[", 15) + "\n";
    ASSERT_GE(inFile[2].hands.size(), 3u);
    for (std::size_t i = 0; i < inFile[2].hands.size(); ++i) {
        const std::string& h = inFile[2].hands[i];
        // Only the second hand is cut: "totals":[ is 10 characters, so 12 keeps two more, such as
        // [7, and the totals stay unfinished.
        bytes += (i == 1 ? h.substr(0, h.rfind("\"totals\"") + 12) : h) + "\n";
    }
    // A torn last line: the first 50 characters of the final hand, with no newline.
    bytes += inFile[2].hands.back().substr(0, 50);
    velmora::testing::writeFileBytes(path.toStdString(), bytes);
    // Kept so that the check below can show that reading the file does not touch it.
    const QDateTime modified = QFileInfo(path).lastModified();

    HistoryWindow window(path);
    window.show();
    ASSERT_EQ(window.matchCount(), 2);
    const MatchInFile &third = inFile[2], &first = inFile[0];
    // Row 0 is the third match; its hand with the cut score is not counted.
    EXPECT_EQ(rowTexts(window.matchesView(), 0)[5], QString::number(third.hands.size() - 1));
    // The score still comes out whole, because the last hand, which carries the final totals, is
    // intact.
    EXPECT_EQ(rowTexts(window.matchesView(), 0)[3], scoreText(third.totals[0], third.totals[1]));
    EXPECT_EQ(rowTexts(window.matchesView(), 1)[1], "Matteo");
    EXPECT_EQ(rowTexts(window.matchesView(), 1)[5], QString::number(first.hands.size()));
    // The second row of hands shows "3": hands are numbered by their place in the file, and the
    // numbers are not closed up.
    EXPECT_EQ(window.handsView()->item(1, 0)->text(), "3");  // the hand that cannot be read is left out
    EXPECT_EQ(velmora::testing::fileBytes(path.toStdString()), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);

    // Nothing at all to read: the window says there is no match.
    for (const std::string& nothing :
         {std::string(), std::string("\n\n\xff\xfe{\"kind\":\"hand\",\"match\":1,\n")}) {
        velmora::testing::writeFileBytes(path.toStdString(), nothing);
        window.reload();
        EXPECT_EQ(window.matchCount(), 0);
        EXPECT_EQ(window.handsView()->rowCount(), 0);
        EXPECT_TRUE(window.emptyLabel()->isVisible());
    }
    // Once the file is removed, reloading shows the empty label and does not create the file.
    QFile::remove(path);
    window.reload();
    EXPECT_TRUE(window.emptyLabel()->isVisible());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(HistoryFromTheTable, TheGameMenuItemAndCtrlHOpenIt) {
    TestProgram p;
    qt::TableWindow& w = p.ui().window();
    velmora::testing::HistoryPlan plan;
    plan.seed = 42, plan.matches = 2;
    const std::string history = velmora::testing::gameHistory(plan);
    // Written where the program itself reads its history, before the menu is used.
    velmora::testing::writeFileBytes(p.app->files().historyPath().toStdString(), history);

    // The History item is the last action of the first menu in the bar.
    QMenu* game = w.menuBar()->actions().first()->menu();
    QAction* item = game->actions().last();
    EXPECT_EQ(item->text(), "History");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    item->trigger();
    // Opening may take turns of the event loop, so the test polls for up to 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return openHistoryWindow() != nullptr; }, 30000));
    EXPECT_EQ(openHistoryWindow()->matchCount(), 2);
    EXPECT_EQ(openHistoryWindow()->windowTitle(), "History");
    openHistoryWindow()->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return openHistoryWindow() == nullptr; }, 30000));

    // The key, from the table window: a match more since the window was last open.
    plan.history = history;
    plan.matches = 1;
    velmora::testing::writeFileBytes(p.app->files().historyPath().toStdString(),
                                     velmora::testing::gameHistory(plan));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The key is pressed again on each poll until a window shows, since the table window
            // may not take keys at once.
            if (!openHistoryWindow()) QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
            return openHistoryWindow() != nullptr;
        },
        30000));
    // The reopened window lists three matches, so it has read the file again.
    EXPECT_EQ(openHistoryWindow()->matchCount(), 3);
    openHistoryWindow()->close();
}

// A hand chosen in the program's History window is reviewed on the worker: the replay,
// shown at once, tells the grade of each play when the review comes.
TEST(HistoryFromTheTable, AChosenHandIsReplayedWithTheExpertsGrades) {
    TestProgram p;
    velmora::testing::HistoryPlan plan;
    plan.seed = 7, plan.matches = 1;
    velmora::testing::writeFileBytes(p.app->files().historyPath().toStdString(),
                                     velmora::testing::gameHistory(plan));
    p.ui().window().menuBar()->actions().first()->menu()->actions().last()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return openHistoryWindow() != nullptr; }, 30000));
    // The signal is emitted directly, with match 0 and hand 0, without going through the views.
    emit openHistoryWindow()->handChosen(0, 0);
    ReplayWindow* replay = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Every visible ReplayWindow is looked at, and the last one found is kept.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* r = qobject_cast<ReplayWindow*>(w); r && r->isVisible()) replay = r;
            return replay != nullptr;
        },
        30000));
    // The replay is shown at step 0 before the review has arrived.
    EXPECT_EQ(replay->step(), 0);
    // Up to 60 seconds are allowed for the review text, which starts with "Here ".
    ASSERT_TRUE(QTest::qWaitFor([&] { return replay->reviewLabel()->text().startsWith("Here "); }, 60000))
        << replay->reviewLabel()->text().toStdString();
    // At the last step, the label gives the accuracy for the whole hand.
    replay->showStep(replay->lastStep());
    EXPECT_TRUE(replay->reviewLabel()->text().startsWith("Your accuracy in this hand: "))
        << replay->reviewLabel()->text().toStdString();
    replay->close();
    openHistoryWindow()->close();
}

}  // namespace
