#include "desktop/lamp_boxes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/night_plan.h"

namespace desktop {

using namespace runtime;

namespace {

bool isNear(const Matrix& one, const Matrix& other) {
    constexpr double CLOSE = 1e-6;
    return std::abs(one.a - other.a) < CLOSE && std::abs(one.b - other.b) < CLOSE &&
           std::abs(one.c - other.c) < CLOSE && std::abs(one.d - other.d) < CLOSE &&
           std::abs(one.tx - other.tx) < CLOSE && std::abs(one.ty - other.ty) < CLOSE;
}

/// Whether the steps paint the same, but for less than the rounding of their places, once `one` is moved `by`.
bool isAlike(const draw::Step& one, const draw::Step& other, Point by = {}) {
    const Matrix move = Matrix::translation(by);
    const auto* image = std::get_if<draw::Image>(&one);
    const auto* otherImage = std::get_if<draw::Image>(&other);
    if (image && otherImage) {
        return image->picture == otherImage->picture && image->version == otherImage->version &&
               image->alpha == otherImage->alpha && image->blend == otherImage->blend &&
               isNear(move * image->matrix, otherImage->matrix);
    }
    const auto* fill = std::get_if<draw::Fill>(&one);
    const auto* otherFill = std::get_if<draw::Fill>(&other);
    return fill && otherFill && fill->rect == otherFill->rect && fill->colour == otherFill->colour &&
           fill->blend == otherFill->blend && isNear(move * fill->matrix, otherFill->matrix);
}

Point placeOf(const draw::Step& step) {
    if (const auto* image = std::get_if<draw::Image>(&step)) return {image->matrix.tx, image->matrix.ty};
    const auto& fill = std::get<draw::Fill>(step);
    return {fill.matrix.tx, fill.matrix.ty};
}

/// Where a box whose night is painted by `steps`, from its top left, lies in a box painted by `painted`, if its lamps
/// are a part of those, in their order and moved by the same whole pixels. Given a part `seen` of the box, also only if
/// the night comes out alike there: that part lies within the box painted, and the lamps left out reach nowhere into
/// it. The first step of each is the band.
std::optional<Point> placeAmong(const DrawList& steps, const DrawList& painted, Point paintedSize,
                                const Rect& seen = {}) {
    const auto& band = std::get<draw::Fill>(steps.front());
    const auto& paintedBand = std::get<draw::Fill>(painted.front());
    if (band.colour != paintedBand.colour || band.blend != paintedBand.blend) return std::nullopt;
    const auto placed = [&](Point near) -> std::optional<Point> {
        const Point at{std::round(near.x), std::round(near.y)};
        const Rect there = seen.moved(at);
        if (std::abs(near.x - at.x) > 1e-6 || std::abs(near.y - at.y) > 1e-6 ||
            (!seen.empty() && there.intersection(Rect::spanning({}, paintedSize)) != there)) {
            return std::nullopt;
        }
        size_t next = 1;
        for (size_t other = 1; other < painted.size(); ++other) {
            if (next < steps.size() && isAlike(steps[next], painted[other], at)) {
                ++next;
            } else if (!seen.empty() && reachOf(painted[other]).intersects(there)) {
                return std::nullopt;
            }
        }
        if (next < steps.size()) return std::nullopt;
        return at;
    };
    if (steps.size() == 1) return placed({});
    for (size_t other = 1; other < painted.size(); ++other) {
        if (const std::optional<Point> at = placed(placeOf(painted[other]) - placeOf(steps[1]))) return at;
    }
    return std::nullopt;
}

}  // namespace

LampBoxes::LampBoxes(SDL_Renderer& renderer, TextureMemory& memory) : renderer_(renderer), memory_(memory) {
    memory.add(*this);
}

void LampBoxes::beginFrame() {
    boxes_.insert(boxes_.end(), std::make_move_iterator(spare_.begin()), std::make_move_iterator(spare_.end()));
    spare_ = std::exchange(boxes_, {});
}

const LampBoxes::Box& LampBoxes::take(DrawList steps, const Rect& seen, bool brightens, bool& fresh) {
    // A kept box serves where its night comes out alike, though painted with lamps that this one no longer holds: the
    // box of the lamps in view grows and shrinks as the screen slides over a row of them. The one with the fewest
    // others serves, so that those are left for boxes that need them.
    const Point size = std::get<draw::Fill>(steps.front()).rect.bottomRight();
    Box* serving = nullptr;
    Point at;
    for (Box& old : spare_) {
        if (!old.texture || old.brightens != brightens || (serving && serving->steps.size() <= old.steps.size())) {
            continue;
        }
        if (const std::optional<Point> place = placeAmong(steps, old.steps, old.size, seen)) {
            serving = &old;
            at = *place;
        }
    }
    fresh = !serving;
    if (serving) {
        Box& box = boxes_.emplace_back(std::move(*serving));
        box.at = at;
        box.lastFrame = memory_.frame();
        return box;
    }

    // Making a texture is dear. So the box is painted into the texture of one whose lamps it holds, which is of no
    // more use, or of one that would not be kept anyway; room to spare lets a box that grows a little keep it.
    constexpr double ROOM_STEP = 64;
    const auto fits = [&](const Box& old) { return old.texture && old.room.x >= size.x && old.room.y >= size.y; };
    auto room =
        std::ranges::find_if(spare_, [&](const Box& old) { return fits(old) && placeAmong(old.steps, steps, size); });
    const auto kept = std::ranges::count_if(spare_, [](const Box& old) { return bool(old.texture); });
    if (room == spare_.end() && kept > static_cast<std::ptrdiff_t>(SPARE)) {
        const auto last = std::ranges::find_if(spare_.rbegin(), spare_.rend(), fits);
        if (last != spare_.rend()) room = std::prev(last.base());
    }
    Box box{std::move(steps), size, {}, {}, {}, brightens, memory_.frame()};
    if (room != spare_.end()) {
        box.texture = std::move(room->texture);
        box.room = room->room;
    } else {
        box.room = {std::ceil(size.x / ROOM_STEP) * ROOM_STEP, std::ceil(size.y / ROOM_STEP) * ROOM_STEP};
        box.texture = memory_.make(renderer_, static_cast<int>(box.room.x), static_cast<int>(box.room.y),
                                   SDL_TEXTUREACCESS_TARGET);
        SDL_SetTextureScaleMode(box.texture.get(), SDL_ScaleModeNearest);  // its pixels are the screen's
    }
    return boxes_.emplace_back(std::move(box));
}

void LampBoxes::endFrame() {
    std::erase_if(spare_,
                  [&](const Box& old) { return !old.texture || old.lastFrame + SPARE_FRAMES < memory_.frame(); });
    // A box whose lamps another holds is of no more use but for its texture, and goes first; of two alike, the later.
    const auto holds = [](const Box& one, const Box& other) {
        return other.texture && other.brightens == one.brightens && placeAmong(one.steps, other.steps, other.size);
    };
    const auto heldElsewhere = [&](const Box& one) {
        return std::ranges::any_of(boxes_, [&](const Box& other) { return holds(one, other); }) ||
               std::ranges::any_of(spare_, [&](const Box& other) {
                   return &other != &one && holds(one, other) && (&other < &one || !holds(other, one));
               });
    };
    std::vector<bool> held;
    for (const Box& old : spare_) held.push_back(heldElsewhere(old));
    std::vector<Box> kept;
    for (const bool last : {false, true}) {
        for (size_t old = 0; old < spare_.size(); ++old) {
            if (held[old] == last) kept.push_back(std::move(spare_[old]));
        }
    }
    if (kept.size() > SPARE) kept.resize(SPARE);
    spare_ = std::move(kept);
}

void LampBoxes::clear() {
    boxes_.clear();
    spare_.clear();
}

size_t LampBoxes::bytes() const {
    const auto sizeOf = [](const Box& box) {
        return textureBytes(static_cast<int>(box.room.x), static_cast<int>(box.room.y));
    };
    return bytesOf(boxes_, sizeOf) + bytesOf(spare_, sizeOf);
}

std::optional<std::uint64_t> LampBoxes::oldest() const {
    return oldestOf(spare_);
}

void LampBoxes::dropOldest() {
    dropOldestOf(spare_);
}

}  // namespace desktop
