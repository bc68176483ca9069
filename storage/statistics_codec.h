// The statistics file "stat.qzd": one line per match started anew, a double
// quote, 36 characters of record text, a double quote, CR LF (Windows-1252).
// The record text is the user's couple, the pound sign (the byte A3), the
// couple's total, the pound sign, the opponents' total, filled with blanks.
//
// The reader counts one couple's matches from a file read chunk by chunk, with
// bounded memory: broken lines are skipped and the rest is still counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::storage {

inline constexpr std::size_t kRecordTextLength = 36;
inline constexpr char kRecordSeparator = '\xA3';
// A file is read up to this size (over a million records); the rest is left alone.
inline constexpr std::size_t kStatisticsReadLimit = 64 * 1024 * 1024;
// Lines longer than this are no records of the game; they are skipped unread.
inline constexpr std::size_t kLongestRecordLine = 1024;

// The 36 bytes of a record: couple (UTF-8) "£" total1 "£" total2, blank-filled;
// a longer text is kept whole, never cut before its totals.
std::string recordText(std::string_view couple, int total1, int total2);
// The whole line written for a match: quoted record text and CR LF.
std::string recordLine(std::string_view couple, int total1, int total2);

struct Totals {
    int own = 0, other = 0;
};
// The two totals of a record text: the number after the first pound sign and
// that after the next one, each read whole up to the first character that is not
// a digit (none: 0). Nothing without two pound signs, or when a total has more
// than six digits (a damaged record, skipped).
std::optional<Totals> statistiche_separa_stringa(std::string_view text);

struct Record {
    std::string_view couple;  // Windows-1252, the text before the first pound sign
    Totals totals;
};
// The record of one line (without its line end): the text between the quotes
// (an unquoted line: up to a comma). Nothing when the line is no record.
std::optional<Record> parseRecordLine(std::string_view line);

// Counts the matches of one couple, won (its total strictly higher) and not won.
class StatisticsCounter {
public:
    // key: the couple as the records hold it, Windows-1252 ("Tom-Matteo").
    explicit StatisticsCounter(std::string key);

    // The file's bytes, in pieces of any size.
    void feed(std::string_view chunk);
    // After the last piece: a last line without a line end counts too.
    void finish();

    int won() const { return won_; }
    int notWon() const { return notWon_; }
    int games() const { return won_ + notWon_; }
    // Lines that were no records (empty lines aside).
    std::int64_t skipped() const { return skipped_; }

private:
    void line(std::string_view text);

    std::string key_;
    std::string carry_;  // the start of a line split between pieces
    bool overlong_ = false;
    int won_ = 0, notWon_ = 0;
    std::int64_t skipped_ = 0;
};

// The key of statistics button 1..3: the user's name (UTF-8), "-", Matteo, Maria or Carlo.
std::string statisticsKey(std::string_view userName, int button);

// The chart of one couple: the text of the information box and the tops of the
// two bars in twips of the chart frame (2640: zero height, 0: full height).
struct Chart {
    std::string text;
    int winsTop = 2640, lossesTop = 2640;
};
inline constexpr int kChartHeight = 2640;
// abbinamento: the couple string of the button ("Tom - Matteo").
Chart statisticsChart(std::string_view abbinamento, int won, int notWon);

}  // namespace velmora::storage
