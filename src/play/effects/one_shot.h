#pragma once

#include "play/vocabulary.h"
#include "runtime/clip.h"

namespace play {

/// Plays a symbol once on top in `parent`, then removes it. It takes no touches.
Clip& playOneShot(Container& parent, std::string_view path, Point at = {});

}  // namespace play
