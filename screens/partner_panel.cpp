/*
 * Builds the partner-choice panel over the game window's drawing area and keeps it placed there.
 * It holds a backdrop picture, a frame with the name box, four round choices and OK, a chart with
 * an information box and three statistics buttons, a resume button and two hints. place stores the
 * centre, and layout positions everything from it, but only while the panel is shown. The choices
 * write g_.st.scelta_partner and OK sets g_.st.partner_ok. A confirmed name is written to
 * g_.st.nomi[1]. One event filter handles hovering, clicks and Enter for most widgets, and the
 * owner is told through the on... callbacks only when they are set.
 */
#include "partner_panel.h"

// Qt
#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>

// own
#include "card_pictures.h"
#include "name_validator.h"
#include "qt_color.h"
#include "ui_scale.h"
#include "windows1252.h"

namespace velmora::screens {
namespace {

// Marked for the catalogue under the class's own context, so tr(kLabelTip) finds its translation.
const char* const kLabelTip = QT_TRANSLATE_NOOP(
    "velmora::screens::PartnerPanel", "Click here to get useful informations about your partner choice. ");
// Olive is the frame's colour, blue the information boxes' idle colour (see place) and the pale
// yellow their colour while a chart is shown.
const QColor kPanelOlive(128, 128, 0), kInfoBlue(128, 128, 255), kChartPaper(255, 255, 192);

// The panel's own colour; text boxes (whose paper is the Base role) get it only when asked,
// so the name box and the option buttons keep their usual white.
void setBackground(QWidget* w, QColor c, bool paper = false) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    if (paper) p.setColor(QPalette::Base, c);
    w->setPalette(p);
    // Without this, a widget does not paint its palette's Window colour and the parent shows
    // through.
    w->setAutoFillBackground(true);
}

// Labels draw with WindowText, line edits with Text and buttons with ButtonText, so setting all
// three colours any of them.
void setTextColour(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// The description shown for partner label 1..3.
const char* description(int label) {
    // The texts are only marked here. labelClicked translates them with tr, and any number outside
    // 1..3 gives an empty text.
    switch (label) {
        case 1:
            return QT_TRANSLATE_NOOP(
                "velmora::screens::PartnerPanel",
                "Matteo has moderate mnemonic capacity. Normally he relies himself on safe from risk "
                "pieces of play "
                "but he doesn't despise some more daring movement. Obviously he must bring his own memory "
                "to "
                "account and his propitious day too.");
        case 2:
            return QT_TRANSLATE_NOOP(
                "velmora::screens::PartnerPanel",
                "Maria  has good  memory of the played cards. But hers saying is: 'the fortune favours "
                "the "
                "fearlesses. She commits the success of her own movements prevailingly to this "
                "characteristic and "
                "often the fortune is in hers favour.");
        case 3:
            return QT_TRANSLATE_NOOP(
                "velmora::screens::PartnerPanel",
                "Carlo is an old player. He prefers the 'spariglio' technique (i.e. 'unmatch'). Sometimes "
                "the "
                "instinctiveness damages him. Nevertheless good are the strategies of playing.");
        default:
            return "";
    }
}

}  // namespace

// The layout callback captures this and re-centres the panel only while it is shown.
PartnerPanel::PartnerPanel(qt::QtPlatform& platform, Game& game) : ui_(platform), g_(game) {
    build();
    ui_.setPartnerPanel(this);
    ui_.window().onLayoutChanged = [this] {
        if (shown_) place(ui_.drawingWidth() / 2, ui_.drawingHeight() / 2);
    };
}

// Both registrations are undone, so ui_ keeps no pointer to the panel and no callback that
// captures it.
PartnerPanel::~PartnerPanel() {
    ui_.setPartnerPanel(nullptr);
    ui_.window().onLayoutChanged = nullptr;
}

void PartnerPanel::build() {
    QWidget* area = &ui_.window().area();

    // The backdrop label is watched for mouse moves, which hide the hints, and for its first
    // paint.
    Avviso = new QLabel(area);
    Avviso->setMouseTracking(true);
    Avviso->installEventFilter(this);

    Partner = new QFrame(area);
    setBackground(Partner, kPanelOlive);
    Partner->setMouseTracking(true);
    Partner->installEventFilter(this);

    Label5 = new QLabel(tr("Your name"), Partner);
    setTextColour(Label5, Qt::yellow);
    Text5 = new QLineEdit(QStringLiteral("Player"), Partner);
    Text5->setMaxLength(storage::kLongestName);
    Label5->setBuddy(Text5);  // a screen reader names the box by its label
    nameValidator_ = new NameValidator(Text5);
    Text5->setValidator(nameValidator_);
    // inputRejected fires for too many characters as well as for a refused character. takeRefusal
    // lets only the latter show the hint.
    connect(Text5, &QLineEdit::inputRejected, this, [this] {
        if (nameValidator_->takeRefusal()) showHint(Adv, tr("That character cannot be saved"));
    });
    Text5->setMouseTracking(true);
    Text5->installEventFilter(this);
    Label6 = new QLabel(tr("Select your partner"), Partner);
    setTextColour(Label6, Qt::yellow);

    // The group ids equal the indices. Button 1 writes 1 (random), and buttons 2..4 belong to
    // names 1..3: clicking Option1[3] writes 3, the second name.
    auto* group = new QButtonGroup(this);
    for (int i = 1; i <= 4; ++i) {
        Option1[i] = new QRadioButton(Partner);
        group->addButton(Option1[i], i);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { g_.st.scelta_partner = i; });
    }
    Option1[1]->setText(tr("Random choice of the partner"));
    setTextColour(Option1[1], Qt::yellow);
    // Index 0 is empty so that the indices match the labels 1..3.
    static const char* const names[] = {"", "Matteo", "Maria", "Carlo"};
    for (int i = 1; i <= 3; ++i) {
        Labels[i] = new QLabel(QString::fromLatin1(names[i]), Partner);
        // The round button beside a name has no text of its own: the name says what it chooses.
        Option1[i + 1]->setAccessibleName(Labels[i]->text());
        Labels[i]->setToolTip(tr(kLabelTip));
        Labels[i]->setMouseTracking(true);
        Labels[i]->installEventFilter(this);
        Labels[i]->setCursor(Qt::PointingHandCursor);
    }
    // hover(0) matches no label, so all three take the frame's button-text colour.
    resetLabelColours();

    OKPartner = new QPushButton(QStringLiteral("OK"), Partner);
    OKPartner->setStyleSheet(
        QStringLiteral("QPushButton { background-color: yellow; color: black; font-weight: bold; }"));
    connect(OKPartner, &QPushButton::clicked, this, [this] { okClicked(); });
    // From the keyboard: Tab goes name, partner choices (arrows among them), OK;
    // Enter anywhere but in the name box presses OK (there it confirms the name).
    for (int i = 1; i <= 4; ++i) Option1[i]->installEventFilter(this);
    OKPartner->installEventFilter(this);
    // The choices in the order they lie, top to bottom.
    const std::array<QWidget*, 6> order{Text5, Option1[2], Option1[3], Option1[4], Option1[1], OKPartner};
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    ResumeMatch = new QPushButton(area);
    // The resume button starts hidden with empty text, and offerResume shows it.
    ResumeMatch->setStyleSheet(OKPartner->styleSheet());
    ResumeMatch->hide();
    connect(ResumeMatch, &QPushButton::clicked, this, [this] { resumeClicked(); });

    FrameAdv = new StatisticsChart(area);
    FrameAdv->setFrameShape(QFrame::Box);
    TxtAdv = new QTextEdit(area);
    TxtAdv->setFrameShape(QFrame::NoFrame);
    TxtAdv->setReadOnly(true);
    // QT_TR_NOOP marks the captions under the class context for the tr call below. The third
    // caption's trailing blank is part of its key.
    for (int i = 1; i <= 3; ++i) {
        static const char* const captions[] = {"", QT_TR_NOOP("You-Matteo"), QT_TR_NOOP("You-Maria"),
                                               QT_TR_NOOP("You-Carlo ")};
        CMDStat[i] = new QPushButton(tr(captions[i]), area);
        CMDStat[i]->setStyleSheet(
            QStringLiteral("QPushButton { background-color: rgb(255,255,192); color: black; }"));
        CMDStat[i]->setMouseTracking(true);
        CMDStat[i]->installEventFilter(this);
        // Hides the TxtEnglish control and both hints before handing the button's number, 1..3, to
        // onStatistics.
        connect(CMDStat[i], &QPushButton::clicked, this, [this, i] {
            ui_.setVisible(Control::TxtEnglish, false);
            Adv->hide();
            PlAdv->hide();
            if (onStatistics) onStatistics(i);
        });
    }
    PlAdv = new QLabel(tr("Max 6 char. Enter to continue"), area);
    Adv = new QLabel(area);
    // Both hints share one place (placeHint) and hide when clicked, through the event filter.
    for (QLabel* hint : {PlAdv, Adv}) {
        hint->setStyleSheet(
            QStringLiteral("QLabel { background-color: black; color: white; padding-left: 2px; }"));
        hint->installEventFilter(this);
        hint->hide();
    }
    // Starts hidden, which skips layout until the panel is first shown.
    setShown(false);
}

void PartnerPanel::layout() {
    QFont f = ui_.window().area().font();
    for (QWidget* w : std::initializer_list<QWidget*>{Partner, FrameAdv, TxtAdv, PlAdv, Adv, CMDStat[1],
                                                      CMDStat[2], CMDStat[3]})
        w->setFont(f);
    QFont labelFont = f;
    // The font never goes below 9 pixels, however small the window is.
    labelFont.setPixelSize(std::max(9, tw(9.6 * 20)));  // 9.6 points
    for (int i = 1; i <= 3; ++i) Labels[i]->setFont(labelFont);
    QFont arial = f;
    arial.setFamily(QStringLiteral("Arial"));
    arial.setPixelSize(std::max(9, tw(8.4 * 20)));
    Label6->setFont(arial);

    // The placing, from the centre of the drawing area.
    const QSize avviso(tw(6852), tw(3876));
    // Top-left corner = centre minus half the size, so the backdrop is centred on (cx_, cy_).
    Avviso->setGeometry(qt::px(cx_ - avviso.width() / 2.0), qt::px(cy_ - avviso.height() / 2.0),
                        avviso.width(), avviso.height());
    // The offsets are pixels of the backdrop picture as drawn at its own size.
    const double k = avviso.width() / 571.0;
    // For example, with a backdrop 1142 wide k is 2, so off(15) is 30.
    const auto off = [k](double v) { return qt::px(v * k); };
    Partner->setGeometry(Avviso->x() + off(15), Avviso->y() + off(50), tw(2868), tw(2640));
    FrameAdv->setGeometry(Partner->x() + Partner->width() + off(5), Partner->y(), tw(430), tw(2640));
    TxtAdv->setGeometry(FrameAdv->x() + FrameAdv->width() + off(5), Partner->y(), tw(3000), tw(2640));
    const QSize stat(tw(1178), tw(271));
    // The buttons stand side by side above the frame, starting at the chart's left edge. Button i
    // sits (i-1) button widths along.
    for (int i = 1; i <= 3; ++i)
        CMDStat[i]->setGeometry(FrameAdv->x() + (i - 1) * stat.width(), Partner->y() - stat.height() - off(5),
                                stat.width(), stat.height());
    placeHint(PlAdv);
    placeHint(Adv);
    // Below the panel, on the backdrop, as wide as its text.
    ResumeMatch->adjustSize();
    ResumeMatch->setGeometry(Partner->x(), Partner->y() + Partner->height() + off(5),
                             std::max(tw(2868), ResumeMatch->sizeHint().width() + 16),
                             std::max(tw(240), ResumeMatch->sizeHint().height()));

    // Inside the panel (twips from its corner).
    Label5->move(tw(120), tw(45));
    Label5->adjustSize();
    // Wide enough for the default "Player" text plus a 12-pixel margin.
    const int nameWidth =
        std::max(tw(600), Text5->fontMetrics().horizontalAdvance(QStringLiteral("Player")) + 12);
    Text5->setGeometry(tw(1440), 0, nameWidth, std::max(tw(276), Text5->fontMetrics().height() + 4));
    Label6->move(tw(120), tw(570));
    Label6->adjustSize();
    // Each row is 240 below the last. For i = 3 the button sits at tw(1020), with the second name
    // beside it.
    for (int i = 2; i <= 4; ++i) {
        Option1[i]->setGeometry(tw(120), tw(780 + 240 * (i - 2)), tw(252), tw(252));
        Labels[i - 1]->move(tw(720), tw(780 + 240 * (i - 2)));
        Labels[i - 1]->adjustSize();
    }
    Option1[1]->setGeometry(tw(120), tw(1500), tw(3492), tw(300));
    OKPartner->setGeometry(tw(120), tw(2040), tw(2670), tw(240));

    // The system's fonts may be wider than the design's: every caption within the panel.
    Option1[1]->setFont(f);
    qt::shrinkFontUntil(
        Option1[1], [this] { return Option1[1]->x() + Option1[1]->sizeHint().width() <= Partner->width(); });
    for (int i = 1; i <= 3; ++i)
        qt::shrinkFontUntil(CMDStat[i], [b = CMDStat[i]] {
            return b->fontMetrics().horizontalAdvance(b->text()) + 6 <= b->width() &&
                   b->fontMetrics().height() <= b->height();
        });

    qt::fitPicture(Avviso, QStringLiteral("pictures/partner-backdrop"));
}

// Even a hidden panel keeps the centre for its next layout. The clearing below undoes both
// showChart's and labelClicked's colours.
void PartnerPanel::place(double cx, double cy) {
    cx_ = cx;
    cy_ = cy;
    // A hidden panel is laid out when it is shown.
    if (shown_) layout();
    // Then the information box is emptied and both boxes turn blue again.
    TxtAdv->clear();
    setBackground(TxtAdv, kInfoBlue, true);
    setBackground(FrameAdv, kInfoBlue);
}

void PartnerPanel::setShown(bool shown) {
    shown_ = shown;
    // Laid out before becoming visible, so nothing shows at an old place. Hiding also hides both
    // hints.
    if (shown) layout();
    for (QWidget* w : std::initializer_list<QWidget*>{Avviso, Partner, FrameAdv, TxtAdv, CMDStat[1],
                                                      CMDStat[2], CMDStat[3]})
        w->setVisible(shown);
    ResumeMatch->setVisible(shown && resumeOffered());
    if (!shown) {
        PlAdv->hide();
        Adv->hide();
        return;
    }
    // The backdrop lies beneath the rest; the hints above it.
    Avviso->lower();
    PlAdv->raise();
    Adv->raise();
    OKPartner->setFocus();
}

void PartnerPanel::setNameBox(const std::string& name) { Text5->setText(QString::fromStdString(name)); }

// Builds the three pairings from g_.st.nomi[1]. For example, "Abcd" gives "Abcd - Maria". While
// the name is "You", each pairing begins "You -", which the statistics hint checks.
void PartnerPanel::Leggi_Abbinamenti() {
    static const char* const partners[] = {"", " - Matteo", " - Maria", " - Carlo"};
    for (int i = 1; i <= 3; ++i) abbinamenti_[i] = g_.st.nomi[1] + partners[i];
}

void PartnerPanel::resetLabelColours() { hover(0); }

void PartnerPanel::clearInformation() { TxtAdv->clear(); }

void PartnerPanel::showChart(const storage::Chart& chart) {
    setBackground(TxtAdv, kChartPaper, true);
    setBackground(FrameAdv, kChartPaper);
    TxtAdv->setPlainText(QString::fromStdString(chart.text));
    FrameAdv->setBars(chart.winsTop, chart.lossesTop);
}

// A choice of 0 means no round button has been clicked, since the ids start at 1. The tooltip is
// cleared first, so it shows only after a refused click.
void PartnerPanel::okClicked() {
    OKPartner->setToolTip(QString());
    if (g_.st.scelta_partner == 0) {
        OKPartner->setToolTip(tr("Choose the Partner"));
        QToolTip::showText(OKPartner->mapToGlobal(OKPartner->rect().bottomLeft()), OKPartner->toolTip(),
                           OKPartner);
        return;
    }
    g_.st.partner_ok = true;
    ui_.clearSurface();
    // Pressing OK while a resume is offered counts as declining it.
    if (resumeOffered()) {
        withdrawResume();
        if (onResumeDeclined) onResumeDeclined();
    }
}

// An empty caption hides the button and withdraws the offer. The layout sizes the button to the
// new caption.
void PartnerPanel::offerResume(const QString& caption) {
    ResumeMatch->setText(caption);
    if (shown_) layout();
    ResumeMatch->setVisible(shown_ && !caption.isEmpty());
}

// The caption is the only record of the offer.
bool PartnerPanel::resumeOffered() const { return !ResumeMatch->text().isEmpty(); }

void PartnerPanel::withdrawResume() { offerResume(QString()); }

void PartnerPanel::resumeClicked() {
    // Withdrawn before the callback, so onResume finds no offer pending.
    withdrawResume();
    if (onResume) onResume();
}

void PartnerPanel::confirmName() {
    const QString text = Text5->text();
    // The validator already refuses surrogates, so size counts characters. The check is
    // case-sensitive: "Mariax" is refused and reset to "Player", while "maria" is accepted.
    if (text.size() >= 4 && text.size() <= 6) {
        for (const char* reserved : {"Matteo", "Maria", "Carlo"})
            if (text.contains(QLatin1String(reserved), Qt::CaseSensitive)) {
                Text5->setText(QStringLiteral("Player"));
                ui_.beep();
                return;
            }
        // The pairings are rebuilt before onNameConfirmed, so the owner sees the new ones.
        g_.st.nomi[1] = text.toStdString();
        Leggi_Abbinamenti();
        if (onNameConfirmed) onNameConfirmed();
        PlAdv->hide();
        return;
    }
    // A name of the wrong length beeps and stays in the box to be corrected.
    ui_.beep();
}

void PartnerPanel::labelClicked(int label) {
    ui_.setVisible(Control::Text4, false);
    ui_.setVisible(Control::TxtEnglish, false);
    // White paper marks a description, where blue is idle and pale yellow is a chart.
    setBackground(TxtAdv, Qt::white, true);
    TxtAdv->setPlainText(tr(description(label)));
}

// The label under the mouse turns dark red, and the others take the frame's button-text colour.
void PartnerPanel::hover(int label) {
    for (int i = 1; i <= 3; ++i)
        setTextColour(Labels[i],
                      i == label ? qt::toQColor(kDarkRed) : Partner->palette().color(QPalette::ButtonText));
}

void PartnerPanel::showHint(QLabel* hint, const QString& text) {
    // Both hints lie in one place: the other would peek out from under a shorter one.
    (hint == PlAdv ? Adv : PlAdv)->hide();
    hint->setText(text);
    placeHint(hint);
    hint->show();
    hint->raise();
}

void PartnerPanel::placeHint(QLabel* hint) {
    // As wide as its text, and above the backdrop, where it covers neither the
    // panel's title nor the statistics buttons.
    const QFontMetrics fm = hint->fontMetrics();
    const QSize size(std::max(tw(2387), fm.horizontalAdvance(hint->text()) + 8),
                     std::max(tw(288), fm.height() + 2));
    // Above the backdrop when there is room, otherwise 4 below it. For example, at backdrop y 10
    // with height 20, above is -14, so the hint goes below.
    const int above = Avviso->y() - size.height() - 4;
    hint->setGeometry(Partner->x(), above >= 0 ? above : Avviso->y() + Avviso->height() + 4, size.width(),
                      size.height());
}

// Every event goes on to QObject::eventFilter, except the two Enter cases, which return true so
// the key goes no further.
bool PartnerPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    for (int i = 1; i <= 3; ++i) {
        if (watched != Labels[i]) continue;
        if (type == QEvent::MouseButtonPress) labelClicked(i);
        if (type == QEvent::MouseMove) hover(i);
    }
    if (watched == Partner) {
        // A move over the frame means the mouse has left the labels, so their colours reset.
        if (type == QEvent::MouseMove) {
            resetLabelColours();
            PlAdv->hide();
        }
        if (type == QEvent::MouseButtonPress) ui_.setVisible(Control::TxtEnglish, false);
    }
    if (watched == Avviso && type == QEvent::MouseMove) {
        Adv->hide();
        PlAdv->hide();
    }
    // Runs onFirstPaint once only: painted_ is never cleared.
    if (watched == Avviso && type == QEvent::Paint && !painted_) {
        painted_ = true;
        if (onFirstPaint) onFirstPaint();
    }
    if (watched == Text5) {
        // Focus shows the length hint with its current text, which starts as "Max 6 char...".
        if (type == QEvent::FocusIn) showHint(PlAdv, PlAdv->text());
        if (type == QEvent::MouseMove) showHint(PlAdv, tr("From 4 to 6 char. Enter to confirm"));
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Swallowed, so Enter in the name box confirms the name instead of pressing OK.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                confirmName();
                return true;
            }
        }
    }
    if (type == QEvent::KeyPress &&
        (watched == OKPartner || std::find(Option1.begin() + 1, Option1.end(), watched) != Option1.end())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OKPartner->click();
            return true;
        }
    }
    if ((watched == PlAdv || watched == Adv) && type == QEvent::MouseButtonPress)
        static_cast<QWidget*>(watched)->hide();
    for (int i = 1; i <= 3; ++i)
        if (watched == CMDStat[i] && type == QEvent::MouseMove) {
            // A name still "You" gives pairings that begin "You -", and then the hint asks for a
            // name.
            const bool noName = abbinamenti_[i].compare(0, 5, "You -") == 0;
            showHint(Adv, noName ? tr("Type your name before click") : tr("Red line = Wins percentage"));
        }
    return QObject::eventFilter(watched, event);
}

}  // namespace velmora::screens
