// The partner panel, shown before every match: the user's name, the choice of
// partner (or a random draw of the couples), a description of each computer
// player, and the three statistics buttons with their chart frame.
//
// Name rules (Enter in the name box): 4 to 6 characters are taken as the name,
// unless they contain "Matteo", "Maria" or "Carlo" (exact case), which resets the
// box to "Player" with a beep; fewer characters beep and change nothing.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <string>

#include "game.h"
#include "qt_platform.h"
#include "statistics_chart.h"
#include "statistics_codec.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QWidget;

namespace velmora::screens {

class NameValidator;

class PartnerPanel : public QObject, public qt::PanelView {
    Q_OBJECT
public:
    PartnerPanel(qt::QtPlatform& platform, Game& game);
    ~PartnerPanel() override;

    // qt::PanelView
    void place(double cx, double cy) override;
    void setShown(bool shown) override;
    bool shown() const override { return shown_; }
    void setNameBox(const std::string& name) override;

    // The couple strings of the statistics buttons, rebuilt from the user's name.
    void Leggi_Abbinamenti();
    const std::array<std::string, 4>& abbinamenti() const { return abbinamenti_; }
    // The three partner labels back to the button-text colour.
    void resetLabelColours();
    // Empties the information box.
    void clearInformation();
    // A couple's statistics: the text in the information box, the bars in the frame.
    void showChart(const storage::Chart& chart);

    // Called when a confirmed name is to be saved.
    std::function<void()> onNameConfirmed;
    // The click of statistics button 1..3 (the chart is drawn there).
    std::function<void(int)> onStatistics;
    // Called when the panel's first picture has reached the screen.
    std::function<void()> onFirstPaint;

    // Offers an unfinished match: a button with `caption` beside OK. Its click calls
    // onResume; OK declines the offer and calls onResumeDeclined. Either takes the offer away.
    void offerResume(const QString& caption);
    bool resumeOffered() const;
    std::function<void()> onResume;
    std::function<void()> onResumeDeclined;

    // The controls, by their names.
    QLabel* Avviso = nullptr;
    QFrame* Partner = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr;
    QLineEdit* Text5 = nullptr;
    std::array<QRadioButton*, 5> Option1{};  // 1 random, 2 Matteo, 3 Maria, 4 Carlo
    std::array<QLabel*, 4> Labels{};         // Label1..Label3 at 1..3
    QPushButton* OKPartner = nullptr;
    QPushButton* ResumeMatch = nullptr;  // beside OK while an unfinished match is offered
    StatisticsChart* FrameAdv = nullptr;
    QTextEdit* TxtAdv = nullptr;
    std::array<QPushButton*, 4> CMDStat{};  // 1..3
    QLabel *PlAdv = nullptr, *Adv = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pixels of a length given in the window's design twips.
    int tw(double twips) const { return qt::px(ui_.window().twips(twips)); }
    void build();
    void layout();
    void confirmName();
    void okClicked();
    void resumeClicked();
    void withdrawResume();
    void labelClicked(int label);
    void hover(int label);
    void showHint(QLabel* hint, const QString& text);
    void placeHint(QLabel* hint);

    qt::QtPlatform& ui_;
    Game& g_;
    NameValidator* nameValidator_ = nullptr;
    std::array<std::string, 4> abbinamenti_;
    bool shown_ = false;
    bool painted_ = false;
    double cx_ = 0, cy_ = 0;
};

}  // namespace velmora::screens
