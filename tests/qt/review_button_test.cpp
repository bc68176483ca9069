// The review of the hand just played from the score window: its Review button waits,
// disabled, while the expert reviews the hand on the worker, then opens the replay at the
// user's first play that was not best, with its grade and the better play outlined; the
// history keeps the review of the user's plays and the deck as sealed before the cut,
// whose fingerprint sha256sum gives as the status line showed it; the replay writes nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <nlohmann/json.hpp>

#include "auto_user.h"
#include "qt_fixture.h"

using namespace velmora;
using nlohmann::json;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The digest of `text` by the system's sha256sum.
std::string sha256sum(const std::string& text) {
    QProcess p;
    p.start(QStringLiteral("sha256sum"), {});
    p.write(text.data(), static_cast<qint64>(text.size()));
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    return p.readAllStandardOutput().left(64).toStdString();
}

}  // namespace

TEST(ReviewButton, WaitsForTheReviewThenOpensTheReplayAtTheFirstPlayNotBest) {
    TestProgram p;
    AutoUser user(*p.app);
    user.matches = 0;  // one hand, then EXIT
    std::string sealShown;
    bool atScore = false, disabledAtScore = false;
    p.ui().onWait = [&](Wait w) {
        if (w == Wait::DeckClick && sealShown.empty()) sealShown = p.st().stato_evento;
        if (w == Wait::ScoreChoice && !atScore) {
            atScore = true;
            QPushButton* review = p.app->score().reviewButton();
            // The score window is up at once; the review is still being made.
            disabledAtScore = review->isVisible() && !review->isEnabled();
            ASSERT_TRUE(QTest::qWaitFor([&] { return review->isEnabled(); }, 60000));
            const QByteArray history = fileBytes(p.app->files().historyPath());
            AutoUser::click(review, review->rect().center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return p.app->replay() != nullptr; }, 30000));
            screens::ReplayWindow* r = p.app->replay();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(r, 30000));

            // Where it opens: before the user's first graded play that was not best.
            const review::HandReview& reviewed = *p.app->lastReview();
            int firstNotBest = -1, graded = 0, fine = 0;
            for (std::size_t i = 0; i < reviewed.plays.size(); ++i) {
                const review::PlayReview& play = reviewed.plays[i];
                if (play.seat != 0 || play.choices < 2) continue;
                ++graded;
                fine += play.grade == review::Grade::Best || play.grade == review::Grade::Good;
                if (firstNotBest < 0 && play.grade != review::Grade::Best) firstNotBest = static_cast<int>(i);
            }
            ASSERT_GT(graded, 0);
            EXPECT_EQ(r->step(), std::max(0, firstNotBest));
            if (firstNotBest >= 0) {
                const review::PlayReview& play = reviewed.plays[firstNotBest];
                EXPECT_TRUE(
                    r->reviewLabel()->text().contains(QString::fromLatin1(review::gradeName(play.grade))))
                    << r->reviewLabel()->text().toStdString();
                ASSERT_TRUE(r->outlined());
                EXPECT_EQ(r->outlined()->card, play.best.card);
            }
            // At the end, the hand's accuracy and the match's (one hand: the same).
            QTest::keyClick(r, Qt::Key_End);
            EXPECT_TRUE(r->scoreShown());
            const QString percent = QStringLiteral("%1%").arg(qRound(100.0 * fine / graded));
            EXPECT_TRUE(r->reviewLabel()->text().contains(QStringLiteral("this hand: ") + percent));
            EXPECT_TRUE(r->reviewLabel()->text().contains(QStringLiteral("In the match: ") + percent));

            // The history keeps the review and the seal; the fingerprint is the one shown at the cut.
            const QList<QByteArray> lines = history.trimmed().split('\n');
            const json hand = json::parse(lines.back().toStdString());
            EXPECT_EQ(hand["review"]["graded"].get<int>(), graded);
            EXPECT_EQ(hand["review"]["best_or_good"].get<int>(), fine);
            std::string sealed;
            for (const json& c : hand["seal"]["deck"]) sealed += std::to_string(c.get<int>()) + ' ';
            sealed += hand["seal"]["salt"].get<std::string>();
            const std::string digest = sha256sum(sealed);
            EXPECT_EQ(sealShown, "Deck sealed: " + digest.substr(0, 4) + " " + digest.substr(4, 4));
            EXPECT_TRUE(r->sealLabel()->text().contains(QString::fromStdString(sealed)));
            EXPECT_TRUE(r->sealLabel()->text().contains(QString::fromStdString(sealShown)));

            // Stepping the replay and closing it write nothing.
            QTest::keyClick(r, Qt::Key_Home);
            for (int i = 0; i < 5; ++i) QTest::keyClick(r, Qt::Key_Right);
            r->close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return p.app->replay() == nullptr; }, 30000));
            EXPECT_EQ(fileBytes(p.app->files().historyPath()), history);
        }
        user.act(w);
    };
    EXPECT_EQ(p.app->run(), 0);
    EXPECT_TRUE(atScore);
    EXPECT_TRUE(disabledAtScore);
}
