// An unfinished match on the real widgets: the program ends in the middle of a hand,
// starts again in the same folder, offers the match on the partner panel, brings it
// back at the click and is finished with the mouse: the same match as one played
// without a break. Declining drops it; a journal that cannot be resumed is set aside.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "auto_user.h"
#include "observer_list.h"
#include "qt_fixture.h"
#include "record_writer.h"

using namespace velmora;
using velmora::testing::AutoUser;
using velmora::testing::TestProgram;

namespace {

constexpr std::uint64_t kSeed = 2026;

// Records the match the program plays; the program's own observers go on as before.
struct Recorded {
    std::string text;
    RecordWriter writer{[this](std::string_view line) { text += line; }, kSeed, {"person", "", "", ""}};
    ObserverList list;
    explicit Recorded(Game& g) {
        list.add(g.observer);
        list.add(&writer);
        g.observer = &list;
    }
};

// Plays the match with the mouse; `breakAt` tells at which wait the program is to end.
// With `resume` the unfinished match offered is taken, else declined with OK.
std::string playMatch(TestProgram& p, const std::function<bool(Wait)>& breakAt = {}, bool resume = true) {
    p.game().newMatchSeed = [] { return kSeed; };
    Recorded record(p.game());
    AutoUser user(*p.app);
    user.partner = 3;
    p.ui().onWait = [&](Wait w) {
        if (breakAt && breakAt(w)) return p.ui().requestQuit();
        if (w == Wait::PartnerPanel && resume && p.app->panel().resumeOffered()) {
            QPushButton* resume = p.app->panel().ResumeMatch;
            EXPECT_TRUE(resume->isVisible());
            return AutoUser::click(resume, resume->rect().center());
        }
        user.act(w);
    };
    EXPECT_EQ(p.app->run(), 0);
    return record.text;
}

TEST(Resume, AMatchEndedInTheMiddleOfAHandIsFinishedAsWithoutABreak) {
    TestProgram whole;
    const std::string unbroken = playMatch(whole);
    ASSERT_NE(unbroken.find("\"kind\":\"hand\",\"match\":1,\"hand\":2"), std::string::npos);
    const GameState end = whole.st();
    // A finished match leaves no journal.
    EXPECT_FALSE(QFile::exists(whole.app->files().journalPath()));

    TestProgram first;
    const QString folder = first.folder.path();
    playMatch(first, [&](Wait w) {
        return w == Wait::UserCard && first.st().riga_mano == 10 && first.st().giocate > 12;
    });
    const QString journal = first.app->files().journalPath();
    ASSERT_TRUE(QFile::exists(journal));
    const GameState broken = first.st();
    first.app.reset();

    TestProgram again({1280, 900}, folder);
    const QString caption = again.app->panel().ResumeMatch->text();
    EXPECT_EQ(caption, QStringLiteral("Resume the match: %1 %2 \u00b7 %3 %4, to 11")
                           .arg(QString::fromStdString(broken.coppie[1]))
                           .arg(broken.punti_coppia1)
                           .arg(QString::fromStdString(broken.coppie[2]))
                           .arg(broken.punti_coppia2));
    int restoredPlays = -1;
    const std::string resumed = playMatch(again, [&](Wait w) {
        if (restoredPlays < 0 && w == Wait::UserCard) restoredPlays = again.st().giocate;
        return false;
    });
    EXPECT_EQ(restoredPlays, broken.giocate);
    EXPECT_EQ(resumed, unbroken);
    EXPECT_EQ(again.st().punti_coppia1, end.punti_coppia1);
    EXPECT_EQ(again.st().punti_coppia2, end.punti_coppia2);
    EXPECT_FALSE(QFile::exists(journal));
    // The history holds the match once, every hand of it, as the unbroken program's.
    const auto historyOf = [](TestProgram& p) {
        QFile f(p.app->files().historyPath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray history = historyOf(again), unbrokenHistory = historyOf(whole);
    EXPECT_EQ(history.count("\"kind\":\"match\""), 1);
    EXPECT_EQ(history.count("\"kind\":\"hand\""), unbrokenHistory.count("\"kind\":\"hand\""));
    // Apart from the date each match line carries, the two are the same bytes; so are the
    // seals (a fresh salt each time, none for a hand dealt without a window) and the
    // reviews (written where ready before the match went on).
    const auto withoutDate = [](QByteArray bytes) {
        bytes.replace(bytes.indexOf("\"date\":"), 29, "");
        return QString::fromUtf8(bytes)
            .remove(QRegularExpression(QStringLiteral(",\"(seal|review)\":\\{[^}]*\\}")))
            .toUtf8();
    };
    EXPECT_EQ(withoutDate(history), withoutDate(unbrokenHistory));
}

TEST(Resume, DecliningDropsTheMatchAndABadJournalIsSetAside) {
    TestProgram first;
    const QString folder = first.folder.path();
    playMatch(first, [&](Wait w) { return w == Wait::UserCard && first.st().giocate > 3; });
    const QString journal = first.app->files().journalPath();
    ASSERT_TRUE(QFile::exists(journal));
    first.app.reset();

    {
        TestProgram declined({1280, 900}, folder);
        ASSERT_TRUE(declined.app->panel().resumeOffered());
        // OK on the panel: the written flow, and the unfinished match is gone.
        playMatch(
            declined, [&](Wait w) { return w == Wait::DeckClick; }, false);
        EXPECT_FALSE(declined.app->panel().resumeOffered());
        // The new match keeps a journal of its own from its start.
        QFile f(journal);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().count('\n'), 2);
    }

    const struct {
        QByteArray bytes;
        bool setAside;
    } rows[] = {{"velmora-journal 9 0.1\nmatch\n", true},
                {"garbage\n", true},
                {QByteArray("velmora-journal 1 0.1\nmatch seed=5 date=2026-12-13T10:14:58 tipo=0 target=11 "
                            "partner=3 computer=characters name=Anna\nplay 1 40\n"),
                 true},
                {"velmora-jour", false}};
    for (const auto& row : rows) {
        QFile::remove(folder + QStringLiteral("/velmora-journal.old"));
        QFile f(journal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(row.bytes);
        f.close();
        TestProgram bad({1280, 900}, folder);
        EXPECT_FALSE(bad.app->panel().resumeOffered()) << row.bytes.constData();
        EXPECT_FALSE(QFile::exists(journal)) << row.bytes.constData();
        EXPECT_EQ(QFile::exists(folder + QStringLiteral("/velmora-journal.old")), row.setAside)
            << row.bytes.constData();
        // One line tells the user, in a box that waits for nobody.
        const auto boxes = bad.ui().window().findChildren<QMessageBox*>();
        EXPECT_EQ(boxes.size(), row.setAside ? 1 : 0);
        if (!boxes.empty()) {
            EXPECT_TRUE(
                boxes[0]->text().startsWith(QStringLiteral("The unfinished match cannot be resumed")));
        }
    }
}

}  // namespace
