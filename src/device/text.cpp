/*
 * Works byte by byte: `lowerCase` leaves UTF-8 sequences intact, and `split` begins with one empty
 * field, so "" gives one field and "a//b" gives "a", "" and "b".
 */
#include "device/text.h"

namespace device {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields(1);
    for (const char letter : text) {
        if (letter == separator) {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return fields;
}

}  // namespace device
