#include "runtime/log.h"

#include <charconv>
#include <cstdio>

#include "runtime/launch.h"

namespace runtime {
namespace {

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

struct Log : Service<Log> {
    Signal<Severity, std::string_view> lines;
};

/// The line with its control characters written as escapes, so that no value from outside can begin a line of its
/// own or speak to the terminal. All other text, in any script, stays as it is.
std::string escapeControls(std::string_view line) {
    const auto hex = [](std::string_view lead, unsigned char code) {
        return std::string(lead) + HEX_DIGITS[code >> 4] + HEX_DIGITS[code & 0xf];
    };
    std::string safe;
    safe.reserve(line.size());
    for (size_t at = 0; at < line.size(); ++at) {
        const auto code = static_cast<unsigned char>(line[at]);
        const auto next = at + 1 < line.size() ? static_cast<unsigned char>(line[at + 1]) : 0;
        if (code == 0xc2 && next >= 0x80 && next < 0xa0) {  // the controls of U+0080 to U+009F
            safe += hex("\\u00", next);
            ++at;
        } else if (code == '\n') {
            safe += "\\n";
        } else if (code == '\r') {
            safe += "\\r";
        } else if (code == '\t') {
            safe += "\\t";
        } else if (code < 0x20 || code == 0x7f) {
            safe += hex("\\x", code);
        } else {
            safe += line[at];
        }
    }
    return safe;
}

}  // namespace

std::string toText(double number) {
    std::array<char, 32> digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::general, 15).ptr};
}

Signal<Severity, std::string_view>& logLines() {
    return Log::getInstance().lines;
}

void writeLog(Severity severity, std::string_view subject, std::string_view text) {
    const std::string line = escapeControls(concat("[", subject, "] ", text));
    if (Launch::isRunning() && !logLines().empty()) {
        logLines().emit(severity, line);
    } else if (severity == Severity::Warning) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace runtime
