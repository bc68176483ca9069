// Larger text: kept beside the language in the game's own settings file; the
// players' names grow and get a dark outline that reads on the green (measured on
// the rendered pixels); turned off, the table, the menus and the boxes look exactly
// as they do without the choice.
#include "larger_text.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <cmath>
#include <set>

#include "color.h"
#include "movement.h"
#include "qt_fixture.h"
#include "table_layout.h"

using namespace velmora;
using velmora::testing::TestProgram;

namespace {

// The contrast ratio of two colours as the accessibility guidelines measure it.
double contrast(QColor a, QColor b) {
    const auto luminance = [](QColor c) {
        const auto linear = [](double v) {
            v /= 255;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QColor kRed(kNameRed.r, kNameRed.g, kNameRed.b);

// The table of a new match with its names printed: the user's seat plays, so the
// other three names are red.
QImage tableWithNames(TestProgram& p) {
    p.st().giocatore = 1;
    ridisegna_tavolo(p.game());
    return p.ui().window().area().surface();
}

// The least contrast between a red name pixel and a neighbour that is not red.
double leastContrastAroundRed(const QImage& image) {
    double least = 21;
    int red = 0;
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            if (image.pixelColor(x, y) != kRed) continue;
            ++red;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const QColor n = image.pixelColor(x + dx, y + dy);
                if (n != kRed) least = std::min(least, contrast(kRed, n));
            }
        }
    EXPECT_GT(red, 100) << "no name was printed in red";
    return least;
}

// The rows of the left player's name, one letter under the other: the height from
// its first red row to its last, and how many runs of red rows (letters) it has.
struct Column {
    int height = 0, letters = 0;
};
Column leftName(const QImage& image, const GameState& s) {
    const int from = static_cast<int>(s.altezza_carta) + 20, to = from + 40;
    Column c;
    int first = -1, last = -1;
    bool inLetter = false;
    for (int y = 0; y < image.height(); ++y) {
        bool red = false;
        for (int x = from; x < to && !red; ++x) red = image.pixelColor(x, y) == kRed;
        if (red && !inLetter) ++c.letters;
        inLetter = red;
        if (red) last = y, first = first < 0 ? y : first;
    }
    c.height = first < 0 ? 0 : last - first + 1;
    return c;
}

struct LargerText : ::testing::Test {
    void TearDown() override { screens::useLargerMenusAndBoxes(false); }
};

TEST_F(LargerText, IsKeptBesideTheLanguage) {
    struct Case {
        QByteArray file;
        bool on;
    };
    for (const Case& c : {Case{"larger_text=on\n", true}, Case{"larger_text=off\n", false}, Case{"", false},
                          Case{"larger_text=yes\n", false}, Case{"language=it\nlarger_text=on\n", true}})
        EXPECT_EQ(screens::largerTextChosen(storage::OwnSettings::fromBytes(c.file)), c.on)
            << c.file.toStdString();

    TestProgram p;
    p.ui().window().languageEntry(2)->trigger();
    QAction* larger = p.ui().window().largerTextEntry();
    EXPECT_FALSE(larger->isChecked());
    larger->trigger();
    EXPECT_TRUE(larger->isChecked());
    QFile file(p.folder.path() + QStringLiteral("/velmora-players.cfg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    EXPECT_TRUE(kept.contains("language=it\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("larger_text=on\n")) << kept.toStdString();
    file.close();

    // The next start reads it back.
    screens::useLargerMenusAndBoxes(false);
    auto again = std::make_unique<screens::VelmoraApp>(p.folder.path());
    again->askSmallScreen = [] { return true; };
    again->playAloud = false;
    again->startUp();
    EXPECT_TRUE(again->platform().window().largerTextEntry()->isChecked());
    EXPECT_GT(again->game().nameFontPoints, kNameFontPoints);
}

TEST_F(LargerText, TheNamesReadOnTheGreenAndGrow) {
    TestProgram p(QSize(1280, 900));
    p.setUpMatch();
    p.st().nomi = {"", "Player", "Matteo", "Maria", "Carlo"};
    const QImage usual = tableWithNames(p);
    // Red on the green, as written: well under the 4.5 to 1 that text needs.
    EXPECT_LT(leastContrastAroundRed(usual), 2.0);
    const Column usualColumn = leftName(usual, p.st());

    p.ui().window().largerTextEntry()->trigger();
    const QImage larger = tableWithNames(p);
    EXPECT_GE(leastContrastAroundRed(larger), 4.5);
    // The left name, one letter a line, grows with the rest and its letters stay apart.
    const Column largerColumn = leftName(larger, p.st());
    EXPECT_EQ(usualColumn.letters, 5);
    EXPECT_EQ(largerColumn.letters, 5);
    EXPECT_GE(largerColumn.height, usualColumn.height * 1.25);

    // The user's name, outlined, stays clear of the hand below it: the rows just above
    // the cards are green, the outline is found above them.
    const GameState& s = p.st();
    const int handTop = static_cast<int>(velmora::handTop(s, s.altezza_area, 1, 1));
    const QColor outline = qt::DrawingArea::textOutlineColour();
    const auto outlineInRow = [&](int y) {
        for (int x = static_cast<int>(s.centro_x - s.larghezza_carta / 2); x < s.centro_x + s.larghezza_carta;
             ++x)
            if (larger.pixelColor(x, y) == outline) return true;
        return false;
    };
    bool above = false;
    for (int y = handTop - 40; y < handTop - 2; ++y) above |= outlineInRow(y);
    EXPECT_TRUE(above) << "no outlined name above the hand";
    EXPECT_FALSE(outlineInRow(handTop - 2) || outlineInRow(handTop - 1)) << "the name touches the hand";
}

TEST_F(LargerText, OffLooksAsWithoutTheChoice) {
    TestProgram p(QSize(1280, 900));
    p.setUpMatch();
    p.st().nomi = {"", "Player", "Matteo", "Maria", "Carlo"};
    qt::TableWindow& w = p.ui().window();
    struct Look {
        QImage table;
        QFont status, menuBar, menu, help, box;
        QSize helpSize;
    };
    const auto look = [&] {
        return Look{tableWithNames(p),
                    w.statusFont(),
                    w.menuBar()->font(),
                    w.menuBar()->actions().at(0)->menu()->font(),
                    w.control(Control::TxtHelp)->font(),
                    QApplication::font("QMessageBox"),
                    w.control(Control::TxtHelp)->size()};
    };
    const Look without = look();
    w.largerTextEntry()->trigger();
    const Look larger = look();
    EXPECT_NE(larger.table, without.table);
    EXPECT_GT(larger.status.pixelSize(), without.status.pixelSize());
    EXPECT_GT(QFontInfo(larger.menu).pixelSize(), QFontInfo(without.menu).pixelSize());
    EXPECT_GT(QFontInfo(larger.menuBar).pixelSize(), QFontInfo(without.menuBar).pixelSize());
    EXPECT_GT(larger.help.pixelSize(), without.help.pixelSize());
    EXPECT_GT(QFontInfo(larger.box).pixelSize(), QFontInfo(without.box).pixelSize());

    w.largerTextEntry()->trigger();
    const Look off = look();
    EXPECT_EQ(off.table, without.table);
    EXPECT_EQ(off.status, without.status);
    EXPECT_EQ(off.menuBar, without.menuBar);
    EXPECT_EQ(off.menu, without.menu);
    EXPECT_EQ(off.help, without.help);
    EXPECT_EQ(off.box, without.box);
    EXPECT_EQ(off.helpSize, without.helpSize);
}

}  // namespace
