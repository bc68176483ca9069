/*
 * Lists the kept matches in one table and the chosen match's hands in another, and opens a replay
 * of a hand on request. reload reads rows_ inside the model's reset. The model holds a reference
 * to rows_, not a copy. A change of current row calls chooseMatch, which refills the hands table.
 * Activating a hand emits handChosen, which reaches openReplay. Rows keep only offsets and lengths
 * into the file, so the lines a replay needs are read again when it opens, and a failed read shows
 * a note instead.
 */
#include "history_window.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "replay_window.h"
#include "table_window.h"

namespace velmora::screens {
namespace {

// Far more than the thousand matches kept; a larger file is read from its end, where the newest are.
constexpr std::size_t kReadLimit = std::size_t{128} << 20;

QString utf8(const std::string& text) {
    // The byte count is passed, so exactly the string's bytes are converted.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// {11, 9} gives "11 – 9".
QString score(const std::array<int, 2>& pair) { return QStringLiteral("%1 – %2").arg(pair[0]).arg(pair[1]); }

// "2026-03-01T09:05:00" shown as "2026-03-01 09:05".
QString shownDate(const std::string& date) {
    // The first 16 characters keep the date, hour and minute and drop the seconds.
    QString text = utf8(date.substr(0, 16));
    // The T is replaced only when present, so shorter or other dates pass as they are.
    if (text.size() > 10 && text[10] == QLatin1Char('T')) text[10] = QLatin1Char(' ');
    return text;
}

}  // namespace

// The matches' rows, made when a row is drawn: a thousand rows open at once.
class HistoryMatchesModel : public QAbstractTableModel {
public:
    // rows_ must outlive the model, and every change to it must go through reset.
    explicit HistoryMatchesModel(const std::vector<HistoryMatchRow>& rows, QObject* parent)
        : QAbstractTableModel(parent), rows_(rows) {}

    void reset(const std::function<void()>& change) {
        // change runs between begin and end, so attached views drop their indexes before the rows
        // change.
        beginResetModel();
        change();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        // A flat table: a valid parent has no children.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 6; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (section) {
            case 0:
                return HistoryWindow::tr("Date");
            case 1:
                return HistoryWindow::tr("Partner");
            case 2:
                return HistoryWindow::tr("Opponents");
            case 3:
                return HistoryWindow::tr("Score");
            case 4:
                return HistoryWindow::tr("Winner");
            default:
                return HistoryWindow::tr("Hands");
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // The accessible text is the same string as the displayed one.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
        const HistoryMatchRow& row = rows_[static_cast<std::size_t>(index.row())];
        // Couple 1 is names[0] and names[2], couple 2 names[1] and names[3]. c=2 joins names[1]
        // with names[3].
        const auto couple = [&row](int c) {
            return utf8(row.names[c - 1]) + QLatin1Char('-') + utf8(row.names[c + 1]);
        };
        switch (index.column()) {
            case 0:
                return shownDate(row.date);
            case 1:
                return utf8(row.names[2]);
            case 2:
                return HistoryWindow::tr("%1 and %2").arg(utf8(row.names[1]), utf8(row.names[3]));
            case 3:
                return score(row.totals);
            case 4:
                // winner 0 means unfinished; 1 or 2 picks the couple.
                return row.winner ? couple(row.winner) : HistoryWindow::tr("not finished");
            default:
                return static_cast<int>(row.hands.size());
        }
    }

private:
    const std::vector<HistoryMatchRow>& rows_;
};

HistoryWindow::HistoryWindow(QString path, QWidget* parent)
    : QWidget(parent, Qt::Window), path_(std::move(path)) {
    qt::decorateProgramWindow(this);
    setWindowTitle(tr("History"));
    setAttribute(Qt::WA_DeleteOnClose);

    model_ = new HistoryMatchesModel(rows_, this);
    matches_ = new QTableView;
    matches_->setModel(model_);
    matches_->setSelectionBehavior(QAbstractItemView::SelectRows);
    matches_->setSelectionMode(QAbstractItemView::SingleSelection);
    matches_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    matches_->verticalHeader()->hide();
    matches_->horizontalHeader()->setStretchLastSection(true);
    matches_->setAccessibleName(tr("Matches"));

    hands_ = new QTableWidget(0, 3);
    hands_->setHorizontalHeaderLabels({tr("Hand"), tr("Points"), tr("Score")});
    hands_->setSelectionBehavior(QAbstractItemView::SelectRows);
    hands_->setSelectionMode(QAbstractItemView::SingleSelection);
    hands_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hands_->verticalHeader()->hide();
    hands_->horizontalHeader()->setStretchLastSection(true);
    hands_->setAccessibleName(tr("Hands of the match"));
    hands_->setToolTip(tr("Double click a hand, or press Enter, to replay it"));

    empty_ = new QLabel(tr("No match has been kept yet."));
    empty_->hide();
    note_ = new QLabel;
    note_->hide();

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(matches_);
    split->addWidget(hands_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(empty_);
    layout->addWidget(split);
    layout->addWidget(note_);
    resize(720, 520);

    connect(matches_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { chooseMatch(current.isValid() ? current.row() : -1); });
    // activated comes from a double click or Enter; it is ignored while no match is chosen.
    connect(hands_, &QTableWidget::activated, this, [this](const QModelIndex& index) {
        if (chosen_ >= 0 && index.isValid()) emit handChosen(chosen_, index.row());
    });
    connect(this, &HistoryWindow::handChosen, this, &HistoryWindow::openReplay);
    reload();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::reload() {
    // The read runs inside the reset, so the views never see the old row count with the new rows.
    model_->reset([this] { rows_ = readHistoryFile(path_.toStdString(), kReadLimit); });
    empty_->setVisible(rows_.empty());
    note_->hide();
    // The first row is chosen at once, and with no rows the hands table is emptied.
    chooseMatch(rows_.empty() ? -1 : 0);
}

void HistoryWindow::chooseMatch(int index) {
    // An out-of-range index becomes -1, which leaves the hands table empty.
    chosen_ = index >= 0 && index < matchCount() ? index : -1;
    // Moving the current row emits currentRowChanged, which calls chooseMatch again. This check
    // ends that second call without another move.
    if (chosen_ >= 0 && matches_->currentIndex().row() != chosen_)
        matches_->setCurrentIndex(model_->index(chosen_, 0));
    fillHands();
}

void HistoryWindow::fillHands() {
    // Emptying first removes the previous match's items before the new ones are set.
    hands_->setRowCount(0);
    if (chosen_ < 0) return;
    const auto& hands = match(chosen_).hands;
    hands_->setRowCount(static_cast<int>(hands.size()));
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const int row = static_cast<int>(i);
        hands_->setItem(row, 0, new QTableWidgetItem(QString::number(hands[i].number)));
        hands_->setItem(row, 1, new QTableWidgetItem(score(hands[i].points)));
        hands_->setItem(row, 2, new QTableWidgetItem(score(hands[i].totals)));
    }
    // The first hand is made current, so Enter can replay it at once.
    hands_->setCurrentCell(0, 0);
}

void HistoryWindow::openReplay(int match, int hand) {
    const std::string matchText = matchLine(match), handText = handLine(match, hand);
    // An empty line means the entry could not be read back from the file, and then no window
    // opens.
    ReplayWindow* replay =
        matchText.empty() || handText.empty() ? nullptr : ReplayWindow::open(matchText, handText, 0, this);
    note_->setText(replay ? QString() : tr("This hand can no longer be read from the history."));
    note_->setVisible(!replay);
    if (replay) emit replayOpened(replay);
}

std::string HistoryWindow::matchLine(int match) const {
    const HistoryMatchRow& row = this->match(match);
    return historyLine(path_.toStdString(), row.offset, row.length);
}

std::string HistoryWindow::handLine(int match, int hand) const {
    // at() throws on a hand index outside the match instead of reading past the vector.
    const HistoryHandRow& row = this->match(match).hands.at(static_cast<std::size_t>(hand));
    return historyLine(path_.toStdString(), row.offset, row.length);
}

}  // namespace velmora::screens
