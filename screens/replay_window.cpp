/*
 * Replays a recorded hand by loading each recorded game state into a private Game whose platform
 * is a Surface drawing into this window's drawing area, status label and embedded score table.
 * showStep clamps the step, and draw repaints everything from the ReplayModel's step: the buttons,
 * the review text, the table through the game's own drawing routines, then the outline of the
 * better play. The last step switches the stacked pages to the ScoreScreen, which is filled only
 * once per window. A review given through setReview is indexed by the step, so the grade shown at
 * a position is that of the play made from it.
 */
#include "replay_window.h"

// Qt
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTransform>
#include <QVBoxLayout>
#include <cmath>

// own
#include "card_names.h"
#include "card_pictures.h"
#include "cards.h"
#include "deck_seal.h"
#include "drawing_area.h"
#include "expert_player.h"
#include "hand_score.h"
#include "headless_platform.h"
#include "hint.h"
#include "movement.h"
#include "qt_color.h"
#include "score_screen.h"
#include "status_line.h"
#include "status_text.h"
#include "table_layout.h"
#include "table_window.h"
#include "ui_scale.h"

namespace velmora::screens {

using qt::px;

// What the game's drawing code draws on: the replay's own drawing area and status line,
// and the embedded score table. Nothing waits and nothing moves by itself.
class ReplayWindow::Surface : public HeadlessPlatform {
public:
    Surface(qt::DrawingArea& area, QLabel& status, ScoreScreen& score)
        : area_(area), status_(status), score_(score) {
        showing = true;
    }

    double drawingWidth() const override { return area_.width(); }
    double drawingHeight() const override { return area_.height(); }
    void clearSurface() override { area_.clear(); }
    void fillBox(double x1, double y1, double x2, double y2, Rgb colour) override {
        area_.fillBox(x1, y1, x2, y2, qt::toQColor(colour));
    }
    void outlineBox(double x1, double y1, double x2, double y2, Rgb colour) override {
        area_.outlineBox(x1, y1, x2, y2, qt::toQColor(colour));
    }
    void pasteCard(int card, double x, double y, double w, double h) override {
        area_.paste(qt::pictures().face(card, QSize(px(w), px(h))), x, y);
    }
    // A face turned a quarter round, as a side hand lies: `w` x `h` on the table.
    void pasteTurnedCard(int card, double x, double y, double w, double h) {
        // The picture is fetched as a portrait h wide and w tall and turned 90 degrees, giving the
        // w x h landscape the caller asked for; drawHands passes the card's height as w, so a side
        // hand's card lies across the table.
        area_.paste(qt::pictures().face(card, QSize(px(h), px(w))).transformed(QTransform().rotate(90)), x,
                    y);
    }
    void pasteBack(Back back, double x, double y, double w, double h) override {
        const QString name = back == Back::Vertical ? QStringLiteral("cards/back-vertical")
                                                    : QStringLiteral("cards/back-horizontal");
        area_.paste(qt::pictures().picture(name, QSize(px(w), px(h))), x, y);
    }
    void print(double x, double y, std::string_view text, Rgb colour, int fontSize) override {
        area_.print(x, y, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    qt::toQColor(colour), fontSize);
    }
    Rgb pixel(double x, double y) const override {
        const QRgb c = area_.pixel(x, y);
        return Rgb{static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                   static_cast<std::uint8_t>(qBlue(c))};
    }
    Size cardImageSize() const override { return {qt::kCardPictureWidth, qt::kCardPictureHeight}; }
    // The ratio of the card size that fits the current area to the picture's design size, so the
    // game's card geometry follows the window's size.
    double factorX() const override { return qt::cardSizeFor(area_.size()).width() / qt::kCardPictureWidth; }
    double factorY() const override {
        return qt::cardSizeFor(area_.size()).height() / qt::kCardPictureHeight;
    }

    // Only the status line exists in the replay; moves and resizes of any other control are
    // dropped.
    void moveControl(Control c, double left, double top) override {
        if (c == Control::Status) status_.move(px(left), px(top));
    }
    void resizeControl(Control c, double width, double height) override {
        if (c == Control::Status) status_.resize(px(width), px(height));
    }
    void setStatus(const std::string& lines, int earlier) override {
        QFont font = status_.font();
        // The font size follows the area's control scale, then layoutStatus may replace the font
        // so the lines fit the label.
        font.setPixelSize(qt::namesFontPixels(qt::controlScaleFor(area_.size())));
        const qt::StatusLayout layout =
            qt::layoutStatus(QString::fromStdString(lines).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                             earlier, font, status_.size());
        status_.setFont(layout.font);
        const QColor table = qt::toQColor(kTableGreen);
        // Each channel lies halfway between white and the table green: a channel of 0 becomes 127,
        // one of 128 becomes 191.
        const QColor dimmed((255 + table.red()) / 2, (255 + table.green()) / 2, (255 + table.blue()) / 2);
        status_.setText(qt::statusHtml(layout, dimmed));
        // Screen readers get all the lines as one run of text, each newline turned into a space.
        status_.setAccessibleName(QString::fromStdString(lines).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    ScoreWindow& scoreWindow() override { return score_; }

    // random is declared before game because game's initializer uses it, and members are built in
    // declaration order.
    Random random{0};
    Game game{*this, random};

private:
    qt::DrawingArea& area_;
    QLabel& status_;
    ScoreScreen& score_;
};

// The widgets are built before the Surface, which keeps references to the area, the status label
// and the score table; the first draw comes from showStep at the end, after fillSeal and the
// window's size.
ReplayWindow::ReplayWindow(const HandRecord& hand, int step, QWidget* parent)
    : QMainWindow(parent), model_(hand) {
    qt::decorateProgramWindow(this);
    setWindowTitle(tr("Velmora - replay of hand %1").arg(hand.hand));
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    pages_ = new QStackedWidget(central);
    area_ = new qt::DrawingArea(qt::toQColor(kTableGreen), pages_);
    // A child of the drawing area, laid over the table and transparent to the mouse; the game
    // places it through moveControl.
    status_ = new QLabel(area_);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setTextFormat(Qt::RichText);
    status_->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    status_->setAttribute(Qt::WA_TransparentForMouseEvents);
    status_->setAccessibleDescription(tr("Status line"));
    // Created as a window of its own, then turned into a plain widget and put in the stack as its
    // second page, so ScoreScreen::showOnScreen takes its non-window branch.
    score_ = new ScoreScreen;
    score_->setWindowFlags(Qt::Widget);
    score_->setParent(pages_);
    pages_->addWidget(area_);
    pages_->addWidget(score_);
    column->addWidget(pages_, 1);

    position_ = new QLabel(central);
    review_ = new QLabel(central);
    review_->setWordWrap(true);
    seal_ = new QLabel(central);
    seal_->setWordWrap(true);
    seal_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    first_ = new QPushButton(tr("First"), central);
    previous_ = new QPushButton(tr("Previous"), central);
    next_ = new QPushButton(tr("Next"), central);
    last_ = new QPushButton(tr("Last"), central);
    for (QPushButton* b : {first_, previous_, next_, last_}) {
        b->setFocusPolicy(Qt::NoFocus);  // the arrow keys stay the replay's
        buttons->addWidget(b);
    }
    buttons->addSpacing(12);
    buttons->addWidget(position_, 1);
    column->addLayout(buttons);
    for (QLabel* l : {review_, seal_}) {
        l->setContentsMargins(8, 0, 8, 0);
        column->addWidget(l);
    }
    column->addSpacing(4);
    setCentralWidget(central);

    connect(first_, &QPushButton::clicked, this, [this] { showStep(0); });
    connect(previous_, &QPushButton::clicked, this, [this] { showStep(step_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showStep(step_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { showStep(lastStep()); });
    // Each key clicks its button, so a key does nothing while that button is disabled, as at
    // either end of the hand.
    const std::pair<int, QPushButton*> keys[] = {
        {Qt::Key_Home, first_}, {Qt::Key_Left, previous_}, {Qt::Key_Right, next_}, {Qt::Key_End, last_}};
    for (const auto& [key, button] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }

    surface_ = std::make_unique<Surface>(*area_, *status_, *score_);
    // Every resize repaints the current step; this is set only after surface_ exists, since draw
    // uses it.
    area_->onResized = [this](QSize) { draw(); };
    fillSeal();
    resize(1024, 820);
    showStep(step);
}

ReplayWindow::~ReplayWindow() = default;

// The record lines are parsed first, and a failed read makes no window. The window gets its own
// frame and Qt deletes it when it is closed, so the returned pointer is good only while it is
// open.
ReplayWindow* ReplayWindow::open(std::string_view matchLine, std::string_view handLine, int step,
                                 QWidget* parent) {
    const HandRead read = readHandRecord(matchLine, handLine);
    if (!read.ok()) return nullptr;
    auto* w = new ReplayWindow(read.hand, step, parent);
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

// The review and the accuracy are stored as copies; the redraw shows the grade and the outline for
// the current step at once.
void ReplayWindow::setReview(const review::HandReview& review, std::optional<double> matchAccuracy) {
    reviewData_ = review;
    matchAccuracy_ = matchAccuracy;
    draw();
}

// Seat 0 is the user's; ungraded plays and best ones are passed over. The index i counts from 0,
// so the model is asked for play i + 1: when the third play (i = 2) is the first that is not best,
// the result is the step before play 3.
int ReplayWindow::firstUserPlayNotBest() const {
    if (!reviewData_) return 0;
    for (std::size_t i = 0; i < reviewData_->plays.size(); ++i) {
        const review::PlayReview& p = reviewData_->plays[i];
        if (p.seat == 0 && p.graded() && p.grade != review::Grade::Best)
            return model_.stepBeforePlay(static_cast<int>(i) + 1);
    }
    return 0;
}

bool ReplayWindow::scoreShown() const { return pages_->currentWidget() == score_; }

void ReplayWindow::showStep(int step) {
    // With no steps lastStep is -1, and max keeps the range at 0..0. In a hand of 30 steps, a
    // request for 50 shows step 29 and a request for -1 shows step 0.
    step_ = std::clamp(step, 0, std::max(0, lastStep()));
    draw();
}

void ReplayWindow::draw() {
    // The outline belongs to the step drawn before; outlineBetterPlay sets it again when this step
    // has one.
    outlined_.reset();
    const auto& steps = model_.steps();
    const bool any = !steps.empty();
    first_->setEnabled(any && step_ > 0);
    previous_->setEnabled(any && step_ > 0);
    next_->setEnabled(any && step_ < lastStep());
    last_->setEnabled(any && step_ < lastStep());
    review_->setText(reviewText());
    // Without steps there is nothing to index, so the message takes the position's place and
    // nothing is drawn.
    if (!any) {
        position_->setText(tr("This hand's record cannot be replayed."));
        return;
    }
    const ReplayStep& shown = steps[step_];
    const int plays = static_cast<int>(model_.hand().plays.size());
    position_->setText(shown.end    ? tr("The hand's score")
                       : step_ == 0 ? tr("As dealt")
                                    : tr("Play %1 of %2").arg(shown.plays).arg(plays));
    // The end step shows the score page instead of the table; the table page keeps its last
    // picture.
    if (shown.end) return showScore();
    pages_->setCurrentWidget(area_);
    Game& g = surface_->game;
    // The Surface's game gets a copy of the recorded state, and its geometry is recomputed for the
    // current area size before anything is drawn.
    g.st = shown.state;
    imposta_geometria(g);
    // The replay's table is always this green, whatever the recorded state held.
    g.st.colore_sfondo = kTableGreen;
    g.ui.clearSurface();
    Posiziona_Players(g);
    drawHands();
    ridisegna_griglia(g);
    disegna_mucchi(g);
    g.ui.setStatus(status::lines(g.st), status::earlierLines(g.st));
    // The outline comes last so it lies over the hands and piles drawn before it.
    outlineBetterPlay();
}

// All four hands are drawn face up, from positions 1..carte_mano of each seat, skipping empty
// slots. Odd seats lie upright through paintCard; even seats, the side hands, are pasted turned,
// and their card's place is written into s.carta here so outlineBetterPlay can find it.
void ReplayWindow::drawHands() {
    Game& g = surface_->game;
    GameState& s = g.st;
    for (int seat = 1; seat <= 4; ++seat)
        for (int k = 1; k <= s.carte_mano; ++k) {
            const int card = s.mani[k][seat];
            if (!inHand(card)) continue;
            const double x = handLeft(s, seat, k), y = handTop(s, g.ui.drawingHeight(), seat, k);
            if (seat % 2 == 1) {
                paintCard(g, card, x, y);
            } else {
                surface_->pasteTurnedCard(card, x, y, s.altezza_carta, s.larghezza_carta);
                s.carta[card] = {x, y, false};
            }
        }
}

void ReplayWindow::outlineBetterPlay() {
    // The review's play at index step_ is the one made from this position; past the last reviewed
    // play nothing is outlined.
    if (!reviewData_ || step_ >= static_cast<int>(reviewData_->plays.size())) return;
    const review::PlayReview& p = reviewData_->plays[step_];
    if (!p.graded() || p.grade == review::Grade::Best) return;
    Game& g = surface_->game;
    GameState& s = g.st;
    // Review seats count from 0 and the game's from 1.
    const int seat = p.seat + 1;
    const ExpertAdvice better = adviceOf(s, seat, p.best);
    // A pos of 0 in the advice ends the work without an outline.
    if (better.pos == 0) return;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    // The card laid again over its neighbours in the hand, so its outline is whole.
    const CardImage at = s.carta[better.card];
    // A side seat's card lies turned, so its outline swaps width and height; the taken table cards
    // are always outlined upright.
    if (seat % 2 == 1) {
        paintCard(g, better.card, at.left, at.top);
        outlinePicture(g, at.left, at.top, w, h);
    } else {
        surface_->pasteTurnedCard(better.card, at.left, at.top, h, w);
        outlinePicture(g, at.left, at.top, h, w);
    }
    for (const int c : better.taken) outlinePicture(g, s.carta[c].left, s.carta[c].top, w, h);
    // Recorded so outlined() tells what this step has drawn.
    outlined_ = Outline{better.card, better.taken};
}

// Lines are joined with newlines: a note when the record breaks off, then, with a review, either
// the accuracy at the end or the grade of the play made from the current position.
QString ReplayWindow::reviewText() const {
    QStringList lines;
    if (!model_.whole())
        lines << tr("The record of this hand stops making sense at play %1: the replay ends before it.")
                     .arg(static_cast<int>(model_.steps().size()));
    if (!reviewData_) return lines.join(QLatin1Char('\n'));
    // Steps may be empty, so end is read only when there is a step to read.
    const bool end = !model_.steps().empty() && model_.steps()[step_].end;
    if (end) {
        // accuracy(0) is the user's, a fraction rounded to a whole percent: 0.875 shows as 88%.
        const int percent = static_cast<int>(std::lround(reviewData_->accuracy(0) * 100));
        QString line = tr("Your accuracy in this hand: %1% of your plays best or good.").arg(percent);
        if (matchAccuracy_)
            line += QLatin1Char(' ') +
                    tr("In the match: %1%.").arg(static_cast<int>(std::lround(*matchAccuracy_ * 100)));
        lines << line;
    } else if (step_ < static_cast<int>(reviewData_->plays.size())) {
        const review::PlayReview& p = reviewData_->plays[step_];
        // QT_TR_NOOP only marks the words for translation and tr translates them when the line is
        // built; the array is indexed by the grade's value, so its order must follow
        // review::Grade.
        static const char* const kGrades[review::kGrades] = {QT_TR_NOOP("best"), QT_TR_NOOP("good"),
                                                             QT_TR_NOOP("inaccuracy"), QT_TR_NOOP("mistake"),
                                                             QT_TR_NOOP("blunder")};
        const QString name = QString::fromStdString(model_.hand().names[p.seat]);
        const QString card = QString::fromStdString(cardName(p.played.card));
        if (!p.graded())
            lines << tr("Here %1 played the %2, the only play.").arg(name, card);
        else if (p.grade == review::Grade::Best)
            lines << tr("Here %1 played the %2: %3.").arg(name, card, tr(kGrades[0]));
        else
            lines << tr("Here %1 played the %2: %3, %4 points given up. The better play is outlined.")
                         .arg(name, card, tr(kGrades[static_cast<int>(p.grade)]))
                         .arg(p.pointsGivenUp, 0, 'f', 2);
    }
    return lines.join(QLatin1Char('\n'));
}

void ReplayWindow::showScore() {
    pages_->setCurrentWidget(score_);
    // The score page is filled once per window; later visits to the end only switch pages.
    if (scoreFilled_) return;
    scoreFilled_ = true;
    // The score window's own filling, from the hand's end: one row, the totals after it.
    Game& g = surface_->game;
    g.st = model_.steps().back().state;
    imposta_geometria(g);
    GameState& s = g.st;
    // The final state's couple totals already hold the hand's points; they are taken off so the
    // score filling starts from the totals before the hand, and riga_mano 0 puts its single row
    // first.
    s.punti_coppia1 -= model_.points().total[0];
    s.punti_coppia2 -= model_.points().total[1];
    s.riga_mano = 0;
    // Shown before risultato so the score table is loaded and its labels exist when the filling
    // writes them; inside the stack this is a plain show.
    score_->show();
    risultato(g);
    std::array<int, 40> cards{};
    // carte_prese is read from index 1, the array filled from 0.
    for (int i = 0; i < 40; ++i) cards[i] = s.carte_prese[i + 1];
    score_->showCapturedCards(cards, s.n_carte_prese, s.larghezza_carta, s.altezza_carta);
    // The score window's commands belong to the match being played, not to a replay.
    score_->menuBar()->hide();
    score_->continueButton()->hide();
    score_->newGameButton()->hide();
    score_->reviewButton()->hide();
}

// The seal label is hidden when the record holds no seal. The recorded order and salt are sealed
// again here, so the fingerprint shown is computed from the recorded deck.
void ReplayWindow::fillSeal() {
    const std::optional<RecordedSeal>& seal = model_.hand().seal;
    seal_->setVisible(seal.has_value());
    if (!seal) return;
    const DeckSeal sealed = sealOrder(seal->order, seal->salt);
    seal_->setText(QString::fromStdString(status::deckSealed(sealed.fingerprint())) + QLatin1Char('\n') +
                   tr("The deck as it was sealed before the cut, then the salt: %1")
                       .arg(QString::fromStdString(sealed.text())));
}

}  // namespace velmora::screens
