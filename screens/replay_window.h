// The replay of a recorded hand: the table as it was dealt with all four hands face
// up, stepped play by play (buttons, and the arrow keys, Home and End), each play told
// in the status line's words, and the hand's score table at the end. Where the expert's
// review of the hand is given, the position before each graded play tells the grade
// and the points given up and outlines the better play as the hint does. The deck as
// sealed before the cut and the seal's salt are shown, so the fingerprint can be
// checked. Nothing is written anywhere.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "hand_record.h"
#include "play_review.h"
#include "replay_model.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace velmora::qt {
class DrawingArea;
}

namespace velmora::screens {

class ScoreScreen;

class ReplayWindow : public QMainWindow {
    Q_OBJECT
public:
    // The hand of a match line and a hand line of a record; `step` the state shown first
    // (0 as dealt; n after play n).
    ReplayWindow(const HandRecord& hand, int step = 0, QWidget* parent = nullptr);
    ~ReplayWindow() override;

    // A window of its own, deleted when closed, shown at `step`; from the lines of a record.
    // Null when the lines do not hold a hand.
    static ReplayWindow* open(std::string_view matchLine, std::string_view handLine, int step = 0,
                              QWidget* parent = nullptr);

    // The expert's review of the hand (every play, in order), and the match's accuracy so far.
    void setReview(const review::HandReview& review, std::optional<double> matchAccuracy = std::nullopt);
    // The state before the user's first play that was not best; the first state when there is none.
    int firstUserPlayNotBest() const;

    const ReplayModel& model() const { return model_; }
    int step() const { return step_; }
    int lastStep() const { return static_cast<int>(model_.steps().size()) - 1; }
    void showStep(int step);

    qt::DrawingArea& area() { return *area_; }
    ScoreScreen& scoreTable() { return *score_; }
    bool scoreShown() const;
    QPushButton* firstButton() const { return first_; }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* lastButton() const { return last_; }
    QLabel* statusLabel() const { return status_; }
    QLabel* positionLabel() const { return position_; }
    QLabel* reviewLabel() const { return review_; }
    QLabel* sealLabel() const { return seal_; }
    // The better play outlined in the state shown: its card and the table cards it takes.
    struct Outline {
        int card = 0;
        std::vector<int> taken;
    };
    const std::optional<Outline>& outlined() const { return outlined_; }

private:
    class Surface;
    void draw();
    void drawHands();
    void outlineBetterPlay();
    void showScore();
    void fillSeal();
    QString reviewText() const;

    ReplayModel model_;
    std::unique_ptr<Surface> surface_;
    qt::DrawingArea* area_ = nullptr;
    ScoreScreen* score_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel *status_ = nullptr, *position_ = nullptr, *review_ = nullptr, *seal_ = nullptr;
    QPushButton *first_ = nullptr, *previous_ = nullptr, *next_ = nullptr, *last_ = nullptr;
    std::optional<review::HandReview> reviewData_;
    std::optional<double> matchAccuracy_;
    std::optional<Outline> outlined_;
    bool scoreFilled_ = false;
    int step_ = 0;
};

}  // namespace velmora::screens
