/*
 * Gathers triangles into batches that are later drawn with one call each. `add` searches back from
 * the newest batch for one of its texture and blending, stops at one it overlaps, and starts a new
 * batch if it finds none. `draw` sends the batches off in order and empties the list that both
 * share.
 */
#include "desktop/batches.h"

#include <algorithm>

#include "desktop/split_area.h"

namespace desktop {

using runtime::Rect;

void Batches::add(SDL_Texture* texture, SDL_BlendMode mode, std::vector<SDL_Vertex> vertices, std::vector<Rect> reach) {
    const Rect box = boxAround(reach);
    const auto overlaps = [&](const Batch& other) {
        return other.box.intersects(box) && std::ranges::any_of(other.reach, [&](const Rect& rect) {
                   return rect.intersects(box) &&
                          std::ranges::any_of(reach, [&](const Rect& own) { return own.intersects(rect); });
               });
    };
    const auto isOfKind = [&](const Batch& batch) { return batch.texture == texture && batch.mode == mode; };

    auto joins = batches_.end();
    // At most 16 batches are looked at, and with `inOrder_` just the newest.
    for (auto later = batches_.end(); later != batches_.begin() && batches_.end() - later < LOOK_BACK;) {
        const Batch& each = *--later;
        // Kind comes before overlap: joined triangles are drawn after those already in the batch,
        // so overlapping their own kind keeps the order.
        if (isOfKind(each)) {
            joins = later;
            break;
        }
        if (inOrder_ || overlaps(each)) break;
    }
    if (joins == batches_.end()) {
        batches_.push_back(
            {.texture = texture, .mode = mode, .vertices = std::move(vertices), .reach = std::move(reach), .box = box});
        return;
    }
    joins->vertices.insert(joins->vertices.end(), vertices.begin(), vertices.end());
    joins->reach.insert(joins->reach.end(), reach.begin(), reach.end());
    joins->box = joins->box.united(box);
}

void Batches::draw(SDL_Renderer& renderer) {
    for (const Batch& each : batches_) {
        // A texture's blending is taken as the triangles are queued.
        SDL_SetTextureBlendMode(each.texture, each.mode);
        SDL_RenderGeometry(&renderer, each.texture, each.vertices.data(), static_cast<int>(each.vertices.size()),
                           nullptr, 0);
    }
    batches_.clear();
}

}  // namespace desktop
