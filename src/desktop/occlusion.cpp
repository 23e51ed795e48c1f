#include "desktop/occlusion.h"

#include <tuple>
#include <utility>

#include "desktop/split_area.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;

namespace {

constexpr int CELL = 32;  // pixels; smaller cells cost more in triangles than they save

int cellsFor(double pixels) {
    return static_cast<int>(std::ceil(pixels / CELL));
}

/// Where a step stands among the windows and layers.
struct Setting {
    Rect open;
    bool inLayer = false;  ///< then it may yet be faded, masked or erased, and so hides nothing
};

std::vector<Setting> settingsOf(const DrawList& list, const Rect& screen) {
    std::vector<Setting> settings;
    std::vector<Setting> nested{{screen}};
    for (const draw::Step& step : list) {
        const Setting here = settings.emplace_back(nested.back());
        if (const auto* window = std::get_if<draw::Window>(&step)) {
            nested.push_back({here.open.intersection(pixelsWithin(window->area)), here.inLayer});
        } else if (std::holds_alternative<draw::Layer>(step)) {
            nested.push_back({here.open, true});
        } else if (std::holds_alternative<draw::End>(step) && nested.size() > 1) {
            nested.pop_back();
        }
    }
    return settings;
}

Rect pixelsOf(const Rect& rect, const Matrix& matrix) {
    if (!isPaintable(matrix)) return {};
    return isUpright(matrix) ? pixelsWithin(matrix.apply(rect)) : pixelsAround(matrix.apply(rect));
}

}  // namespace

std::pair<std::vector<Rect>, size_t> Occlusion::claim(const Rect& area, bool hides, const auto& opacityOf) {
    std::vector<Rect> mixed;
    std::vector<Rect> solid;
    const int endRow = cellsFor(area.bottom());
    const int endColumn = cellsFor(area.right());
    for (int row = static_cast<int>(area.top()) / CELL; row < endRow; ++row) {
        Rect run;
        Opacity kind = Opacity::Clear;  // of the run
        const auto endRun = [&] { addRun(kind == Opacity::Solid ? solid : mixed, std::exchange(run, {})); };
        for (int column = static_cast<int>(area.left()) / CELL; column < endColumn; ++column) {
            const Rect cell = Rect(column * CELL, row * CELL, CELL, CELL).intersection(screen_);
            const Rect part = cell.intersection(area);
            auto covered = covered_[row * columns_ + column];
            const Opacity opacity = covered ? Opacity::Clear : opacityOf(part);
            if (opacity == Opacity::Solid && hides && part == cell) covered = true;
            if (opacity != kind) endRun();
            kind = opacity;
            if (opacity != Opacity::Clear) run = run.united(part);
        }
        endRun();
    }
    const size_t solidFrom = mixed.size();
    mixed.insert(mixed.end(), solid.begin(), solid.end());
    return {std::move(mixed), solidFrom};
}

std::vector<Rect> Occlusion::bare(const Rect& area) const {
    std::vector<Rect> pieces;
    const Rect within = area.intersection(screen_);
    const int endRow = cellsFor(within.bottom());
    const int endColumn = cellsFor(within.right());
    for (int row = static_cast<int>(within.top()) / CELL; row < endRow; ++row) {
        Rect run;
        for (int column = static_cast<int>(within.left()) / CELL; column < endColumn; ++column) {
            if (covered_[row * columns_ + column]) {
                addRun(pieces, std::exchange(run, {}));
            } else {
                run = run.united(Rect(column * CELL, row * CELL, CELL, CELL).intersection(within));
            }
        }
        addRun(pieces, run);
    }
    return pieces;
}

Occlusion::Occlusion(const DrawList& list, const Rect& screen, const Silhouettes& silhouetteOf)
    : screen_(screen),
      columns_(cellsFor(screen.width)),
      covered_(static_cast<size_t>(columns_) * cellsFor(screen.height)),
      visible_(list.size()),
      solidFrom_(list.size()) {
    const std::vector<Setting> settings = settingsOf(list, screen);
    for (size_t number = list.size(); number-- > 0;) {
        const Rect& open = settings[number].open;
        // Only then is a solid pixel of the step the same painted over anything; in a layer that may yet be faded,
        // masked or erased, it hides nothing.
        const auto isSolid = [](const auto& step, double alpha) {
            return alpha >= 1 && step.blend == Blend::Normal && isUpright(step.matrix);
        };
        const auto claimFor = [&](const Rect& area, bool solid, const auto& opacityOf) {
            std::tie(visible_[number], solidFrom_[number]) =
                claim(area, solid && !settings[number].inLayer, [&](const Rect& part) {
                    const Opacity found = opacityOf(part);
                    return !solid && found == Opacity::Solid ? Opacity::Mixed : found;
                });
        };

        if (const auto* image = std::get_if<draw::Image>(&list[number])) {
            const Matrix toPicture = image->matrix.inverse();
            const Silhouette* silhouette = nullptr;
            claimFor(pixelsOf(image->picture->core(), image->matrix).intersection(open), isSolid(*image, image->alpha),
                     [&](const Rect& part) {
                         if (!silhouette) silhouette = &silhouetteOf(*image);
                         // Smoothing reaches a pixel further: one of the screen's if it shrinks, of the picture's if
                         // it enlarges.
                         return silhouette->within(toPicture.apply(part.inflated(1, 1)).inflated(1, 1));
                     });
        } else if (const auto* fill = std::get_if<draw::Fill>(&list[number])) {
            claimFor(pixelsOf(fill->rect, fill->matrix).intersection(open), isSolid(*fill, fill->colour.alpha),
                     [](const Rect&) { return Opacity::Solid; });
        } else if (const auto* layer = std::get_if<draw::Layer>(&list[number])) {
            claimFor(pixelsAround(layer->area).intersection(open), false, [](const Rect&) { return Opacity::Mixed; });
        }
    }
}

}  // namespace desktop
