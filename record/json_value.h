// A JSON value read from one line of a record: enough of JSON for the game records,
// safe on any bytes (nesting is bounded, nothing is read past the text).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false;  // a number written without fraction or exponent, within long long
    long long integer = 0;
    std::string text;
    std::vector<JsonValue> items;
    // An object's members: names and values in the same order (a vector of pairs of this
    // still incomplete type is refused by some standard libraries).
    std::vector<std::string> names;
    std::vector<JsonValue> values;

    bool isNull() const { return type == Type::Null; }
    bool isArray() const { return type == Type::Array; }
    // The member named `key` of an object, or null when there is none.
    const JsonValue* find(std::string_view key) const;
};

// The value of the whole text (white space around it allowed), or nothing when it is not JSON.
std::optional<JsonValue> parseJson(std::string_view text);

// The values of a record's line as the record says they are; a value that is not is thrown
// as a RecordWrong naming its key.
namespace record_values {

struct RecordWrong {
    std::string what;
};

const JsonValue& member(const JsonValue& object, std::string_view key);
int intIn(const JsonValue& v, std::string_view key, long long low, long long high);
int intOf(const JsonValue& object, std::string_view key, long long low, long long high);
// An array; of `size` items when `size` is given.
const JsonValue& arrayOf(const JsonValue& object, std::string_view key, std::size_t size = 0);
std::vector<int> intsIn(const JsonValue& v, std::string_view key, int low, int high);
std::array<int, 2> pairOf(const JsonValue& object, std::string_view key, int low, int high);
bool boolOf(const JsonValue& object, std::string_view key);

}  // namespace record_values

}  // namespace velmora
