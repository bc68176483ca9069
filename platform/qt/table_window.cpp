/*
 * Builds the game's main window: a green DrawingArea as central widget, menus whose actions report
 * a Command and index through onCommand, and controls laid on the area. Controls take their size
 * from design twips at the current scale_, or from a size the game set through resizeControl. Each
 * resize of the area runs rescale, which moves and resizes them in proportion and then calls
 * applyFonts. applyFonts in turn re-lays out the status line, grows the text boxes and fits the
 * button, so these follow every font or size change. An event filter renders pictures when their
 * labels are shown and hides a text box that is clicked.
 */
#include "table_window.h"

// Qt
#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <cmath>

// own
#include "card_pictures.h"
#include "qt_color.h"
#include "status_text.h"
#include "ui_scale.h"

namespace velmora::qt {

// setWindowFlags on a widget already shown hides it, so this belongs before the first show, as in
// the constructor.
void decorateProgramWindow(QWidget* window) {
    window->setWindowTitle(QStringLiteral("Tarnolux - Velmora"));
    // A fixed single border: a close box, no minimise or maximise buttons.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

// area_ comes first because every control is its child, and scale_ is read before buildControls,
// whose applyFonts sizes fonts from it. onResized is hooked last, so rescale never runs before the
// controls exist.
TableWindow::TableWindow() {
    decorateProgramWindow(this);
    area_ = new DrawingArea(toQColor(kTableGreen), this);
    setCentralWidget(area_);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    area_->setPalette(pal);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        scale_ = controlScaleFor(screen->availableGeometry().size());
    buildMenus();
    buildControls();
    area_->onResized = [this](QSize old) { rescale(old); };
}

TableWindow::~TableWindow() = default;

// A null menu puts the action straight on the menu bar. onCommand is looked up at each trigger, so
// it may be set after construction.
QAction* TableWindow::addCommand(QMenu* menu, const QString& caption, Command c, int index, bool checkable) {
    QAction* a = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
    a->setCheckable(checkable);
    connect(a, &QAction::triggered, this, [this, c, index] {
        if (onCommand) onCommand(c, index);
    });
    return a;
}

void TableWindow::buildMenus() {
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    connect(game, &QMenu::aboutToShow, this, [this] {
        if (onGameMenuShown) onGameMenuShown();
    });
    // No action group is made, so checking one entry of a choice does not uncheck the others here.
    menus_[Menu::TipoGioco0] =
        addCommand(game, tr("Classic with 4 cards on the table"), Command::TipoGioco, 0, true);
    menus_[Menu::TipoGioco2] =
        addCommand(game, tr("Without initial cards on the table"), Command::TipoGioco, 2, true);
    game->addSeparator();
    menus_[Menu::Score1] = addCommand(game, tr("11 points score game"), Command::Score, 1, true);
    menus_[Menu::Score2] = addCommand(game, tr("21 points score game"), Command::Score, 2, true);
    game->addSeparator();
    commands_[Command::History] = addCommand(game, tr("History"), Command::History, 0, false);
    commands_[Command::History]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));

    commands_[Command::Rules] = addCommand(nullptr, tr("&Rules"), Command::Rules, 0, false);

    QMenu* music = menuBar()->addMenu(tr("&Music"));
    music_[0] = addCommand(music, tr("None"), Command::MusicNone, 0, true);
    sequential_ = addCommand(music, tr("SEQUENTIAL MODE"), Command::MusicSequential, 0, true);
    music->addSeparator();
    // The pieces start blank and disabled; setMusicEntry gives them a caption later.
    for (int i = 1; i <= kMusicEntries; ++i) {
        music_[i] = addCommand(music, QString(), Command::MusicPiece, i, true);
        music_[i]->setEnabled(false);
    }

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    QMenu* rate = options->addMenu(tr("Game rate"));
    // The submenu's own action, so disabling GameRate greys the whole submenu.
    menus_[Menu::GameRate] = rate->menuAction();
    menus_[Menu::Rate1] = addCommand(rate, tr("low"), Command::Rate, 1, true);
    menus_[Menu::Rate2] = addCommand(rate, tr("middle"), Command::Rate, 2, true);
    menus_[Menu::Rate3] = addCommand(rate, tr("high"), Command::Rate, 3, true);
    commands_[Command::DeleteStatistics] =
        addCommand(options, tr("Delete statistics"), Command::DeleteStatistics, 0, false);
    options->addSeparator();
    QMenu* players = options->addMenu(tr("Computer players"));
    computerPlayers_[0] = addCommand(players, tr("Characters"), Command::ComputerPlayers, 0, true);
    computerPlayers_[1] = addCommand(players, tr("Expert"), Command::ComputerPlayers, 1, true);
    computerPlayers_[0]->setChecked(true);
    QMenu* language = options->addMenu(tr("Language"));
    languages_[0] = addCommand(language, tr("The desktop's language"), Command::Language, 0, true);
    // Each language is named in its own words, so a player finds their own.
    languages_[1] = addCommand(language, QStringLiteral("English"), Command::Language, 1, true);
    languages_[2] = addCommand(language, QStringLiteral("Italiano"), Command::Language, 2, true);
    commands_[Command::LargerText] = addCommand(options, tr("Larger text"), Command::LargerText, 0, true);
    commands_[Command::Hint] = addCommand(options, tr("Hint"), Command::Hint, 0, false);
    commands_[Command::Hint]->setShortcut(QKeySequence(Qt::Key_H));

    commands_[Command::Help] = addCommand(nullptr, tr("&Help"), Command::Help, 0, false);
    commands_[Command::Help]->setShortcut(QKeySequence(Qt::Key_F1));
    commands_[Command::Info] = addCommand(nullptr, tr("&Info"), Command::Info, 0, false);
    commands_[Command::Quit] = addCommand(nullptr, tr("&Quit"), Command::Quit, 0, false);
    commands_[Command::Quit]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TableWindow::setMusicEntry(int index, const QString& caption, bool enabled, bool checked) {
    QAction* entry = music_.at(index);
    entry->setText(caption);
    entry->setEnabled(enabled);
    entry->setChecked(checked);
}

// Every control is a child of area_, so its coordinates are the area's pixels. The text boxes'
// filters sit on their viewports, which receive the mouse presses eventFilter uses to close them.
void TableWindow::buildControls() {
    okContinua_ = new QPushButton(area_);
    okContinua_->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(192,255,255); color: black; }"));
    okContinua_->hide();
    connect(okContinua_, &QPushButton::clicked, okContinua_, &QWidget::hide);

    lblRight_ = new QLabel(area_);
    lblRight_->setAlignment(Qt::AlignCenter);
    lblRight_->setWordWrap(true);
    lblRight_->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    lblRight_->setAttribute(Qt::WA_TransparentForMouseEvents);

    led_ = new QLabel(area_);
    led_->hide();
    led_->installEventFilter(this);
    testo_ = new QLabel(area_);
    testo_->hide();
    testo_->installEventFilter(this);

    txtEnglish_ = new QTextEdit(area_);
    txtEnglish_->setReadOnly(true);
    txtEnglish_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEnglish_->hide();
    txtEnglish_->viewport()->installEventFilter(this);
    txtHelp_ = new QTextEdit(area_);
    txtHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp_->setLineWrapMode(QTextEdit::NoWrap);  // its lines are broken where they are written
    txtHelp_->hide();
    txtHelp_->viewport()->installEventFilter(this);
    text4_ = new QLabel(area_);
    text4_->setAlignment(Qt::AlignCenter);
    text4_->setStyleSheet(QStringLiteral("QLabel { background-color: white; color: black; }"));
    text4_->hide();
    text4_->installEventFilter(this);

    // The status line: white like the names, never in the way of a click.
    status_ = new QLabel(area_);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setTextFormat(Qt::RichText);  // its rows are broken by fitStatus()
    status_->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    status_->setAttribute(Qt::WA_TransparentForMouseEvents);
    status_->setAccessibleDescription(tr("Status line"));

    // Only these controls are resized by rescale; the status line has no design size, so its size
    // comes only from resizeControl.
    designTwips_ = {
        {Control::OKcontinua, {3492, 612}},  {Control::LblRight, {3000, 492}}, {Control::Led, {156, 156}},
        {Control::TxtEnglish, {5400, 3360}}, {Control::TxtHelp, {2952, 2412}}, {Control::Text4, {3735, 1935}},
    };
    const QSize title = pictures().naturalSize(QStringLiteral("pictures/title"));
    // The title label's design size is its picture's natural pixel size turned into twips.
    designTwips_[Control::Testo] = QSizeF(title.width() * kTwipsPerPixel, title.height() * kTwipsPerPixel);
    for (const auto& [c, twipsSize] : designTwips_)
        control(c)->resize(static_cast<int>(twips(twipsSize.width())),
                           static_cast<int>(twips(twipsSize.height())));
    txtEnglish_->move(0, static_cast<int>(twips(360)));
    applyFonts();
}

// PartnerPanel has no widget here, so callers check for null.
QWidget* TableWindow::control(Control c) const {
    switch (c) {
        case Control::OKcontinua:
            return okContinua_;
        case Control::LblRight:
            return lblRight_;
        case Control::Led:
            return led_;
        case Control::Testo:
            return testo_;
        case Control::TxtEnglish:
            return txtEnglish_;
        case Control::TxtHelp:
            return txtHelp_;
        case Control::Text4:
            return text4_;
        case Control::Status:
            return status_;
        case Control::PartnerPanel:
            return nullptr;
    }
    return nullptr;
}

void TableWindow::moveControl(Control c, double left, double top) {
    if (QWidget* w = control(c)) w->move(px(left), px(top));
}

// A size stored in fixedPixels_ replaces the design size in rescale from then on, scaled with the
// area.
void TableWindow::resizeControl(Control c, double width, double height) {
    fixedPixels_[c] = QSizeF(width, height);
    if (QWidget* w = control(c)) w->resize(px(width), px(height));
    if (c == Control::Status) fitStatus();
}

QSize TableWindow::controlSize(Control c) const {
    const QWidget* w = control(c);
    return w ? w->size() : QSize();
}

// Carriage returns become line feeds, so both break lines. A status caption has no earlier rows;
// controls not named here ignore the text.
void TableWindow::setCaption(Control c, const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (c == Control::OKcontinua) {
        okContinua_->setText(shown);
        fitSeatDrawButton();
    }
    if (c == Control::LblRight) lblRight_->setText(shown);
    if (c == Control::Status) setStatus(shown, 0);
}

// The lines are kept so fitStatus can lay them out again after any size or font change. The
// description and its event change only when the text differs.
void TableWindow::setStatus(const QString& lines, int earlier) {
    statusLines_ = lines;
    statusEarlier_ = earlier;
    status_->setAccessibleName(QString(lines).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // The label tells a screen reader of its new name itself; the table's own
    // description is the line too, read with whatever has the focus there.
    if (area_->accessibleDescription() != status_->accessibleName()) {
        area_->setAccessibleDescription(status_->accessibleName());
        QAccessibleEvent described(area_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    fitStatus();
}

void TableWindow::fitStatus() {
    // Empty lines are dropped first, so earlier counts among the remaining lines.
    const StatusLayout layout = layoutStatus(statusLines_.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                                             statusEarlier_, statusFont(), status_->size());
    status_->setFont(layout.font);
    // The earlier events: half way between the names' white and the table.
    const QColor table = toQColor(kTableGreen);
    // Each channel is averaged with 255: a table colour of (0,128,0) would dim to (127,191,127).
    const QColor dimmed((255 + table.red()) / 2, (255 + table.green()) / 2, (255 + table.blue()) / 2);
    status_->setText(statusHtml(layout, dimmed));
}

void TableWindow::placeClearOfStatus(QWidget* box) {
    // At the top right; where the window is too narrow for that, below the status line.
    const QRect line = status_->geometry();
    // std::max keeps a box wider than the area at its left edge; on overlap it keeps its x and
    // moves to the first row below the status line.
    QRect place(QPoint(std::max(0, area_->width() - box->width()), 0), box->size());
    if (place.intersects(line)) place.moveTo(place.x(), line.bottom() + 1);
    box->move(place.topLeft());
}

void TableWindow::setInfoTexts(const QString& rules, const QString& help, const QString& info) {
    txtEnglish_->setPlainText(rules);
    txtHelp_->setPlainText(help);
    text4_->setText(info);
    fitTextBoxes();
}

void TableWindow::fitTextBoxes() {
    // The system's font may be larger than the design's: the help and information
    // boxes grow (never shrink) until every line shows.
    const QSizeF help = txtHelp_->document()->size();
    // frameWidth is one side's, so it is doubled; the document size is rounded up so no line is
    // cut by a fraction of a pixel.
    const int frame = 2 * txtHelp_->frameWidth();
    txtHelp_->resize(std::max(txtHelp_->width(), static_cast<int>(std::ceil(help.width())) + frame),
                     std::max(txtHelp_->height(), static_cast<int>(std::ceil(help.height())) + frame));
    text4_->resize(text4_->size().expandedTo(text4_->sizeHint()));
}

QAction* TableWindow::menuAction(Menu m) const { return menus_.at(m); }
QAction* TableWindow::command(Command c) const { return commands_.at(c); }

void TableWindow::applyFonts() {
    QFont base = font();
    // A floor of 9 pixels keeps text readable in a small window. Fonts are set before the fit
    // calls below, which measure with them.
    base.setPixelSize(std::max(9, px(11 * scale_)));
    area_->setFont(base);
    // The boxes' words grow with larger text; what lies on the partner panel does not.
    QFont words = base;
    words.setPixelSize(std::max(9, px(11 * scale_ * textFactor_)));
    text4_->setFont(words);
    QFont boxes = base;
    boxes.setPixelSize(std::max(9, px(12.8 * scale_ * textFactor_)));
    txtEnglish_->setFont(boxes);
    txtHelp_->setFont(boxes);
    QFont bold = words;
    bold.setBold(true);
    okContinua_->setFont(bold);
    fitStatus();
    fitTextBoxes();
    fitSeatDrawButton();
}

void TableWindow::fitSeatDrawButton() {
    // With larger text the button grows round its middle until its caption shows whole.
    if (textFactor_ == 1) return;
    QRect grown(QPoint(), okContinua_->size().expandedTo(okContinua_->sizeHint()));
    grown.moveCenter(okContinua_->geometry().center());
    okContinua_->setGeometry(grown);
}

QFont TableWindow::statusFont() const {
    // At least the size of the names (11 points), growing with the window.
    QFont f = area_->font();
    f.setPixelSize(px(namesFontPixels(scale_) * textFactor_));
    return f;
}

// rescale gets the current size as the old one, so both ratios are 1: positions stay and only
// sizes and fonts change.
void TableWindow::setLargerText(bool on) {
    textFactor_ = on ? kLargerTextFactor : 1;
    area_->setOutlinedText(on);
    // Laid out again from the design, as the boxes grown for the larger text shrink back.
    rescale(area_->size());
}

// Example: from 800x600 to 1600x1200 both ratios are 2, so a control at (100,50) moves to about
// (200,100) and a fixed size of 300x40 becomes 600x80 and is stored, so later resizes scale from
// it. The status line is not in designTwips_ and is neither moved nor resized here.
void TableWindow::rescale(QSize oldArea) {
    const QSize now = area_->size();
    if (now.isEmpty()) return;
    // Controls keep their place relative to the area; the first sizing moves nothing.
    const bool moved = oldArea.isValid() && !oldArea.isEmpty();
    const double rx = moved ? double(now.width()) / oldArea.width() : 1;
    const double ry = moved ? double(now.height()) / oldArea.height() : 1;
    scale_ = controlScaleFor(now);
    for (const auto& [c, twipsSize] : designTwips_) {
        QWidget* w = control(c);
        QSizeF size(twips(twipsSize.width()), twips(twipsSize.height()));
        if (auto it = fixedPixels_.find(c); it != fixedPixels_.end()) {
            it->second = QSizeF(it->second.width() * rx, it->second.height() * ry);
            size = it->second;
        }
        w->setGeometry(px(w->x() * rx), px(w->y() * ry), px(size.width()), px(size.height()));
    }
    // Pictures shown now are rendered again at their new size (the others when next shown).
    if (led_->isVisible()) fitPicture(led_, QStringLiteral("pictures/capture-marker"));
    if (testo_->isVisible()) fitPicture(testo_, QStringLiteral("pictures/title"));
    applyFonts();
    if (onLayoutChanged) onLayoutChanged();
}

void TableWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (onPlaceChanged) onPlaceChanged();
}

void TableWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (onPlaceChanged) onPlaceChanged();
}

// The close is never refused; onCloseBox decides what follows.
void TableWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onCloseBox) onCloseBox();
}

// Never consumes an event: it only reacts to Show and to presses, then passes the event on.
bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // Pictures are rendered when first shown, at the size of the moment.
        if (watched == led_) fitPicture(led_, QStringLiteral("pictures/capture-marker"));
        if (watched == testo_) fitPicture(testo_, QStringLiteral("pictures/title"));
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // A click on a box closes it; the help box takes the rules box with it.
        if (watched == txtEnglish_->viewport()) txtEnglish_->hide();
        if (watched == txtHelp_->viewport()) {
            txtHelp_->hide();
            txtEnglish_->hide();
        }
        if (watched == text4_) text4_->hide();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace velmora::qt
