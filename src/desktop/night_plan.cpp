/*
 * Decides from a frame's steps whether a night's shade can be had by darkening what lies beneath
 * it, and works out the areas for that. planNight() settles on the first shade it meets, and
 * either fills in the plan or leaves it false with the reason in slow. For a planned night,
 * stepsIn() restates the shade relative to one lamp box, so that the box can be painted by itself,
 * and shining() picks the grid cells of a box that visible patches reach.
 */
#include "desktop/night_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "desktop/layer_shortcuts.h"
#include "runtime/log.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;

namespace {

/// Why the shade's band, its first step, cannot be left out: it must be an upright fill of black over the whole
/// screen, which lies evenly on all beneath.
std::string unevenness(std::span<const draw::Step> shade, const Rect& screen) {
    // An empty shade gives null here and so a reason, which is what lets planNight() use
    // shade.front() and subspan(1) without checking again.
    const auto* band = shade.empty() ? nullptr : std::get_if<draw::Fill>(&shade.front());
    // The fill may reach beyond the screen, but must leave no pixel of it out.
    if (!band || band->blend != Blend::Normal || !isUpright(band->matrix) ||
        pixelsWithin(band->matrix.apply(band->rect)).intersection(screen) != screen) {
        return "its first step is not a fill over the whole screen";
    }
    if (band->colour.red != 0 || band->colour.green != 0 || band->colour.blue != 0) {
        // Clamping keeps each channel to two hex digits, so that six and the closing null fit the
        // buffer; 0.5 becomes 128, printed as 80.
        const auto byte = [](double channel) {
            return static_cast<unsigned>(std::clamp(channel, 0.0, 1.0) * 255 + 0.5);
        };
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "%02x%02x%02x", byte(band->colour.red), byte(band->colour.green),
                      byte(band->colour.blue));
        return concat("its colour is 0x", hex.data(), ", not black");
    }
    return {};
}

}  // namespace

Rect reachOf(const draw::Step& step) {
    if (const auto* image = std::get_if<draw::Image>(&step))
        return pixelsWithin(image->matrix.apply(image->picture->core()));
    if (const auto* fill = std::get_if<draw::Fill>(&step)) return pixelsWithin(fill->matrix.apply(fill->rect));
    return {};
}

NightPlan planNight(std::span<const draw::Step> steps, const Rect& screen, bool canBrighten) {
    // Counts the windows and layers open around the current step; a shade is planned only at zero.
    int open = 0;
    for (size_t step = 0; step < steps.size(); ++step) {
        const auto* layer = std::get_if<draw::Layer>(&steps[step]);
        if (layer && layer->shade && open > 0) return {.slow = "it lies within a window or another layer"};
        if (layer && layer->shade) {
            const std::span<const draw::Step> shade = steps.subspan(step + 1, draw::endOf(steps, step + 1) - step - 1);
            NightPlan plan;
            if (!isSplittable(*layer, shade)) {
                plan.slow = "it fades, is tinted or holds what is not upright";
            } else {
                plan.slow = unevenness(shade, screen);
            }
            // The layer is still unset here, so the plan tests false and carries only its reason.
            if (!plan.slow.empty()) return plan;

            // Whole patches, so that a box stays the same while the screen slides over it.
            std::vector<Rect> patches;
            for (const draw::Step& patch : shade.subspan(1)) {
                const Rect reach = reachOf(patch);
                if (draw::takesAway(patch) && reach.intersects(screen)) patches.push_back(reach);
            }
            plan.layer = step;
            plan.lamps = merged(std::move(patches));
            const double alpha = std::get<draw::Fill>(shade.front()).colour.alpha;
            // An alpha of 0.4 gives a band of 102 and leaves 153 of 255 beneath. Brightening has
            // to add band / remains of what is left, which the limit of 127 below keeps to 127 /
            // 128, just under the whole that one pass can add.
            const auto band = static_cast<std::uint8_t>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
            plan.remains = static_cast<std::uint8_t>(255 - band);
            const auto rubsOut = [](const draw::Step& each) {
                const auto* image = std::get_if<draw::Image>(&each);
                const auto* fill = std::get_if<draw::Fill>(&each);
                return (image && image->blend == Blend::Erase) || (fill && fill->blend == Blend::Erase);
            };
            // A shade that its lamps only rub out, not too dark, is left out beneath the boxes too, and brightened
            // there, so that nothing is cut along them.
            plan.brightens = canBrighten && band <= 127 && std::ranges::all_of(shade.subspan(1), rubsOut);
            if (plan.brightens) {
                // With no lit boxes, eachPartUnder() cuts nothing and hands on each area whole, as
                // dark.
                plan.dark = {screen};
            } else {
                Split split = splitAround(screen, plan.lamps);
                plan.dark = std::move(split.rest);
                plan.lit = std::move(split.reached);
            }
            return plan;
        }
        if (std::holds_alternative<draw::Window>(steps[step]) || layer) ++open;
        if (std::holds_alternative<draw::End>(steps[step])) --open;
    }
    // No shade at all: the plan is false and slow is empty, unlike for a shade that was turned
    // down.
    return {};
}

DrawList stepsIn(const Rect& box, std::span<const draw::Step> shade) {
    // The band covers the screen, and so all of the box that is seen.
    const Rect whole = Rect::spanning({}, box.bottomRight() - box.topLeft());
    // Throws if the first step is not a fill, which planNight() has ruled out for a planned shade.
    const auto& band = std::get<draw::Fill>(shade.front());
    DrawList steps{draw::Fill{whole, {}, band.colour, band.blend}};
    // Applied after each step's own matrix: with the box at (100, 50), a patch at (120, 60) lands
    // at (20, 10). The steps thus stay the same when the box and its patches move together.
    const Matrix toBox = Matrix::translation(-box.topLeft());
    for (const draw::Step& step : shade.subspan(1)) {
        if (!reachOf(step).intersects(box)) continue;
        if (const auto* image = std::get_if<draw::Image>(&step)) {
            steps.push_back(
                draw::Image{image->picture, image->version, toBox * image->matrix, image->alpha, image->blend});
        } else if (const auto* fill = std::get_if<draw::Fill>(&step)) {
            steps.push_back(draw::Fill{fill->rect, toBox * fill->matrix, fill->colour, fill->blend});
        }
    }
    return steps;
}

std::vector<Rect> shining(const Rect& box, const Rect& screen, std::span<const draw::Step> steps, size_t first,
                          const Occlusion& occlusion) {
    constexpr int CELL = Occlusion::CELL;
    const Rect seen = box.intersection(screen);
    // The grid starts at the screen's origin, not at the box's corner. Were CELL 32, a box seen
    // from x = 40 to 100 would start in column 1 and end before column 4, making 3 columns.
    const int left = static_cast<int>(seen.left()) / CELL;
    const int top = static_cast<int>(seen.top()) / CELL;
    const int columns = static_cast<int>(std::ceil(seen.right() / CELL)) - left;
    const int rows = static_cast<int>(std::ceil(seen.bottom() / CELL)) - top;
    // Counts below zero are held at zero, as the cast would turn a negative product into a huge
    // size.
    std::vector<bool> shines(static_cast<size_t>(std::max(columns, 0) * std::max(rows, 0)));
    for (size_t step = first + 1, end = draw::endOf(steps, first); step < end; ++step) {
        if (!draw::takesAway(steps[step]) || !reachOf(steps[step]).intersects(seen)) continue;
        for (const Rect& piece : occlusion.visible(step)) {
            // Cutting each piece to the seen part of the box also keeps the indices below within
            // shines.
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
                // A dark cell ends the run and starts an empty one, so lit cells side by side in a
                // row become one rectangle.
                runs.add(std::exchange(run, {}));
                continue;
            }
            const Rect cell((left + column) * CELL, (top + row) * CELL, CELL, CELL);
            // The cells at the edges may stick out of the box, so each is cut to what is seen of
            // it.
            run = run.united(cell.intersection(seen));
        }
        // A run that reaches the last column has no dark cell after it to end it.
        runs.add(run);
    }
    return std::move(runs).take();
}

}  // namespace desktop
