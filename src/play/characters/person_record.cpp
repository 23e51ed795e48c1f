#include "play/characters/person_record.h"

#include "play/objects/records.h"

namespace play {
namespace {

std::string keyOf(int animal) {
    return concat("person_", animal);
}

/// Any number becomes a small one; the clip then holds it within its frames.
int readFrame(const Json& json) {
    return static_cast<int>(std::clamp(json.get<double>(), 0.0, 1000.0));
}

Mood readMood(const Json& json) {
    const auto mood = static_cast<Mood>(readFrame(json));
    return mood >= Mood::NORMAL && mood <= Mood::SHUI_DAI ? mood : Mood::NORMAL;
}

}  // namespace

void to_json(Json& json, const PersonRecord& record) {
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
    record = {.status = readMood(json.at("status")),
              .outfit = {.cloth = readFrame(json.at("cloth")),
                         .hat = readFrame(json.at("hat")),
                         .glass = readFrame(json.at("glass")),
                         .mianmo = json.value("mianmo", false),
                         .tree = json.value("tree", false)},
              .top = json.value("top", ChildRows{}),
              .left = json.value("left", ChildRows{}),
              .right = json.value("right", ChildRows{})};
}

std::optional<PersonRecord> PersonRecord::read(int animal) {
    return readRecord<PersonRecord>(keyOf(animal));
}

void PersonRecord::write(int animal) const {
    writeRecord(keyOf(animal), *this);
}

}  // namespace play
