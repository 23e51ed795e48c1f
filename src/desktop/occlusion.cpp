#include "desktop/occlusion.h"

#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;

namespace {

constexpr double SMALLEST_COVER = 100 * 100;  // less saves fewer pixels than it is worth
constexpr size_t MAX_COVERS = 64;

Rect areaHiddenBy(const draw::Step& step) {
    if (const auto* image = std::get_if<draw::Image>(&step); image && isOpaque(*image) && isUpright(image->matrix)) {
        return pixelsWithin(image->matrix.apply(image->picture->core()));
    }
    if (const auto* fill = std::get_if<draw::Fill>(&step); fill && isOpaque(*fill) && isUpright(fill->matrix)) {
        return pixelsWithin(fill->matrix.apply(fill->rect));
    }
    return {};
}

}  // namespace

bool isOpaque(const draw::Image& image) {
    return image.picture->opaque() && image.alpha >= 1 && image.blend == Blend::Normal;
}

bool isOpaque(const draw::Fill& fill) {
    return fill.colour.alpha >= 1 && fill.blend == Blend::Normal;
}

Occlusion::Occlusion(const DrawList& list, const Rect& screen) {
    std::vector<Rect> open{screen};  // empty inside a layer: what it holds may yet be faded, masked or erased
    for (size_t number = 0; number < list.size() && covers_.size() < MAX_COVERS; ++number) {
        const draw::Step& step = list[number];
        if (const auto* window = std::get_if<draw::Window>(&step)) {
            open.push_back(open.back().intersection(pixelsWithin(window->area)));
        } else if (std::holds_alternative<draw::Layer>(step)) {
            open.emplace_back();
        } else if (std::holds_alternative<draw::End>(step)) {
            if (open.size() > 1) open.pop_back();
        } else if (const Rect area = areaHiddenBy(step).intersection(open.back());
                   area.width * area.height >= SMALLEST_COVER) {
            covers_.push_back({number, area});
        }
    }
}

Rect Occlusion::uncovered(const Rect& area, size_t step) const {
    return uncoveredBy(area, {std::ranges::lower_bound(covers_, step, {}, &Cover::step), covers_.end()});
}

Rect Occlusion::uncoveredBy(const Rect& area, std::span<const Cover> covers) {
    if (area.empty()) return {};
    for (size_t index = 0; index < covers.size(); ++index) {
        const Rect hole = area.intersection(covers[index].area);
        if (hole.empty()) continue;
        const Rect above{area.x, area.y, area.width, hole.y - area.y};
        const Rect below{area.x, hole.bottom(), area.width, area.bottom() - hole.bottom()};
        const Rect left{area.x, hole.y, hole.x - area.x, hole.height};
        const Rect right{hole.right(), hole.y, area.right() - hole.right(), hole.height};
        Rect all;
        for (const Rect& rest : {above, below, left, right})
            all = all.united(uncoveredBy(rest, covers.subspan(index + 1)));
        return all;
    }
    return area;
}

}  // namespace desktop
