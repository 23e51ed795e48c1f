#pragma once

#include <memory>

#include <cairo.h>

#include "runtime/colour.h"
#include "runtime/picture.h"

/// What the runtime's own users of Cairo share.
namespace runtime::cairo {

struct Release {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Context = std::unique_ptr<cairo_t, Release>;
using Surface = std::unique_ptr<cairo_surface_t, Release>;

/// The picture's own pixels, not a copy. Only to be read from.
inline Surface sourceOf(const Picture& picture) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels().data()));
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width(), picture.height(),
                                                       picture.width() * 4));
}

inline Context drawInto(Picture& picture) {
    picture.edit();
    return Context(cairo_create(sourceOf(picture).get()));
}

inline void setColour(cairo_t* context, const Colour& colour) {
    cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, colour.alpha);
}

}  // namespace runtime::cairo
