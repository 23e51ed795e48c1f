#pragma once

#include <string>
#include <string_view>

#include "device/audio.h"

namespace core {

/// The music: one track, which loops until another is chosen.
class BgSound {
public:
    /// The track that is playing goes on. One without a file is silence.
    void changeSound(std::string_view id, double volume);
    void update(double volume);

private:
    std::string soundId_;
    std::unique_ptr<device::Channel> channel_;
};

}  // namespace core
