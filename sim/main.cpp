// velmora-sim: plays whole matches between four computer players without a
// window, prints a summary and optionally writes every game as JSON Lines.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "options.h"
#include "record_check.h"
#include "run.h"
#include "strategy_summary.h"

using namespace velmora::sim;

namespace {

// The clock's tick count since the epoch, kept below 10^12 so that the printed seed has at most
// twelve digits; the tick length is whatever system_clock uses.
std::uint64_t clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) % 1000000000000ULL;
}

void printSummary(std::FILE* out, const RunTotals& t, const Options& o, std::uint64_t seed, double seconds) {
    std::fprintf(out, "seed %llu\n", static_cast<unsigned long long>(seed));
    std::fprintf(out, "matches %d, hands %d, wins: couple 1 %d, couple 2 %d\n", t.matches, t.hands, t.wins[0],
                 t.wins[1]);
    // Taken as a double and set to 1 when no hand was played, so the means print 0 instead of
    // dividing by zero.
    const double hands = t.hands > 0 ? t.hands : 1;
    std::fprintf(out, "mean points per hand  %10s %10s\n", "couple 1", "couple 2");
    const auto row = [&](const char* name, const std::array<long long, 2>& v) {
        std::fprintf(out, "  %-19s %10.3f %10.3f\n", name, v[0] / hands, v[1] / hands);
    };
    row("Carte", t.carte);
    row("Denari", t.denari);
    row("Primiera", t.primiera);
    row("Settebello", t.settebello);
    row("Scope", t.scope);
    // The per-strategy table is printed only when the two couples can differ: duplicate play, or
    // two different strategies.
    if (o.duplicate || o.strategy[0] != o.strategy[1])
        std::fputs(strategyTable(strategyStats(t, o.duplicate)).c_str(), out);
    if (o.review) std::fputs(reviewTable(t.review).c_str(), out);
    std::fprintf(out, "hands per second %.0f\n", seconds > 0 ? t.hands / seconds : 0.0);
}

// Replays every hand of a record file; prints each line the rules do not give, or one line
// that all is well. Status 0 when every line is right.
int checkFile(const std::string& path) {
    // The error_code overload keeps is_regular_file from throwing. A missing path or a folder
    // leaves the stream unopened, which is then reported as unreadable.
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
    // Covers both a file that could not be opened and a read that failed partway.
    if (!in.is_open() || in.bad()) {
        std::fprintf(stderr, "velmora-sim: cannot read '%s'\n", path.c_str());
        return 1;
    }
    const velmora::RecordCheck check = velmora::checkRecord(bytes);
    for (const velmora::RecordProblem& p : check.problems)
        std::printf("%s: %s\n", path.c_str(), velmora::describe(p).c_str());
    if (!check.problems.empty()) {
        std::printf("%s: %zu of %d lines not as the rules give\n", path.c_str(), check.problems.size(),
                    check.lines);
        return 1;
    }
    std::printf("%s: %d matches, %d hands, every hand as the rules give\n", path.c_str(), check.matches,
                check.hands);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The words after the program's name.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = parseOptions(args, error);
    if (!options) {
        // Status 2 is for wrong usage; failures to read or write files give 1.
        std::fprintf(stderr, "velmora-sim: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // A check runs on its own: no seed, no play, no summary.
    if (!options->check.empty()) return checkFile(options->check);
    const std::uint64_t seed = options->seed ? *options->seed : clockSeed();

    std::FILE* record = nullptr;
    // With "-" the records go to standard output, and the summary moves to standard error (see
    // below).
    if (options->record == "-") {
        record = stdout;
    } else if (!options->record.empty()) {
        record = std::fopen(options->record.c_str(), "wb");
        if (!record) {
            std::fprintf(stderr, "velmora-sim: cannot write '%s'\n", options->record.c_str());
            return 1;
        }
    }
    // The buffer has static storage because it must stay valid for as long as the stream uses it.
    // That lasts up to the close, or up to the program's exit when the stream is stdout.
    static char buffer[1 << 20];
    if (record) std::setvbuf(record, buffer, _IOFBF, sizeof buffer);

    // A progress bar when the run is long and someone watches standard error.
    const int expected =
        (options->hands > 0 ? options->hands : options->matches * 8) * (options->duplicate ? 2 : 1);
    // The expected count is --hands, or the match count times eight, doubled for duplicate play;
    // 3000 matches makes 24000 expected hands, enough for a bar.
    const bool showProgress = !options->quiet && expected >= 20000 && isatty(STDERR_FILENO);
    int shown = -1;
    const auto progress = [&](int hands) {
        // Capped at 100 because the actual count can pass the estimate. The line is redrawn only
        // when the percent changes, with one '#' per 2%: 12000 of 24000 draws 25 marks at 50%.
        const int percent = std::min(100, hands * 100 / expected);
        if (percent == shown) return;
        shown = percent;
        std::fprintf(stderr, "\r[%-50s] %3d%%", std::string(percent / 2, '#').c_str(), percent);
    };

    const auto start = std::chrono::steady_clock::now();
    const RunTotals totals =
        play(*options, seed, record, showProgress ? std::function<void(int)>(progress) : nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Carriage return plus the ANSI erase-line sequence wipes the bar before anything else is
    // printed.
    if (showProgress) std::fputs("\r\033[K", stderr);

    // Closing flushes the buffered records, so a failed close means that data may not have been
    // written.
    if (record && record != stdout && std::fclose(record) != 0) {
        std::fprintf(stderr, "velmora-sim: writing '%s' failed\n", options->record.c_str());
        return 1;
    }
    if (record == stdout && std::fflush(stdout) != 0) return 1;
    // When the records are on standard output, the summary goes to standard error so that it does
    // not mix with them.
    if (!options->quiet) printSummary(record == stdout ? stderr : stdout, totals, *options, seed, seconds);
    return 0;
}
