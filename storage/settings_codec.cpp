#include "settings_codec.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "windows1252.h"

namespace velmora::storage {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads the file value by value, one line each, as sequential input does; a
// number may stand after empty lines.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : s_(bytes) {}

    // A number: blanks and line ends before it are skipped; it ends at a blank,
    // a comma or a line end. Nothing when the file has ended or the text is no number.
    std::optional<double> number() {
        while (i_ < s_.size() && (isBlank(s_[i_]) || isLineEnd(s_[i_]))) ++i_;
        if (i_ >= s_.size()) return std::nullopt;
        const std::size_t start = i_;
        while (i_ < s_.size() && !isBlank(s_[i_]) && s_[i_] != ',' && !isLineEnd(s_[i_])) ++i_;
        std::string_view token = s_.substr(start, i_ - start);
        endField();
        if (!token.empty() && token.front() == '+') token.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (token.empty() || error != std::errc() || end != token.data() + token.size() ||
            !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    // A text: leading blanks dropped, up to a comma or the line end.
    std::optional<std::string_view> text() {
        while (i_ < s_.size() && isBlank(s_[i_])) ++i_;
        if (i_ >= s_.size()) return std::nullopt;
        const std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] != ',' && !isLineEnd(s_[i_])) ++i_;
        const std::string_view value = s_.substr(start, i_ - start);
        endField();
        return value;
    }

private:
    // Drops the rest of the line and its line end. A comma ends a value, and what
    // follows it on the line is dropped too, so the later values keep their lines.
    void endField() {
        while (i_ < s_.size() && !isLineEnd(s_[i_])) ++i_;
        if (i_ < s_.size() && s_[i_] == '\r') ++i_;
        if (i_ < s_.size() && s_[i_] == '\n') ++i_;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// A whole number of an integer type, rounded as the type's conversion does (halves to even).
std::optional<int> whole(std::optional<double> v, int lowest, int highest) {
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v);
    if (r < lowest || r > highest) return std::nullopt;
    return static_cast<int>(r);
}

// The text of a number: the place of the sign, the digits, a blank.
std::string numberField(double v) {
    char digits[64];
    std::to_chars_result r{};
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        r = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(std::fabs(v)));
    else
        r = std::to_chars(digits, digits + sizeof digits, std::fabs(v));
    // Built in place: GCC 12 warns falsely about a concatenation of temporaries here.
    std::string field(1, v < 0 ? '-' : ' ');
    field.append(digits, r.ptr);
    field += ' ';
    return field;
}

// The card factor in hundredths. The product of a multiplication is a few units
// of the last place off a whole number (0.85 * 100 is not quite 85): snapped back.
double hundredths(double factor) {
    const double v = factor * 100;
    const double whole = std::round(v);
    return std::fabs(v - whole) <= 8 * std::numeric_limits<double>::epsilon() * std::fabs(v) ? whole : v;
}

}  // namespace

Settings parseSettings(std::string_view bytes) {
    if (bytes.size() > kSettingsReadLimit) bytes = bytes.substr(0, kSettingsReadLimit);
    FieldReader in(bytes);
    const Settings defaults;
    Settings s;

    const std::optional<double> rate = in.number();
    const double rateItem = rate ? std::nearbyint(*rate / 10) : 0;
    s.velocita = rateItem >= 1 && rateItem <= 3 ? *rate : defaults.velocita;

    const std::optional<int> music = whole(in.number(), -32768, 32767);
    s.musica =
        music && (*music == 0 || *music == 101 || (*music >= 1 && *music <= 17)) ? *music : defaults.musica;

    // A longer name is cut as the name box cuts it, so the box, the table and
    // the records all hold the same name (one byte is one character here).
    const std::optional<std::string_view> name = in.text();
    s.nome = name ? fromWindows1252(name->substr(0, kLongestName)) : std::string();
    if (!nameAllowed(s.nome)) s.nome = defaults.nome;

    const std::optional<int> target = whole(in.number(), 0, 255);
    s.scelta_punti = target == 1 || target == 2 ? *target : defaults.scelta_punti;

    const std::optional<int> type = whole(in.number(), 0, 255);
    s.tipo_gioco = type == 0 || type == 2 ? *type : defaults.tipo_gioco;

    const std::optional<double> hundredths = in.number();
    const double factor = hundredths ? *hundredths / 100 : 0;
    s.scala_carte = factor >= 0.5 && factor <= 3 ? factor : defaults.scala_carte;
    return s;
}

std::string writeSettings(const Settings& s) {
    const char* const crlf = "\r\n";
    return numberField(s.velocita) + crlf + numberField(s.musica) + crlf + toWindows1252(s.nome) + crlf +
           numberField(s.scelta_punti) + crlf + numberField(s.tipo_gioco) + crlf +
           numberField(hundredths(s.scala_carte)) + crlf;
}

}  // namespace velmora::storage
