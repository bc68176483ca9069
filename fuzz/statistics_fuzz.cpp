// libFuzzer target of the statistics reader. The input's first line is the
// couple to count, the rest the file. The count must not depend on how the file
// is cut into pieces, nor exceed its lines; each record written reads back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "statistics_codec.h"
#include "windows1252.h"

namespace {

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "statistics reader: %s\n", what);
    std::abort();
}

struct Count {
    int won, notWon;
    std::int64_t skipped;
};

Count count(std::string_view key, std::string_view file, std::size_t piece) {
    velmora::storage::StatisticsCounter counter{std::string(key)};
    for (std::size_t i = 0; i < file.size(); i += piece) counter.feed(file.substr(i, piece));
    counter.finish();
    return {counter.won(), counter.notWon(), counter.skipped()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::storage;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view key = input.substr(0, newline);
    const std::string_view file =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

    const Count whole = count(key, file, file.size() + 1);
    const std::size_t piece = 1 + (size > 0 ? data[0] % 61 : 0);
    const Count cut = count(key, file, piece);
    check(whole.won == cut.won && whole.notWon == cut.notWon && whole.skipped == cut.skipped,
          "the count depends on the pieces");
    std::int64_t lines = 1;
    for (const char c : file) lines += c == '\n';
    check(whole.won >= 0 && whole.notWon >= 0 && whole.won + whole.notWon + whole.skipped <= lines,
          "more records than lines");

    // A record of this couple, written and read back, gives its totals (couples
    // that the name box can produce: no separator, no quote, short enough).
    const std::string couple = toWindows1252(key);
    if (couple.size() <= 20 && couple.find_first_of("\"\xa3") == std::string::npos && size >= 2) {
        const int a = data[size - 1] % 100, b = data[size - 2] % 100;
        const std::string line = recordLine(std::string(key), a, b);
        check(line.size() == 40, "a record line is not 40 bytes");
        const std::optional<Record> record = parseRecordLine(std::string_view(line).substr(0, 38));
        check(record && record->totals.own == a && record->totals.other == b,
              "a written record reads back wrong");
    }
    return 0;
}
