// The status line on the table during a hand played with the mouse: at every wait
// it shows the words the game's state makes, in its band, whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTimer>

#include "auto_user.h"
#include "qt_fixture.h"
#include "status_line.h"
#include "table_layout.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

TEST(StatusLine, SaysWhatTheTableWaitsForAndWhatHappened) {
    TestProgram p(QSize(1024, 743));
    AutoUser user(*p.app);
    user.matches = 0;  // one hand, then EXIT
    auto* label = static_cast<QLabel*>(p.ui().window().control(Control::Status));
    std::map<Wait, int> seen;
    int captures = 0, lays = 0;
    p.ui().onWait = [&](Wait w) {
        const GameState& s = p.st();
        const QString shown = label->text();
        if (w != Wait::PartnerPanel && w != Wait::ScoreChoice) {
            // The same words as the game's state makes, inside the band, not cut.
            EXPECT_EQ(shown.toStdString(), status::lines(s));
            const Box band = statusBand(s);
            EXPECT_EQ(label->geometry(),
                      QRect(qt::px(band.x), qt::px(band.y), qt::px(band.width), qt::px(band.height)));
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << shown.toStdString();
            EXPECT_TRUE(label->isVisible());
        }
        if (w == Wait::DeckClick) {
            EXPECT_TRUE(shown.contains(QStringLiteral("Click the deck to draw a card for")));
        }
        if (w == Wait::UserCard) {
            EXPECT_TRUE(shown.contains(QString::fromStdString(status::userCard())));
            EXPECT_TRUE(shown.contains(QString::fromStdString(status::score(s))));
        }
        if (w == Wait::UserMarks) {
            EXPECT_TRUE(shown.contains(QString::fromStdString(status::userMarks(s))));
        }
        if (w == Wait::Delay) {
            captures += shown.contains(QStringLiteral(" takes "));
            lays += shown.contains(QStringLiteral(" lays "));
        }
        ++seen[w];
        user.act(w);
    };
    EXPECT_EQ(p.app->run(), 0);
    EXPECT_GT(seen[Wait::DeckClick], 0);
    EXPECT_GT(seen[Wait::UserCard], 0);
    EXPECT_GT(captures + lays, 0);
}

}  // namespace
