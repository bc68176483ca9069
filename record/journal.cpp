/*
 * Reads and writes the journal, a text made of a version line, a match line of fixed key=value
 * words with the name last, and one line per cut or play. journalStart and journalLine write these
 * lines. readJournal takes only whole lines and checks each word for its form and range. It
 * reports Empty, OtherVersion or Damaged when the lines do not hold a journal.
 */
#include "journal.h"

#include <algorithm>
#include <charconv>

namespace velmora {
namespace {

constexpr std::string_view kMagic = "velmora-journal";
constexpr int kFormat = 1;
constexpr std::uint64_t kSeedLimit = 1ULL << 53;
constexpr std::size_t kNameLimit = 64;
constexpr int kCards = 40;

// The words of a line, split at single spaces; the name (the rest of its line) is taken apart.
std::vector<std::string_view> wordsOf(std::string_view line) {
    // Example: "play 3 17" gives {"play","3","17"}. Two spaces in a row make an empty word, which
    // no check accepts, and an empty line gives one empty word.
    std::vector<std::string_view> words;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = line.find(' ', from);
        words.push_back(line.substr(from, at - from));
        if (at == std::string_view::npos) return words;
        from = at + 1;
    }
}

bool number(std::string_view word, std::uint64_t& value) {
    // Only plain decimals are accepted: no sign, no leading zero except "0" itself, the whole word
    // consumed and no overflow.
    if (word.empty() || (word.size() > 1 && word[0] == '0')) return false;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

bool number(std::string_view word, int& value, int low, int high) {
    std::uint64_t v = 0;
    // The range is checked in 64 bits before narrowing, so a huge value cannot wrap into range.
    if (!number(word, v) || v < static_cast<std::uint64_t>(low) || v > static_cast<std::uint64_t>(high))
        return false;
    value = static_cast<int>(v);
    return true;
}

// "key=value" with the key expected.
bool keyed(std::string_view word, std::string_view key, std::string_view& value) {
    // "seed=" passes here with an empty value, which number then refuses.
    if (word.size() <= key.size() || word.substr(0, key.size()) != key || word[key.size()] != '=')
        return false;
    value = word.substr(key.size() + 1);
    return true;
}

bool validDate(std::string_view d) {
    // YYYY-MM-DDTHH:MM:SS
    if (d.size() != 19) return false;
    for (std::size_t i = 0; i < d.size(); ++i) {
        // Only the shape is checked: "9999-99-99T99:99:99" passes.
        const char expected = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : '0';
        if (expected == '0' ? !(d[i] >= '0' && d[i] <= '9') : d[i] != expected) return false;
    }
    return true;
}

bool validName(std::string_view name) {
    // 1..64 bytes with no control byte. Bytes from 0x80 up pass, so UTF-8 names are kept.
    if (name.empty() || name.size() > kNameLimit) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

bool readMatch(std::string_view line, Journal& j) {
    // The name goes last: it may hold spaces.
    const std::size_t nameAt = line.find(" name=");
    if (nameAt == std::string_view::npos) return false;
    j.name = std::string(line.substr(nameAt + 6));
    if (!validName(j.name)) return false;
    const auto words = wordsOf(line.substr(0, nameAt));
    if (words.size() != 7 || words[0] != "match") return false;
    std::string_view v;
    // Seeds at or above 2^53 are refused.
    if (!keyed(words[1], "seed", v) || !number(v, j.seed) || j.seed >= kSeedLimit) return false;
    if (!keyed(words[2], "date", v) || !validDate(v)) return false;
    j.date = std::string(v);
    if (!keyed(words[3], "tipo", v) || (v != "0" && v != "2")) return false;
    j.tipo = v[0] - '0';
    if (!keyed(words[4], "target", v) || (v != "11" && v != "21")) return false;
    j.target = v == "11" ? 11 : 21;
    if (!keyed(words[5], "partner", v) || !number(v, j.partner, 1, 4)) return false;
    if (!keyed(words[6], "computer", v) || (v != "characters" && v != "expert")) return false;
    j.expert = v == "expert";
    return true;
}

bool readChoice(std::string_view line, JournalChoice& c) {
    const auto words = wordsOf(line);
    // words[0] always exists, since wordsOf gives at least one word.
    if (words[0] == "cut") {
        c.cut = true;
        // A cut names two different cards 1..40.
        return words.size() == 3 && number(words[1], c.couple1Card, 1, kCards) &&
               number(words[2], c.couple2Card, 1, kCards) && c.couple1Card != c.couple2Card;
    }
    // A play has pos and card, then 0 to 9 taken cards. seen refuses a taken card that repeats or
    // equals the played card.
    if (words[0] != "play" || words.size() < 3 || words.size() > 3 + 9) return false;
    JournalPlay& p = c.play;
    if (!number(words[1], p.pos, 1, 10) || !number(words[2], p.card, 1, kCards)) return false;
    bool seen[kCards + 1] = {};
    seen[p.card] = true;
    for (std::size_t i = 3; i < words.size(); ++i) {
        int card = 0;
        if (!number(words[i], card, 1, kCards) || seen[card]) return false;
        seen[card] = true;
        p.captured.push_back(card);
    }
    return true;
}

void appendNumber(std::string& out, std::uint64_t n) { out += std::to_string(n); }

}  // namespace

std::string journalVersionLine() {
    return std::string(kMagic) + ' ' + std::to_string(kFormat) + ' ' + VELMORA_VERSION + '\n';
}

JournalRead readJournal(std::string_view bytes) {
    JournalRead read;
    // Only whole lines count: what follows the last line end is a torn write.
    const std::size_t end = bytes.rfind('\n');
    if (end == std::string_view::npos) {
        read.problem = JournalProblem::Empty;
        return read;
    }
    bytes = bytes.substr(0, end + 1);
    std::vector<std::string_view> lines;
    // bytes now ends in '\n', so each find succeeds.
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t at = bytes.find('\n', from);
        lines.push_back(bytes.substr(from, at - from));
        from = at + 1;
    }
    const std::string version = journalVersionLine();
    // The first line must equal the version line, program version included. A first line that
    // begins with the magic word and a space but differs otherwise is OtherVersion.
    if (lines[0] != std::string_view(version).substr(0, version.size() - 1)) {
        const bool ours = lines[0].substr(0, kMagic.size() + 1) == std::string(kMagic) + ' ';
        read.problem = ours ? JournalProblem::OtherVersion : JournalProblem::Damaged;
        return read;
    }
    if (lines.size() < 2 || !readMatch(lines[1], read.journal)) {
        read.problem = JournalProblem::Damaged;
        return read;
    }
    // One bad choice line marks the journal Damaged. read.journal keeps the choices read before
    // that line.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        JournalChoice c;
        if (!readChoice(lines[i], c)) {
            read.problem = JournalProblem::Damaged;
            return read;
        }
        read.journal.choices.push_back(std::move(c));
    }
    return read;
}

std::string journalStart(const Journal& j) {
    // The words are written in the order readMatch expects, with the name last.
    std::string out = journalVersionLine();
    out += "match seed=";
    appendNumber(out, j.seed);
    out += " date=" + j.date;
    out += " tipo=" + std::to_string(j.tipo);
    out += " target=" + std::to_string(j.target);
    out += " partner=" + std::to_string(j.partner);
    out += j.expert ? " computer=expert" : " computer=characters";
    out += " name=" + j.name + '\n';
    return out;
}

std::string journalLine(const JournalChoice& c) {
    if (c.cut) return "cut " + std::to_string(c.couple1Card) + ' ' + std::to_string(c.couple2Card) + '\n';
    std::string out = "play " + std::to_string(c.play.pos) + ' ' + std::to_string(c.play.card);
    for (const int card : c.play.captured) out += ' ' + std::to_string(card);
    return out + '\n';
}

}  // namespace velmora
