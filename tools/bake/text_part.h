#pragma once

#include "bake/drawing.h"

namespace bake {

/// The words and the style of a `<text data-text>`. Throws a `BadValue` for a style that the game cannot letter.
stored::Text readText(const Sheet& sheet, const Ancestry::Link& text);

}  // namespace bake
