// The status line on the table during a hand played with the mouse: at every wait
// it shows the words of the game's state, in its band, whole, broken only between words.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

#include "auto_user.h"
#include "qt_fixture.h"
#include "status_line.h"
#include "table_layout.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

// Every sentence the status line may show, in words written out here.
const QRegularExpression kSentence(QStringLiteral(
    "^(?:Click the deck to draw a card for (?:your couple|\\S+)"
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
    "|Deck sealed: [0-9a-f]{4} [0-9a-f]{4}"
    "|\\S+ \\d+(?: \\((?:1 sweep|\\d+ sweeps)\\))? \u00b7 \\S+ \\d+(?: \\((?:1 sweep|\\d+ sweeps)\\))?"
    ", to (?:11|21))$"));

// "Anna-Maria 5 (2 sweeps)": a couple's points and sweeps of the hand, written out here.
QString coupleScore(const GameState& s, int couple) {
    const int sweeps = s.scope[couple == 1 ? 0 : 2];
    QString text = QStringLiteral("%1 %2")
                       .arg(QString::fromStdString(s.coppie[couple]))
                       .arg(couple == 1 ? s.punti_coppia1 : s.punti_coppia2);
    if (sweeps == 1) text += QStringLiteral(" (1 sweep)");
    if (sweeps > 1) text += QStringLiteral(" (%1 sweeps)").arg(sweeps);
    return text;
}

TEST(StatusLine, SaysWhatTheTableWaitsForAndWhatHappened) {
    TestProgram p(QSize(1024, 743));
    AutoUser user(*p.app);
    user.matches = 0;  // one hand, then EXIT
    auto* label = static_cast<QLabel*>(p.ui().window().control(Control::Status));
    std::map<Wait, int> seen;
    int captures = 0, lays = 0;
    bool handEnd = false;
    p.ui().onWait = [&](Wait w) {
        const GameState& s = p.st();
        // The rows as one text: the line breaks the band needs are blanks of the words.
        const QString shown = velmora::testing::statusRows(label).join(QLatin1Char(' '));
        const QStringList lines = QString::fromStdString(status::lines(s)).split(QLatin1Char('\n'));
        if (w != Wait::PartnerPanel && w != Wait::ScoreChoice) {
            // Known sentences only, all of them shown, inside the band, not cut.
            for (const QString& line : lines)
                EXPECT_TRUE(kSentence.match(line).hasMatch()) << line.toStdString();
            EXPECT_EQ(shown, lines.join(QLatin1Char(' ')));
            const Box band = statusBand(s);
            EXPECT_EQ(label->geometry(),
                      QRect(qt::px(band.x), qt::px(band.y), qt::px(band.width), qt::px(band.height)));
            EXPECT_LE(label->sizeHint().height(), label->height()) << shown.toStdString();
            EXPECT_LE(label->sizeHint().width(), label->width()) << shown.toStdString();
            EXPECT_TRUE(label->isVisible());
        }
        // The earlier events, and only they, are dimmed: the table window must get them told apart.
        QStringList dimmed;
        static const QRegularExpression kDimmedRow(
            QStringLiteral("<span style=\"color:(#[0-9a-f]+)\">([^<]*)</span>"));
        for (const QRegularExpressionMatch& m : kDimmedRow.globalMatch(label->text())) {
            EXPECT_NE(m.captured(1), QStringLiteral("#ffffff"));
            dimmed << m.captured(2);
        }
        QStringList earlier;
        for (const std::string& e : s.stato_eventi_prima)
            earlier << QString::fromStdString(e).toHtmlEscaped();
        EXPECT_EQ(dimmed.join(QLatin1Char(' ')).toStdString(), earlier.join(QLatin1Char(' ')).toStdString());
        // The prompt for a card ends as soon as the card is chosen: no pause shows it.
        if (w == Wait::Delay) {
            EXPECT_FALSE(shown.contains(QStringLiteral("Your turn: click a card of your hand")));
        }
        // The last play of the hand is told and still there, just above, when the
        // table is gathered and when the hand is over.
        const int at = static_cast<int>(lines.indexOf(QString::fromStdString(s.stato_evento)));
        const bool gathering = s.stato_evento.ends_with(" take the cards left on the table");
        if (gathering || s.stato_evento == "The hand is over: the score is in the score window") {
            handEnd = true;
            ASSERT_GT(at, 0) << shown.toStdString();
            const QString before = lines[at - 1];
            EXPECT_TRUE(before.contains(QStringLiteral(" takes ")) ||
                        before.contains(QStringLiteral(" lays ")) ||
                        (!gathering && before.endsWith(QStringLiteral(" take the cards left on the table"))))
                << shown.toStdString();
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
            EXPECT_EQ(lines.back(), QStringLiteral("%1 \u00b7 %2, to %3")
                                        .arg(coupleScore(s, 1), coupleScore(s, 2))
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
    EXPECT_TRUE(handEnd);
}

}  // namespace
