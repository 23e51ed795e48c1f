#pragma once

#include "play/objects/scene_item.h"

namespace play {

/// How far a thing on the floor whose layer is `layer` must move, if it came to rest drawn in `drawn` with its bottom
/// at `bottom`, for most of it to be in sight: furniture stands still, and what lay mostly behind its drawing would be
/// lost to the child. It comes out in front of the furniture, or where the floor ends there, back until it shows over
/// the top.
Point wayOutFromBehind(const Container& layer, const SceneItem& thing, const Rect& drawn, double bottom);

}  // namespace play
