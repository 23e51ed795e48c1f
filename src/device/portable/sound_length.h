#pragma once

#include <optional>
#include <string_view>

namespace device {

/// How many milliseconds the bytes of an MP3 or WAV file play, found without decoding them. Nothing for other bytes.
std::optional<double> soundLength(std::string_view bytes);

}  // namespace device
