// The hint and the choice of computer players on real widgets: H (or Options, Hint)
// outlines the expert's card and the cards it would take on the user's turn only, a
// click takes the outline away; "Computer players" applies from the next match and is
// kept in the program's own small file.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "auto_user.h"
#include "cards.h"
#include "computer_players_file.h"
#include "movement.h"
#include "qt_fixture.h"
#include "user_files.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

// The user's turn: a 4 of coins alone on the table, and the 4 of cups in the hand that
// sweeps it beside a 6 and a king that could only be laid.
struct HintTurn {
    TestProgram p;
    GameState& s = p.st();

    explicit HintTurn(QSize area = QSize(1280, 900)) : p(area) {
        p.setUpMatch();
        s.carte_mano = 3;
        s.giocatore = 1;
        const int hands[5][3] = {{}, {14, 36, 30}, {21, 22, 23}, {11, 12, 13}, {31, 32, 33}};
        for (int seat = 1; seat <= 4; ++seat)
            for (int k = 1; k <= 3; ++k) s.mani[k][seat] = hands[seat][k - 1];
        for (int i = 1; i <= 40; ++i) s.carte_prese[i] = 0;
        s.n_carte_prese = 0;
        s.tavolo[2][2] = 4;
        s.posti_vuoti = kCells - 1;
        s.valore_tavolo = 4;
        paintCard(p.game(), 4, cellLeft(s, 2), cellTop(s, 2));
        ridisegno_carte(p.game());
        s.stato_input = InputState::Gioco1;
        s.blocco = 0;
    }

    // On the outline's line outside the card, whatever the rounding of the card's place:
    // the table card's left side, the hand card's top above its visible part.
    Rgb tableCardEdge() { return p.ui().pixel(cellLeft(s, 2) - 1.5, cellTop(s, 2) + s.altezza_carta / 2); }
    Rgb handCardEdge(int k) {
        return p.ui().pixel(handLeft(s, 1, k) + s.larghezza_carta / 4,
                            handTop(s, p.ui().drawingHeight(), 1, k) - 1.5);
    }
    // The pixels of a card's face from (x, y), `width` wide.
    std::vector<Rgb> face(double x, double y, double width) {
        std::vector<Rgb> pixels;
        for (int py = static_cast<int>(std::ceil(y)); py < static_cast<int>(y + s.altezza_carta); ++py)
            for (int px = static_cast<int>(std::ceil(x)); px < static_cast<int>(x + width); ++px)
                pixels.push_back(p.ui().pixel(px, py));
        return pixels;
    }
    void pressHint() { p.ui().window().command(qt::Command::Hint)->trigger(); }
    // The worker has nothing left to do and its answers have come through the events.
    bool workerIdle() {
        if (p.app->worker().pending() > 0) return false;
        QCoreApplication::processEvents();  // an answer posted before its job counted as done
        return true;
    }
};

}  // namespace

TEST(Hint, MarksTheExpertsCardAndCaptureOnTheUsersTurnWithoutPlaying) {
    HintTurn t;
    const Rgb before = t.tableCardEdge();
    ASSERT_NE(before, screens::kHintBlue);
    t.pressHint();
    // The search runs on the worker: the command returns before the answer.
    EXPECT_FALSE(t.p.app->hint().shown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.p.app->hint().shown(); }, 10000));
    EXPECT_EQ(t.p.app->hint().card(), 14);
    EXPECT_EQ(t.p.app->hint().taken(), std::vector<int>{4});
    EXPECT_EQ(t.tableCardEdge(), screens::kHintBlue);
    EXPECT_EQ(t.handCardEdge(1), screens::kHintBlue);
    EXPECT_NE(t.handCardEdge(2), screens::kHintBlue);
    // Nothing was played or taken.
    EXPECT_EQ(t.s.mani[1][1], 14);
    EXPECT_EQ(t.s.carta_giocata, 0);
    EXPECT_EQ(t.s.tavolo[2][2], 4);
    EXPECT_FALSE(t.s.carta[4].sel);

    // The next click, anywhere, takes the outline away.
    AutoUser::click(&t.p.ui().window().area(), QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t.p.app->hint().shown(); }, 10000));
    EXPECT_EQ(t.tableCardEdge(), before);
}

TEST(Hint, TheOutlineLeavesTheCardsFacesAndCornerIndexesWhole) {
    for (const QSize area : {QSize(800, 575), QSize(1024, 743), QSize(1920, 1055), QSize(3840, 2135)}) {
        SCOPED_TRACE(area.width());
        HintTurn t(area);
        const double w = t.s.larghezza_carta;
        const double tableX = cellLeft(t.s, 2), tableY = cellTop(t.s, 2);
        // The hand card's visible part, short of the line that parts it from the next card.
        const double handX = handLeft(t.s, 1, 1), handY = handTop(t.s, t.p.ui().drawingHeight(), 1, 1);
        const auto tableFace = t.face(tableX, tableY, w), handFace = t.face(handX, handY, w / 2 - 4);
        t.pressHint();
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.p.app->hint().shown(); }, 10000));
        EXPECT_EQ(t.tableCardEdge(), screens::kHintBlue);
        EXPECT_EQ(t.handCardEdge(1), screens::kHintBlue);
        EXPECT_TRUE(t.face(tableX, tableY, w) == tableFace);
        EXPECT_TRUE(t.face(handX, handY, w / 2 - 4) == handFace);
        // The card after it in the hand, index included, is not touched either.
        EXPECT_NE(t.handCardEdge(2), screens::kHintBlue);
    }
}

TEST(Hint, TheKeyHAsksForIt) {
    HintTurn t;
    qt::TableWindow& w = t.p.ui().window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 1000));
    QTest::keyClick(&w, Qt::Key_H);
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.p.app->hint().shown(); }, 10000));
    EXPECT_EQ(t.tableCardEdge(), screens::kHintBlue);
}

TEST(Hint, DoesNothingOutsideTheUsersChoiceOfCard) {
    const struct {
        const char* when;
        int giocatore;
        InputState input;
        int blocco;
    } rows[] = {{"a computer player's turn", 2, InputState::None, 0},
                {"the cut", 1, InputState::Mazzo, 0},
                {"marking the capture of a chosen card", 1, InputState::Verifica, 0},
                {"the play being carried out", 1, InputState::Gioco1, 100}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.when);
        HintTurn t;
        t.s.giocatore = row.giocatore;
        t.s.stato_input = row.input;
        t.s.blocco = row.blocco;
        const Rgb before = t.tableCardEdge();
        t.pressHint();
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.workerIdle(); }, 10000));
        EXPECT_FALSE(t.p.app->hint().shown());
        EXPECT_EQ(t.tableCardEdge(), before);
    }
}

TEST(Hint, AnAnswerForAPositionTheUserHasLeftIsNotShown) {
    HintTurn t;
    const Rgb before = t.tableCardEdge();
    t.pressHint();
    // The user plays on before the answer is handed back: a computer player's turn now.
    t.s.giocatore = 2;
    t.s.stato_input = InputState::None;
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.workerIdle(); }, 10000));
    EXPECT_FALSE(t.p.app->hint().shown());
    EXPECT_EQ(t.tableCardEdge(), before);
}

TEST(ComputerPlayers, TheChoiceAppliesFromTheNextMatchAndIsKeptInOurOwnFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        screens::VelmoraApp app(dir.path());
        app.askSmallScreen = [] { return true; };
        app.startUp();
        qt::TableWindow& w = app.platform().window();
        EXPECT_TRUE(w.computerPlayersEntry(0)->isChecked());
        EXPECT_FALSE(w.computerPlayersEntry(1)->isChecked());
        w.computerPlayersEntry(1)->trigger();
        EXPECT_TRUE(app.expertChosen());
        EXPECT_FALSE(w.computerPlayersEntry(0)->isChecked());
        EXPECT_TRUE(w.computerPlayersEntry(1)->isChecked());
        // The seats keep their players until a match starts.
        EXPECT_EQ(app.game().chooser[2], Chooser::Computer);
        EXPECT_EQ(app.game().computerSeatsNextMatch, Chooser::Expert);
    }
    QFile file(dir.filePath(storage::kComputerPlayersFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("computer_players=expert\n"));
    // Our file only: no settings file appears beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{storage::kComputerPlayersFile});

    screens::VelmoraApp again(dir.path());
    again.askSmallScreen = [] { return true; };
    again.startUp();
    EXPECT_TRUE(again.platform().window().computerPlayersEntry(1)->isChecked());
    EXPECT_EQ(again.game().computerSeatsNextMatch, Chooser::Expert);
}

TEST(ComputerPlayers, UnreadableFilesMeanTheCharacters) {
    const struct {
        QByteArray bytes;
        bool expert;
    } rows[] = {{"computer_players=expert\n", true},
                {"computer_players=expert", true},
                {"  computer_players=expert  \r\n", true},
                {"computer_players=characters\n", false},
                {"", false},
                {"computer_players=EXPERT\n", false},
                {QByteArray("\0\xff\xfe", 3), false}};
    for (const auto& row : rows)
        EXPECT_EQ(storage::expertFromBytes(row.bytes), row.expert) << row.bytes.toStdString();
    EXPECT_TRUE(storage::expertFromBytes(storage::bytesForExpert(true)));
    EXPECT_FALSE(storage::expertFromBytes(storage::bytesForExpert(false)));
}

TEST(ComputerPlayers, AFolderThatCannotBeWrittenIsToldOnce) {
    // A folder below a plain file cannot be made, even by root.
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    storage::UserFiles files(plain.fileName() + QStringLiteral("/velmora"));
    int told = 0;
    files.onCannotSave = [&told](const QString&) { ++told; };
    files.saveExpertChoice(true);
    files.saveExpertChoice(false);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(files.loadExpertChoice());
}
