/*
 * Turns one line of words into a picture of their outlines, stroked and then filled. `letter`
 * first has a Typesetter trace the glyph paths onto a scratch context, which serves only to
 * measure them. From those extents it works out the anchor shift, the room for the outline and the
 * pixel density, and then replays the same path into a picture of that size. The result pairs the
 * picture with its place in the units of the words, so the density does not change how large they
 * appear.
 */
#include "runtime/lettering.h"

#include "runtime/cairo_handles.h"
#include "runtime/pixel_grid.h"

namespace runtime {
namespace {

constexpr const char* FALLBACK_FONT = "WenQuanYi Micro Hei";
constexpr double DENSITY = 1.5;
constexpr double MAX_SIDE = 4096;  // in pixels: longer lines are drawn more coarsely

/// Takes the first UTF-8 character off `words`.
std::string takeCharacter(std::string_view& words) {
    // Counts the first byte and the continuation bytes after it: for e2 82 ac the size goes from 1
    // to 3. `words` must not be empty, because `remove_prefix` takes off at least one byte.
    size_t size = 1;
    while (size < words.size() && (words[size] & 0xc0) == 0x80) ++size;
    const std::string character(words.substr(0, size));
    words.remove_prefix(size);
    return character;
}

/// Lays the outlines of characters one after the other, each from the first font that has it.
class Typesetter {
public:
    explicit Typesetter(const TextStyle& style)
        : own_(open(style.font, style.size)), fallback_(open(FALLBACK_FONT, style.size)) {}

    /// Adds the words to the path of `cr`, from its origin on, and gives their width.
    double trace(cairo_t* cr, std::string_view words) const {
        double x = 0;
        while (!words.empty()) {
            const std::string character = takeCharacter(words);
            cairo_scaled_font_t* font = cairo_get_scaled_font(own_.get());
            cairo_glyph_t glyph{.index = glyphOf(font, character)};
            if (glyph.index == 0) {
                font = cairo_get_scaled_font(fallback_.get());
                glyph.index = glyphOf(font, character);
            }
            // A character that neither font has is left out and takes no room, since `x` stays as
            // it was.
            if (glyph.index == 0) continue;
            glyph.x = x;
            cairo_set_scaled_font(cr, font);
            cairo_glyph_path(cr, &glyph, 1);
            cairo_text_extents_t extents;
            cairo_scaled_font_glyph_extents(font, &glyph, 1, &extents);
            x += extents.x_advance;
        }
        return x;
    }

    static cairo::Context scratch() {
        // `cairo_create` takes its own reference to the surface, so the temporary may go at once.
        // One pixel is enough, as a path is not cut to its surface.
        return cairo::Context(cairo_create(cairo::Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)).get()));
    }

private:
    static cairo::Context open(const std::string& family, double size) {
        cairo::Context context = scratch();
        cairo_select_font_face(context.get(), family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(context.get(), size);
        cairo_font_options_t* options = cairo_font_options_create();
        // Without hinting, outlines and advances are not rounded to whole pixels, so they still
        // fit together when the density scales them.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(context.get(), options);
        cairo_font_options_destroy(options);
        return context;
    }

    /// 0 if the font lacks the character, or it is none.
    static unsigned long glyphOf(cairo_scaled_font_t* font, const std::string& character) {
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        cairo_scaled_font_text_to_glyphs(font, 0, 0, character.c_str(), -1, &glyphs, &count, nullptr, nullptr, nullptr);
        const unsigned long index = count > 0 ? glyphs[0].index : 0;
        cairo_glyph_free(glyphs);
        return index;
    }

    cairo::Context own_;
    cairo::Context fallback_;
};

}  // namespace

Artwork letter(const TextStyle& style, std::string_view words) {
    const Typesetter typesetter(style);
    const cairo::Context ruler = Typesetter::scratch();
    const double width = typesetter.trace(ruler.get(), words);
    Point from;
    Point to;
    cairo_path_extents(ruler.get(), &from.x, &from.y, &to.x, &to.y);
    // Words without outlines, such as spaces alone, have all-zero extents.
    if (Rect::spanning(from, to).empty()) return {};

    using enum TextStyle::Anchor;
    const double start = style.anchor == Start ? 0 : style.anchor == Middle ? -width / 2 : -width;
    const double rim = style.outline.alpha > 0 ? style.outlineWidth / 2 : 0;
    const Rect bounds = Rect::spanning(from, to).moved({start, 0}).inflated(rim, rim);
    // Bounds 200 wide keep the density 1.5; bounds 8192 wide get 4096 / 8192 = 0.5.
    const double density = std::min(DENSITY, MAX_SIDE / std::max(bounds.width, bounds.height));
    const Matrix toPixels = Matrix::scaling(density, density);
    const Rect area = pixelsAround(toPixels.apply(bounds)).inflated(2, 2);

    const auto picture = std::make_shared<Picture>(static_cast<int>(area.width), static_cast<int>(area.height));
    const cairo::Context context = cairo::drawInto(*picture);
    cairo_t* cr = context.get();
    // With `start` -50, density 1.5 and `area.x` -77, the origin of the words lands at pixel -75 +
    // 77 = 2. Both calls must come before the path is appended, which puts it through the current
    // matrix.
    cairo_translate(cr, start * density - area.x, -area.y);
    cairo_scale(cr, density, density);
    cairo_path_t* outlines = cairo_copy_path(ruler.get());
    cairo_append_path(cr, outlines);
    cairo_path_destroy(outlines);
    cairo::setColour(cr, style.outline);
    // The pen is centred on the outline, so `rim` of it lies outside, and the fill then covers the
    // inner half.
    cairo_set_line_width(cr, 2 * rim);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo::setColour(cr, style.colour);
    cairo_fill(cr);
    return {.bounds = bounds, .tiles = {{picture, toPixels.inverse().apply(area)}}};
}

}  // namespace runtime
