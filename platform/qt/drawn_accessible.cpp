/*
 * Exposes what is painted on a DrawingArea to assistive technology. A factory, installed once,
 * gives each DrawingArea a DrawingAreaAccessible whose children are the area's real child widgets
 * first, then one table object per DrawnTable, then one object per DrawnItem. The area's
 * accessibleItems and accessibleTables callbacks are called anew on every query, and each child
 * object holds only an index, so answers reflect the current drawing. Child objects are registered
 * with QAccessible once per index, their ids kept in itemIds_ and tableIds_, and deleted when the
 * area's interface is destroyed.
 */
#include "drawn_accessible.h"

#include <QWidget>

#include "drawing_area.h"

namespace velmora::qt {
namespace {

// One drawn item: read from the area each time, so it is never out of date.
class DrawnItemAccessible : public QAccessibleInterface {
public:
    // Holds only the index; the item itself is looked up on every query.
    DrawnItemAccessible(DrawingAreaAccessible* parent, int item) : parent_(parent), item_(item) {}

    // Valid only while the index lies within the current item list; an object past the end stays
    // registered and becomes valid again if the list grows.
    bool isValid() const override { return parent_->isValid() && item_ < int(parent_->items().size()); }
    // A leaf with no backing QObject; hit testing among items is done by the parent's childAt.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // Name comes from the item's name and Description from its place; other text kinds are empty.
    QString text(QAccessible::Text t) const override {
        const DrawnItem it = item();
        if (t == QAccessible::Name) return it.name;
        if (t == QAccessible::Description) return it.place;
        return {};
    }
    // Item rectangles are in area coordinates; only the top-left corner is mapped to the screen,
    // the size is kept.
    QRect rect() const override {
        const QRect r = item().rect;
        return QRect(parent_->area()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return item().role; }
    // Graphic items are not focusable, an item counts as focused only while the area has keyboard
    // focus, and every item is invisible while the area is hidden.
    QAccessible::State state() const override {
        const DrawnItem it = item();
        QAccessible::State st;
        st.focusable = it.role != QAccessible::Graphic;
        st.focused = it.focused && parent_->area()->hasFocus();
        st.checkable = it.checkable;
        st.checked = it.checked;
        st.invisible = !parent_->area()->isVisible();
        return st;
    }

private:
    // Copies the whole list from the area's callback; an index beyond it yields a default
    // DrawnItem.
    DrawnItem item() const {
        const std::vector<DrawnItem> all = parent_->items();
        return item_ < int(all.size()) ? all[item_] : DrawnItem{};
    }

    DrawingAreaAccessible* parent_;
    int item_;
};

// One table of widgets: its cells are the widgets' own accessible objects.
class DrawnTableAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    DrawnTableAccessible(DrawingAreaAccessible* parent, int table) : parent_(parent), table_(table) {}

    bool isValid() const override { return parent_->isValid() && table_ < int(parent_->tables().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    // Cells are numbered row by row: with 3 columns, index 7 is row 2, column 1. No columns means
    // no children.
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        return columns ? cellAt(index / columns, index % columns) : nullptr;
    }
    // The column count comes from the column descriptions, not from row lengths, so a shorter row
    // gives null children.
    int childCount() const override { return rowCount() * columnCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A linear search; each child call reads the table from the area again.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? table().name : QString();
    }
    // The union of the present widgets' screen rectangles; null cells are skipped and an empty
    // table gives an empty rectangle.
    QRect rect() const override {
        QRect r;
        for (const auto& row : table().rows)
            for (QWidget* w : row)
                if (w) r |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        return r;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override { return {}; }
    // Only the table interface is offered, which is how Qt reaches the table methods below.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Out-of-range positions and empty cells give null; otherwise the widget's own accessible
    // object is returned, so a screen reader lands on the real control.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const DrawnTable t = table();
        if (row < 0 || row >= int(t.rows.size()) || column < 0 || column >= int(t.rows[row].size()))
            return nullptr;
        QWidget* w = t.rows[row][column];
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }
    // Selection is not supported: every query answers none and every change returns false.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // QList::value gives an empty string for a column without a description.
    QString columnDescription(int column) const override { return table().columns.value(column); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return int(table().columns.size()); }
    int rowCount() const override { return int(table().rows.size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Copies the whole list from the area's callback; an index beyond it yields an empty
    // DrawnTable.
    DrawnTable table() const {
        const std::vector<DrawnTable> all = parent_->tables();
        return table_ < int(all.size()) ? all[table_] : DrawnTable{};
    }

    DrawingAreaAccessible* parent_;
    int table_;
};

// Made once per index and kept: a screen reader holds on to the objects it was given.
template <typename Make>
QAccessibleInterface* kept(std::vector<QAccessible::Id>& ids, int index, Make make) {
    // Registers objects for every index up to the one asked for, in order, so ids[i] always
    // belongs to index i: asking for item 3 first also makes items 0 to 2.
    while (int(ids.size()) <= index)
        ids.push_back(QAccessible::registerAccessibleInterface(make(int(ids.size()))));
    return QAccessible::accessibleInterface(ids[index]);
}

// Matches DrawingArea widgets by class name; returning null for any other class leaves it to Qt's
// own interfaces.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(DrawingArea::staticMetaObject.className()) && object->isWidgetType())
        return new DrawingAreaAccessible(static_cast<DrawingArea*>(object));
    return nullptr;
}

}  // namespace

// The area is a Pane whose widget children are found by QAccessibleWidget.
DrawingAreaAccessible::DrawingAreaAccessible(DrawingArea* area)
    : QAccessibleWidget(area, QAccessible::Pane) {}

// The registered children hold a raw pointer back to this object, so they are deleted with it.
DrawingAreaAccessible::~DrawingAreaAccessible() {
    for (const QAccessible::Id id : itemIds_) QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : tableIds_) QAccessible::deleteAccessibleInterface(id);
}

DrawingArea* DrawingAreaAccessible::area() const { return static_cast<DrawingArea*>(widget()); }

std::vector<DrawnItem> DrawingAreaAccessible::items() const {
    DrawingArea* a = area();
    // A missing widget or unset callback gives no items.
    return a && a->accessibleItems ? a->accessibleItems() : std::vector<DrawnItem>{};
}

std::vector<DrawnTable> DrawingAreaAccessible::tables() const {
    DrawingArea* a = area();
    return a && a->accessibleTables ? a->accessibleTables() : std::vector<DrawnTable>{};
}

QAccessibleInterface* DrawingAreaAccessible::itemInterface(int item) const {
    // The child objects take a non-const parent pointer, so the const lookup casts it away.
    auto* self = const_cast<DrawingAreaAccessible*>(this);
    return kept(itemIds_, item, [self](int i) { return new DrawnItemAccessible(self, i); });
}

QAccessibleInterface* DrawingAreaAccessible::tableInterface(int table) const {
    auto* self = const_cast<DrawingAreaAccessible*>(this);
    return kept(tableIds_, table, [self](int i) { return new DrawnTableAccessible(self, i); });
}

// Children come in a fixed order: the area's own widgets, then the tables, then the drawn items.
int DrawingAreaAccessible::childCount() const {
    return QAccessibleWidget::childCount() + int(tables().size()) + int(items().size());
}

// With 2 widgets and 1 table, indexes 0 and 1 are widgets, 2 is the table and 3 onward are items
// 0, 1 and so on; an index past the items gives null.
QAccessibleInterface* DrawingAreaAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount(), tableCount = int(tables().size());
    if (index < widgets) return QAccessibleWidget::child(index);
    if (index < widgets + tableCount) return tableInterface(index - widgets);
    const int item = index - widgets - tableCount;
    return item < int(items().size()) ? itemInterface(item) : nullptr;
}

// Kept objects are matched by identity; one whose index now lies beyond the current list is
// reported as not a child, and items take their position from childIndexOfItem.
int DrawingAreaAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int widgets = QAccessibleWidget::childCount(), tableCount = int(tables().size());
    for (std::size_t i = 0; i < tableIds_.size(); ++i)
        if (QAccessible::accessibleInterface(tableIds_[i]) == child)
            return int(i) < tableCount ? widgets + int(i) : -1;
    for (std::size_t i = 0; i < itemIds_.size(); ++i)
        if (QAccessible::accessibleInterface(itemIds_[i]) == child)
            return int(i) < int(items().size()) ? childIndexOfItem(int(i)) : -1;
    return QAccessibleWidget::indexOfChild(child);
}

// While the area has focus, the first item marked focused is the focus child; otherwise the
// widget's own answer is used.
QAccessibleInterface* DrawingAreaAccessible::focusChild() const {
    if (area()->hasFocus()) {
        const std::vector<DrawnItem> all = items();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].focused) return itemInterface(int(i));
    }
    return QAccessibleWidget::focusChild();
}

// Real child widgets win over drawn items; the screen point is mapped into area coordinates before
// testing.
QAccessibleInterface* DrawingAreaAccessible::childAt(int x, int y) const {
    if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
    const QPoint local = area()->mapFromGlobal(QPoint(x, y));
    const std::vector<DrawnItem> all = items();
    // The last drawn lies on top.
    for (int i = int(all.size()) - 1; i >= 0; --i)
        if (all[i].rect.contains(local)) return itemInterface(i);
    return nullptr;
}

// A description set on the area takes priority over QAccessibleWidget's own text.
QString DrawingAreaAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description && !area()->accessibleDescription().isEmpty())
        return area()->accessibleDescription();
    return QAccessibleWidget::text(t);
}

// Called from each DrawingArea constructor; the static flag installs the factory only on the first
// call.
void installDrawnAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(makeInterface);
}

}  // namespace velmora::qt
