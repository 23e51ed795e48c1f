/*
 * Parses the short texts inside attributes, such as numbers, transforms, colours, frame lists and
 * keys, and writes numbers and matrices back as text. The larger parsers cut their input with
 * `split` and `trim` and hand the pieces to `parseNumber`, `parseFrame` or `parseChoice`. Input
 * that does not fit raises `BadValue`, which carries no position in the file. The pieces are
 * views, so the text must outlive them.
 */
#include "bake/notation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr std::string_view LIST_SEPARATORS = ", \t\r\n";

std::string quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

/// Takes the number off the front of `text`.
double takeNumber(std::string_view& text) {
    // `from_chars` accepts a minus but no plus, so the plus goes first.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Written as a negated `<=` so that NaN, which `from_chars` can read, fails along with numbers
    // that are too large.
    if (error != std::errc() || !(std::abs(number) <= stored::MAX_NUMBER))
        throw BadValue(quote(text) + " is not a number");
    text.remove_prefix(end - text.data());
    return number;
}

Matrix makeTransform(std::string_view name, const std::vector<double>& n) {
    const size_t count = n.size();
    const double angle = count > 0 ? n[0] * std::numbers::pi / 180 : 0;
    if (name == "matrix" && count == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && (count == 1 || count == 2)) return {1, 0, 0, 1, n[0], count == 2 ? n[1] : 0};
    // `n.back()` is the second number if there is one and otherwise the first, so `scale(2)`
    // scales both axes.
    if (name == "scale" && (count == 1 || count == 2)) return {n[0], 0, 0, n.back(), 0, 0};
    if (name == "skewX" && count == 1) return {1, 0, std::tan(angle), 1, 0, 0};
    if (name == "skewY" && count == 1) return {1, std::tan(angle), 0, 1, 0, 0};
    if (name == "rotate" && (count == 1 || count == 3)) {
        const Matrix turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
        // Read from the right: the centre moves to the origin, the turn happens there, and the
        // centre moves back.
        return count == 1 ? turn : Matrix{1, 0, 0, 1, n[1], n[2]} * turn * Matrix{1, 0, 0, 1, -n[1], -n[2]};
    }
    throw BadValue("there is no transform " + quote(name) + " of " + std::to_string(count) + " numbers");
}

void setProperty(stored::Key& key, std::string_view setting) {
    const auto sides = split(setting, "=");
    if (sides.size() != 2) throw BadValue(quote(setting) + " is not a property=value");
    // The first six names stand in the order of `numbers`, since the index from `parseChoice`
    // picks the pointer; `scale` and `ease` have none and must stay behind them.
    static constexpr std::string_view PROPERTIES[]{"x", "y", "rotate", "sx", "sy", "alpha", "scale", "ease"};
    double* const numbers[]{&key.x, &key.y, &key.rotation, &key.scaleX, &key.scaleY, &key.alpha};
    const int property = parseChoice(sides[0], PROPERTIES);
    if (sides[0] == "ease") {
        key.ease = parseChoice(sides[1], stored::EASE_NAMES);
    } else if (sides[0] == "scale") {
        key.scaleX = key.scaleY = parseNumber(sides[1]);
    } else {
        *numbers[property] = parseNumber(sides[1]);
    }
    if (key.alpha < 0 || key.alpha > 1) throw BadValue("alpha runs from 0 to 1");
}

}  // namespace

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    Matrix product;
    // Cairo applies its first operand first, so `inner` comes before `outer`.
    cairo_matrix_multiply(&product, &inner, &outer);
    return product;
}

std::string toText(double number) {
    std::array<char, 32> digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::general, 9).ptr};
}

std::string toText(const Matrix& m) {
    std::string text = "matrix(";
    for (const double number : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}) text += toText(number) + ' ';
    text.back() = ')';
    return text;
}

std::string_view trim(std::string_view text, std::string_view unwanted) {
    // If the text holds nothing but unwanted characters, `min` cuts it down to empty; below, `npos
    // + 1` then wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(unwanted), text.size()));
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        // Trims `SPACES` whatever the separators are, so blank pieces vanish: `a; ;b` cut at `;`
        // gives `a` and `b`.
        if (const auto piece = trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

int parseChoice(std::string_view word, std::span<const std::string_view> choices) {
    const auto found = std::ranges::find(choices, word);
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    std::string complaint = quote(word) + " is none of";
    for (const std::string_view choice : choices) complaint.append(" ").append(choice);
    throw BadValue(complaint);
}

double parseNumber(std::string_view text) {
    std::string_view rest = trim(text);
    const double number = takeNumber(rest);
    // `px` must follow the number directly: `12px` gives 12, but `12 px` is refused.
    if (!rest.empty() && rest != "px") throw BadValue(quote(text) + " is not a number");
    return number;
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix = IDENTITY;
    while (!(text = trim(text, LIST_SEPARATORS)).empty()) {
        const size_t open = text.find('(');
        const size_t close = text.find(')');
        // A missing `(` is `npos`, which lies behind any `)`, so the second test catches it too.
        if (close == text.npos || close < open) throw BadValue(quote(text) + " is not a transform");
        std::vector<double> numbers;
        std::string_view list = text.substr(open + 1, close - open - 1);
        while (!(list = trim(list, LIST_SEPARATORS)).empty()) numbers.push_back(takeNumber(list));
        // Later transforms go inside, as in SVG: `translate(10) scale(2)` takes x = 3 to 6 and
        // then to 16.
        matrix = matrix * makeTransform(trim(text.substr(0, open)), numbers);
        text.remove_prefix(close + 1);
    }
    return matrix;
}

stored::Rgba parseColour(std::string_view text) {
    if (text == "none") return {0, 0, 0, 0};
    if (text == "white") return {1, 1, 1, 1};
    unsigned hex = 0;
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.data() + 1, text.data() + text.size(), hex, 16).ptr != text.data() + text.size()) {
        throw BadValue(quote(text) + " is not a colour such as #55364a");
    }
    const int bits = text.size() == 4 ? 4 : 8;
    const unsigned full = (1 << bits) - 1;
    // Place 0 is the lowest digit or pair, which is blue. In `#55364a` red is 0x55, or 85 / 255 =
    // 1/3; in `#fff` a digit is divided by 15 instead.
    const auto channel = [&](int place) { return static_cast<double>(hex >> place * bits & full) / full; };
    return {channel(2), channel(1), channel(0), 1};
}

int parseFrame(std::string_view text, int length) {
    const double frame = parseNumber(text);
    if (frame != std::floor(frame) || frame < 1 || frame > length) {
        throw BadValue("frame " + std::string(text) + " is out of range: the clip has 1 to " + std::to_string(length));
    }
    return static_cast<int>(frame);
}

std::vector<bool> parseFrames(std::string_view text, int length) {
    std::vector<bool> frames(length);
    const auto spans = split(text, LIST_SEPARATORS);
    if (spans.empty()) throw BadValue("no frame is given");
    for (const std::string_view span : spans) {
        const size_t dash = span.find('-');
        const int first = parseFrame(span.substr(0, dash), length);
        const int last = dash == span.npos ? first : parseFrame(span.substr(dash + 1), length);
        if (last < first) throw BadValue(quote(span) + " runs backwards");
        // Frames count from 1 and flags from 0, and `fill` stops before its end, so `4-9` sets
        // flags 3 to 8.
        std::fill(frames.begin() + first - 1, frames.begin() + last, true);
    }
    return frames;
}

std::vector<stored::Label> parseLabels(std::string_view text, int length) {
    std::vector<stored::Label> labels;
    for (const std::string_view label : split(text, LIST_SEPARATORS)) {
        const auto sides = split(label, ":");
        if (sides.size() != 2) throw BadValue(quote(label) + " is not a name:frame");
        labels.push_back({std::string(sides[0]), parseFrame(sides[1], length)});
    }
    return labels;
}

std::vector<stored::Key> parseKeys(std::string_view text, int length) {
    std::vector<stored::Key> keys;
    for (const std::string_view entry : split(text, ";")) {
        const auto words = split(entry, SPACES);
        // `split` drops blank entries, so there is at least one word. Each key starts from the
        // defaults of `stored::Key`: a property set by an earlier key does not carry over.
        stored::Key key{.frame = parseFrame(words.front(), length)};
        // Frames must rise strictly, so a repeated frame is refused as well.
        if (!keys.empty() && key.frame <= keys.back().frame) throw BadValue("key " + quote(entry) + " is out of order");
        for (const std::string_view setting : std::span(words).subspan(1)) setProperty(key, setting);
        keys.push_back(key);
    }
    return keys;
}

}  // namespace bake
