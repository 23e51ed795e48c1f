/*
 * Finds the occupant of a holder's layer and converts between characters, their numbers and stored
 * text. The readers keep a missing record apart from a damaged one, so that callers can apply a
 * default to the first alone.
 */
#include "play/holders/riders.h"

#include <charconv>

#include "core/data_manager.h"
#include "play/objects/cast.h"
#include "play/objects/damage.h"

namespace play {
namespace {

std::string storedText(const std::string& key) {
    return key.empty() ? "" : DataManager::getInstance().readData(key).value_or("");
}

/// Empty unless the whole text is numbers with `separator` between them.
std::vector<int> parseNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data();; ++next) {
        // A zero is appended and then overwritten by the parsed value. With '_' as separator "9_0"
        // gives 9 and 0, while "9_", "9_x" and an empty text give an empty list.
        const auto [rest, error] = std::from_chars(next, end, numbers.emplace_back());
        if (error != std::errc() || (rest != end && *rest != separator)) return {};
        if (rest == end) return numbers;
        next = rest;
    }
}

}  // namespace

InteractiveObj* occupantOf(const Container& layer) {
    const auto things = layer.children<InteractiveObj>();
    return things.empty() ? nullptr : things.back();
}

void releaseOccupant(const Container& layer, const IDropHandler& holder) {
    if (InteractiveObj* occupant = occupantOf(layer)) occupant->releaseSelf(&holder);
}

int riderOf(const Container& layer) {
    const InteractiveObj* occupant = occupantOf(layer);
    return occupant ? occupant->skin() : 0;
}

InteractiveObj* restoreRider(Container& layer, int number, Point place) {
    InteractiveObj* rider = number == 0 ? nullptr : Cast::getInstance().summon(number);
    if (!rider) return nullptr;
    // A character that itself contains this layer cannot go into it, or the display tree would
    // loop back on itself.
    if (layer.isWithin(*rider)) {
        warnDamaged("Person", "has a rider that is skipped: character ", number, " cannot ride what it holds");
        return nullptr;
    }
    rider->setPosition(place);
    layer.addChild(*rider);
    return rider;
}

void saveNumbers(const std::string& key, const std::vector<int>& numbers, char separator) {
    std::string text;
    // The separator string has length 0 before the first number and 1 before later ones. An empty
    // list is stored as empty text, which reads back as nothing stored.
    for (const int number : numbers) text += concat(std::string(text.empty() ? 0 : 1, separator), number);
    if (!key.empty()) DataManager::getInstance().saveData(key, text);
}

std::optional<std::vector<int>> readNumbers(const std::string& key, size_t count, char separator) {
    const std::string text = storedText(key);
    if (text.empty()) return std::nullopt;
    // A malformed text parses to an empty list, so for a count above zero this one test catches
    // both bad form and a wrong number of values.
    if (auto numbers = parseNumbers(text, separator); numbers.size() == count) return numbers;
    const ReadingRecord reading(key);
    warnDamaged("DataManager", "is damaged: it should hold ", count, " whole number(s)");
    return std::nullopt;
}

std::optional<int> readNumber(const std::string& key) {
    if (const auto numbers = readNumbers(key, 1)) return numbers->front();
    // Reached when nothing is stored or the text is bad. Bad text becomes 0 rather than nothing,
    // so a caller's value_or default does not replace it.
    return storedText(key).empty() ? std::nullopt : std::optional(0);
}

}  // namespace play
