/*
 * Stores a character's mood, outfit and carried things as one record for each animal, and reads
 * them back. Fields are read over a record that is already filled, so whatever cannot be read
 * keeps the value it had there. Numbers are brought into range before they become frames or moods.
 */
#include "play/characters/person_record.h"

#include "play/objects/records.h"

namespace play {
namespace {

std::string keyOf(int animal) {
    return concat("person_", animal);
}

/// Any number becomes a small one; the clip then holds it within its frames.
void readFrame(const Json& json, const char* key, int& frame) {
    // Read as a double, because casting a number too large for an int is undefined. After the
    // clamp 1e12 gives 1000, -5 gives 0 and 2.9 gives 2.
    double number = frame;
    readByKey(json, key, number);
    frame = static_cast<int>(std::clamp(number, 0.0, 1000.0));
}

void readMood(const Json& json, Mood& mood) {
    int number = static_cast<int>(mood);
    readFrame(json, "status", number);
    // The number is checked before the cast, so that nothing outside NORMAL to SHUI_DAI gets into
    // a Mood; such a number becomes NORMAL.
    mood = number >= static_cast<int>(Mood::NORMAL) && number <= static_cast<int>(Mood::SHUI_DAI) ? Mood(number)
                                                                                                  : Mood::NORMAL;
}

}  // namespace

void to_json(Json& json, const PersonRecord& record) {
    // These keys must match those in from_json, or a field would quietly fall back to its default.
    json = {{"status", record.status},
            {"cloth", record.outfit.cloth},
            {"hat", record.outfit.hat},
            {"glass", record.outfit.glass},
            {"mianmo", record.outfit.mianmo},
            {"tree", record.outfit.tree},
            {"top", record.top},
            {"left", record.left},
            {"right", record.right}};
}

void from_json(const Json& json, PersonRecord& record) {
    expectFields(json);
    readMood(json, record.status);
    readFrame(json, "cloth", record.outfit.cloth);
    readFrame(json, "hat", record.outfit.hat);
    readFrame(json, "glass", record.outfit.glass);
    readByKey(json, "mianmo", record.outfit.mianmo);
    readByKey(json, "tree", record.outfit.tree);
    readByKey(json, "top", record.top);
    readByKey(json, "left", record.left);
    readByKey(json, "right", record.right);
}

std::optional<PersonRecord> PersonRecord::read(int animal, PersonRecord otherwise) {
    return readRecord<PersonRecord>(keyOf(animal), std::move(otherwise));
}

void PersonRecord::write(int animal) const {
    writeRecord(keyOf(animal), *this);
}

}  // namespace play
