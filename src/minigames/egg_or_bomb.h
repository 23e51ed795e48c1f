#pragma once

#include "minigames/vocabulary.h"
#include "runtime/chance.h"
#include "runtime/clip.h"

namespace minigames {

/// Something that falls in the catching game. An egg is painted once, by chance, and keeps its picture.
class EggOrBomb final : public Clip {
public:
    static constexpr std::string_view EGG = "FallingEgg";
    static constexpr std::string_view BOMB = "FallingBomb";

    EggOrBomb(const Symbol& art, bool isBomb) : Clip(art), isBomb(isBomb) { gotoAndStop(randomInt(1, totalFrames())); }

    const bool isBomb;
    double speedY = 0;  ///< units a millisecond
};

}  // namespace minigames
