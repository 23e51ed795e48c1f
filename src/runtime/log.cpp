#include "runtime/log.h"

#include <charconv>
#include <cstdio>

#include "runtime/launch.h"

namespace runtime {
namespace {

struct Log : Service<Log> {
    Signal<Severity, std::string_view> lines;
};

}  // namespace

std::string toText(double number) {
    std::array<char, 32> digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::general, 15).ptr};
}

Signal<Severity, std::string_view>& logLines() {
    return Log::getInstance().lines;
}

void writeLog(Severity severity, std::string_view subject, std::string_view text) {
    const std::string line = concat("[", subject, "] ", text);
    if (Launch::isRunning() && !logLines().empty()) {
        logLines().emit(severity, line);
    } else if (severity == Severity::Warning) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace runtime
