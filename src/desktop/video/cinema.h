#pragma once

#include <vector>

#include "device/files.h"
#include "device/video.h"

namespace desktop {

class MediaFeed;

/// How videos are shown. The game leaves all as it is; a host whose clock is not the wall's changes it.
struct Screening {
    bool hasSound = true;
    bool waitsForDecoder = false;  ///< the game stands still rather than let a buffer run empty
    std::string siteServer;        ///< fetches the bundled site's videos from below this address
};

/// Real video, without a hardware surface.
class Cinema final : public device::Video, public runtime::Owner {
public:
    explicit Cinema(const device::Files& bundle, Screening screening = {});
    ~Cinema() override;

    void findSurface(runtime::Callback<device::VideoSurface*> onAnswer) override;
    void connect(runtime::Callback<> onConnected) override;
    std::unique_ptr<device::VideoStream> makeStream(double bufferSeconds) override;

    // For its streams.
    const Screening& screening() const { return screening_; }
    /// Null for an address that may not be played, or names nothing in the site.
    std::unique_ptr<MediaFeed> startFeed(const std::string& url) const;
    /// Lets the feed end in its own time, so that nobody waits for a thread that waits for the network.
    void dismiss(std::unique_ptr<MediaFeed> feed);

    /// Frees the dismissed feeds that have ended, and tells whether that was all of them.
    bool sweep();

private:
    const device::Files& bundle_;
    Screening screening_;
    std::vector<std::unique_ptr<MediaFeed>> dismissed_;
};

}  // namespace desktop
