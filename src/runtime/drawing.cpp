/*
 * Draws artwork made of picture tiles and finds touches on it by looking up single pixels.
 * `Bitmap` and `TextField` start the base with no artwork and set it in their constructor bodies,
 * which must happen before anything measures, draws or picks them.
 */
#include "runtime/drawing.h"

#include "runtime/draw_list_builder.h"
#include "runtime/lettering.h"

namespace runtime {
namespace {

bool isDrawnAt(const Artwork::Tile& tile, Point point) {
    if (!tile.place.contains(point)) return false;
    const Picture& picture = *tile.picture;
    const auto pixel = [](double along, double length, int pixels) {
        // With 100 pixels over a length of 50, 12.3 along gives 24.6 and so pixel 24. The cap
        // keeps rounding at the far edge from reaching one pixel too many.
        return static_cast<size_t>(std::min(static_cast<int>(along / length * pixels), pixels - 1));
    };
    const size_t column = pixel(point.x - tile.place.x, tile.place.width, picture.width());
    const size_t row = pixel(point.y - tile.place.y, tile.place.height, picture.height());
    return picture.pixels()[row * picture.width() + column] >> 24 != 0;
}

}  // namespace

DisplayObject::Pick Drawing::pickContent(Point point) {
    // Picking does not ask for `seen`, so artwork that is not drawn can still be touched.
    const bool drawn = std::ranges::any_of(artwork_->tiles, [&](const auto& tile) { return isDrawnAt(tile, point); });
    return {drawn, drawn ? this : nullptr};
}

void Drawing::drawContent(DrawListBuilder& builder) const {
    if (!artwork_->seen) return;
    for (const auto& tile : artwork_->tiles) builder.addPicture(tile.picture, tile.place);
}

Bitmap::Bitmap(const std::shared_ptr<const Picture>& picture, double pixelsPerUnit) : Drawing(nullptr) {
    const Rect place{0, 0, picture->width() / pixelsPerUnit, picture->height() / pixelsPerUnit};
    setArtwork({.bounds = place, .tiles = {{picture, place}}});
}

TextField::TextField(TextStyle style, std::string_view text) : Drawing(nullptr), style_(std::move(style)), text_(text) {
    // Uses the members, because the parameter `style` has been moved from.
    setArtwork(letter(style_, text_));
}

void TextField::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    setArtwork(letter(style_, text_));
}

}  // namespace runtime
