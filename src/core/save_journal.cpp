/*
 * Turns a group of writes into one text and back. The reader checks the heading, then takes key,
 * length and value in turn until exactly the end mark is left. A text that breaks off or departs
 * from this form yields nothing, even if some entries were read.
 */
#include "core/save_journal.h"

#include <charconv>

#include "runtime/log.h"

namespace core {
namespace {

constexpr std::string_view HEADING = "journal 1\n";
constexpr std::string_view END = "end\n";

/// The text up to the next line end, which it passes.
std::optional<std::string_view> line(std::string_view& text) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view found = text.substr(0, end);
    text.remove_prefix(end + 1);
    return found;
}

bool readNumber(std::string_view digits, size_t& value) {
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Refuses digits with anything after them, and numbers too large for `size_t`.
    return error == std::errc() && stop == end;
}

}  // namespace

std::string journalText(const Writes& writes) {
    std::string text(HEADING);
    for (const auto& [key, value] : writes) text += runtime::concat(key, "\n", value.size(), "\n", value, "\n");
    return text += END;
}

std::optional<Writes> readJournal(std::string_view text) {
    if (!text.starts_with(HEADING)) return std::nullopt;
    text.remove_prefix(HEADING.size());
    Writes writes;
    while (text != END) {
        const auto key = line(text);
        const auto digits = line(text);
        size_t length = 0;
        // With length 3 and "abc\nend\n" left, index 3 holds the line end and "abc" is the value.
        // The length is compared with the size first, so that the index stays inside the text.
        if (!key || !isKey(*key) || !digits || !readNumber(*digits, length) || length >= text.size() ||
            text[length] != '\n') {
            return std::nullopt;
        }
        writes.insert_or_assign(std::string(*key), std::string(text.substr(0, length)));
        text.remove_prefix(length + 1);
    }
    return writes;
}

}  // namespace core
