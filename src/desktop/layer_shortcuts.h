#pragma once

#include <span>
#include <vector>

#include "desktop/occlusion.h"
#include "runtime/draw_list.h"

// Which layers need no texture of their own to be painted into and read back, which would stall the painting, and what
// of them still does.

namespace desktop {

class TextureCache;

/// Whether no channel can leave its range, in which case blending does the transform.
bool staysInRange(const runtime::ColourTransform& by);

/// Whether the layer makes a silhouette of its steps, which could be painted straight onto what lies below, each
/// picture changed alone. Asks the cache only what it would keep, and uploads nothing.
bool isTintable(const runtime::draw::Layer& layer, std::span<const runtime::draw::Step> steps,
                const TextureCache& textures);

/// Whether the layer's steps could be painted straight onto what lies below, but where they take something away.
bool isSplittable(const runtime::draw::Layer& layer, std::span<const runtime::draw::Step> steps);

/// A box around what is seen of each of the steps from `first` to `end` that take something away.
std::vector<runtime::Rect> takenAway(std::span<const runtime::draw::Step> steps, size_t first, size_t end,
                                     const Occlusion& occlusion);

}  // namespace desktop
