// Every text the game shows fits its box at every supported screen size, in both
// languages, with larger text or without, with the fonts the system has: the partner panel, its hints and
// buttons, the seat-draw button, the copyright, the help and information boxes, the status line, the menus
// and the score window. Each text is measured as drawn, against the box it is drawn in.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

#include "info_texts.h"
#include "language.h"
#include "larger_text.h"
#include "qt_fixture.h"
#include "status_line.h"
#include "table_layout.h"
#include "texts.h"

using namespace velmora;
using velmora::testing::TestProgram;

namespace {

// Where a text is drawn: the font and the room it has.
void expectFits(const char* what, const QFont& font, const QString& text, QSize room, int flags = 0) {
    const QRect used = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), flags, text);
    EXPECT_LE(used.width(), room.width()) << what << ": \"" << text.toStdString() << "\"";
    EXPECT_LE(used.height(), room.height()) << what << ": \"" << text.toStdString() << "\"";
}

// A label's text inside the label, less its frame and its padding.
void expectLabelFits(const char* what, const QLabel* label, const QString& text) {
    const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const int padding = label->styleSheet().contains(QStringLiteral("padding-left: 2px")) ? 2 : 0;
    expectFits(what, label->font(), text, label->contentsRect().size() - QSize(padding, 0), flags);
}

// A button's caption inside the button, less the style's margins.
void expectButtonFits(const char* what, const QPushButton* button) {
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    expectFits(what, button->font(), button->text(), button->size() - QSize(margin, 4));
}

class TextFit : public ::testing::TestWithParam<std::tuple<QSize, const char*, bool>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(screens::useLanguage(VELMORA_PROGRAM_DIR, QString::fromLatin1(std::get<1>(GetParam()))));
    }
    void TearDown() override {
        screens::useLanguage(VELMORA_PROGRAM_DIR, QStringLiteral("en"));
        screens::useLargerMenusAndBoxes(false);
    }
};

TEST_P(TextFit, EveryTextFitsItsBox) {
    const QSize screen = std::get<0>(GetParam());
    TestProgram p(QSize(screen.width(), screen.height() - 25));  // less the menu bar
    qt::TableWindow& w = p.ui().window();
    if (std::get<2>(GetParam())) w.largerTextEntry()->trigger();
    GameState& s = p.st();

    // The partner panel, as the match loop shows it.
    p.ui().placePartnerPanel(p.ui().drawingWidth() / 2, p.ui().drawingHeight() / 2);
    p.ui().setVisible(Control::PartnerPanel, true);
    screens::PartnerPanel& panel = p.app->panel();
    const int inside = panel.Partner->width();
    for (QLabel* l : {panel.Label5, panel.Label6, panel.Labels[1], panel.Labels[2], panel.Labels[3]}) {
        expectLabelFits("panel label", l, l->text());
        EXPECT_LE(l->x() + l->width(), inside) << l->text().toStdString();
    }
    QRadioButton* random = panel.Option1[1];
    EXPECT_LE(random->x() + random->sizeHint().width(), inside) << "the random choice is cut by the panel";
    EXPECT_LE(random->sizeHint().height(), random->height());
    expectButtonFits("OK", panel.OKPartner);
    for (int i = 1; i <= 3; ++i) expectButtonFits("statistics button", panel.CMDStat[i]);
    // The hints, shown as the user brings them up: the name box's focus, the pointer
    // over the name box and over a statistics button.
    const auto hover = [](QWidget* over) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), over->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &move);
    };
    const std::pair<QLabel*, std::function<void()>> shows[] = {
        {panel.PlAdv,
         [&] {
             QFocusEvent in(QEvent::FocusIn);
             QApplication::sendEvent(panel.Text5, &in);
         }},
        {panel.PlAdv, [&] { hover(panel.Text5); }},
        {panel.Adv, [&] { hover(panel.CMDStat[1]); }},
        {panel.Adv,
         [&] {
             panel.Text5->clear();
             QTest::keyClicks(panel.Text5, QStringLiteral(","));
         }},
    };
    for (const auto& [hint, bringUp] : shows) {
        bringUp();
        ASSERT_TRUE(hint->isVisible());
        expectLabelFits("hint", hint, hint->text());
        // The hint lies clear of the panel's title at the backdrop's top left, and of the buttons.
        const QRect title(panel.Avviso->x(), panel.Avviso->y(), panel.Avviso->width() * 210 / 571,
                          panel.Avviso->height() * 42 / 323);
        EXPECT_FALSE(hint->geometry().intersects(title)) << "the hint covers the title";
        EXPECT_FALSE(hint->geometry().intersects(panel.CMDStat[1]->geometry()));
        for (const QLabel* other : {panel.PlAdv, panel.Adv}) {
            if (other == hint) continue;
            EXPECT_FALSE(other->isVisible()) << "two hints lie one over the other";
        }
        hint->hide();
    }
    panel.PlAdv->hide();
    p.ui().setVisible(Control::PartnerPanel, false);

    // The table window's own boxes.
    p.setUpMatch();
    s.coppie = {"", "Player-Matteo", "Maria-Carlo"};
    auto* okContinua = static_cast<QPushButton*>(w.control(Control::OKcontinua));
    w.setCaption(Control::OKcontinua,
                 QString::fromStdString(
                     say("deal", "%1 will play in couple\nGo to dealer choice", {"Player-Matteo"})));
    expectButtonFits("seat-draw button", okContinua);
    auto* copyright = static_cast<QLabel*>(w.control(Control::LblRight));
    expectLabelFits("copyright", copyright, copyright->text());
    auto* help = static_cast<QTextEdit*>(w.control(Control::TxtHelp));
    help->show();
    EXPECT_LE(help->document()->size().height(), help->viewport()->height())
        << "help lines fall outside the box";
    EXPECT_LE(help->document()->idealWidth(), help->viewport()->width());
    help->hide();
    auto* info = static_cast<QLabel*>(w.control(Control::Text4));
    expectFits("information box", info->font(), info->text(), info->size(), Qt::AlignCenter);

    // The status line at its longest: two earlier events, sweeps in the score. It is
    // broken only between words and every row fits the label.
    s.nomi = {"", "Player", "Matteo", "Maria", "Carlo"};
    s.punti_coppia1 = 20;
    s.punti_coppia2 = 19;
    s.punti_vittoria = 21;
    s.scope = {3, 0, 2};
    s.stato_eventi_prima = {status::collected(s.coppie[1]), status::handOver()};
    s.stato_evento = status::capture("Matteo", 10, {1, 2, 3, 4}) + ". " + status::sweep(s.coppie[2]);
    auto* statusLabel = static_cast<QLabel*>(w.control(Control::Status));
    for (const std::string& wait : {status::deckClick(s, 2), status::seatDraw()}) {
        s.stato_attesa = wait;
        const QString lines = QString::fromStdString(status::lines(s));
        w.setStatus(lines, 2);
        const QStringList rows = velmora::testing::statusRows(statusLabel);
        EXPECT_EQ(rows.join(QLatin1Char(' ')), QString(lines).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        for (const QString& row : rows) expectLabelFits("status row", statusLabel, row);
        EXPECT_LE(statusLabel->sizeHint().height(), statusLabel->height()) << lines.toStdString();
    }

    // The Options menu and its submenus, each caption beside its shortcut.
    const std::function<void(QMenu*)> expectMenuFits = [&](QMenu* menu) {
        menu->ensurePolished();
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            QString text = a->text();
            if (!a->shortcut().isEmpty())
                text += QStringLiteral("    ") + a->shortcut().toString(QKeySequence::NativeText);
            const QRect item = menu->actionGeometry(a);
            EXPECT_LE(QFontMetrics(menu->font()).horizontalAdvance(text), item.width()) << text.toStdString();
            if (a->menu()) expectMenuFits(a->menu());
        }
    };
    for (QAction* top : w.menuBar()->actions())
        if (top->menu()) expectMenuFits(top->menu());

    // The score window.
    screens::ScoreScreen& score = p.app->score();
    score.show();
    score.setCoupleNames("Player-Matteo", "Maria-Carlo");
    for (int i = 1; i <= 12; ++i) expectLabelFits("score label", score.LBLdat(i), score.LBLdat(i)->text());
    s.punti_coppia1 = 21;
    s.punti_coppia2 = 10;
    score.setMatchResult(status::matchWon(s));
    expectLabelFits("match result", score.resultLine(), score.resultLine()->text());
    expectButtonFits("Continue", score.continueButton());
    expectButtonFits("New Game", score.newGameButton());
    score.unload();
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit,
                         ::testing::Combine(::testing::Values(QSize(1024, 768), QSize(1280, 1024),
                                                              QSize(1366, 768), QSize(1920, 1080),
                                                              QSize(2560, 1440), QSize(3840, 2160)),
                                            ::testing::Values("en", "it"), ::testing::Bool()),
                         [](const auto& info) {
                             const QSize size = std::get<0>(info.param);
                             return std::to_string(size.width()) + "x" + std::to_string(size.height()) + "_" +
                                    std::get<1>(info.param) + (std::get<2>(info.param) ? "_larger" : "");
                         });

}  // namespace
