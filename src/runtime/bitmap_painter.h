#pragma once

#include <string>

#include "runtime/draw_list.h"
#include "runtime/picture.h"

namespace runtime {

/// Paints the list over what `target` already holds.
void paint(const DrawList& list, Picture& target);

/// Says whether the file was written.
[[nodiscard]] bool writePng(const Picture& picture, const std::string& path);

}  // namespace runtime
