/*
 * Shows a match's score table, either as a window of its own or as a page inside another window,
 * drawing on a DrawingArea and keeping QLabel cells in a map by index. Nothing of the table exists
 * until load, which show and every setter call on first use; it creates the couples' names and the
 * column headings and lays them out. Later calls add hand rows, totals, primiera cards and the
 * captured cards, and each resize runs layOut, which places every label again and repaints from
 * the stored primiera and captured cards. The Continue and New Game buttons go through the menu
 * actions to the same callbacks, Review has its own, and unload takes everything back for the next
 * match.
 */
#include "score_screen.h"

// Qt
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>

// own
#include "card_pictures.h"
#include "qt_color.h"
#include "qt_platform.h"
#include "ui_scale.h"

namespace velmora::screens {
namespace {

const QColor kScoreGreen(0, 192, 0), kPaleGreen(192, 255, 192), kNameGreen(0, 255, 0);
// Design sizes, in pixels of the 1024 x 779 area.
constexpr double kImgW = 372 / qt::kTwipsPerPixel, kImgH = 600 / qt::kTwipsPerPixel;  // imgset
constexpr double kNameW = 315, kNameH = 240 / qt::kTwipsPerPixel;                     // LBLdat(1), (2)
constexpr double kCellW = 63, kCellH = 22;  // created labels, lblTot height
// The labels are designed for a 6-point font; they use at least 8 points, to
// stay legible.
constexpr double kRowPoints = 8;

using qt::px;

// Text and background colours with a one-pixel black frame, set as one style sheet.
void setColours(QLabel* label, QColor text, QColor back) {
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid black; }")
            .arg(text.name(), back.name()));
}

}  // namespace

// Only the fixed parts are made here, all hidden: the menu, the buttons, the result line, the two
// totals and the primiera card slots; the table's cells wait for load.
ScoreScreen::ScoreScreen() {
    qt::decorateProgramWindow(this);
    area_ = new qt::DrawingArea(kScoreGreen, this);
    setCentralWidget(area_);
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    continua_ = game->addAction(tr("Continue"));
    newgame_ = game->addAction(tr("New Game"));
    quit_ = game->addAction(tr("EXIT"));
    // Shortcuts beside Enter, which presses the default button.
    continua_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    newgame_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(continua_, &QAction::triggered, this, [this] {
        if (onContinue) onContinue();
    });
    connect(newgame_, &QAction::triggered, this, [this] {
        if (onNewGame) onNewGame();
    });
    connect(quit_, &QAction::triggered, this, [this] {
        if (onExit) onExit();
    });

    // The same commands as buttons in the window; Enter presses the default one.
    continueButton_ = new QPushButton(tr("Continue"), area_);
    newGameButton_ = new QPushButton(tr("New Game"), area_);
    // The buttons trigger the menu actions, so buttons, menu and shortcuts reach the same
    // callbacks.
    connect(continueButton_, &QPushButton::clicked, continua_, &QAction::trigger);
    connect(newGameButton_, &QPushButton::clicked, newgame_, &QAction::trigger);
    reviewButton_ = new QPushButton(tr("Review"), area_);
    // Stays disabled until setReviewReady(true).
    reviewButton_->setEnabled(false);
    connect(reviewButton_, &QPushButton::clicked, this, [this] {
        if (onReview) onReview();
    });
    resultLine_ = new QLabel(area_);
    resultLine_->setAlignment(Qt::AlignCenter);
    resultLine_->setWordWrap(true);
    resultLine_->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    resultLine_->hide();

    area_->accessibleTables = [this] { return readableTables(); };
    for (int i = 0; i < 2; ++i) {
        lblTot_[i] = new QLabel(area_);
        lblTot_[i]->setAlignment(Qt::AlignCenter);
        lblTot_[i]->hide();
    }
    for (int k = 1; k <= 8; ++k) {
        // Slots 1..8 are used: 1..4 above couple 1's table, 5..8 above couple 2's.
        imgset_[k] = new QLabel(area_);
        imgset_[k]->setScaledContents(true);
        imgset_[k]->hide();
    }
    // A change of the window's size lays out everything it shows again.
    area_->onResized = [this](QSize) {
        // Before load there is nothing to place, so a resize then does nothing.
        if (loaded_) layOut();
    };
}

ScoreScreen::~ScoreScreen() = default;

// Built from the labels as they stand, for the area's accessible tables. Couple 1 reads headings
// 3..7 and figures from 13, couple 2 headings 8..12 and figures from 18; rows step by ten and stop
// at the first missing one, so couple 2's second row is 28..32. The total, when shown, is a row
// with only its first cell.
std::vector<qt::DrawnTable> ScoreScreen::readableTables() const {
    // Each couple's table: the headings, a row of five figures per hand, the total.
    std::vector<qt::DrawnTable> tables;
    if (!loaded_) return tables;
    for (int c = 1; c <= 2; ++c) {
        qt::DrawnTable t;
        t.name = LBLdat(c)->text().trimmed();
        const int headings = c == 1 ? 3 : 8, figures = c == 1 ? 13 : 18;
        for (int k = 0; k < 5; ++k) t.columns << LBLdat(headings + k)->text();
        for (int row = 0; LBLdat(figures + 10 * row); ++row) {
            std::vector<QWidget*> cells;
            for (int k = 0; k < 5; ++k) cells.push_back(LBLdat(figures + 10 * row + k));
            t.rows.push_back(cells);
        }
        if (lblTot_[c - 1]->isVisible())
            t.rows.push_back({lblTot_[c - 1], nullptr, nullptr, nullptr, nullptr});
        tables.push_back(t);
    }
    return tables;
}

// Null for an index never created, or after unload; readableTables uses this as the end of the
// rows.
QLabel* ScoreScreen::LBLdat(int index) const {
    auto it = labels_.find(index);
    return it == labels_.end() ? nullptr : it->second;
}

// 0 where the label is missing.
int ScoreScreen::bottomOf(int index) const {
    const QLabel* l = LBLdat(index);
    return l ? l->y() + l->height() : 0;
}

void ScoreScreen::setRowFont(QLabel* label) const {
    QFont f = label->font();
    // 8 points at 96 per inch are 10.67 units before d and px; the result never goes under 8
    // pixels.
    f.setPixelSize(std::max(8, px(d(kRowPoints * 96 / 72))));
    label->setFont(f);
}

// Index 1 sits at the left edge and 2 at the right, both below the band of primiera cards. Worked:
// index 27 gives row (27 - 13) / 10 + 1 = 2 and k = 4, couple 1's fifth column two cells below the
// headings; index 18 gives row 1 and k = 5, couple 2's first column.
QRect ScoreScreen::labelRect(int index) const {
    if (index <= 2) {
        const double x = index == 1 ? 0 : area_->width() - d(kNameW) - d(10);
        return QRect(px(x), px(d(kImgH)), px(d(kNameW)), px(d(kNameH)));
    }
    // The headings (3..12), then a row of ten per hand (13..22, 23..32, ...) right below
    // the one before: five columns under each couple's name.
    const int row = index <= 12 ? 0 : (index - 13) / 10 + 1;
    const int k = index <= 12 ? index - 3 : (index - 13) % 10;
    const int cellH = px(d(kCellH));
    const int headingTop = px(d(kImgH) + px(d(kNameH)));
    // Couple 2's columns start under its name, and the recursion ends because index 2 returns at
    // once.
    const double left = k < 5 ? 0 : labelRect(2).x();
    return QRect(px(left + d(kCellW) * (k % 5)), headingTop + row * cellH, px(d(kCellW)), cellH);
}

// Each label is stored under its index in labels_, which layOut, readableTables and unload walk.
QLabel* ScoreScreen::newLabel(int index, QColor back) {
    // A new element of the label array starts as a copy of the template LBLdat(0).
    auto* label = new QLabel(area_);
    label->setAlignment(Qt::AlignCenter);
    setColours(label, qt::toQColor(kDarkRed), back);
    setRowFont(label);
    label->setGeometry(labelRect(index));
    labels_[index] = label;
    label->show();
    return label;
}

void ScoreScreen::showOnScreen() {
    // Inside another window (a replay's score table) it takes the place given to it.
    if (isWindow())
        qt::showMaximisedOnScreen(this);
    else
        QWidget::show();
}

// Called on first use by show and by every setter. The name labels stay hidden until
// setCoupleNames, and the headings repeat for both couples: (i - 3) % 5 gives index 8 the same
// word as index 3. Totals, primiera and captured cards are cleared so a reload starts empty.
void ScoreScreen::load() {
    showOnScreen();
    scale_ = qt::controlScaleFor(area_->size());
    // The couples' names (shown once they are set) and the column headings, LBLdat(3..7) and (8..12).
    static const char* const headings[] = {"Carte", "Denari", "Primiera", "Settebello", "Scope"};
    for (int i = 1; i <= 12; ++i) {
        QLabel* l = newLabel(i, i <= 2 ? kNameGreen : kPaleGreen);
        if (i <= 2)
            l->hide();
        else
            l->setText(QString::fromLatin1(headings[(i - 3) % 5]));
    }
    for (QLabel* l : lblTot_) l->hide();
    primiera_.fill(0);
    captured_.reset();
    loaded_ = true;
    layOut();
}

// Everything is repainted from stored data, since the area is cleared: the green band behind the
// primiera cards, the title, every label at its labelRect, the totals, the primiera and captured
// cards, then the buttons between the names and either the captured cards or the area's bottom.
void ScoreScreen::layOut() {
    scale_ = qt::controlScaleFor(area_->size());
    const double W = area_->width();
    area_->clear();
    area_->fillBox(0, 0, W, d(kImgH), qt::toQColor(kTableGreen));
    area_->print(W / 2 - d(80), d(10), tr("S C O R E S"), Qt::white, 18 * scale_);
    for (const auto& [index, label] : labels_) {
        setRowFont(label);
        label->setGeometry(labelRect(index));
    }
    QFont tot = font();
    // The totals are bold and at least 9 pixels.
    tot.setPixelSize(std::max(9, px(d(7.8 * 96 / 72))));
    tot.setBold(true);
    for (QLabel* l : lblTot_) l->setFont(tot);
    placeTotals();
    for (int k = 1; k <= 8; ++k) placePrimieraCard(k);
    for (QWidget* w : std::initializer_list<QWidget*>{continueButton_, newGameButton_, reviewButton_})
        w->setFont(buttonFont());
    double bottom = area_->height();
    if (captured_) bottom = paintCapturedCards();
    placeButtons(d(kImgH) + LBLdat(1)->height() + d(kCellH), bottom);
    // The result line is set again with its own text so its font is fitted to the new width.
    setMatchResult(resultLine_->text().toStdString());
}

void ScoreScreen::placeTotals() {
    // The totals go right under the label highestLabel() gives, each below its couple's name and
    // as wide.
    const int top = bottomOf(highestLabel());
    for (int i = 0; i < 2; ++i)
        lblTot_[i]->setGeometry(LBLdat(i + 1)->x(), top, px(d(kNameW)), px(d(kCellH)));
}

void ScoreScreen::placePrimieraCard(int k) {
    QLabel* img = imgset_[k];
    img->resize(px(d(kImgW)), px(d(kImgH)));
    const int w = img->width();
    // Worked: k = 1 starts one card width plus 65 from the left edge; k = 5 starts one width plus
    // 60 past couple 2's name.
    const double x = k <= 4 ? k * w + d(65) : LBLdat(2)->x() + (k - 4) * w + d(60);
    img->move(px(x), 0);
    const int card = primiera_[k];
    // A slot with no card (0) is hidden, not drawn.
    if (card == 0) {
        img->hide();
        return;
    }
    img->setPixmap(QPixmap::fromImage(qt::pictures().face(card, img->size())));
    img->show();
}

// The cards are drawn at two thirds size in two rows along the bottom, each a third of the full
// width after the one before, so they overlap. Worked: with H = 779 and a card height of 120, y1 =
// 614 and y2 = 694, so the second row is one small card below the first. The first n1 cards fill
// the top row; the returned top of the green band is the limit for the buttons.
double ScoreScreen::paintCapturedCards() {
    const Captured& c = *captured_;
    const double W = std::round(area_->width()), H = area_->height();
    const double y1 = std::round(H - 4 * c.height / 3 - 5), y2 = std::round(H - 2 * c.height / 3 - 5);
    area_->fillBox(0, y1 - 10, W, y2 + c.height, qt::toQColor(kTableGreen));
    const QSize small(px(c.width * 2 / 3), px(c.height * 2 / 3));
    for (int i = 0; i < 40; ++i) {
        const bool first = i < c.n1;
        const double x = 10 + (first ? i : i - c.n1) * c.width / 3;
        area_->paste(qt::pictures().face(c.cards[i], small), x, first ? y1 : y2);
    }
    return y1 - 10;
}

void ScoreScreen::placeButtons(double top, double bottom) {
    // The middle column between the couples' tables, which grow downwards beside it.
    const double left = d(kNameW) + d(10), right = LBLdat(2)->x() - d(10);
    const int line = resultLine_->fontMetrics().height();
    // Both buttons get the wider of the two size hints plus a line, so they match.
    const QSize button(
        std::max(continueButton_->sizeHint().width(), newGameButton_->sizeHint().width()) + line,
        continueButton_->sizeHint().height() + line / 2);
    // Worked: with a 16-pixel line the block is 48 + 2 * (16 + button height) tall, centred
    // between top and bottom; Continue and New Game sit side by side, one line apart, and Review
    // is centred under them.
    const double gap = line;
    // The Review button on a row of its own below the two.
    const double height = 3 * line + 2 * (gap + button.height());
    const double y = (top + bottom) / 2 - height / 2;
    resultLine_->setGeometry(px(left), px(y), px(right - left), 3 * line);
    const double bx = (left + right) / 2 - button.width() - gap / 2;
    const double by = y + 3 * line + gap;
    continueButton_->setGeometry(px(bx), px(by), button.width(), button.height());
    newGameButton_->setGeometry(px(bx + button.width() + gap), px(by), button.width(), button.height());
    reviewButton_->setGeometry(px((left + right) / 2 - button.width() / 2.0), px(by + button.height() + gap),
                               button.width(), button.height());
}

QFont ScoreScreen::buttonFont() const {
    // At least the size of the table's names, growing with the window.
    QFont f = font();
    f.setPixelSize(qt::namesFontPixels(scale_));
    return f;
}

QPushButton* ScoreScreen::defaultButton() const {
    // New Game becomes the default whenever the Continue action is disabled.
    return continua_->isEnabled() ? continueButton_ : newGameButton_;
}

// The first call loads; later calls only show a hidden window; every call brings it forward.
void ScoreScreen::show() {
    if (!loaded_) {
        load();
    } else if (!isVisible()) {
        showOnScreen();
    }
    raise();
    activateWindow();
}

void ScoreScreen::hide() { hideAndHandBack(); }

void ScoreScreen::hideAndHandBack() {
    // Read before hiding, because a hidden window is no longer active.
    const bool wasActive = isActiveWindow();
    QMainWindow::hide();
    // The keys go back to the table, also where no window manager activates it.
    if (wasActive && onHiddenWhileActive) onHiddenWhileActive();
}

// Deletes the created cells and resets everything load builds, restoring Continue as the default
// and disabling Review; with loaded_ false the next setter or show loads afresh.
void ScoreScreen::unload() {
    hideAndHandBack();
    for (auto& [index, label] : labels_) delete label;
    labels_.clear();
    for (QLabel* l : lblTot_) l->hide();
    for (int k = 1; k <= 8; ++k) imgset_[k]->hide();
    primiera_.fill(0);
    captured_.reset();
    setContinueEnabled(true);
    setReviewReady(false);
    setMatchResult({});
    area_->clear();
    loaded_ = false;
}

void ScoreScreen::setCoupleNames(const std::string& couple1, const std::string& couple2) {
    if (!loaded_) load();
    LBLdat(1)->setText(QString::fromStdString(couple1));
    LBLdat(2)->setText(QString::fromStdString(couple2));
    LBLdat(1)->show();
    LBLdat(2)->show();
}

void ScoreScreen::addHandRow(int rowIndex, const std::array<std::string, 5>& couple1,
                             const std::array<std::string, 5>& couple2) {
    if (!loaded_) load();
    for (int k = 0; k < 5; ++k)
        newLabel(rowIndex + 13 + k, kPaleGreen)->setText(QString::fromStdString(couple1[k]));
    for (int k = 0; k < 5; ++k)
        newLabel(rowIndex + 18 + k, kPaleGreen)->setText(QString::fromStdString(couple2[k]));
}

// Placed again first, as hand rows may have been added since. A leader of 1 or 2 marks that
// couple's total in the brighter red; any other value marks neither.
void ScoreScreen::setTotals(int couple1, int couple2, int leader) {
    if (!loaded_) load();
    placeTotals();
    for (int i = 0; i < 2; ++i) {
        QLabel* l = lblTot_[i];
        setColours(l, qt::toQColor(leader == i + 1 ? kMarkRed : kDarkRed), kPaleGreen);
        l->setText(QStringLiteral(" %1").arg(i == 0 ? couple1 : couple2));
        l->show();
    }
}

void ScoreScreen::setPrimieraCard(int k, int card) {
    if (!loaded_) load();
    primiera_[k] = card;
    placePrimieraCard(k);
}

// The default flag and the focus follow the Continue action, so Enter and the focus land on a
// button that can act.
void ScoreScreen::setContinueEnabled(bool enabled) {
    continua_->setEnabled(enabled);
    continueButton_->setEnabled(enabled);
    QPushButton* chosen = defaultButton();
    continueButton_->setDefault(chosen == continueButton_);
    newGameButton_->setDefault(chosen == newGameButton_);
    chosen->setFocus();
}

void ScoreScreen::setReviewReady(bool ready) { reviewButton_->setEnabled(ready); }

// After the text is set, the bold font shrinks until the text fits the label's width on one line;
// an empty line hides the label.
void ScoreScreen::setMatchResult(const std::string& line) {
    QFont bold = buttonFont();
    bold.setBold(true);
    resultLine_->setFont(bold);
    resultLine_->setText(QString::fromStdString(line));
    // On one line where a smaller font allows it.
    qt::shrinkFontUntil(resultLine_, [this] {
        return resultLine_->fontMetrics().horizontalAdvance(resultLine_->text()) <= resultLine_->width();
    });
    resultLine_->setVisible(!line.empty());
}

void ScoreScreen::keyPressEvent(QKeyEvent* event) {
    // Enter clicks the default button only when it is enabled, and the key is taken either way so
    // it goes no further.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (QPushButton* b = defaultButton(); b->isEnabled()) b->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Stored so layOut can paint the cards again after a resize; the buttons are moved above them.
void ScoreScreen::showCapturedCards(const std::array<int, 40>& cards, int n1, double cardWidth,
                                    double cardHeight) {
    if (!loaded_) load();
    captured_ = Captured{cards, n1, cardWidth, cardHeight};
    placeButtons(d(kImgH) + LBLdat(1)->height() + d(kCellH), paintCapturedCards());
}

void ScoreScreen::closeEvent(QCloseEvent* event) {
    // Only the user closes this window (the game hides it): the program ends.
    event->accept();
    if (onCloseBox) onCloseBox();
}

}  // namespace velmora::screens
