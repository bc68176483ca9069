// The partner panel: the name rules on Enter, the partner options and OK.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "qt_fixture.h"

using namespace velmora;
using velmora::testing::TestProgram;

namespace {

// Builds a program with the partner panel shown in the middle of the drawing area for a new match.
// Every settings save made after construction is counted in `saved`, because the callback is
// hooked before anything else runs.
struct Panel {
    TestProgram p;
    screens::PartnerPanel& panel = p.app->panel();
    int saved = 0;
    Panel() {
        p.app->onSettingsChanged = [this] { ++saved; };
        p.st().nuova_partita = true;
        p.ui().placePartnerPanel(p.ui().drawingWidth() / 2, p.ui().drawingHeight() / 2);
        p.ui().setVisible(Control::PartnerPanel, true);
    }
    // Types into the name box as a person would and presses Enter.
    void type(const QString& text) {
        // The box is cleared first so earlier text cannot join the new name. keyClicks goes
        // through the widget's own key handling, so length limits and refused characters apply as
        // they would for a person.
        panel.Text5->clear();
        QTest::keyClicks(panel.Text5, text);
        QTest::keyClick(panel.Text5, Qt::Key_Return);
    }
};

TEST(PartnerPanel, NameRules) {
    struct Case {
        const char* typed;
        const char* box;   // the name box afterwards
        const char* name;  // nomi(1) afterwards
        bool beep;
        bool saved;
    };
    // Each row gives the text typed, the box text and nomi(1) expected afterwards, and whether one
    // beep and one save follow. For example, "Tom" stays in the box while the name stays "Player",
    // with a beep and no save. "Tomasino" stops at "Tomasi" because the box takes six characters.
    const Case cases[] = {
        {"Tom", "Tom", "Player", true, false},          // too short
        {"Toni", "Toni", "Toni", false, true},          // 4 characters
        {"Tomaso", "Tomaso", "Tomaso", false, true},    // 6 characters
        {"Tomasino", "Tomasi", "Tomasi", false, true},  // a seventh character cannot be typed
        {"maria", "maria", "maria", false, true},       // the names are compared in exact case
        {"Mario", "Mario", "Mario", false, true},      {"AMaria", "Player", "Player", true, false},
        {"Carlo1", "Player", "Player", true, false},   {"xMatte", "xMatte", "xMatte", false, true},
        {"Player", "Player", "Player", false, true},  // confirms the default and saves it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh panel for each case, so that beeps, saves and names cannot carry over between
        // rows.
        Panel t;
        // Only the difference is compared, so any beeps made while setting up are not counted.
        const int beeps = t.p.ui().beeps();
        t.type(QString::fromLatin1(c.typed));
        EXPECT_EQ(t.panel.Text5->text().toStdString(), c.box);
        EXPECT_EQ(t.p.st().nomi[1], c.name);
        EXPECT_EQ(t.p.ui().beeps() - beeps, c.beep ? 1 : 0);
        EXPECT_EQ(t.saved, c.saved ? 1 : 0);
        if (c.saved) {
            // The partner pairing at index 2 is rebuilt from the saved name, for example "Toni -
            // Maria".
            EXPECT_EQ(t.panel.abbinamenti()[2], std::string(c.name) + " - Maria");
        }
    }
}

TEST(PartnerPanel, OkWantsAChoice) {
    Panel t;
    GameState& s = t.p.st();
    // Zero stands for no partner chosen. OK then leaves partner_ok false and explains why in its
    // tooltip.
    s.scelta_partner = 0;
    QTest::mouseClick(t.panel.OKPartner, Qt::LeftButton);
    EXPECT_FALSE(s.partner_ok);
    EXPECT_EQ(t.panel.OKPartner->toolTip(), QStringLiteral("Choose the Partner"));

    // The click lands a few pixels from the left edge at half height, on the button's indicator
    // rather than its middle.
    QTest::mouseClick(t.panel.Option1[4], Qt::LeftButton, {}, QPoint(6, t.panel.Option1[4]->height() / 2));
    EXPECT_EQ(s.scelta_partner, 4);
    QTest::mouseClick(t.panel.Option1[1], Qt::LeftButton, {}, QPoint(5, t.panel.Option1[1]->height() / 2));
    EXPECT_EQ(s.scelta_partner, 1);
    // Choosing option 1 clears option 4, so the options act as one exclusive group.
    EXPECT_FALSE(t.panel.Option1[4]->isChecked());  // one group
    QTest::mouseClick(t.panel.OKPartner, Qt::LeftButton);
    EXPECT_TRUE(s.partner_ok);
    EXPECT_TRUE(t.panel.OKPartner->toolTip().isEmpty());
}

TEST(PartnerPanel, ChosenPartnerSitsOpposite) {
    // Each pair maps a partner option to the names expected in seats 2 to 4. The chosen partner
    // always takes seat 3: option 3 puts Maria there, and option 4 puts Carlo there.
    const std::pair<int, std::array<const char*, 3>> cases[] = {{2, {"Maria", "Matteo", "Carlo"}},
                                                                {3, {"Matteo", "Maria", "Carlo"}},
                                                                {4, {"Matteo", "Carlo", "Maria"}}};
    for (const auto& [partner, seats] : cases) {
        TestProgram p;
        p.setUpMatch(partner);
        for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(p.st().nomi[seat], seats[seat - 2]);
        // The user's couple joins "Player" to the seat-3 name, for example "Player-Matteo" for
        // option 2.
        EXPECT_EQ(p.st().coppie[1], std::string("Player-") + seats[1]);
        EXPECT_FALSE(p.ui().isVisible(Control::PartnerPanel));
    }
}

TEST(PartnerPanel, DescriptionsAndHints) {
    Panel t;
    // Clicking a partner's label fills the advice box with that partner's description.
    QTest::mouseClick(t.panel.Labels[3], Qt::LeftButton);
    EXPECT_TRUE(t.panel.TxtAdv->toPlainText().startsWith(QStringLiteral("Carlo is an old player.")));
    EXPECT_EQ(t.panel.Labels[1]->toolTip(),
              QStringLiteral("Click here to get useful informations about your partner choice. "));
    // The statistics buttons' hint depends on the couple strings built at start-up.
    QTest::mouseMove(t.panel.CMDStat[2]);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // The move event is sent straight to the statistics button, so the hint check does not depend
    // on where the pointer ends up.
    QApplication::sendEvent(t.panel.CMDStat[2], &move);
    EXPECT_TRUE(t.panel.Adv->isVisibleTo(&t.p.ui().window()));
    EXPECT_EQ(t.panel.Adv->text(), QStringLiteral("Red line = Wins percentage"));
    // A click on the hint hides it.
    QTest::mouseClick(t.panel.Adv, Qt::LeftButton);
    EXPECT_FALSE(t.panel.Adv->isVisibleTo(&t.p.ui().window()));
}

TEST(PartnerPanel, OneHintAtATime) {
    // The name box's hint and the other hint share a place; the newest alone shows.
    Panel t;
    QWidget* window = &t.p.ui().window();
    // One event is reused for several widgets. Its point is read in each receiver's own
    // coordinates.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(t.panel.Text5, &move);
    ASSERT_TRUE(t.panel.PlAdv->isVisibleTo(window));
    t.panel.Text5->clear();
    // A comma is refused. The refusal must replace the name box's hint, not lie on top of it.
    QTest::keyClicks(t.panel.Text5, QStringLiteral(","));
    EXPECT_TRUE(t.panel.Adv->isVisibleTo(window));
    EXPECT_EQ(t.panel.Adv->text(), QStringLiteral("That character cannot be saved"));
    EXPECT_FALSE(t.panel.PlAdv->isVisibleTo(window)) << "the name box's hint peeks out under the refusal";
    QApplication::sendEvent(t.panel.Text5, &move);
    EXPECT_TRUE(t.panel.PlAdv->isVisibleTo(window));
    EXPECT_FALSE(t.panel.Adv->isVisibleTo(window));
    // Moving onto a statistics button swaps the hints back again, so only the newest one shows.
    QApplication::sendEvent(t.panel.CMDStat[1], &move);
    EXPECT_TRUE(t.panel.Adv->isVisibleTo(window));
    EXPECT_FALSE(t.panel.PlAdv->isVisibleTo(window));
}

}  // namespace
