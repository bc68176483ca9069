// The windowed game played from the keyboard alone, on the real widgets: the
// partner panel, the seat-draw button, the cut, every card of a hand, the marks,
// the score window and on into the next hand; and a focus ring that a player who
// only uses the mouse never sees.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "auto_user.h"
#include "card_names.h"
#include "cards.h"
#include "qt_fixture.h"
#include "table_focus.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

// A key pressed on whatever has the keyboard focus, delivered from the event loop.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTimer::singleShot(0, [key, modifiers] {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr) << "nothing takes the keys";
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    });
}

int countRingPixels(QWidget& area) {
    const QImage shown = area.grab().toImage();
    const QRgb ring = qt::DrawingArea::focusRingColour().rgb();
    int n = 0;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2) n += shown.pixel(x, y) == ring;
    return n;
}

struct KeyboardPlayer {
    TestProgram& p;
    int handsScored = 0, cardsPlayed = 0, marksMade = 0, ringChecks = 0;
    int expectedCard = 0;

    void act(Wait w) {
        GameState& s = p.st();
        const TableFocus& f = p.app->keyboard().focus();
        if (w == Wait::UserCard && handsScored == 1) return p.ui().requestQuit();
        switch (w) {
            case Wait::PartnerPanel:
                // Name box, Tab to the first choice, Tab to the first partner, Down to the next, Space
                // chooses, Enter for OK.
                p.app->panel().Text5->setFocus();
                press(Qt::Key_Tab);
                press(Qt::Key_Down);
                press(Qt::Key_Space);
                press(Qt::Key_Return);
                break;
            case Wait::SeatDrawButton:
            case Wait::DeckClick:
                press(Qt::Key_Space);
                break;
            case Wait::UserCard: {
                // The rightmost card: Right as often as the hand is long, then Enter.
                const std::vector<int> positions = handPositions(s);
                expectedCard = s.mani[positions.back()][1];
                for (std::size_t i = 0; i < positions.size(); ++i) press(Qt::Key_Right);
                press(Qt::Key_Return);
                ++cardsPlayed;
                break;
            }
            case Wait::UserMarks: {
                EXPECT_EQ(s.carta_giocata, expectedCard);
                EXPECT_EQ(f.zone, FocusZone::Table);
                const auto marks = AutoUser::captureFor(s, s.valore_giocata);
                ASSERT_FALSE(marks.empty());
                // The first card of the capture not yet marked: walk to it and press Space.
                for (const auto& [col, row] : marks) {
                    const int card = s.tavolo[col][row];
                    if (s.carta[card].sel) continue;
                    const std::vector<int> cards = tableCards(s);
                    const long from = std::find(cards.begin(), cards.end(), f.tableCard) - cards.begin();
                    const long to = std::find(cards.begin(), cards.end(), card) - cards.begin();
                    for (long i = from; i != to; i += to > from ? 1 : -1)
                        press(to > from ? Qt::Key_Right : Qt::Key_Left);
                    press(Qt::Key_Space);
                    ++marksMade;
                    break;
                }
                if (countRingPixels(p.ui().window().area()) > 0) ++ringChecks;
                break;
            }
            case Wait::ScoreChoice:
                ++handsScored;
                EXPECT_TRUE(p.app->score().isVisible());
                // Enter presses Continue; the next hand's first turn ends the test.
                press(Qt::Key_Return);
                break;
            case Wait::Delay:
                break;
        }
    }
};

TEST(Keyboard, AHandPlayedWithKeysOnlyToTheScoreWindowAndIntoTheNext) {
    TestProgram p;
    KeyboardPlayer player{p};
    p.ui().onWait = [&](Wait w) { player.act(w); };
    EXPECT_EQ(p.app->run(), 0);
    EXPECT_EQ(p.st().scelta_partner, 3);  // Tab to Matteo, Down to Maria
    EXPECT_EQ(p.st().nomi[3], "Maria");
    EXPECT_EQ(player.handsScored, 1);
    EXPECT_GE(player.cardsPlayed, 9);
    EXPECT_GT(player.marksMade, 0);
    EXPECT_GT(player.ringChecks, 0);
}

TEST(Keyboard, NoRingForTheMouseUntilAKeyIsPressed) {
    TestProgram p;
    AutoUser user(*p.app);
    int turns = 0, ringBefore = -1, ringAfter = -1;
    bool pixelsUnchanged = false;
    p.ui().onWait = [&](Wait w) {
        if (w == Wait::UserCard && ++turns == 2) {
            qt::DrawingArea& area = p.ui().window().area();
            ringBefore = countRingPixels(area);
            const QImage surface = area.surface();
            QTest::keyClick(&area, Qt::Key_Left);
            ringAfter = countRingPixels(area);
            // The ring lies over the surface: the pixels the game reads stay its own.
            pixelsUnchanged = area.surface() == surface;
            p.ui().requestQuit();
            return;
        }
        user.act(w);
    };
    p.app->run();
    EXPECT_EQ(ringBefore, 0);
    EXPECT_GT(ringAfter, 20);
    EXPECT_TRUE(pixelsUnchanged);
}

TEST(Keyboard, AScreenReaderSeesTheHandTheTableAndTheFocus) {
    TestProgram p;
    AutoUser user(*p.app);
    QStringList hand, table;
    QString focused, status;
    p.ui().onWait = [&](Wait w) {
        if (w == Wait::UserCard) {
            qt::DrawingArea& area = p.ui().window().area();
            area.setFocus();
            QTest::keyClick(&area, Qt::Key_Right);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&area);
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface* child = iface->child(i);
                if (child->text(QAccessible::Description) == QLatin1String("in your hand"))
                    hand << child->text(QAccessible::Name);
                if (child->text(QAccessible::Description) == QLatin1String("on the table"))
                    table << child->text(QAccessible::Name);
            }
            if (QAccessibleInterface* f = iface->focusChild()) focused = f->text(QAccessible::Name);
            status = iface->text(QAccessible::Description);
            p.ui().requestQuit();
            return;
        }
        user.act(w);
    };
    p.app->run();
    const GameState& s = p.st();
    QStringList expectedHand;
    for (const int k : handPositions(s)) expectedHand << QString::fromStdString(cardName(s.mani[k][1]));
    EXPECT_EQ(hand, expectedHand);
    EXPECT_EQ(table.size(), static_cast<int>(tableCards(s).size()));
    ASSERT_GE(hand.size(), 2);
    EXPECT_EQ(focused, hand[1]);  // Right from the first card
    EXPECT_TRUE(status.contains(QStringLiteral("Your turn"))) << status.toStdString();
}

}  // namespace
