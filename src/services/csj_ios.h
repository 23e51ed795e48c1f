#pragma once

#include <string_view>

#include "runtime/callback.h"
#include "runtime/launch.h"
#include "services/vocabulary.h"

namespace services {

/// The ads of an iOS device that speaks Chinese: CSJ's splash and its full-screen videos.
class CSJIOS final : public Service<CSJIOS> {
public:
    /// Starts CSJ with its splash, and calls back when that has ended; without CSJ, at once.
    void init(Callback<> onSplashEnd);
    /// Asks for one full-screen video and one rewarded video.
    void cache();

    bool isFullscreenReady() const;
    /// Calls back when the video has been closed; if none is ready, at once.
    void showFullScreen(Callback<> onClosed = {});

private:
    void onEvent(std::string_view event);

    Callback<> onSplashEnd_;
    Callback<> onClosed_;
    bool isInSplash_ = false;
};

}  // namespace services
