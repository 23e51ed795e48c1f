#pragma once

#include <memory>
#include <string_view>

#include "runtime/picture.h"

namespace desktop {

/// The picture in a PNG or JPEG file. Null for other bytes, and for a picture too large to be meant for a screen.
std::shared_ptr<runtime::Picture> decodeWebPicture(std::string_view bytes);

}  // namespace desktop
