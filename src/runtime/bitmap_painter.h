#pragma once

#include <string>

#include "runtime/draw_list.h"
#include "runtime/picture.h"

namespace runtime {

/// Paints the list over what `target` already holds. The target's top left corner lies at the list's `corner`.
void paint(const DrawList& list, Picture& target, Point corner = {});

/// Says whether the file was written.
[[nodiscard]] bool writePng(const Picture& picture, const std::string& path);

}  // namespace runtime
