/*
 * Parses JSON text into a JsonValue tree by recursive descent, and gives record readers checked
 * getters over it. Parser holds the text and one cursor. value looks at the first non-space
 * character and hands off to object, array, string, a literal word or number; each advances the
 * cursor past what it read and returns false at the first byte that does not fit. Nesting depth is
 * passed down so deep input fails instead of recursing without end, and parseJson then allows only
 * white space after the value. The record_values getters throw RecordWrong naming the key when a
 * member is missing or of the wrong type or range.
 */
#include "json_value.h"

#include <charconv>
#include <cstdlib>

namespace velmora {
namespace {

// Deeper than any record: a hostile line cannot exhaust the stack.
constexpr int kMaxDepth = 32;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool value(JsonValue& out, int depth) {
        // Each object or array passes depth + 1 to its members, so a value nested more than 32
        // containers deep fails.
        if (depth > kMaxDepth) return false;
        skipSpace();
        if (at_ >= text_.size()) return false;
        // Anything not listed, a minus sign or digit included, is tried as a number, and number
        // rejects every other byte.
        switch (text_[at_]) {
            case '{':
                return object(out, depth);
            case '[':
                return array(out, depth);
            case '"':
                out.type = JsonValue::Type::String;
                return string(out.text);
            case 't':
                // The value is filled in before the word is matched; on a mismatch the false
                // return makes parseJson discard the whole tree.
                out.type = JsonValue::Type::Bool, out.boolean = true;
                return word("true");
            case 'f':
                out.type = JsonValue::Type::Bool;
                return word("false");
            case 'n':
                // null leaves the type as Null, the default of the fresh JsonValue each caller
                // passes in.
                return word("null");
            default:
                return number(out);
        }
    }

    bool atEnd() {
        skipSpace();
        return at_ == text_.size();
    }

private:
    void skipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r' || text_[at_] == '\n'))
            ++at_;
    }

    bool take(char c) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // substr stops at the text's end, so a word cut short by the end compares unequal instead of
    // reading past it.
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    bool object(JsonValue& out, int depth) {
        out.type = JsonValue::Type::Object;
        // Steps over the '{' that value has already seen.
        ++at_;
        if (take('}')) return true;
        do {
            skipSpace();
            std::string name;
            JsonValue member;
            // A member name must begin with a quote right here; string then consumes that quote.
            if (at_ >= text_.size() || text_[at_] != '"' || !string(name) || !take(':') ||
                !value(member, depth + 1))
                return false;
            // Duplicate names are all kept; find returns the first.
            out.names.push_back(std::move(name));
            out.values.push_back(std::move(member));
        } while (take(','));
        // A trailing comma fails, because the loop then expects another quoted name.
        return take('}');
    }

    bool array(JsonValue& out, int depth) {
        out.type = JsonValue::Type::Array;
        ++at_;
        if (take(']')) return true;
        do {
            // The item is added first and parsed in place; on failure the whole parse is
            // abandoned, so the half-filled item does not matter.
            out.items.emplace_back();
            if (!value(out.items.back(), depth + 1)) return false;
        } while (take(','));
        return take(']');
    }

    bool hex4(unsigned& code) {
        // at_ never exceeds the size, so the subtraction cannot wrap.
        if (text_.size() - at_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            code = code * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }

    static void appendUtf8(std::string& out, unsigned code) {
        // The code point is encoded as one to four UTF-8 bytes: for example 0xE9 gives 0xC3 (0xC0
        // | 3) then 0xA9 (0x80 | 0x29).
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool string(std::string& out) {
        ++at_;  // the opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            // Control bytes must be written as escapes; raw bytes at or above 0x80 are copied as
            // they are.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return false;
            const char e = text_[at_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned code = 0;
                    if (!hex4(code)) return false;
                    // A high surrogate must be followed at once by an escaped low surrogate, and
                    // the two are combined: D800 with DC00 gives 0x10000.
                    if (code >= 0xD800 && code < 0xDC00) {
                        unsigned low = 0;
                        if (!word("\\u") || !hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code < 0xE000) {
                        return false;
                    }
                    appendUtf8(out, code);
                    break;
                }
                default:
                    return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    bool number(JsonValue& out) {
        // The grammar is an optional minus, digits, then an optional fraction and an optional
        // signed exponent, each of which needs at least one digit.
        const std::size_t from = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        const auto digits = [&] {
            const std::size_t start = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ > start;
        };
        if (!digits()) return false;
        bool whole = true;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_, whole = false;
            if (!digits()) return false;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_, whole = false;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return false;
        }
        // Copied to a std::string because strtod needs a terminated string, and the view has no
        // terminator.
        const std::string written(text_.substr(from, at_ - from));
        out.type = JsonValue::Type::Number;
        out.number = std::strtod(written.c_str(), nullptr);
        // Only a number without fraction or exponent is tried as a long long: "12" gives integral
        // true with integer 12, "1e2" gives number 100 with integral false, and a whole number too
        // big for long long also leaves integral false.
        if (whole) {
            const auto [end, ec] =
                std::from_chars(written.data(), written.data() + written.size(), out.integer);
            out.integral = ec == std::errc() && end == written.data() + written.size();
        }
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

// A linear search in member order, so the first member with a duplicate name wins.
const JsonValue* JsonValue::find(std::string_view key) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == key) return &values[i];
    return nullptr;
}

std::optional<JsonValue> parseJson(std::string_view text) {
    Parser parser(text);
    JsonValue value;
    // Anything other than white space after the value makes the text not JSON.
    if (!parser.value(value, 0) || !parser.atEnd()) return std::nullopt;
    return value;
}

namespace record_values {
namespace {

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

const JsonValue& member(const JsonValue& object, std::string_view key) {
    const JsonValue* v = object.find(key);
    // A missing key is an error of the record, not a null.
    if (!v) throw RecordWrong{"no " + quoted(key)};
    return *v;
}

// Both bounds are inclusive and are checked on the long long before it is narrowed.
int intIn(const JsonValue& v, std::string_view key, long long low, long long high) {
    if (v.type != JsonValue::Type::Number || !v.integral || v.integer < low || v.integer > high)
        throw RecordWrong{quoted(key) + " is not a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high)};
    return static_cast<int>(v.integer);
}

int intOf(const JsonValue& object, std::string_view key, long long low, long long high) {
    return intIn(member(object, key), key, low, high);
}

const JsonValue& arrayOf(const JsonValue& object, std::string_view key, std::size_t size) {
    const JsonValue& v = member(object, key);
    // A size of 0 accepts an array of any length.
    if (!v.isArray() || (size && v.items.size() != size))
        throw RecordWrong{quoted(key) + " is not " +
                          (size ? "an array of " + std::to_string(size) : "an array")};
    return v;
}

std::vector<int> intsIn(const JsonValue& v, std::string_view key, int low, int high) {
    if (!v.isArray()) throw RecordWrong{quoted(key) + " is not an array"};
    std::vector<int> out;
    // Every item is checked with the array's own key, so the message names the array rather than
    // the item's place in it.
    for (const JsonValue& item : v.items) out.push_back(intIn(item, key, low, high));
    return out;
}

std::array<int, 2> pairOf(const JsonValue& object, std::string_view key, int low, int high) {
    const JsonValue& v = arrayOf(object, key, 2);
    // Both items of the pair are held to the same range.
    return {intIn(v.items[0], key, low, high), intIn(v.items[1], key, low, high)};
}

bool boolOf(const JsonValue& object, std::string_view key) {
    const JsonValue& v = member(object, key);
    if (v.type != JsonValue::Type::Bool) throw RecordWrong{quoted(key) + " is not true or false"};
    return v.boolean;
}

}  // namespace record_values

}  // namespace velmora
