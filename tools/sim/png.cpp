/*
 * Decodes PNG bytes with Cairo and paints them into a new picture.
 */
#include "sim/png.h"

#include "runtime/cairo_handles.h"

namespace sim {
namespace {

cairo_status_t takeBytes(void* source, unsigned char* into, unsigned count) {
    auto& rest = *static_cast<std::string_view*>(source);
    // Cairo expects exactly `count` bytes, so a truncated file is an error here.
    if (rest.size() < count) return CAIRO_STATUS_READ_ERROR;
    // `source` is the caller's view, shortened by each read to what is left.
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(into), count));
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::shared_ptr<runtime::Picture> decodePng(std::string_view bytes) {
    const runtime::cairo::Surface png(cairo_image_surface_create_from_png_stream(takeBytes, &bytes));
    // Cairo returns an error surface rather than null, so the status tells whether decoding
    // worked.
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return nullptr;

    auto picture = std::make_shared<runtime::Picture>(cairo_image_surface_get_width(png.get()),
                                                      cairo_image_surface_get_height(png.get()));
    const auto context = runtime::cairo::drawInto(*picture);
    cairo_set_source_surface(context.get(), png.get(), 0, 0);
    cairo_paint(context.get());
    return picture;
}

}  // namespace sim
