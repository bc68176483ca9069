// What a screen reader is told of a drawing area: each thing drawn on it that a
// player acts on or reads (a card) becomes an accessible object of its own, with
// a name, a role, a place ("in your hand") and its rectangle, below the area's
// child widgets. The area says what there is; these classes only speak for it.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace velmora::qt {

class DrawingArea;

struct DrawnItem {
    QString name;   // "7 of Coins"
    QString place;  // "in your hand", "on the table", ...
    QRect rect;     // in the area's pixels
    QAccessible::Role role = QAccessible::Graphic;
    bool focused = false;
    bool checkable = false, checked = false;
};

// Widgets laid out as a table on the area (the score window's rows of figures),
// read as one: a name, the column headings, and the cells row by row.
struct DrawnTable {
    QString name;
    QStringList columns;
    std::vector<std::vector<QWidget*>> rows;
};

// The area's accessible object: its widgets first, then its tables, then the drawn items.
class DrawingAreaAccessible : public QAccessibleWidget {
public:
    explicit DrawingAreaAccessible(DrawingArea* area);
    ~DrawingAreaAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    DrawingArea* area() const;
    // The items as the area has them now.
    std::vector<DrawnItem> items() const;
    std::vector<DrawnTable> tables() const;
    // Index among all children of drawn item i.
    int childIndexOfItem(int item) const {
        return QAccessibleWidget::childCount() + int(tables().size()) + item;
    }

private:
    QAccessibleInterface* itemInterface(int item) const;
    QAccessibleInterface* tableInterface(int table) const;
    mutable std::vector<QAccessible::Id> itemIds_, tableIds_;
};

// Makes the accessible objects of drawing areas (once per program).
void installDrawnAccessibility();

}  // namespace velmora::qt
