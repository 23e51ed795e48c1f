/*
 * Lays captioned cards out in rows and paints them into one picture. `add` and `endRow` only
 * collect drawing steps, move `next_`, where the next card goes, and widen `used_`, the area of
 * all cards so far. `write` then sizes the picture by `used_` and paints the steps in the order
 * they were added.
 */
#include "sheet/page.h"

#include "runtime/bitmap_painter.h"
#include "runtime/lettering.h"

namespace sheet {
namespace {

using namespace runtime;

constexpr double GAP = 4;
constexpr double PADDING = 8;
constexpr double CAPTION_HEIGHT = 20;
constexpr double MAX_SIDE = 32'000;
constexpr Colour PAPER = Colour::rgb(0xf7f7f4);
constexpr Colour CARD = Colour::rgb(0xc3ced6);  // shows white and plum alike, and is no colour of the park
constexpr Colour ORIGIN = Colour::rgb(0xe0102c, 0.8);

}  // namespace

double Page::room() const {
    return width_ - 2 * PADDING;
}

void Page::add(const Clip& clip, const Rect& area, double scale, const std::string& caption) {
    const Artwork words = letter({.size = 14}, caption);
    // A long caption widens the card. An area of 100 by 50 at scale 2 gives a card of 216 by 116
    // if the caption fits in.
    const double width = std::ceil(std::max(area.width * scale, words.bounds.right()) + 2 * PADDING);
    const double height = std::ceil(area.height * scale + 2 * PADDING);
    // A card wider than the page still gets a place: at the start of a row `endRow` does nothing.
    if (next_.x + width > width_) endRow();
    const Rect card{next_.x, next_.y + CAPTION_HEIGHT, width, height};
    next_.x += width + GAP;
    used_ = used_.united(card);

    for (const Artwork::Tile& tile : words.tiles) {
        const Rect place = tile.place.moved({card.x + PADDING, card.y - 5});
        const double size = place.width / tile.picture->width();
        steps_.push_back(draw::Image{.picture = tile.picture, .matrix = {size, 0, 0, size, place.x, place.y}});
    }
    fill(card, CARD);
    // Puts the middle of the area on the middle of the card. If the area's middle is at x 46 and
    // the scale is 2, the origin lies 92 left of the card's middle, then rounded to a whole pixel.
    const Point centred = card.centre() - area.centre() * scale;
    const Point origin{std::round(centred.x), std::round(centred.y)};
    const DrawList drawn = makeDrawList(clip, {.area = card, .matrix = {scale, 0, 0, scale, origin.x, origin.y}});
    steps_.push_back(draw::Window{card});
    steps_.insert(steps_.end(), drawn.begin(), drawn.end());
    // The cross marking the origin is added after the art, so it is drawn over it.
    fill({origin.x - 6, origin.y - 0.5, 12, 1}, ORIGIN);
    fill({origin.x - 0.5, origin.y - 6, 1, 12}, ORIGIN);
    steps_.push_back(draw::End{});
}

void Page::endRow() {
    // Goes below the lowest card so far, so rows of uneven cards do not overlap. A second call in
    // a row changes nothing, as x is then 0.
    if (next_.x > 0) next_ = {0, used_.bottom() + GAP};
}

bool Page::write(const std::string& path) const {
    // Checked before the picture is made, so an oversized page costs no memory for its pixels.
    if (std::max(used_.right(), used_.bottom()) > MAX_SIDE) return false;
    Picture picture(static_cast<int>(used_.right()), static_cast<int>(used_.bottom()));
    paint({draw::Fill{.rect = picture.core(), .colour = PAPER}}, picture);
    paint(steps_, picture);
    return writePng(picture, path);
}

void Page::fill(const Rect& rect, Colour colour) {
    steps_.push_back(draw::Fill{.rect = rect, .colour = colour});
}

}  // namespace sheet
