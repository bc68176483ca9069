// The status line on the table during a hand played with the mouse: at every wait
// it shows the words of the game's state, in its band, whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

#include "auto_user.h"
#include "qt_fixture.h"
#include "table_layout.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

// Every sentence the status line may show, in words written out here.
const QRegularExpression kSentence(
    QStringLiteral("^(?:Click the deck to draw a card for (?:your couple|\\S+)"
                   "|Equal values: draw again"
                   "|\\S+ win the cut: \\S+ deals"
                   "|\\S+ is playing"
                   "|Your turn: click a card of your hand"
                   "|Click the table card of value \\d+ to take it"
                   "|Click the table cards that add up to \\d+"
                   "|\\S+ (?:takes \\d+(?: \\+ \\d+)* with an? \\d+|lays an? \\d+)(?:\\. Sweep! \\S+)?"
                   "|\\S+ take the cards left on the table"
                   "|The hand is over: the score is in the score window"
                   "|The couples are drawn: the seven and the king of coins play together"
                   "|Click the button to go on to the dealer choice"
                   "|\\S+ \\d+ \u00b7 \\S+ \\d+, to (?:11|21))$"));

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
        const QStringList lines = shown.split(QLatin1Char('\n'));
        if (w != Wait::PartnerPanel && w != Wait::ScoreChoice) {
            // Known sentences only, inside the band, not cut.
            for (const QString& line : lines)
                EXPECT_TRUE(kSentence.match(line).hasMatch()) << line.toStdString();
            const Box band = statusBand(s);
            EXPECT_EQ(label->geometry(),
                      QRect(qt::px(band.x), qt::px(band.y), qt::px(band.width), qt::px(band.height)));
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << shown.toStdString();
            EXPECT_TRUE(label->isVisible());
        }
        if (w == Wait::DeckClick) {
            EXPECT_TRUE(lines.contains(QStringLiteral("Click the deck to draw a card for your couple")) ||
                        lines.contains(QStringLiteral("Click the deck to draw a card for ") +
                                       QString::fromStdString(s.coppie[2])))
                << shown.toStdString();
        }
        if (w == Wait::UserCard) {
            EXPECT_TRUE(lines.contains(QStringLiteral("Your turn: click a card of your hand")))
                << shown.toStdString();
            // The match score is the last line.
            EXPECT_EQ(lines.back(), QStringLiteral("%1 %2 \u00b7 %3 %4, to %5")
                                        .arg(QString::fromStdString(s.coppie[1]))
                                        .arg(s.punti_coppia1)
                                        .arg(QString::fromStdString(s.coppie[2]))
                                        .arg(s.punti_coppia2)
                                        .arg(s.punti_vittoria));
        }
        if (w == Wait::UserMarks) {
            const QString marks = s.esiste_uguale
                                      ? QStringLiteral("Click the table card of value %1 to take it")
                                      : QStringLiteral("Click the table cards that add up to %1");
            EXPECT_TRUE(lines.contains(marks.arg(s.valore_giocata))) << shown.toStdString();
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
