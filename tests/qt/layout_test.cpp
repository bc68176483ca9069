// The table fits its window at every size from 1024 x 768 to 3840 x 2160: the
// four hands, the grid (also grown to more rows) and the play spot, the piles with
// many sweep cards, the names, the title and the status line's band, none over
// another, with cards of the pictures' shape.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <cstdlib>
#include <set>

#include "movement.h"
#include "qt_fixture.h"
#include "table_layout.h"

using namespace velmora;
using velmora::testing::TestProgram;

namespace {

struct Item {
    std::string group;
    QRectF r;
};

std::vector<Item> tableItems(TestProgram& p) {
    GameState& s = p.st();
    const double w = s.larghezza_carta, h = s.altezza_carta, H = p.ui().drawingHeight();
    const int n = s.carte_mano;
    std::vector<Item> items;
    for (int k = 1; k <= n; ++k) {
        items.push_back({"hand 1", {handLeft(s, 1, k), handTop(s, H, 1, k), w, h}});
        items.push_back({"hand 3", {handLeft(s, 3, k), handTop(s, H, 3, k), w, h}});
        items.push_back({"hand 2", {handLeft(s, 2, k), handTop(s, H, 2, k), h, w}});
        items.push_back({"hand 4", {handLeft(s, 4, k), handTop(s, H, 4, k), h, w}});
    }
    // The grid as dealt, and grown to as many rows as a table can need.
    for (const int rows : {kRows, 4, kMaxRows}) {
        s.righe_tavolo = rows;
        for (int col = 1; col <= 4; ++col)
            for (int row = 1; row <= rows; ++row)
                items.push_back({"grid", {cellLeft(s, col), cellTop(s, row), w, h}});
    }
    s.righe_tavolo = kRows;
    items.push_back({"play spot", {playSpotLeft(s), playSpotTop(s), w, h}});
    // More sweeps than a couple ever makes in a hand.
    for (int sweep = 1; sweep <= 20; ++sweep) {
        items.push_back({"pile 1", {sweepLeft(s, 1, sweep), sweepTop(s, sweep), w, h}});
        items.push_back({"pile 2", {sweepLeft(s, 2, sweep), sweepTop(s, sweep), w, h}});
    }
    items.push_back({"pile 1", {s.mucchio_x[0], s.mucchio_y, w, h}});
    items.push_back({"pile 2", {s.mucchio_x[2], s.mucchio_y, w, h}});
    // Names as printed (six letters at most), font size 11.
    QFont font = p.ui().window().area().font();
    font.setPixelSize(15);
    const QFontMetrics fm(font);
    const double nameW = fm.horizontalAdvance(QStringLiteral("WWWWWW")), line = fm.height();
    items.push_back({"name 1", {s.centro_x - w / 2, 2 * s.centro_y - h - 30, nameW, line}});
    items.push_back({"name 3", {s.centro_x - w / 2, h + 20, nameW, line}});
    const double letter = fm.horizontalAdvance(QLatin1Char('W'));
    items.push_back({"name 2", {2 * s.centro_x - h - 35, s.centro_y - 50 + 16, letter, 16 * 6.0}});
    items.push_back({"name 4", {h + 30, s.centro_y - 50 + 16, letter, 16 * 6.0}});
    const Size title = p.ui().controlSize(Control::Testo);
    items.push_back({"title", {2 * s.centro_x - title.width - 2, 0, title.width, title.height}});
    const Box band = statusBand(s);
    items.push_back({"status", {band.x, band.y, band.width, band.height}});
    return items;
}

struct LayoutCase {
    QSize screen;
    const char* hundredths = "100";  // the card factor in "Config.qzd"
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, WholeTableFits) {
    const LayoutCase c = GetParam();
    for (int tipo : {0, 2}) {
        SCOPED_TRACE("game type " + std::to_string(tipo));
        TestProgram first;
        QFile config(first.folder.filePath(QStringLiteral("Config.qzd")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QByteArray(" 20 \r\n 0 \r\nPlayer\r\n 1 \r\n ") + QByteArray::number(tipo) + " \r\n " +
                     c.hundredths + " \r\n");
        config.close();
        TestProgram p(QSize(c.screen.width(), c.screen.height() - 25),
                      first.folder.path());  // less the menu bar
        ASSERT_EQ(p.st().scala_carte, std::atof(c.hundredths) / 100);
        p.setUpMatch();
        const GameState& s = p.st();
        ASSERT_EQ(s.carte_mano, tipo == 2 ? 10 : 9);
        EXPECT_NEAR(s.altezza_carta / s.larghezza_carta, 1.86, 0.02);
        const QRectF area(0, 0, p.ui().drawingWidth(), p.ui().drawingHeight());
        const auto items = tableItems(p);
        for (const Item& a : items) {
            EXPECT_TRUE(area.contains(a.r)) << a.group << " leaves the window";
            for (const Item& b : items) {
                if (&a < &b && a.group != b.group) {
                    EXPECT_FALSE(a.r.intersects(b.r)) << a.group << " overlaps " << b.group;
                }
            }
        }
    }
}

// Every supported screen at the usual card factor; the largest factor the file
// accepts (3) on the smallest screen, and 1.5 on a common one.
INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         ::testing::Values(LayoutCase{{1024, 768}}, LayoutCase{{1280, 1024}},
                                           LayoutCase{{1366, 768}}, LayoutCase{{1920, 1080}},
                                           LayoutCase{{2560, 1440}}, LayoutCase{{3840, 2160}},
                                           LayoutCase{{1024, 768}, "300"}, LayoutCase{{1920, 1080}, "150"}),
                         [](const auto& info) {
                             return std::to_string(info.param.screen.width()) + "x" +
                                    std::to_string(info.param.screen.height()) + "_factor" +
                                    info.param.hundredths;
                         });

TEST(Layout, CardSizeFollowsTheWindowOnce) {
    double width[2] = {};
    const QSize sizes[2] = {{1920, 1055}, {3840, 2110}};
    for (int i = 0; i < 2; ++i) {
        TestProgram p(sizes[i]);
        p.setUpMatch();
        width[i] = p.st().larghezza_carta;
    }
    // Twice the window, about twice the card (the fixed margins make it a little more), not four times.
    EXPECT_GT(width[1] / width[0], 1.9);
    EXPECT_LT(width[1] / width[0], 2.2);
}

TEST(Layout, SweepCardsStayCountable) {
    // Each sweep card shows a strip of a tenth of a card above the one before it, or
    // starts a column of its own: no two lie at the same place.
    TestProgram p(QSize(1024, 743));
    p.setUpMatch();
    const GameState& s = p.st();
    for (const int couple : {1, 2}) {
        std::set<std::pair<int, int>> places;
        for (int k = 1; k <= 20; ++k) places.insert({int(sweepLeft(s, couple, k)), int(sweepTop(s, k))});
        EXPECT_EQ(places.size(), 20u);
    }
    EXPECT_GE(s.altezza_carta / 10, 8) << "a strip too thin to count";
}

}  // namespace
