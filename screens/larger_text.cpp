#include "larger_text.h"

// Qt
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QWidget>
#include <map>

// own
#include "ui_scale.h"

namespace velmora::screens {

bool largerTextChosen(const storage::OwnSettings& settings) { return settings.value(kLargerTextKey) == "on"; }

void useLargerMenusAndBoxes(bool on) {
    // The fonts these classes had before the choice was first made, to go back to.
    static std::map<QByteArray, QFont> usual;
    if (!on && usual.empty()) return;
    for (const char* widgetClass : {"QMenuBar", "QMenu", "QMessageBox"}) {
        const auto [kept, added] = usual.try_emplace(widgetClass, QApplication::font(widgetClass));
        QFont font = kept->second;
        if (on && font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * qt::kLargerTextFactor);
        if (on && font.pointSizeF() <= 0) font.setPixelSize(qRound(font.pixelSize() * qt::kLargerTextFactor));
        QApplication::setFont(font, widgetClass);
        // Qt tells only some of the widgets already made (not the menus): each is told here.
        for (QWidget* w : QApplication::allWidgets())
            if (w->inherits(widgetClass)) {
                QEvent changed(QEvent::ApplicationFontChange);
                QApplication::sendEvent(w, &changed);
            }
    }
}

}  // namespace velmora::screens
