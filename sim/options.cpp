/*
 * Turns the command-line words of velmora-sim into an Options value, or into an error message and
 * no value. parseOptions walks the words in order. The flags --quiet, --duplicate, --review and
 * --help take no value; each other known option takes the word after it as its value. Each value
 * is checked for its own option, and the first bad word stops the parse. The checks that compare
 * two options run only after the loop. strategyName gives the names that --strategy accepts,
 * through parseStrategy.
 */
#include "options.h"

#include <charconv>

namespace velmora::sim {

const char* const kUsage =
    "usage: velmora-sim [--seed N] [--matches N | --hands N] [--tipo 0|2] [--target 11|21]\n"
    "                   [--partner random|Matteo|Maria|Carlo] [--name NAME] [--strategy S[,S]]\n"
    "                   [--duplicate] [--review] [--record FILE|-] [--quiet]\n"
    "       velmora-sim --check FILE   (replays a record or the game's history and reports each hand\n"
    "                                   the rules do not give)\n"
    "  S: computer|random|expert|oracle; two names: couple 1 (seats 1, 3), couple 2 (seats 2, 4)\n";

// Strategy::Computer, and any value not listed above, is named "computer".
const char* strategyName(Strategy s) {
    switch (s) {
        case Strategy::Random:
            return "random";
        case Strategy::Expert:
            return "expert";
        case Strategy::Oracle:
            return "oracle";
        default:
            return "computer";
    }
}

namespace {

// The whole text must be one number. Empty text, a trailing character ("12x" stops at 'x'), a
// leading '+' and a value out of T's range all fail; a '-' fails for unsigned T.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Only the exact lowercase names from strategyName match; "Expert" is refused.
bool parseStrategy(const std::string& name, Strategy& out) {
    for (const Strategy s : kStrategies)
        if (name == strategyName(s)) {
            out = s;
            return true;
        }
    return false;
}

// Refuses empty names and control bytes (below 32, and 127). Bytes of 128 and above pass, so UTF-8
// names are accepted.
bool validName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c < 32 || c == 127) return false;
    return true;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    bool matchesGiven = false;
    // An option given twice simply overwrites the earlier value, except that the mutual-exclusion
    // checks below still see it.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& opt = args[i];
        if (opt == "--quiet") {
            o.quiet = true;
            continue;
        }
        if (opt == "--duplicate") {
            o.duplicate = true;
            continue;
        }
        if (opt == "--review") {
            o.review = true;
            continue;
        }
        if (opt == "--help" || opt == "-h") {
            o.help = true;
            continue;
        }
        // Any word that is neither a flag above nor one of these is refused as unknown, including
        // stray values.
        static const char* const kWithValue[] = {"--seed",     "--matches", "--hands", "--tipo",
                                                 "--target",   "--partner", "--name",  "--record",
                                                 "--strategy", "--check"};
        bool known = false;
        for (const char* k : kWithValue) known = known || opt == k;
        if (!known) {
            error = "unknown option '" + opt + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "option '" + opt + "' needs a value";
            return std::nullopt;
        }
        // The next word is always taken as the value, even if it looks like an option: "--record
        // --quiet" records into a file named "--quiet".
        const std::string& value = args[++i];
        const auto bad = [&] {
            error = "bad value '" + value + "' for option '" + opt + "'";
            return std::nullopt;
        };
        if (opt == "--seed") {
            std::uint64_t seed = 0;
            if (!parseNumber(value, seed)) return bad();
            o.seed = seed;
        } else if (opt == "--matches") {
            // Giving --matches is remembered, so --matches together with --hands fails at the end,
            // in either order.
            if (!parseNumber(value, o.matches) || o.matches < 1) return bad();
            matchesGiven = true;
        } else if (opt == "--hands") {
            if (!parseNumber(value, o.hands) || o.hands < 1) return bad();
        } else if (opt == "--tipo") {
            if (value != "0" && value != "2") return bad();
            // The accepted texts "0" and "2" become the numbers 0 and 2.
            o.tipo = value[0] - '0';
        } else if (opt == "--target") {
            if (value != "11" && value != "21") return bad();
            o.target = value == "11" ? 11 : 21;
        } else if (opt == "--partner") {
            static const char* const kPartners[] = {"random", "Matteo", "Maria", "Carlo"};
            // random, Matteo, Maria and Carlo become 1 to 4 in list order; 0 is left only when no
            // name matched.
            o.partner = 0;
            for (int k = 0; k < 4; ++k)
                if (value == kPartners[k]) o.partner = k + 1;
            if (o.partner == 0) return bad();
        } else if (opt == "--name") {
            if (!validName(value)) return bad();
            o.name = value;
        } else if (opt == "--record") {
            if (value.empty()) return bad();
            o.record = value;
        } else if (opt == "--check") {
            if (value.empty()) return bad();
            o.check = value;
        } else if (opt == "--strategy") {
            // One name sets both couples. "expert,random" gives couple 1 expert and couple 2
            // random. An empty part ("expert,") or a third name ("a,b,c" leaves "b,c") fails.
            const std::size_t comma = value.find(',');
            if (!parseStrategy(value.substr(0, comma), o.strategy[0])) return bad();
            o.strategy[1] = o.strategy[0];
            if (comma != std::string::npos && !parseStrategy(value.substr(comma + 1), o.strategy[1]))
                return bad();
        }
    }
    // These checks come after the loop so that the order of the words does not matter.
    if (matchesGiven && o.hands > 0) {
        error = "options '--matches' and '--hands' exclude each other";
        return std::nullopt;
    }
    if (!o.check.empty() && !o.record.empty()) {
        error = "options '--check' and '--record' exclude each other";
        return std::nullopt;
    }
    return o;
}

}  // namespace velmora::sim
