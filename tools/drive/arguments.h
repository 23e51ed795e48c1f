#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"

namespace drive {

inline constexpr int LARGEST_SCREEN = 8192;  ///< pixels along either side

/// A command that cannot be carried out. Its text is the answer's `error`.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The whole text as a number within the limits; a `Failure` otherwise.
double parseNumber(std::string_view text, double lowest, double highest);
/// The same for a whole number.
long long parseInteger(std::string_view text, double lowest, double highest);

/// The words of a command, taken one by one. A word that is missing or of the wrong form is a `Failure`.
class Arguments {
public:
    /// The line ends at a "#".
    explicit Arguments(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    size_t left() const { return words_.size() - next_; }
    /// Makes one word of those that are left, as for a file's name with blanks in it.
    void joinRest();

    const std::string& word();
    double number(double lowest = -1e6, double highest = 1e6) { return parseNumber(word(), lowest, highest); }
    int integer(int lowest, int highest) { return static_cast<int>(parseInteger(word(), lowest, highest)); }
    runtime::Point point() { return {number(), number()}; }

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

}  // namespace drive
