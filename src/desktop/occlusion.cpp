#include "desktop/occlusion.h"

#include <bit>
#include <optional>
#include <utility>

#include "desktop/split_area.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;

namespace {

constexpr int CELL = Occlusion::CELL;
constexpr int WORD = 64;  // cells to a word of the covered ones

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
    settings.reserve(list.size());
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

/// Smoothing reaches a pixel further: one of the screen's if it shrinks, of the picture's if it enlarges.
Rect reachOf(const Rect& part, const Matrix& toPicture) {
    return toPicture.apply(part.inflated(1, 1)).inflated(1, 1);
}

/// `reachOf` a part from `from` to `to` along one axis of an upright matrix, which scales that axis by `scale` and
/// moves it by `offset`. It sums as `Matrix::apply` does, less the other axis's terms, which are zeros.
std::pair<double, double> reachAlong(double scale, double offset, double from, double to) {
    const double length = scale * ((to - from) + 2);
    const double start = scale * (from - 1) + offset + std::min(length, 0.0) - 1;
    return {start, start + (std::abs(length) + 2)};
}

/// Each uncovered cell of a step is as opaque as the step.
struct Uniform {
    Opacity opacity;
    std::optional<Opacity> row(int) const { return opacity; }
    Opacity cell(int, int, const Rect&) const { return opacity; }
};

/// An image that is only painted as it stands where it is `solid`; elsewhere it is mixed where it hides.
Opacity asPainted(Opacity found, bool solid) {
    return !solid && found == Opacity::Solid ? Opacity::Mixed : found;
}

/// What each part of some blocks of an image holds as it is painted, if they all hold the same.
std::optional<Opacity> throughout(const Silhouette::Tally& tally, bool solid) {
    if (tally.seen == 0) return Opacity::Clear;
    if (tally.hiding == tally.blocks) return asPainted(Opacity::Solid, solid);
    if (tally.seen == tally.blocks && (tally.hiding == 0 || !solid)) return Opacity::Mixed;
    return {};
}

/// An image under a matrix that keeps rows and columns, which are found in blocks of its silhouette once for all cells.
struct Upright {
    const Silhouette& silhouette;
    std::span<const Silhouette::Span> across;  ///< for each column from `firstColumn`
    std::span<const Silhouette::Span> down;    ///< for each row from `firstRow`
    Silhouette::Span allAcross;
    int firstColumn;
    int firstRow;
    bool solid;

    std::optional<Opacity> row(int row) const {
        return throughout(silhouette.tally(allAcross, down[row - firstRow]), solid);
    }
    Opacity cell(int column, int row, const Rect&) const {
        return asPainted(silhouette.tally(across[column - firstColumn], down[row - firstRow]).opacity(), solid);
    }
};

/// An image turned or slanted, each of whose cells reaches a box of its own in the picture.
struct Turned {
    const Silhouette& silhouette;
    const Matrix& toPicture;
    bool solid;

    std::optional<Opacity> row(int) const { return {}; }
    Opacity cell(int, int, const Rect& part) const {
        return asPainted(silhouette.within(reachOf(part, toPicture)), solid);
    }
};

}  // namespace

/// What one step's claim needs, kept from step to step.
struct Occlusion::Scratch {
    Runs mixed;
    Runs solid;
    std::vector<Silhouette::Span> across;  ///< for each column of an image's area
    std::vector<Silhouette::Span> down;    ///< for each row
};

int Occlusion::next(int row, int column, int end, bool covered) const {
    const std::uint64_t* words = covered_.data() + static_cast<size_t>(row) * words_;
    while (column < end) {
        const std::uint64_t word = (covered ? words[column / WORD] : ~words[column / WORD]) >> column % WORD;
        if (word != 0) return std::min(end, column + std::countr_zero(word));
        column += WORD - column % WORD;
    }
    return end;
}

bool Occlusion::isCovered(int row, int column) const {
    return covered_[static_cast<size_t>(row) * words_ + column / WORD] >> column % WORD & 1;
}

void Occlusion::cover(int row, int from, int to) {
    for (int column = from; column < to; ++column) {
        covered_[static_cast<size_t>(row) * words_ + column / WORD] |= std::uint64_t{1} << column % WORD;
    }
}

Occlusion::Found Occlusion::claim(Scratch& scratch, const Rect& area, bool hides, const auto& opacity) {
    scratch.mixed.clear();
    scratch.solid.clear();
    const int firstColumn = static_cast<int>(area.left()) / CELL;
    const int endColumn = cellsFor(area.right());
    const int endRow = cellsFor(area.bottom());
    for (int row = static_cast<int>(area.top()) / CELL; row < endRow; ++row) {
        // The area lies on the screen, so that a cell's part of it is the cell's square cut by the area alone.
        const double top = std::max(area.top(), row * double{CELL});
        const double height = std::min(area.bottom(), (row + 1) * double{CELL}) - top;
        const double cellTop = std::max(row * double{CELL}, screen_.top());
        const bool wholeDown =
            top == cellTop && height == std::min((row + 1) * double{CELL}, screen_.bottom()) - cellTop;
        // The part of the cells from column `from` to before `to`.
        const auto partOf = [&](int from, int to) {
            const double left = std::max(area.left(), from * double{CELL});
            return Rect(left, top, std::min(area.right(), to * double{CELL}) - left, height);
        };
        const auto isWhole = [&](int column) {
            return wholeDown &&
                   partOf(column, column + 1) == Rect(column * CELL, row * CELL, CELL, CELL).intersection(screen_);
        };

        int runFrom = 0;
        Opacity kind = Opacity::Clear;  // of the run, which ends before `column`
        const auto endRun = [&](int column) {
            if (kind != Opacity::Clear)
                (kind == Opacity::Solid ? scratch.solid : scratch.mixed).add(partOf(runFrom, column));
        };
        const std::optional<Opacity> ofRow = opacity.row(row);
        for (int column = firstColumn; column < endColumn;) {
            const int from = next(row, column, endColumn, false);
            if (from != column) {
                endRun(column);
                kind = Opacity::Clear;
            }
            if (from == endColumn) break;
            column = next(row, from, endColumn, true);
            if (ofRow) {
                // The cells before and after these are covered, so that they make a run of their own.
                kind = *ofRow;
                runFrom = from;
                // Those within are whole across; those at the ends may be cut by the area's sides.
                if (kind == Opacity::Solid && hides && wholeDown) {
                    cover(row, isWhole(from) ? from : from + 1, isWhole(column - 1) ? column : column - 1);
                }
                continue;
            }
            for (int each = from; each < column; ++each) {
                const Opacity found = opacity.cell(each, row, partOf(each, each + 1));
                if (found == Opacity::Solid && hides && isWhole(each)) cover(row, each, each + 1);
                if (found == kind) continue;
                endRun(each);
                kind = found;
                runFrom = each;
            }
        }
        endRun(endColumn);
    }
    const auto& mixed = scratch.mixed.pieces();
    const auto& solid = scratch.solid.pieces();
    const Found found{.from = static_cast<std::uint32_t>(pieces_.size()),
                      .solid = static_cast<std::uint32_t>(pieces_.size() + mixed.size()),
                      .to = static_cast<std::uint32_t>(pieces_.size() + mixed.size() + solid.size())};
    pieces_.insert(pieces_.end(), mixed.begin(), mixed.end());
    pieces_.insert(pieces_.end(), solid.begin(), solid.end());
    return found;
}

Occlusion::Found Occlusion::claimImage(Scratch& scratch, const draw::Image& image, const Rect& area, bool solid,
                                       bool hides, const Silhouettes& silhouetteOf) {
    if (!isAnyUncovered(area)) {
        const auto end = static_cast<std::uint32_t>(pieces_.size());
        return {end, end, end};
    }
    const Silhouette& silhouette = silhouetteOf(image);
    const Matrix toPicture = image.matrix.inverse();
    if (!isUpright(image.matrix)) {
        // Where a box around every cell's reach is clear or solid throughout, so is each cell.
        const auto all = throughout(silhouette.tally(reachOf(area.inflated(1, 1), toPicture).inflated(1, 1)), solid);
        if (all) return claim(scratch, area, hides, Uniform{*all});
        return claim(scratch, area, hides, Turned{silhouette, toPicture, solid});
    }

    const int firstColumn = static_cast<int>(area.left()) / CELL;
    const int firstRow = static_cast<int>(area.top()) / CELL;
    scratch.across.clear();
    scratch.down.clear();
    for (int column = firstColumn; column < cellsFor(area.right()); ++column) {
        const auto [left, right] = reachAlong(toPicture.a, toPicture.tx, std::max(area.left(), column * double{CELL}),
                                              std::min(area.right(), (column + 1) * double{CELL}));
        scratch.across.push_back(silhouette.across(left, right));
    }
    for (int row = firstRow; row < cellsFor(area.bottom()); ++row) {
        const auto [top, bottom] = reachAlong(toPicture.d, toPicture.ty, std::max(area.top(), row * double{CELL}),
                                              std::min(area.bottom(), (row + 1) * double{CELL}));
        scratch.down.push_back(silhouette.down(top, bottom));
    }
    const auto spanning = [](const std::vector<Silhouette::Span>& spans) {
        Silhouette::Span all = spans.front();
        for (const Silhouette::Span& span : spans) all = {std::min(all.from, span.from), std::max(all.to, span.to)};
        return all;
    };
    const Silhouette::Span allAcross = spanning(scratch.across);
    if (const auto all = throughout(silhouette.tally(allAcross, spanning(scratch.down)), solid)) {
        return claim(scratch, area, hides, Uniform{*all});
    }
    return claim(scratch, area, hides,
                 Upright{silhouette, scratch.across, scratch.down, allAcross, firstColumn, firstRow, solid});
}

bool Occlusion::isAnyUncovered(const Rect& area) const {
    const int endColumn = cellsFor(area.right());
    const int endRow = cellsFor(area.bottom());
    for (int row = static_cast<int>(area.top()) / CELL; row < endRow; ++row) {
        if (next(row, static_cast<int>(area.left()) / CELL, endColumn, false) < endColumn) return true;
    }
    return false;
}

std::vector<Rect> Occlusion::bare(const Rect& area) const {
    Runs pieces;
    const Rect within = area.intersection(screen_);
    const int endRow = cellsFor(within.bottom());
    const int endColumn = cellsFor(within.right());
    for (int row = static_cast<int>(within.top()) / CELL; row < endRow; ++row) {
        Rect run;
        for (int column = static_cast<int>(within.left()) / CELL; column < endColumn; ++column) {
            if (isCovered(row, column)) {
                pieces.add(std::exchange(run, {}));
            } else {
                run = run.united(Rect(column * CELL, row * CELL, CELL, CELL).intersection(within));
            }
        }
        pieces.add(run);
    }
    return std::move(pieces).take();
}

Occlusion::Occlusion(const DrawList& list, const Rect& screen, const Silhouettes& silhouetteOf)
    : screen_(screen),
      words_((cellsFor(screen.width) + WORD - 1) / WORD),
      covered_(static_cast<size_t>(words_) * cellsFor(screen.height)),
      found_(list.size()) {
    const std::vector<Setting> settings = settingsOf(list, screen);
    Scratch scratch;
    for (size_t number = list.size(); number-- > 0;) {
        const Rect& open = settings[number].open;
        // Only then is a solid pixel of the step the same painted over anything; in a layer that may yet be faded,
        // masked or erased, it hides nothing.
        const auto isSolid = [](const auto& step, double alpha) {
            return alpha >= 1 && step.blend == Blend::Normal && isUpright(step.matrix);
        };
        const bool inLayer = settings[number].inLayer;
        if (const auto* image = std::get_if<draw::Image>(&list[number])) {
            const bool solid = isSolid(*image, image->alpha);
            found_[number] =
                claimImage(scratch, *image, pixelsOf(image->picture->core(), image->matrix).intersection(open), solid,
                           solid && !inLayer, silhouetteOf);
        } else if (const auto* fill = std::get_if<draw::Fill>(&list[number])) {
            const bool solid = isSolid(*fill, fill->colour.alpha);
            found_[number] = claim(scratch, pixelsOf(fill->rect, fill->matrix).intersection(open), solid && !inLayer,
                                   Uniform{solid ? Opacity::Solid : Opacity::Mixed});
        } else if (const auto* layer = std::get_if<draw::Layer>(&list[number])) {
            found_[number] =
                claim(scratch, pixelsAround(layer->area).intersection(open), false, Uniform{Opacity::Mixed});
        }
    }
}

}  // namespace desktop
