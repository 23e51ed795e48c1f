#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "runtime/signal.h"

namespace runtime {

/// A number without needless digits: "3", "0.25".
std::string toText(double number);
inline std::string toText(std::integral auto number) {
    return std::to_string(number);
}
inline std::string toText(std::string_view text) {
    return std::string(text);
}

/// Texts and numbers, one after the other: `concat("FX_ANIMAL_", 7)`.
template <class... Values>
std::string concat(const Values&... values) {
    return (std::string() + ... + toText(values));
}

enum class Severity {
    Trace,    ///< what the game is doing
    Warning,  ///< something is missing or damaged, and the game falls back
};

/// Hears every line of the running launch. While nobody listens, warnings go to standard error.
Signal<Severity, std::string_view>& logLines();

/// Writes "[subject] text" as one line: a control character in it, as from a value that came from outside, is written
/// as an escape such as "\n" or "\x1b".
void writeLog(Severity severity, std::string_view subject, std::string_view text);

/// Traces "[subject] " and the values, joined by commas.
template <class First, class... Rest>
void log(std::string_view subject, const First& first, const Rest&... rest) {
    writeLog(Severity::Trace, subject, (toText(first) + ... + concat(",", rest)));
}

/// Reports bad input or missing art as "[subject] " and the words, one after the other.
template <class... Words>
void warn(std::string_view subject, const Words&... words) {
    writeLog(Severity::Warning, subject, concat(words...));
}

}  // namespace runtime
