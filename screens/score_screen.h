// The score window: after each hand a row of five figures per couple (cards,
// coins, primiera, settebello, sweeps) under the couples' names, the running
// totals, each couple's best primiera card per suit in the top band, and all 40
// cards split into the two couples' captures. Its "&Game" menu decides how the
// match goes on: Continue, New Game, EXIT. Closing it ends the program.
//
// Places are those of the window's design (pixels on a 1024 x 779 area), scaled
// by one factor that follows the window's size, so the table stays readable.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "drawing_area.h"
#include "platform.h"

class QAction;
class QLabel;
class QPushButton;

namespace velmora::screens {

class ScoreScreen : public QMainWindow, public ScoreWindow {
    Q_OBJECT
public:
    ScoreScreen();
    ~ScoreScreen() override;

    // ScoreWindow
    void show() override;
    void hide() override;
    void unload() override;
    void setCoupleNames(const std::string& couple1, const std::string& couple2) override;
    void addHandRow(int rowIndex, const std::array<std::string, 5>& couple1,
                    const std::array<std::string, 5>& couple2) override;
    void setTotals(int couple1, int couple2, int leader) override;
    void setPrimieraCard(int k, int card) override;
    void setContinueEnabled(bool enabled) override;
    void setMatchResult(const std::string& line) override;
    void showCapturedCards(const std::array<int, 40>& cards, int n1, double cardWidth,
                           double cardHeight) override;

    bool loaded() const { return loaded_; }
    qt::DrawingArea& area() { return *area_; }
    // LBLdat(index), or null when it does not exist.
    QLabel* LBLdat(int index) const;
    // The couples' tables as a screen reader reads them.
    std::vector<qt::DrawnTable> readableTables() const;
    int highestLabel() const { return labels_.empty() ? 0 : labels_.rbegin()->first; }
    QLabel* lblTot(int i) const { return lblTot_[i]; }
    QLabel* imgset(int k) const { return imgset_[k]; }
    QAction* continua() const { return continua_; }
    QAction* newgame() const { return newgame_; }
    QAction* quit() const { return quit_; }
    QPushButton* continueButton() const { return continueButton_; }
    QPushButton* newGameButton() const { return newGameButton_; }
    // Opens the replay of the hand just played at the user's first play that was not best;
    // it waits, disabled, until the review of the hand is ready.
    QPushButton* reviewButton() const { return reviewButton_; }
    void setReviewReady(bool ready);
    QLabel* resultLine() const { return resultLine_; }
    // The button Enter presses: New Game once the match is decided, else Continue.
    QPushButton* defaultButton() const;
    // Design pixels to pixels at the window's present size.
    double d(double v) const { return v * scale_; }

    std::function<void()> onContinue, onNewGame, onExit, onCloseBox, onReview;
    // Told when the window goes away while it had the keyboard.
    std::function<void()> onHiddenWhileActive;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void showOnScreen();
    void hideAndHandBack();
    // Everything shown placed, sized and painted again for the window's present size.
    void layOut();
    QLabel* newLabel(int index, QColor back);
    void setRowFont(QLabel* label) const;
    // Where LBLdat(index) lies at the present size.
    QRect labelRect(int index) const;
    void placeTotals();
    void placePrimieraCard(int k);
    // The captured cards at the bottom; returns the top of their band.
    double paintCapturedCards();
    int bottomOf(int index) const;
    // The result line and the buttons in the middle, between the couples' tables.
    void placeButtons(double top, double bottom);
    QFont buttonFont() const;

    qt::DrawingArea* area_ = nullptr;
    QAction *continua_ = nullptr, *newgame_ = nullptr, *quit_ = nullptr;
    QPushButton *continueButton_ = nullptr, *newGameButton_ = nullptr, *reviewButton_ = nullptr;
    QLabel* resultLine_ = nullptr;
    std::map<int, QLabel*> labels_;
    std::array<QLabel*, 2> lblTot_{};
    std::array<QLabel*, 9> imgset_{};  // 1..8
    std::array<int, 9> primiera_{};    // the card each imgset shows, 0 none
    struct Captured {
        std::array<int, 40> cards;
        int n1;
        double width, height;
    };
    std::optional<Captured> captured_;
    bool loaded_ = false;
    double scale_ = 1;
};

}  // namespace velmora::screens
