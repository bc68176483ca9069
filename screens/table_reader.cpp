/*
 * Describes the drawn table as a list of accessible items: the hand's cards first, then the
 * table's cards, the played card and each couple's sweep cards. Each item carries a name, where
 * the card lies, its rectangle, a role and whether the keyboard focus is on it. TableReader sets
 * the area's accessibleItems to rebuild this list on every query, so it always matches the present
 * state. focusChanged finds the focused item in the same list and sends a Focus event for it.
 */
#include "table_reader.h"

// Qt
#include <QCoreApplication>

// own
#include "card_names.h"
#include "cards.h"
#include "movement.h"

namespace velmora::screens {
namespace {

QString translatedCardName(int card) { return QString::fromStdString(cardName(card)); }

// The rectangle is rounded outward to whole pixels, and its height is always the card height of
// the state.
QRect cardRect(const GameState& s, double left, double top, double width) {
    return QRectF(left, top, width, s.altezza_carta).toAlignedRect();
}

}  // namespace

std::vector<qt::DrawnItem> tableItems(const Game& g, const TableFocus& focus, double drawingHeight) {
    const GameState& s = g.st;
    std::vector<qt::DrawnItem> items;
    // Before the table is laid out there is no card width, so the list is empty.
    if (s.larghezza_carta <= 0) return items;
    const double w = s.larghezza_carta;
    for (const int k : handPositions(s)) {
        // The card at hand position k of seat 1; its item counts as focused only in the Hand zone
        // at that same position.
        const int c = s.mani[k][1];
        items.push_back({translatedCardName(c), QCoreApplication::translate("table", "in your hand"),
                         cardRect(s, handLeft(s, 1, k), handTop(s, drawingHeight, 1, k), w),
                         QAccessible::Button, focus.zone == FocusZone::Hand && focus.handPosition == k});
    }
    for (const int c : tableCards(s)) {
        qt::DrawnItem item{translatedCardName(c), QCoreApplication::translate("table", "on the table"),
                           cardRect(s, s.carta[c].left, s.carta[c].top, w), QAccessible::CheckBox,
                           focus.zone == FocusZone::Table && focus.tableCard == c};
        // The table's cards are checkboxes, but they can be ticked only while the input state is
        // Verifica; their tick follows sel.
        item.checkable = s.stato_input == InputState::Verifica;
        item.checked = s.carta[c].sel;
        items.push_back(item);
    }
    // The played card is listed only when one is set, never in the Mazzo state, and only for a
    // player from 1 to 4, so the nomi lookup stays in range.
    if (s.carta_giocata != 0 && s.stato_input != InputState::Mazzo && s.giocatore >= 1 && s.giocatore <= 4)
        items.push_back({translatedCardName(s.carta_giocata),
                         QCoreApplication::translate("table", "played by %1")
                             .arg(QString::fromStdString(s.nomi[s.giocatore])),
                         cardRect(s, playSpotLeft(s), playSpotTop(s), w), QAccessible::Graphic});
    for (int couple = 1; couple <= 2; ++couple) {
        const std::vector<int>& sweeps = s.carte_scopa[coupleIndex(couple == 1 ? 1 : 2)];
        // Sweep positions count from 1, as sweepLeft and sweepTop take them.
        for (int k = 1; k <= static_cast<int>(sweeps.size()); ++k)
            items.push_back({translatedCardName(sweeps[k - 1]),
                             QCoreApplication::translate("table", "taken by %1 with a sweep")
                                 .arg(QString::fromStdString(s.coppie[couple])),
                             cardRect(s, sweepLeft(s, couple, k), sweepTop(s, k), w), QAccessible::Graphic});
    }
    return items;
}

TableReader::TableReader(qt::QtPlatform& platform, const Game& game, const TableFocus& focus)
    : ui_(platform), g_(game), focus_(focus) {
    qt::installDrawnAccessibility();
    qt::DrawingArea& area = ui_.window().area();
    // Built afresh on every query, from the game and focus as they are at that moment.
    area.accessibleItems = [this] { return tableItems(g_, focus_, ui_.drawingHeight()); };
}

void TableReader::focusChanged() {
    qt::DrawingArea& area = ui_.window().area();
    // Nothing is sent unless an accessibility client is active and the area has the keyboard
    // focus.
    if (!QAccessible::isActive() || !area.hasFocus()) return;
    const std::vector<qt::DrawnItem> items = area.accessibleItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].focused) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&area);
        auto* areaIface = static_cast<qt::DrawingAreaAccessible*>(iface);
        QAccessibleEvent event(&area, QAccessible::Focus);
        // The item's position in the list becomes the area's child index, and only the first
        // focused item is reported.
        event.setChild(areaIface->childIndexOfItem(static_cast<int>(i)));
        QAccessible::updateAccessibility(&event);
        return;
    }
}

}  // namespace velmora::screens
