// libFuzzer target of the history's readers: any bytes give the window's rows and the
// check of a record, never a crash; the rows are the same whatever pieces the bytes come
// in, and each row points at a line of its kind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "history_index.h"
#include "record_check.h"

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "history readers: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const velmora::RecordCheck check = velmora::checkRecord(bytes);
    if (check.matches + check.hands > check.lines) fail("more lines of a kind than lines");

    const std::vector<velmora::HistoryMatchRow> rows = velmora::readHistoryIndex(bytes);
    velmora::HistoryIndexReader reader;
    for (std::size_t at = 0; at < size; at += 3) reader.feed(bytes.substr(at, 3));
    const std::vector<velmora::HistoryMatchRow> pieces = reader.rows();
    if (pieces.size() != rows.size()) fail("the pieces give other rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const velmora::HistoryMatchRow& row = rows[i];
        if (pieces[i].offset != row.offset || pieces[i].hands.size() != row.hands.size())
            fail("the pieces give other rows");
        if (row.offset + row.length >= size || bytes[row.offset + row.length] != '\n' ||
            !bytes.substr(row.offset).starts_with("{\"kind\":\"match\","))
            fail("a row points at no match line");
        for (const velmora::HistoryHandRow& hand : row.hands)
            if (hand.offset + hand.length >= size ||
                !bytes.substr(hand.offset).starts_with("{\"kind\":\"hand\","))
                fail("a hand points at no hand line");
    }
    return 0;
}
