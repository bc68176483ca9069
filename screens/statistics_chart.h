// The chart frame of the partner panel: two bars, the share of matches won
// (red) and not won (green), drawn at the frame's size so they stay sharp.
#pragma once

#include <QFrame>

namespace velmora::screens {

class StatisticsChart : public QFrame {
public:
    explicit StatisticsChart(QWidget* parent);

    // Tops of the bars in twips of the frame (2640: zero height, 0: full height); shows them.
    void setBars(int winsTop, int lossesTop);
    bool barsShown() const { return shown_; }
    int winsTop() const { return winsTop_; }
    int lossesTop() const { return lossesTop_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int winsTop_ = 2640, lossesTop_ = 2640;
    bool shown_ = false;
};

}  // namespace velmora::screens
