// The table window: caption, menu bar, the drawing area and the controls that
// lie on it (the seat-draw button, the copyright label, the capture marker, the
// title picture and the rules, help and information boxes). Controls are placed
// in drawing-area pixels; their sizes are designed in twips and follow the window.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>

#include "drawing_area.h"
#include "platform.h"
#include "ui_scale.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;

namespace velmora::qt {

// Menu commands of the table window, with the item's index where there is one.
enum class Command {
    TipoGioco,  // index 0 or 2
    Score,      // index 1 or 2
    Rules,
    MusicNone,
    MusicSequential,
    MusicPiece,  // index 1..17
    Rate,        // index 1..3
    DeleteStatistics,
    Help,
    Info,
    Quit,
    ComputerPlayers,  // index 0 the characters, 1 the expert
    Hint,
    History,
    Language,  // index 0 the desktop's, 1 English, 2 Italian
    LargerText,
};

inline constexpr int kMusicEntries = 17;

// The caption and border shared by the program's top-level windows.
void decorateProgramWindow(QWidget* window);

class TableWindow : public QMainWindow {
    Q_OBJECT
public:
    TableWindow();
    ~TableWindow() override;

    DrawingArea& area() { return *area_; }
    // Twips to pixels at the scale of the controls and fonts for the drawing area's size.
    double twips(double t) const { return t / kTwipsPerPixel * scale_; }

    QWidget* control(Control c) const;
    // Places and sizes in drawing-area pixels.
    void moveControl(Control c, double left, double top);
    void resizeControl(Control c, double width, double height);
    QSize controlSize(Control c) const;
    void setCaption(Control c, const QString& text);
    // The status line's lines (one a line), the first `earlier` of them shown dimmed.
    void setStatus(const QString& lines, int earlier);
    // Moves a shown box where it covers no part of the status line.
    void placeClearOfStatus(QWidget* box);
    void setInfoTexts(const QString& rules, const QString& help, const QString& info);

    // The status line's font: at least the names' size.
    QFont statusFont() const;

    QAction* menuAction(Menu m) const;
    QAction* musicEntry(int index) const { return music_.at(index); }  // 0 "None", 1..17
    QAction* musicSequential() const { return sequential_; }
    QAction* languageEntry(int index) const { return languages_.at(index); }  // as Command::Language
    QAction* largerTextEntry() const { return commands_.at(Command::LargerText); }
    // The status line, the boxes and the table's texts larger, the printed names outlined.
    void setLargerText(bool on);
    QAction* computerPlayersEntry(int index) const {
        return computerPlayers_.at(index);
    }  // 0 Characters, 1 Expert
    QAction* command(Command c) const;
    // Music entry 1..17: its caption, whether it can be chosen, its check mark.
    void setMusicEntry(int index, const QString& caption, bool enabled, bool checked);

    std::function<void(Command, int)> onCommand;
    std::function<void()> onCloseBox;
    std::function<void()> onGameMenuShown;
    // Raised when the window moves or changes size on the desktop.
    std::function<void()> onPlaceChanged;
    // Raised after the controls were rescaled to a new size of the drawing area.
    std::function<void()> onLayoutChanged;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void rescale(QSize oldArea);
    void applyFonts();
    void fitTextBoxes();
    void fitSeatDrawButton();
    void fitStatus();
    QAction* addCommand(QMenu* menu, const QString& caption, Command c, int index, bool checkable);

    DrawingArea* area_ = nullptr;
    double scale_ = 1;
    double textFactor_ = 1;  // kLargerTextFactor with larger text
    std::map<Menu, QAction*> menus_;
    std::map<Command, QAction*> commands_;
    std::array<QAction*, kMusicEntries + 1> music_{};
    QAction* sequential_ = nullptr;
    std::array<QAction*, 2> computerPlayers_{};
    std::array<QAction*, 3> languages_{};

    QPushButton* okContinua_ = nullptr;
    QLabel* lblRight_ = nullptr;
    QLabel* led_ = nullptr;
    QLabel* testo_ = nullptr;
    QTextEdit* txtEnglish_ = nullptr;
    QTextEdit* txtHelp_ = nullptr;
    QLabel* text4_ = nullptr;
    QLabel* status_ = nullptr;
    QString statusLines_;
    int statusEarlier_ = 0;
    // Sizes designed in twips; a control sized by the game keeps its pixel size instead.
    std::map<Control, QSizeF> designTwips_;
    std::map<Control, QSizeF> fixedPixels_;
};

}  // namespace velmora::qt
