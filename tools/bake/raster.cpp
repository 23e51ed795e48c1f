/*
 * Draws SVG markup into a pixel buffer in two passes. The first measures the ink to find a box
 * with room around it; the second parses the markup again, shifted so that the box starts at the
 * origin, and renders it straight into the raster's own memory. Errors from librsvg become
 * `BadValue`s.
 */
#include "bake/raster.h"

#include <cmath>
#include <memory>

#include <librsvg/rsvg.h>

#include "bake/notation.h"

namespace bake {
namespace {

// Cairo refuses image surfaces of more than 32,767 pixels a side, so this must stay below that.
constexpr double MAX_SIDE = 30'000;
constexpr double MAX_PIXELS = 100e6;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void throwIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw BadValue("cannot be drawn: " + std::string(trim(message)));
}

Handle parse(const std::string& markup, const Matrix& transform) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg"><g transform=")" + toText(transform) + R"(">)" +
                            markup + "</g></svg>";
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    throwIfSet(error);
    return handle;
}

/// A box that is sure to hold the drawing, in pixels.
RsvgRectangle roughExtent(const std::string& markup, double density) {
    // librsvg makes layers as large as the viewport even while it only measures.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(parse(markup, {density, 0, 0, density, 0, 0}).get(), nullptr, &viewport, &ink,
                                       &logical, &error);
    throwIfSet(error);
    const bool spreads = markup.find("<filter") != markup.npos;  // a blur or a shadow is not measured
    // Room on each side, in pixels: 8 without a filter, or 208 with one at density 2.
    const double room = 8 + (spreads ? 100 * density : 0);
    return {std::floor(ink.x - room), std::floor(ink.y - room), std::ceil(ink.width + 2 * room),
            std::ceil(ink.height + 2 * room)};
}

}  // namespace

Raster rasterise(const std::string& markup, double density) {
    const RsvgRectangle extent = roughExtent(markup, density);
    // Negated so that a NaN extent fails too, before the casts to `int`. 30,000 x 3,000 pixels
    // pass; 20,000 x 20,000 do not.
    if (!(std::max(extent.width, extent.height) <= MAX_SIDE && extent.width * extent.height <= MAX_PIXELS)) {
        throw BadValue("the drawing is too large: " + toText(extent.width) + " x " + toText(extent.height) + " pixels");
    }
    Raster raster{static_cast<int>(extent.x), static_cast<int>(extent.y), static_cast<int>(extent.width),
                  static_cast<int>(extent.height)};
    // Starts out as zeroes, which are transparent. The surface draws into this memory, so the
    // vector must not be resized while the surface lives.
    raster.pixels.resize(static_cast<size_t>(raster.width) * raster.height);

    const Handle handle = parse(markup, {density, 0, 0, density, -extent.x, -extent.y});
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, extent.width, extent.height};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Checked only now, because throwing earlier would leak the context and the surface.
    throwIfSet(error);
    return raster;
}

}  // namespace bake
