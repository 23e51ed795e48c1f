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

    /// Nothing if no sound record is stored for that animal. A field that it lacks, or holds damaged, is taken from
    /// `otherwise`.
    static std::optional<PersonRecord> read(int animal, PersonRecord otherwise);
    void write(int animal) const;
};

}  // namespace play
