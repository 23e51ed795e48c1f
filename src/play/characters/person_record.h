#pragma once

#include "play/characters/mood.h"
#include "play/characters/outfit.h"
#include "play/objects/rows.h"

namespace play {

/// A character between launches.
struct PersonRecord {
    Mood status = Mood::NORMAL;
    Outfit outfit;
    ChildRows top;
    ChildRows left;
    ChildRows right;

    /// Nothing if no sound record is stored for that animal.
    static std::optional<PersonRecord> read(int animal);
    void write(int animal) const;
};

}  // namespace play
