#include "bake/tiles.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace bake {
namespace {

constexpr int TILE = 512;
constexpr int APRON = 2;   // pixels of its neighbours that a tile repeats
constexpr int BORDER = 2;  // clear pixels round a picture, into which its edge is smoothed

/// Pixels along one axis; `to` is one past the last.
struct Span {
    int from = 0;
    int to = 0;

    int size() const { return to - from; }
    Span grown(int by, Span limit) const { return {std::max(from - by, limit.from), std::min(to + by, limit.to)}; }
};

/// The highest alpha in each row, or each column, of an area.
struct Profile {
    int start;
    std::vector<int> alphas;

    int at(int place) const { return place >= start && place < start + std::ssize(alphas) ? alphas[place - start] : 0; }

    Span drawn() const {
        Span span{start, start + static_cast<int>(alphas.size())};
        while (span.size() > 0 && at(span.from) == 0) ++span.from;
        while (span.size() > 0 && at(span.to - 1) == 0) --span.to;
        return span;
    }

    /// The drawing's two edges, in units. How much fainter an outermost pixel is than the next tells how much of it
    /// is covered.
    std::pair<double, double> edges(int origin, double density) const {
        const auto [from, to] = drawn();
        const auto bare = [&](int outer, int inner) { return 1 - 1.0 * at(outer) / std::max(at(outer), at(inner)); };
        const auto inUnits = [&](double pixel) { return std::round((origin + pixel) / density * 10) / 10; };
        const double first = inUnits(from + bare(from, from + 1));
        return {first, std::max(first + 0.1, inUnits(to - bare(to - 1, to - 2)))};
    }
};

std::span<const std::uint32_t> rowOf(const Raster& raster, int y, Span across) {
    return std::span(raster.pixels).subspan(static_cast<size_t>(y) * raster.width + across.from, across.size());
}

std::pair<Profile, Profile> profilesOf(const Raster& raster, Span across, Span down) {
    Profile columns{across.from, std::vector<int>(across.size())};
    Profile rows{down.from};
    for (int y = down.from; y < down.to; ++y) {
        int* column = columns.alphas.data();
        int highest = 0;
        for (const std::uint32_t pixel : rowOf(raster, y, across)) {
            const int alpha = static_cast<int>(pixel >> 24);
            highest = std::max(highest, alpha);
            *column = std::max(*column, alpha);
            ++column;
        }
        rows.alphas.push_back(highest);
    }
    return {std::move(columns), std::move(rows)};
}

/// Even pieces of about a tile's size.
std::vector<Span> divide(Span whole) {
    const int count = std::max(1, (whole.size() + TILE / 2) / TILE);
    std::vector<Span> pieces;
    for (int piece = 0; piece < count; ++piece) {
        pieces.push_back({whole.from + whole.size() * piece / count, whole.from + whole.size() * (piece + 1) / count});
    }
    return pieces;
}

struct Cutter {
    const Raster& raster;
    double density;
    PackageBuilder& package;
    Span wholeAcross;
    Span wholeDown;

    /// Adds what is drawn in one cell of the grid, if anything is.
    void cut(Span cellAcross, Span cellDown, std::vector<stored::Tile>& tiles) const {
        const auto [columns, rows] = profilesOf(raster, cellAcross.grown(1, wholeAcross), cellDown.grown(1, wholeDown));
        if (rows.drawn().size() == 0) return;
        const Span coreAcross = columns.drawn().grown(BORDER, cellAcross);
        const Span coreDown = rows.drawn().grown(BORDER, cellDown);
        const Span across = coreAcross.grown(APRON, wholeAcross);
        const Span down = coreDown.grown(APRON, wholeDown);

        std::vector<std::uint32_t> pixels;
        pixels.reserve(static_cast<size_t>(across.size()) * down.size());
        for (int y = down.from; y < down.to; ++y) {
            const auto row = rowOf(raster, y, across);
            pixels.insert(pixels.end(), row.begin(), row.end());
        }
        const stored::Picture picture{
            .width = across.size(),
            .height = down.size(),
            .apron = {coreAcross.from - across.from, coreDown.from - down.from, across.to - coreAcross.to,
                      down.to - coreDown.to},
            .opaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; })};
        const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), std::span(pixels).size_bytes());
        tiles.push_back({package.addPicture(picture, stored::pack(bytes)),
                         {(raster.left + across.from) / density, (raster.top + down.from) / density,
                          across.size() / density, down.size() / density}});
    }
};

}  // namespace

stored::Artwork cutIntoTiles(const Raster& raster, double density, PackageBuilder& package) {
    const Span allAcross{0, raster.width};
    const Span allDown{0, raster.height};
    const auto [columns, rows] = profilesOf(raster, allAcross, allDown);
    if (rows.drawn().size() == 0) return {};
    const auto [left, right] = columns.edges(raster.left, density);
    const auto [top, bottom] = rows.edges(raster.top, density);
    stored::Artwork artwork{.bounds = {left, top, right - left, bottom - top}};

    // A background ends sharply, so that its outer tiles are opaque too and the next one can join it.
    const int border = std::min(columns.drawn().size(), rows.drawn().size()) > TILE ? 0 : BORDER;
    const Cutter cutter{raster, density, package, columns.drawn().grown(border, allAcross),
                        rows.drawn().grown(border, allDown)};
    for (const Span down : divide(cutter.wholeDown)) {
        for (const Span across : divide(cutter.wholeAcross)) cutter.cut(across, down, artwork.tiles);
    }
    return artwork;
}

}  // namespace bake
