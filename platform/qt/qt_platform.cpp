#include "qt_platform.h"

// Qt
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>
#include <utility>

// own
#include "card_pictures.h"
#include "qt_color.h"
#include "screen_fit.h"
#include "ui_scale.h"

namespace velmora::qt {
namespace {

// Returns once the window is on the screen (or after a short time without it).
void waitForExposure(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle || handle->isExposed()) return;
    QEventLoop loop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(2000);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] {
                         if (handle->isExposed()) loop.quit();
                     });
    loop.exec();
}

}  // namespace

void showMaximisedOnScreen(QWidget* window) {
    // The whole available area also where no window manager maximises the window.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    waitForExposure(window);
}

// At the kept place, on the screen that holds most of it and inside its bounds. A
// maximised window fills that screen and keeps the place as its normal geometry.
void showAtPlace(QWidget* window, const QRect& kept, bool maximised) {
    const QList<QRect> screens = availableScreenAreas();
    const QRect place = fitOnScreens(kept, screens);
    window->setGeometry(place);
    if (maximised) window->setWindowState(Qt::WindowMaximized);
    window->show();
    waitForExposure(window);
    // The whole available area also where no window manager maximises the window.
    if (maximised && !fillsAScreen(window->frameGeometry(), screens))
        if (const QScreen* screen = QGuiApplication::screenAt(place.center()))
            window->setGeometry(screen->availableGeometry());
}

QtPlatform::QtPlatform() : window_(std::make_unique<TableWindow>()) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTick_) onTick_();
    });
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::requestQuit() {
    quit_ = true;
    // Wake a wait that sleeps, so it sees the flag at once.
    if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

void QtPlatform::fail(std::exception_ptr error) {
    if (!failure_) failure_ = std::move(error);
    if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

void QtPlatform::throwIfEnding() {
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    if (quit_) throw QuitRequested();
}

double QtPlatform::drawingWidth() const { return window_->area().width(); }
double QtPlatform::drawingHeight() const { return window_->area().height(); }
void QtPlatform::clearSurface() { window_->area().clear(); }

void QtPlatform::fillBox(double x1, double y1, double x2, double y2, Rgb colour) {
    window_->area().fillBox(x1, y1, x2, y2, toQColor(colour));
}

void QtPlatform::outlineBox(double x1, double y1, double x2, double y2, Rgb colour) {
    window_->area().outlineBox(x1, y1, x2, y2, toQColor(colour));
}

void QtPlatform::pasteCard(int card, double x, double y, double w, double h) {
    window_->area().paste(pictures().face(card, QSize(px(w), px(h))), x, y);
}

void QtPlatform::pasteBack(Back back, double x, double y, double w, double h) {
    const QString name = back == Back::Vertical ? QStringLiteral("cards/back-vertical")
                                                : QStringLiteral("cards/back-horizontal");
    window_->area().paste(pictures().picture(name, QSize(px(w), px(h))), x, y);
}

void QtPlatform::print(double x, double y, std::string_view text, Rgb colour, int fontSize) {
    window_->area().print(x, y, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                          toQColor(colour), fontSize);
}

Rgb QtPlatform::pixel(double x, double y) const {
    const QRgb c = window_->area().pixel(x, y);
    return Rgb{static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
               static_cast<std::uint8_t>(qBlue(c))};
}

QSize QtPlatform::outerSize() const {
    if (window_->isVisible()) return window_->frameGeometry().size();
    // Not shown yet: the size it will have maximised.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(0, 0);
}

double QtPlatform::outerWidthTwips() const { return outerSize().width() * kTwipsPerPixel; }
double QtPlatform::outerHeightTwips() const { return outerSize().height() * kTwipsPerPixel; }

Size QtPlatform::cardImageSize() const { return {kCardPictureWidth, kCardPictureHeight}; }

// One factor for both sides (to the pixel), taken from the drawing area's size.
double QtPlatform::factorX() const { return cardSizeFor(window_->area().size()).width() / kCardPictureWidth; }
double QtPlatform::factorY() const {
    return cardSizeFor(window_->area().size()).height() / kCardPictureHeight;
}

void QtPlatform::showTable() {
    TableWindow& w = *window_;
    if (!w.isVisible() && startPlace_) showAtPlace(&w, *startPlace_, startMaximised_);
    if (!w.isVisible()) showMaximisedOnScreen(&w);
    w.raise();
    w.activateWindow();
}

void QtPlatform::moveControl(Control c, double left, double top) { window_->moveControl(c, left, top); }
void QtPlatform::resizeControl(Control c, double width, double height) {
    window_->resizeControl(c, width, height);
}

Size QtPlatform::controlSize(Control c) const {
    const QSize s = window_->controlSize(c);
    return {double(s.width()), double(s.height())};
}

void QtPlatform::setVisible(Control c, bool visible) {
    if (c == Control::PartnerPanel) {
        if (panel_) panel_->setShown(visible);
        return;
    }
    if (QWidget* w = window_->control(c)) w->setVisible(visible);
}

bool QtPlatform::isVisible(Control c) const {
    if (c == Control::PartnerPanel) return panel_ && panel_->shown();
    const QWidget* w = window_->control(c);
    return w && !w->isHidden();
}

void QtPlatform::setCaption(Control c, const std::string& text) {
    window_->setCaption(c, QString::fromStdString(text));
}

void QtPlatform::setStatus(const std::string& lines, int earlier) {
    window_->setStatus(QString::fromStdString(lines), earlier);
}

void QtPlatform::placePartnerPanel(double cx, double cy) {
    if (panel_) panel_->place(cx, cy);
}

void QtPlatform::setNameBox(const std::string& name) {
    if (panel_) panel_->setNameBox(name);
}

void QtPlatform::setMenuEnabled(Menu m, bool enabled) { window_->menuAction(m)->setEnabled(enabled); }
void QtPlatform::setMenuChecked(Menu m, bool checked) { window_->menuAction(m)->setChecked(checked); }

void QtPlatform::beep() {
    ++beeps_;
    QApplication::beep();
}

void QtPlatform::playCardSound() {
    ++cardSounds_;
    if (onCardSound) onCardSound();
}

void QtPlatform::startTimer(int milliseconds) {
    timer_.start(static_cast<int>(std::lround(milliseconds * timeScale_)));
}

void QtPlatform::waitUntil(Wait what, const std::function<bool()>& done) {
    if (onWaitStarts) onWaitStarts(what);
    if (onWait) onWait(what);
    throwIfEnding();
    if (done()) return;

    QEventLoop loop;
    bool leaving = false;
    // Checked each time the dispatcher has run what was due and is about to sleep.
    const auto check = QObject::connect(QAbstractEventDispatcher::instance(),
                                        &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
                                            if (!leaving && (quit_ || failure_ || done())) {
                                                leaving = true;
                                                loop.quit();
                                            }
                                        });
    loop.exec();
    QObject::disconnect(check);
    throwIfEnding();
    if (done()) return;
    // The loop was ended from outside: the application itself is quitting.
    quit_ = true;
    throw QuitRequested();
}

int QtPlatform::runAside(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    std::atomic<bool> finished = false;
    // An exception of the work is carried back to the window's thread and thrown there.
    std::exception_ptr failure;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
        dispatcher->wakeUp();  // the window's loop may be asleep: let it see the end
    });
    // The work reads state the events do not change; it is joined even when a quit
    // unwinds the wait, so it never outlives what it reads.
    struct Joiner {
        std::thread& t;
        ~Joiner() { t.join(); }
    } joiner{worker};
    waitUntil(Wait::Delay, [&] { return finished.load(); });
    if (failure) std::rethrow_exception(failure);
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count());
}

void QtPlatform::processEvents() {
    QCoreApplication::processEvents();
    throwIfEnding();
}

}  // namespace velmora::qt
