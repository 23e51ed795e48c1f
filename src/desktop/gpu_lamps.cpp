// The lamps' boxes of `GpuPainter`'s night: the night, or the light, around the lamps' patches, painted into textures
// that are kept while they may serve again.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "desktop/gpu_forms.h"
#include "desktop/gpu_painter.h"
#include "desktop/split_area.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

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

std::vector<GpuPainter::Corners> GpuPainter::shining(const Rect& box, size_t first, size_t end) const {
    // The light adds nothing where no patch shows, as in the corners of a round one: so only the cells of the
    // occlusion's grid that a patch's pieces reach are brightened.
    constexpr int CELL = Occlusion::CELL;
    const Rect seen = box.intersection(screen_);
    const int left = static_cast<int>(seen.left()) / CELL;
    const int top = static_cast<int>(seen.top()) / CELL;
    const int columns = static_cast<int>(std::ceil(seen.right() / CELL)) - left;
    const int rows = static_cast<int>(std::ceil(seen.bottom() / CELL)) - top;
    std::vector<bool> shines(static_cast<size_t>(std::max(columns, 0) * std::max(rows, 0)));
    for (size_t step = first; step < end; ++step) {
        if (!takesAway(steps_[step]) || !reachOf(steps_[step]).intersects(seen)) continue;
        for (const Rect& piece : occlusion_->visible(step)) {
            const Rect part = piece.intersection(seen);
            if (part.empty()) continue;
            for (int row = static_cast<int>(part.top()) / CELL; row < std::ceil(part.bottom() / CELL); ++row) {
                for (int column = static_cast<int>(part.left()) / CELL; column < std::ceil(part.right() / CELL);
                     ++column) {
                    shines[static_cast<size_t>((row - top) * columns + column - left)] = true;
                }
            }
        }
    }
    Runs runs;
    for (int row = 0; row < rows; ++row) {
        Rect run;
        for (int column = 0; column < columns; ++column) {
            if (!shines[static_cast<size_t>(row * columns + column)]) {
                runs.add(std::exchange(run, {}));
                continue;
            }
            const Rect cell((left + column) * CELL, (top + row) * CELL, CELL, CELL);
            run = run.united(cell.intersection(seen));
        }
        runs.add(run);
    }
    std::vector<Corners> pieces;
    for (const Rect& piece : runs.pieces()) pieces.push_back(cornersOf(piece));
    return pieces;
}

void GpuPainter::paintLampBoxes() {
    if (darkness_.lamps.empty()) return;
    const size_t band = darkness_.step + 1;  // just within the night's layer
    const size_t end = groupEnd(band);
    for (const Rect& lamps : darkness_.lamps) lampBoxes_.push_back(lampBox(lamps, band, end));
}

GpuPainter::LampBox GpuPainter::lampBox(const Rect& box, size_t first, size_t end) {
    // The band covers the screen, and so all of the box that is seen.
    const Rect whole = Rect::spanning({}, box.bottomRight() - box.topLeft());
    const auto& band = std::get<draw::Fill>(steps_[first]);
    DrawList steps{draw::Fill{whole, {}, band.colour, band.blend}};
    const Matrix toBox = Matrix::translation(-box.topLeft());
    for (size_t step = first + 1; step < end; ++step) {
        if (!reachOf(steps_[step]).intersects(box)) continue;
        if (const auto* image = std::get_if<draw::Image>(&steps_[step])) {
            steps.push_back(
                draw::Image{image->picture, image->version, toBox * image->matrix, image->alpha, image->blend});
        } else if (const auto* fill = std::get_if<draw::Fill>(&steps_[step])) {
            steps.push_back(draw::Fill{fill->rect, toBox * fill->matrix, fill->colour, fill->blend});
        }
    }

    // A kept box serves where its night comes out alike, though painted with lamps that this one no longer holds: the
    // box of the lamps in view grows and shrinks as the screen slides over a row of them. The one with the fewest
    // others serves, so that those are left for boxes that need them.
    const Point size = whole.bottomRight();
    const Rect seen = box.intersection(screen_).moved(-box.topLeft());
    LampBox* serving = nullptr;
    Point at;
    for (LampBox& old : oldLampBoxes_) {
        if (!old.texture || old.brightens != darkness_.brightens ||
            (serving && serving->steps.size() <= old.steps.size())) {
            continue;
        }
        if (const std::optional<Point> place = placeAmong(steps, old.steps, old.size, seen)) {
            serving = &old;
            at = *place;
        }
    }
    if (serving) {
        LampBox lamps = std::move(*serving);
        lamps.at = at;
        return lamps;
    }

    // Making a texture is dear. So the box is painted into the texture of one whose lamps it holds, which is of no
    // more use, or of one that would not be kept anyway; room to spare lets a box that grows a little keep it.
    constexpr double ROOM_STEP = 64;
    const auto fits = [&](const LampBox& old) { return old.texture && old.room.x >= size.x && old.room.y >= size.y; };
    auto room = std::ranges::find_if(
        oldLampBoxes_, [&](const LampBox& old) { return fits(old) && placeAmong(old.steps, steps, size); });
    const auto kept = std::ranges::count_if(oldLampBoxes_, [](const LampBox& old) { return bool(old.texture); });
    if (room == oldLampBoxes_.end() && kept > static_cast<std::ptrdiff_t>(SPARE_LAMP_BOXES)) {
        const auto last = std::ranges::find_if(oldLampBoxes_.rbegin(), oldLampBoxes_.rend(), fits);
        if (last != oldLampBoxes_.rend()) room = std::prev(last.base());
    }
    LampBox lamps{std::move(steps), size, {}, {}, {}, darkness_.brightens};
    if (room != oldLampBoxes_.end()) {
        lamps.texture = std::move(room->texture);
        lamps.room = room->room;
    } else {
        lamps.room = {std::ceil(size.x / ROOM_STEP) * ROOM_STEP, std::ceil(size.y / ROOM_STEP) * ROOM_STEP};
        lamps.texture = makeTexture(renderer_, static_cast<int>(lamps.room.x), static_cast<int>(lamps.room.y),
                                    SDL_TEXTUREACCESS_TARGET);
    }
    if (lamps.texture) paintLampBox(lamps);
    return lamps;
}

void GpuPainter::keepLampBoxes() {
    std::erase_if(oldLampBoxes_, [](const LampBox& old) { return !old.texture; });
    // A box whose lamps another holds is of no more use but for its texture, and goes first; of two alike, the later.
    const auto holds = [](const LampBox& one, const LampBox& other) {
        return other.texture && other.brightens == one.brightens && placeAmong(one.steps, other.steps, other.size);
    };
    const auto heldElsewhere = [&](const LampBox& one) {
        return std::ranges::any_of(lampBoxes_, [&](const LampBox& other) { return holds(one, other); }) ||
               std::ranges::any_of(oldLampBoxes_, [&](const LampBox& other) {
                   return &other != &one && holds(one, other) && (&other < &one || !holds(other, one));
               });
    };
    std::vector<bool> held;
    for (const LampBox& old : oldLampBoxes_) held.push_back(heldElsewhere(old));
    std::vector<LampBox> kept;
    for (const bool last : {false, true}) {
        for (size_t old = 0; old < oldLampBoxes_.size(); ++old) {
            if (held[old] == last) kept.push_back(std::move(oldLampBoxes_[old]));
        }
    }
    if (kept.size() > SPARE_LAMP_BOXES) kept.resize(SPARE_LAMP_BOXES);
    oldLampBoxes_ = std::move(kept);
}

void GpuPainter::paintLampBox(const LampBox& lamps) {
    SDL_SetTextureScaleMode(lamps.texture.get(), SDL_ScaleModeNearest);  // its pixels are the screen's
    const Rect whole = Rect::spanning({}, lamps.size);
    select({.target = lamps.texture.get(), .depth = 1, .clip = whole});
    // The band is the ground, in place of the layer's transparency; white, for the light, so that what the lamps rub
    // out of it is left in every channel.
    const SDL_Color band = premultiplied(std::get<draw::Fill>(lamps.steps.front()).colour);
    fillRect(whole, lamps.brightens ? SDL_Color{255, 255, 255, band.a} : band, SDL_BLENDMODE_NONE);
    for (const draw::Step& step : std::span(lamps.steps).subspan(1)) {
        const Rect piece = reachOf(step).intersection(whole);
        if (const auto* fill = std::get_if<draw::Fill>(&step)) {
            fillRect(piece, premultiplied(fill->colour), modeOf(fill->blend));
            continue;
        }
        const auto& image = std::get<draw::Image>(step);
        const Picture& picture = *image.picture;
        const TextureCache::Found found = textureOf(image);
        const Rect place = piece.intersection(image.matrix.apply(Rect(0, 0, picture.width(), picture.height())));
        if (place.empty()) continue;
        smooth(found.texture, !liesOnPixels(picture, found.size, image.matrix));
        const bool replaces = picture.opaque() && image.alpha >= 1 && image.blend == Blend::Normal;
        show(found.texture, {cornersOf(place)}, across(Rect::spanning({}, found.size)) * image.matrix.inverse(),
             image.alpha, replaces ? SDL_BLENDMODE_NONE : modeOf(image.blend), found.place);
    }
    if (!lamps.brightens) return;
    // Beneath the night, darkened to 1 - a by the band's a, is brightened by 1 + s where the lamps leave n of the
    // band, for (1 - a)(1 + s) = 1 - n: s is (1 - n / a) a / (1 - a), at most 1 as a is at most a half.
    const auto grey = [](int level) {
        const auto byte = static_cast<Uint8>(level);
        return SDL_Color{byte, byte, byte, 255};
    };
    fillRect(whole, grey(255), onColour(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO));
    fillRect(whole, grey((255 * band.a + (255 - band.a) / 2) / (255 - band.a)),
             onColour(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_COLOR));
}

bool GpuPainter::canBrighten(SDL_Renderer& renderer) {
    return std::ranges::all_of(
        std::array{brightening(), onColour(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO),
                   onColour(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_COLOR)},
        [&](SDL_BlendMode mode) { return SDL_SetRenderDrawBlendMode(&renderer, mode) == 0; });
}

}  // namespace desktop
