// The night band of `GpuPainter`: what lies beneath it is painted already darkened, and the band itself only around
// its lamps.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "desktop/gpu_forms.h"
#include "desktop/gpu_painter.h"
#include "desktop/split_area.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

namespace {

/// Whether the step is an upright fill that darkens the whole of `screen` evenly.
bool darkensAll(const draw::Step& step, const Rect& screen) {
    const auto* fill = std::get_if<draw::Fill>(&step);
    return fill && fill->blend == Blend::Normal && isUpright(fill->matrix) && fill->colour.red == 0 &&
           fill->colour.green == 0 && fill->colour.blue == 0 && fill->colour.alpha < 1 &&
           pixelsWithin(fill->matrix.apply(fill->rect)).intersection(screen) == screen;
}

/// The pixels that an upright image or fill paints, wherever they lie.
Rect reachOf(const draw::Step& step) {
    if (const auto* image = std::get_if<draw::Image>(&step)) {
        return pixelsWithin(image->matrix.apply(image->picture->core()));
    }
    if (const auto* fill = std::get_if<draw::Fill>(&step)) return pixelsWithin(fill->matrix.apply(fill->rect));
    return {};
}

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

/// Blends the colour, and leaves the alpha as it is.
SDL_BlendMode onColour(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD);
}

/// What lies beneath, and that times what is drawn: brighter by up to twice.
SDL_BlendMode brightening() {
    return onColour(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE);
}

}  // namespace

GpuPainter::Darkness GpuPainter::findDarkness() const {
    int open = 0;
    for (size_t step = 0; step < steps_.size(); ++step) {
        // A night without lamps may be a mere fill.
        if (open == 0 && darkensAll(steps_[step], screen_)) {
            const Uint8 band = premultiplied(std::get<draw::Fill>(steps_[step]).colour).a;
            return {step, static_cast<Uint8>(255 - band), {}, {screen_}, {}};
        }
        const auto* layer = std::get_if<draw::Layer>(&steps_[step]);
        if (layer && open == 0 && step + 1 < steps_.size() && darkensAll(steps_[step + 1], screen_)) {
            const size_t end = groupEnd(step + 1);
            if (isSplittable(*layer, steps_.subspan(step + 1, end - step - 1))) {
                // Whole patches, so that a box stays the same while the screen slides over it.
                std::vector<Rect> patches;
                for (size_t patch = step + 2; patch < end; ++patch) {
                    const Rect reach = reachOf(steps_[patch]);
                    if (takesAway(steps_[patch]) && reach.intersects(screen_)) patches.push_back(reach);
                }
                std::vector<Rect> lamps = merged(std::move(patches));
                const Uint8 band = premultiplied(std::get<draw::Fill>(steps_[step + 1]).colour).a;
                const auto rubsOut = [](const draw::Step& each) {
                    const auto* image = std::get_if<draw::Image>(&each);
                    const auto* fill = std::get_if<draw::Fill>(&each);
                    return (image && image->blend == Blend::Erase) || (fill && fill->blend == Blend::Erase) ||
                           std::holds_alternative<draw::End>(each);
                };
                // A night of black rubbed out, not too dark, is left out beneath the boxes too, and brightened
                // there, so that nothing is cut along them.
                if (canBrighten_ && band <= 127 &&
                    std::ranges::all_of(steps_.subspan(step + 2, end - step - 2), rubsOut)) {
                    return {step, static_cast<Uint8>(255 - band), std::move(lamps), {screen_}, {}, true};
                }
                Split split = splitAround(screen_, lamps);
                return {step, static_cast<Uint8>(255 - band), std::move(lamps), std::move(split.rest),
                        std::move(split.reached)};
            }
        }
        if (std::holds_alternative<draw::Window>(steps_[step]) || layer) ++open;
        if (std::holds_alternative<draw::End>(steps_[step])) --open;
    }
    return {};
}

SDL_Color GpuPainter::darkened(SDL_Color colour) const {
    const auto channel = [&](Uint8 value) { return static_cast<Uint8>((value * darkness_.remains + 127) / 255); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), colour.a};
}

bool GpuPainter::darkens() const {
    return depth_ == 0 && next_ <= darkness_.step && darkness_.step < steps_.size();
}

void GpuPainter::paintNight(const Canvas& canvas) {
    // What lies beneath has been darkened already, so that away from the lamps the band's own fill is left out.
    const size_t first = next_;
    paintSplit(canvas, Split{{}, darkness_.dark}, first + 1);
    for (size_t box = 0; box < lampBoxes_.size(); ++box) {
        const LampBox& night = lampBoxes_[box];
        const Rect& lamps = darkness_.lamps[box];
        show(night.texture.get(),
             night.brightens ? shining(lamps, first + 1, groupEnd(first))
                             : std::vector{cornersOf(lamps.intersection(screen_))},
             across(lamps), 1, night.brightens ? brightening() : modeOf(Blend::Normal),
             Rect(night.at.x / night.room.x, night.at.y / night.room.y, lamps.width / night.room.x,
                  lamps.height / night.room.y));
    }
}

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

template <class Use>
void GpuPainter::eachPartUnder(const Rect& area, Use use) const {
    const Rect within = area.intersection(screen_);
    if (within.empty()) return;
    // Only the boxes that it meets cut it, so that what lies wholly in the dark stays whole, and costs no more
    // triangles than by day. Most meet none or one.
    const Rect* met = nullptr;
    bool more = false;
    for (const Rect& box : darkness_.lit) {
        if (!box.intersects(within)) continue;
        more = met != nullptr;
        met = &box;
        if (more) break;
    }
    if (!met) return use(within, false);
    if (!more) {
        const Rect box = met->intersection(within);
        for (const Rect& part : around(within, box)) {
            if (!part.empty()) use(part, false);
        }
        return use(box, true);
    }
    std::vector<Rect> boxes;
    std::ranges::copy_if(darkness_.lit, std::back_inserter(boxes),
                         [&](const Rect& box) { return box.intersects(within); });
    const Split split = splitAround(within, std::move(boxes));
    for (const Rect& part : split.rest) use(part, false);
    for (const Rect& part : split.reached) use(part, true);
}

void GpuPainter::fillDarkened(const Rect& area, SDL_Color colour, SDL_BlendMode mode) {
    eachPartUnder(area, [&](const Rect& part, bool lit) { fillRect(part, lit ? colour : darkened(colour), mode); });
}

void GpuPainter::showDarkened(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const Matrix& toTexture,
                              double alpha, SDL_BlendMode mode, const Rect& place) {
    // Each part is shown darkened where the night lies over it, as if by the night itself.
    std::vector<Corners>& dark = darkParts_;
    std::vector<Corners>& lit = litParts_;
    dark.clear();
    lit.clear();
    std::vector<Corners> slanted;
    for (const Corners& corners : quadrangles) {
        if (!isRect(corners)) {
            slanted.push_back(corners);
            continue;
        }
        eachPartUnder(Rect::spanning(corners[0], corners[2]),
                      [&](const Rect& part, bool inLight) { (inLight ? lit : dark).push_back(cornersOf(part)); });
    }
    draw(texture, dark, toTexture, alpha, darkness_.remains, mode, place);
    draw(texture, lit, toTexture, alpha, 255, mode, place);
    if (slanted.empty()) return;
    // Cut along the lamps' boxes that they meet, so that no clip ends a batch.
    Rect reach;
    for (const Corners& corners : slanted) reach = reach.united(boxAround(corners));
    dark.clear();
    lit.clear();
    eachPartUnder(clip_.intersection(pixelsAround(reach)), [&](const Rect& part, bool inLight) {
        for (const Corners& corners : slanted)
            std::ranges::copy(cut(corners, part), std::back_inserter(inLight ? lit : dark));
    });
    draw(texture, dark, toTexture, alpha, darkness_.remains, mode, place);
    draw(texture, lit, toTexture, alpha, 255, mode, place);
}

}  // namespace desktop
