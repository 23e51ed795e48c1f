#pragma once

#include <string_view>

#include "core/vocabulary.h"
#include "device/capabilities.h"
#include "device/device.h"
#include "runtime/launch.h"

namespace core {

/// The language of voices and titles, of which there are only two. The art has three: see `GameData::lang`.
class LangData final : public Service<LangData> {
public:
    static constexpr int ENGLISH = 1;
    static constexpr int CHINESE = 2;

    /// Also the frame of a clip that is drawn in both.
    const int lang = device::current().capabilities().speaks("zh") ? CHINESE : ENGLISH;

    /// The language as the names of voice files have it.
    std::string_view code() const { return lang == CHINESE ? "zh" : "en"; }
};

}  // namespace core
