// The History window: one row per match kept in the history file (date, partner,
// opponents, final score, winner, hands), newest first; choosing a match lists its
// hands, and choosing a hand (double click or Enter) opens its replay. The file is
// only read, and only the rows are kept: a row that cannot be read is left out, the
// others are shown.
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "history_index.h"

class QLabel;
class QTableView;
class QTableWidget;

namespace velmora::screens {

class HistoryMatchesModel;
class ReplayWindow;

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(QString path, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // Reads the history file again (the newest part when it is very long).
    void reload();

    int matchCount() const { return static_cast<int>(rows_.size()); }
    const HistoryMatchRow& match(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    // The record lines of a match (index as in the rows, newest first) and of one of its hands
    // (from 0), read from the file when asked; "" when the file no longer holds them.
    std::string matchLine(int match) const;
    std::string handLine(int match, int hand) const;

    QTableView* matchesView() const { return matches_; }
    QTableWidget* handsView() const { return hands_; }
    QLabel* emptyLabel() const { return empty_; }
    // Says when a chosen hand cannot be replayed (the file changed, or the hand is damaged).
    QLabel* noteLabel() const { return note_; }
    int chosenMatch() const { return chosen_; }
    void chooseMatch(int index);

signals:
    void handChosen(int matchIndex, int handIndex);
    // A replay window opened for a chosen hand (it deletes itself when closed).
    void replayOpened(ReplayWindow* replay);

private:
    void fillHands();
    // The replay of a hand, in a window of its own.
    void openReplay(int match, int hand);

    QString path_;
    std::vector<HistoryMatchRow> rows_;
    HistoryMatchesModel* model_ = nullptr;
    QTableView* matches_ = nullptr;
    QTableWidget* hands_ = nullptr;
    QLabel* empty_ = nullptr;
    QLabel* note_ = nullptr;
    int chosen_ = -1;
};

}  // namespace velmora::screens
