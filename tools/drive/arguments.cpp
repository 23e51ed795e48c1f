/*
 * Turns a line of a script into words, and a word into a number whose form and limits have been
 * checked. What does not fit leaves as a Failure.
 */
#include "drive/arguments.h"

#include <charconv>
#include <sstream>

#include "runtime/log.h"

namespace drive {

double parseNumber(std::string_view text, double lowest, double highest) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars also reads "nan", which fails both comparisons, so the negated test refuses it.
    // "12px" stops before the end of the text and is refused as well.
    if (error != std::errc() || stop != end || !(number >= lowest && number <= highest)) {
        throw Failure(runtime::concat("not a number from ", lowest, " to ", highest, ": ", text));
    }
    return number;
}

long long parseInteger(std::string_view text, double lowest, double highest) {
    const double number = parseNumber(text, lowest, highest);
    // The detour through a double lets "1e3" pass as 1000.
    if (number != std::trunc(number)) throw Failure(runtime::concat("not a whole number: ", text));
    return static_cast<long long>(number);
}

Arguments::Arguments(std::string_view line) {
    std::istringstream stream{std::string(line.substr(0, line.find('#')))};
    for (std::string word; stream >> word;) words_.push_back(word);
}

void Arguments::joinRest() {
    while (left() > 1) {
        // With "my" and "film.png" left, left() falls from 2 to 1; a run of blanks has become one.
        words_[next_] += " " + words_[next_ + 1];
        words_.erase(words_.begin() + next_ + 1);
    }
}

const std::string& Arguments::word() {
    if (empty()) throw Failure("an argument is missing");
    return words_[next_++];
}

}  // namespace drive
