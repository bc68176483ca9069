/*
 * Turns key presses on the drawing area into table keys and acts on them, keeping the focus among
 * the cards in step with the game. The constructor routes the area's onKey to key(). key() sends
 * Enter and Space to the seat-draw button while it shows, and every other table key to pressKey
 * with the kept focus. After each key, refresh() settles the focus, moves the ring and calls
 * onFocusChanged only when the focused card or zone changed.
 */
#include "table_keyboard.h"

// Qt
#include <QKeyEvent>
#include <QPushButton>

namespace velmora::screens {
namespace {

// Tab and Backtab both give Tab, and Return and Enter both give Enter; any other key returns false
// and leaves key as it was.
bool tableKeyOf(const QKeyEvent* event, TableKey& key) {
    switch (event->key()) {
        case Qt::Key_Left:
            key = TableKey::Left;
            return true;
        case Qt::Key_Right:
            key = TableKey::Right;
            return true;
        case Qt::Key_Up:
            key = TableKey::Up;
            return true;
        case Qt::Key_Down:
            key = TableKey::Down;
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            key = TableKey::Tab;
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key = TableKey::Enter;
            return true;
        case Qt::Key_Space:
            key = TableKey::Space;
            return true;
        default:
            return false;
    }
}

}  // namespace

TableKeyboard::TableKeyboard(qt::QtPlatform& platform, Game& game) : ui_(platform), g_(game) {
    qt::DrawingArea& area = ui_.window().area();
    area.setFocusPolicy(Qt::StrongFocus);
    area.onKey = [this](QKeyEvent* event) { return key(event); };
    // The seat-draw button is pressed from the table, so the focus stays on the cards.
    ui_.window().control(Control::OKcontinua)->setFocusPolicy(Qt::NoFocus);
}

bool TableKeyboard::key(QKeyEvent* event) {
    TableKey k{};
    // Keys held with Ctrl or Alt, and keys the table does not know, are reported unused.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || !tableKeyOf(event, k)) return false;
    auto* button = static_cast<QPushButton*>(ui_.window().control(Control::OKcontinua));
    // While the seat-draw button shows, Enter and Space press it instead of acting on the focused
    // card.
    if ((k == TableKey::Enter || k == TableKey::Space) && button->isVisible()) {
        button->click();
        return true;
    }
    bool used = false;
    try {
        // A quit asked during the key still goes on to refresh, and the key then counts as unused.
        used = pressKey(g_, focus_, k);
    } catch (const QuitRequested&) {
        ui_.requestQuit();
    }
    // Run after every table key, used or not, so the ring follows whatever the game did.
    refresh();
    return used;
}

void TableKeyboard::refresh() {
    settleFocus(g_.st, focus_);
    qt::DrawingArea& area = ui_.window().area();
    // The partner panel's controls keep the focus while it shows; afterwards it comes back here.
    if (QWidget* f = area.window()->focusWidget(); !f || !f->isVisible()) area.setFocus();
    const Box b = focusBox(g_, focus_);
    area.setFocusRing(QRectF(b.x, b.y, b.width, b.height));
    const int card = focusedCard(g_.st, focus_);
    // Both card and zone are compared, so moving to another zone is reported even when focusedCard
    // gives the same value.
    if (card != shownCard_ || focus_.zone != shownZone_) {
        shownCard_ = card;
        shownZone_ = focus_.zone;
        if (onFocusChanged) onFocusChanged();
    }
}

}  // namespace velmora::screens
