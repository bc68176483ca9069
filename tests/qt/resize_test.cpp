// The table follows the window's present size: a window resized while the partner
// panel is up, during the seat draw, during the cut, while the user's card is awaited
// and between two hands is laid out and drawn again for the new size before the next
// click is taken, and the mouse plays on from the new places.
#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>
#include <map>

#include "auto_user.h"
#include "card_pictures.h"
#include "cards.h"
#include "movement.h"
#include "qt_fixture.h"
#include "table_layout.h"
#include "ui_scale.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

// The geometry is that of a drawing area of `area`, and the table shows at its places.
void expectLaidOutFor(TestProgram& p, QSize area) {
    const GameState& s = p.st();
    EXPECT_EQ(p.ui().window().area().size(), area);
    EXPECT_EQ(s.larghezza_area, area.width());
    EXPECT_EQ(s.altezza_area, area.height());
    EXPECT_EQ(s.larghezza_carta, qt::cardSizeFor(area).width());
    EXPECT_EQ(s.tavolo_x, area.width() / 2.0 - 2 * s.larghezza_carta - 6);
    EXPECT_EQ(s.mucchio_y, area.height() - s.altezza_carta - 10);
    for (int row = 1; row <= s.righe_tavolo; ++row)
        for (int col = 1; col <= kColumns; ++col)
            if (const int c = s.tavolo[col][row]) {
                EXPECT_EQ(s.carta[c].left, cellLeft(s, col));
                EXPECT_EQ(s.carta[c].top, cellTop(s, row));
                EXPECT_NE(p.ui().pixel(cellLeft(s, col) + s.larghezza_carta / 2, cellTop(s, row) + 10),
                          kTableGreen);
            }
    for (int k = 1; k <= s.carte_mano; ++k)
        if (inHand(s.mani[k][1])) {
            const QPoint at = AutoUser::handPoint(s, area.height(), k);
            EXPECT_NE(p.ui().pixel(at.x(), at.y()), kTableGreen) << "hand position " << k;
        }
}

TEST(Resize, TheTableFollowsTheWindowInEveryWait) {
    TestProgram p(QSize(1280, 900));
    AutoUser user(*p.app);
    // A hand may decide a match (many sweeps): the next hand is then a new match's.
    user.matches = 2;
    const QSize duringPanel(1100, 760), duringCut(1200, 820), duringTurn(1500, 1000), betweenHands(1024, 700);
    int userCards = 0, scoreWindows = 0, checks = 0, deckClicks = 0, panels = 0;
    bool resizedInTurn = false, nextHand = false;
    p.ui().onWait = [&](Wait w) {
        if (w == Wait::PartnerPanel && ++panels == 1) p.resize(duringPanel);
        if (w == Wait::DeckClick && ++deckClicks <= 2) {
            const GameState& s = p.st();
            if (deckClicks == 1) {
                EXPECT_EQ(s.larghezza_area, duringPanel.width());
                p.resize(duringCut);
                return;
            }
            // The deck lies in the middle of the new size.
            EXPECT_EQ(s.larghezza_area, duringCut.width());
            EXPECT_NE(p.ui().pixel(duringCut.width() / 2, duringCut.height() / 2), kTableGreen);
            ++checks;
        }
        if (w == Wait::UserCard) {
            ++userCards;
            if (userCards == 1 || (resizedInTurn && userCards == 4)) {
                SCOPED_TRACE(userCards == 1 ? "after the cut" : "after a resize in the turn");
                expectLaidOutFor(p, userCards == 1 ? duringCut : duringTurn);
                ++checks;
            }
            if (userCards == 3) {
                // No click now: the wait sees the new size and draws the table again first.
                p.resize(duringTurn);
                resizedInTurn = true;
                return;
            }
            if (nextHand) {
                SCOPED_TRACE("the hand after a resize between hands");
                expectLaidOutFor(p, betweenHands);
                ++checks;
                nextHand = false;
            }
        }
        if (w == Wait::ScoreChoice) {
            ++scoreWindows;
            if (scoreWindows == 1) {
                p.resize(betweenHands);
                nextHand = true;
            } else {
                QTimer::singleShot(0, p.app->score().quit(), &QAction::trigger);
                return;
            }
        }
        user.act(w);
    };
    EXPECT_EQ(p.app->run(), 0);
    EXPECT_EQ(checks, 4);
    EXPECT_GE(scoreWindows, 2);
}

// The cards of the seat draw lie at the places of `area`'s geometry, each seat's last
// card as its picture shows it, and the button is centred below the middle.
void expectSeatDrawFor(TestProgram& p, QSize area) {
    const GameState& s = p.st();
    EXPECT_EQ(s.larghezza_area, area.width());
    EXPECT_EQ(s.larghezza_carta, qt::cardSizeFor(area).width());
    const double w = s.larghezza_carta, h = s.altezza_carta, cx = area.width() / 2.0,
                 cy = area.height() / 2.0;
    std::map<int, int> last;
    for (const auto& [seat, card] : p.game().seatDraw) last[seat] = card;
    ASSERT_FALSE(last.empty());
    for (const auto& [seat, card] : last) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const QPointF at = seat == 1   ? QPointF(cx - w / 2, area.height() - h - 10)
                           : seat == 2 ? QPointF(2 * cx - h - 20, cy - h / 2)
                           : seat == 3 ? QPointF(cx - w / 2, 10)
                                       : QPointF(20, cy - h / 2);
        const QImage& face = qt::pictures().face(card, QSize(qt::px(w), qt::px(h)));
        for (const QPoint d : {QPoint(qt::px(w / 2), qt::px(h / 2)), QPoint(qt::px(w / 4), qt::px(h / 5))}) {
            const Rgb shown = p.ui().pixel(qt::px(at.x()) + d.x(), qt::px(at.y()) + d.y());
            EXPECT_EQ(qRgb(shown.r, shown.g, shown.b), face.pixel(d) | 0xff000000u);
        }
    }
}

TEST(Resize, TheSeatDrawIsLaidOutAgainAtOnce) {
    TestProgram p(QSize(1280, 900));
    AutoUser user(*p.app);
    user.partner = 1;  // a random draw of the couples
    const QSize duringDraw(1100, 760), duringButton(1500, 1000);
    int delays = 0, buttons = 0;
    p.ui().onWait = [&](Wait w) {
        // After the first card of the draw: the next cards and the button at the new places.
        if (w == Wait::Delay && !p.game().seatDraw.empty() && buttons == 0 && ++delays == 1)
            p.resize(duringDraw);
        if (w == Wait::SeatDrawButton) {
            ++buttons;
            if (buttons == 1) {
                SCOPED_TRACE("resized during the draw");
                expectSeatDrawFor(p, duringDraw);
                // No click now: the wait sees the new size and draws the seat draw again first.
                p.resize(duringButton);
                return;
            }
            SCOPED_TRACE("resized while the button waits");
            expectSeatDrawFor(p, duringButton);
            const QWidget* button = p.ui().window().control(Control::OKcontinua);
            EXPECT_NEAR(button->geometry().center().x(), duringButton.width() / 2.0, 1);
            EXPECT_GT(button->y(), duringButton.height() / 2);
        }
        if (w == Wait::DeckClick) {
            p.ui().requestQuit();
            return;
        }
        user.act(w);
    };
    EXPECT_EQ(p.app->run(), 0);
    EXPECT_EQ(buttons, 2);
}

}  // namespace

namespace {

TEST(Resize, TheTitlePictureShrinksWithTheWindowInTheMiddleOfAHand) {
    TestProgram p(QSize(1920, 1055));
    p.setUpMatch();
    QLabel* title = static_cast<QLabel*>(p.ui().window().control(Control::Testo));
    p.ui().setVisible(Control::Testo, true);
    const QSize large = title->pixmap().size();
    p.resize(QSize(1024, 743));
    // Drawn whole at the label's new size, not cut from the large picture.
    EXPECT_LT(title->width(), large.width());
    EXPECT_EQ(title->pixmap().deviceIndependentSize(), QSizeF(title->size()));
    EXPECT_TRUE(p.ui().window().area().rect().contains(title->geometry()));
}

}  // namespace
