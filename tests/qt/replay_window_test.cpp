// The replay window on real widgets: a recorded hand stepped with the buttons and the
// arrow keys, every hand face up in the game's pictures, each play in the status line's
// words, the score table at the end; at a graded play the grade and the better play
// outlined in the hint's blue; the record's file is never touched.
#include "replay_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTransform>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "card_names.h"
#include "card_pictures.h"
#include "cards.h"
#include "drawing_area.h"
#include "file_bytes.h"
#include "hint.h"
#include "movement.h"
#include "qt_color.h"
#include "run.h"
#include "score_screen.h"
#include "ui_scale.h"

using namespace velmora;
using nlohmann::json;
using screens::ReplayWindow;

namespace {

struct Lines {
    std::string match, hand;
};

// A seeded run of the simulator written to `path`; its first hand's lines.
Lines recordHand(const std::filesystem::path& path, int tipo, std::uint64_t seed) {
    sim::Options o;
    o.tipo = tipo;
    o.hands = 2;
    o.quiet = true;
    std::FILE* f = std::fopen(path.c_str(), "w");
    sim::play(o, seed, f);
    std::fclose(f);
    std::ifstream in(path);
    Lines l;
    for (std::string line; std::getline(in, line);) {
        if (l.match.empty() && line.find("\"kind\":\"match\"") != std::string::npos) l.match = line;
        if (l.hand.empty() && line.find("\"kind\":\"hand\"") != std::string::npos) l.hand = line;
    }
    return l;
}

struct Replay : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velmora-replay-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// Opens a replay and waits until its drawing area has its size.
ReplayWindow* openReplay(const Lines& l, int step = 0) {
    ReplayWindow* w = ReplayWindow::open(l.match, l.hand, step);
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    w->resize(1100, 860);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->area().width() > 900; }, 30000));
    return w;
}

QString plain(const QLabel* label) { return label->accessibleName(); }

// The colour at (dx, dy) of a card's picture at the replay's card size, turned for a side hand.
QRgb pictureAt(const GameState& s, int card, bool turned, int dx, int dy) {
    QImage face = qt::pictures().face(card, QSize(qt::px(s.larghezza_carta), qt::px(s.altezza_carta)));
    if (turned) face = face.transformed(QTransform().rotate(90));
    return face.pixel(dx, dy);
}

}  // namespace

TEST_F(Replay, SteppedWithButtonsAndKeysToTheScoreTable) {
    const Lines l = recordHand(dir / "record.jsonl", 0, 41);
    const std::string before = velmora::testing::fileBytes(dir / "record.jsonl");
    const json hand = json::parse(l.hand), match = json::parse(l.match);
    ReplayWindow* w = openReplay(l);
    ASSERT_TRUE(w);
    const auto name = [&](int seat) {
        return QString::fromStdString(match["names"][seat - 1].get<std::string>());
    };

    // As dealt: the dealer's words, the first and last buttons off at the start.
    EXPECT_EQ(w->step(), 0);
    EXPECT_TRUE(
        plain(w->statusLabel()).startsWith(name(hand["dealer"].get<int>()) + QStringLiteral(" deals")))
        << plain(w->statusLabel()).toStdString();
    EXPECT_FALSE(w->previousButton()->isEnabled());
    EXPECT_FALSE(w->firstButton()->isEnabled());
    EXPECT_EQ(w->positionLabel()->text(), QStringLiteral("As dealt"));

    // Every hand face up: a point of each hand's first card shows that card's picture.
    const GameState& dealt = w->model().steps()[0].state;
    // The places the table's layout gives at this size.
    GameState laidOut = dealt;
    laidOut.larghezza_carta = qt::cardSizeFor(w->area().size()).width();
    laidOut.altezza_carta = qt::cardSizeFor(w->area().size()).height();
    laidOut.centro_x = w->area().width() / 2.0;
    laidOut.centro_y = w->area().height() / 2.0;
    const QImage surface = w->area().surface();
    for (int seat = 1; seat <= 4; ++seat) {
        const int card = dealt.mani[1][seat];
        const double x = handLeft(laidOut, seat, 1), y = handTop(laidOut, w->area().height(), seat, 1);
        const bool turned = seat % 2 == 0;
        const int dx = turned ? qt::px(laidOut.altezza_carta / 2) : qt::px(laidOut.larghezza_carta / 4);
        const int dy = turned ? qt::px(laidOut.larghezza_carta / 4) : qt::px(laidOut.altezza_carta / 2);
        EXPECT_EQ(surface.pixel(qt::px(x) + dx, qt::px(y) + dy), pictureAt(laidOut, card, turned, dx, dy))
            << "seat " << seat;
    }

    // Next, then the right arrow: the first two plays in the status line's words.
    const auto told = [&](int n) {
        const json& p = hand["plays"][n - 1];
        return name(p["seat"].get<int>()) +
               (p["captured"].empty() ? QStringLiteral(" lays ") : QStringLiteral(" takes "));
    };
    QTest::mouseClick(w->nextButton(), Qt::LeftButton);
    EXPECT_EQ(w->step(), 1);
    EXPECT_TRUE(plain(w->statusLabel()).contains(told(1))) << plain(w->statusLabel()).toStdString();
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(w->step(), 2);
    EXPECT_TRUE(plain(w->statusLabel()).contains(told(2)));
    EXPECT_EQ(w->positionLabel()->text(), QStringLiteral("Play 2 of 36"));
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(w->step(), 1);
    QTest::mouseClick(w->previousButton(), Qt::LeftButton);
    EXPECT_EQ(w->step(), 0);

    // End, or Last: the score table of the hand, with the record's figures.
    QTest::keyClick(w, Qt::Key_End);
    EXPECT_EQ(w->step(), 38 - 1);
    ASSERT_TRUE(w->scoreShown());
    EXPECT_FALSE(w->nextButton()->isEnabled());
    screens::ScoreScreen& score = w->scoreTable();
    EXPECT_TRUE(score.isVisible());
    EXPECT_FALSE(score.continueButton()->isVisible());
    EXPECT_EQ(score.LBLdat(13)->text().trimmed().toInt(), static_cast<int>(hand["captured"][0].size()));
    EXPECT_EQ(score.LBLdat(18)->text().trimmed().toInt(), static_cast<int>(hand["captured"][1].size()));
    EXPECT_EQ(score.LBLdat(14)->text().trimmed().toInt(), hand["denari"][0].get<int>());
    EXPECT_EQ(score.lblTot(0)->text().trimmed().toInt(), hand["totals"][0].get<int>());
    EXPECT_EQ(score.lblTot(1)->text().trimmed().toInt(), hand["totals"][1].get<int>());
    EXPECT_EQ(w->positionLabel()->text(), QStringLiteral("The hand's score"));
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(w->step(), 0);
    EXPECT_FALSE(w->scoreShown());
    QTest::mouseClick(w->lastButton(), Qt::LeftButton);
    EXPECT_TRUE(w->scoreShown());

    w->close();
    QApplication::processEvents();
    EXPECT_EQ(velmora::testing::fileBytes(dir / "record.jsonl"), before);
}

TEST_F(Replay, AGradedPlayTellsItsGradeAndOutlinesTheBetterPlay) {
    const Lines l = recordHand(dir / "record.jsonl", 0, 43);
    const json hand = json::parse(l.hand);
    // The user's fourth play is made a mistake: a card still in the user's hand laid instead.
    int userPlays = 0, at = -1;
    for (int i = 0; i < 36 && at < 0; ++i)
        if (hand["plays"][i]["seat"].get<int>() == 1 && ++userPlays == 4) at = i;
    ASSERT_GE(at, 0);
    ReplayWindow* w = openReplay(l);
    ASSERT_TRUE(w);
    const GameState& before = w->model().steps()[at].state;
    int other = 0;
    for (int k = 1; k <= before.carte_mano && !other; ++k)
        if (inHand(before.mani[k][1]) && before.mani[k][1] != hand["plays"][at]["card"].get<int>())
            other = before.mani[k][1];
    ASSERT_NE(other, 0);

    review::HandReview r;
    const review::HandPlays plays = w->model().reviewPlays();
    for (std::size_t i = 0; i < plays.plays.size(); ++i) {
        review::PlayReview p;
        p.seat = (plays.first + static_cast<int>(i)) % 4;
        p.choices = 3;
        p.played = p.best = plays.plays[i];
        if (static_cast<int>(i) == at) {
            p.best = {other, 0};
            p.pointsGivenUp = 0.8;
            p.grade = review::gradeOf(0.8);
        }
        r.plays.push_back(p);
    }
    w->setReview(r, 0.9);
    EXPECT_EQ(w->firstUserPlayNotBest(), at);
    w->showStep(w->firstUserPlayNotBest());
    const QString text = w->reviewLabel()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("mistake, 0.80 points given up"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(cardName(hand["plays"][at]["card"].get<int>()))));
    ASSERT_TRUE(w->outlined());
    EXPECT_EQ(w->outlined()->card, other);

    // The outline is the hint's blue, just outside the better card's picture.
    const QImage surface = w->area().surface();
    const QColor blue = qt::toQColor(screens::kHintBlue);
    int blueAbove = 0;
    const double cardWidth = qt::cardSizeFor(w->area().size()).width();
    const double cardHeight = qt::cardSizeFor(w->area().size()).height();
    const int bottomHandTop = qt::px(w->area().height() - cardHeight - 10);
    for (int x = 0; x < surface.width(); ++x)
        blueAbove += QColor(surface.pixel(x, bottomHandTop - 1)) == blue;
    EXPECT_GE(blueAbove, qt::px(cardWidth));
    // The next play is not graded worse than best: no outline there.
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_FALSE(w->outlined());
    EXPECT_FALSE(w->reviewLabel()->text().contains(QStringLiteral("outlined")));
    // The hand's and the match's accuracy at the end.
    QTest::keyClick(w, Qt::Key_End);
    // Nine plays of the user graded, one of them a mistake: 8 of 9.
    EXPECT_TRUE(w->reviewLabel()->text().contains(QStringLiteral("this hand: 89%")))
        << w->reviewLabel()->text().toStdString();
    EXPECT_TRUE(w->reviewLabel()->text().contains(QStringLiteral("In the match: 90%")));
    w->close();
}

TEST_F(Replay, ADamagedRecordReplaysUpToTheDamage) {
    const Lines l = recordHand(dir / "record.jsonl", 2, 47);
    json hand = json::parse(l.hand);
    hand["plays"][9]["card"] = hand["plays"][10]["card"];
    ReplayWindow* w = openReplay({l.match, hand.dump()});
    ASSERT_TRUE(w);
    QTest::keyClick(w, Qt::Key_End);
    EXPECT_EQ(w->step(), 9);
    EXPECT_FALSE(w->scoreShown());
    EXPECT_TRUE(w->reviewLabel()->text().contains(QStringLiteral("at play 10")))
        << w->reviewLabel()->text().toStdString();
    w->close();
    EXPECT_EQ(ReplayWindow::open(l.match, "{\"kind\":\"hand\"", 0), nullptr);
}
