/*
 * Holds the program-wide translator in a function-local static. say() looks an id up through the
 * translator, falls back to the id itself when there is none, then fills %1..%9 from the arguments
 * in one pass.
 */
#include "texts.h"

#include <vector>

namespace velmora {
namespace {

Translator& translator() {
    static Translator t;
    return t;
}

}  // namespace

void setTranslator(Translator t) { translator() = std::move(t); }

std::string say(const char* context, const char* id, std::initializer_list<std::string> args) {
    const std::string text = translator() ? translator()(context, id) : std::string(id);
    const std::vector<std::string> values(args);
    // One pass, so an argument that itself holds "%2" is never replaced again.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Only %1 to %9 that have a matching argument are replaced. "%0", or "%5" with three
        // arguments, is copied as written.
        if (text[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < values.size()) {
            out += values[next - '1'];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace velmora
