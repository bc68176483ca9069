// libFuzzer target of the journal reader: any bytes give a journal or a problem, never
// a crash; a journal read is written back to the same values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const velmora::JournalRead read =
        velmora::readJournal(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.problem != velmora::JournalProblem::None) return 0;
    std::string bytes = velmora::journalStart(read.journal);
    for (const auto& choice : read.journal.choices) bytes += velmora::journalLine(choice);
    const velmora::JournalRead again = velmora::readJournal(bytes);
    if (again.problem != velmora::JournalProblem::None || !(again.journal == read.journal)) {
        std::fprintf(stderr, "journal reader: a journal read is not written back the same\n");
        std::abort();
    }
    return 0;
}
