/*
 * Reads a text element into a stored::Text. Each property is looked up along the ancestry and
 * falls back to a default, then is parsed.
 */
#include "bake/text_part.h"

namespace bake {

stored::Text readText(const Sheet& sheet, const Ancestry::Link& text) {
    if (!is(text->element, "text")) throw BadValue("only a <text> can have data-text");
    const auto style = [&](const char* property, std::string_view fallback) {
        return inherited(sheet, text, property).value_or(fallback);
    };
    const auto paint = [&](const char* property, const char* opacity, std::string_view fallback) {
        const std::string_view value = style(property, fallback);
        // currentColor stands for the `color` property, which is looked up in the same way.
        stored::Rgba colour = parseColour(value == "currentColor" ? style("color", "#000") : value);
        // Opacity multiplies the colour's own alpha: 0.5 with 0.5 gives 0.25.
        colour[3] *= parseNumber(style(opacity, "1"));
        return colour;
    };
    const std::string_view families = style("font-family", "Quicksand");
    // Only the first font family counts, without quotes. With no comma, find() gives npos and
    // substr() keeps the whole list.
    return {.words = std::string(trim(text->element.text().get())),
            .font = std::string(trim(families.substr(0, families.find(',')), " '\"")),
            .size = parseNumber(style("font-size", "36")),
            .colour = paint("fill", "fill-opacity", "#55364a"),
            .outline = paint("stroke", "stroke-opacity", "none"),
            .outlineWidth = parseNumber(style("stroke-width", "1")),
            .anchor = parseChoice(style("text-anchor", "start"), stored::ANCHOR_NAMES)};
}

}  // namespace bake
