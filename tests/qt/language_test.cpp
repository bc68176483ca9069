// The program in Italian: the catalogue built beside the program translates the
// windows and the core's words alike (cards, status line); the choice in the
// Options menu is kept in the game's own small settings file; without a choice
// the desktop's language decides (this test runs with LANG=it_IT.UTF-8).
#include "language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "card_names.h"
#include "qt_fixture.h"
#include "status_line.h"

using namespace velmora;
using velmora::testing::TestProgram;

namespace {

// Every test switches to the Italian catalogue and back to English afterwards. The catalogue is
// read from the program's folder, and SetUp asserts that it loaded, so a missing catalogue stops
// the test before its checks.
struct Italian : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(screens::useLanguage(VELMORA_PROGRAM_DIR, QStringLiteral("it"))); }
    void TearDown() override { screens::useLanguage(VELMORA_PROGRAM_DIR, QStringLiteral("en")); }
};

TEST_F(Italian, TheCoreAndTheWindowsSpeakItalian) {
    struct Case {
        std::string actual, expected;
    };
    // The first pair leads 12 to 11, a win by 1 point, which the matchWon wording is checked
    // against.
    GameState s;
    s.coppie = {"", "Anna-Maria", "Matteo-Carlo"};
    s.punti_coppia1 = 12;
    s.punti_coppia2 = 11;
    const Case cases[] = {
        {cardName(7), "7 di denari"},
        {cardName(40), "Re di spade"},
        {cardName(21), "Asso di bastoni"},
        {cardName(19), "Cavallo di coppe"},
        {status::capture("Matteo", 7, {5, 2}), "Matteo prende 5 + 2 con un 7"},
        {status::laid("Maria", 8), "Maria cala un 8"},
        {status::sweep("Anna-Maria"), "Scopa! Anna-Maria"},
        {status::matchWon(s), "Anna-Maria vincono la partita di 1 punto, 12 a 11"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);

    // The program is built after the language is set, so its windows are created in Italian.
    TestProgram p;
    EXPECT_EQ(p.ui().window().menuBar()->actions().at(0)->text(), QStringLiteral("&Partita"));
    EXPECT_EQ(p.app->score().continueButton()->text(), QStringLiteral("Continua"));
    EXPECT_EQ(p.app->panel().CMDStat[1]->text(), QStringLiteral("Tu-Matteo"));
    // The trailing space belongs to the expected text.
    EXPECT_EQ(p.app->panel().CMDStat[3]->text(), QStringLiteral("Tu-Carlo "));
    // The score window's categories keep their names in both languages.
    p.app->score().show();
    EXPECT_EQ(p.app->score().LBLdat(3)->text(), QStringLiteral("Carte"));
    EXPECT_EQ(p.app->score().LBLdat(6)->text(), QStringLiteral("Settebello"));
    p.app->score().unload();
}

TEST(Language, EnglishIsTheSourceAndTheFallback) {
    // An unknown code has no catalogue: the call returns false and the words stay English.
    EXPECT_FALSE(screens::useLanguage(VELMORA_PROGRAM_DIR, QStringLiteral("xx")));  // no catalogue
    EXPECT_EQ(cardName(7), "7 of Coins");
    EXPECT_TRUE(screens::useLanguage(VELMORA_PROGRAM_DIR, QStringLiteral("en")));
    EXPECT_EQ(status::laid("Maria", 8), "Maria lays an 8");
}

TEST(Language, TheChoiceIsKeptAndOtherwiseTheDesktopDecides) {
    struct Case {
        QByteArray file;
        const char* language;
    };
    const Case cases[] = {{"language=it\n", "it"},
                          {"language=en\n", "en"},
                          {"language=desktop\n", "it"},  // LANG=it_IT.UTF-8
                          {"", "it"}};
    for (const Case& c : cases)
        EXPECT_EQ(screens::chosenLanguage(storage::OwnSettings::fromBytes(c.file)), QLatin1String(c.language))
            << c.file.toStdString();

    TestProgram p;
    // The expert choice is saved first, which shows that the language line is written beside the
    // file's other settings and does not replace them.
    p.app->files().saveExpertChoice(true);
    // Entry 1 is English, as the kept line shows.
    p.ui().window().languageEntry(1)->trigger();
    QFile file(p.folder.path() + QStringLiteral("/velmora-players.cfg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    EXPECT_TRUE(kept.contains("language=en\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("computer_players=expert\n")) << kept.toStdString();
    EXPECT_TRUE(p.ui().window().languageEntry(1)->isChecked());
    EXPECT_FALSE(p.ui().window().languageEntry(0)->isChecked());
}

}  // namespace
