/*
 * Turns video addresses into feeds, and keeps dismissed feeds until their threads have ended. A
 * DecodedStream gets its feed from startFeed() and gives it back through dismiss(). From then on
 * the feed waits in dismissed_ until a sweep() finds it stopped.
 */
#include "desktop/video/cinema.h"

extern "C" {
#include <libavutil/log.h>
}

#include "desktop/video/decoded_stream.h"
#include "device/portable/site.h"
#include "runtime/timers.h"

namespace desktop {

Cinema::Cinema(const device::Files& bundle, Screening screening) : bundle_(bundle), screening_(std::move(screening)) {
    av_log_set_level(AV_LOG_QUIET);  // a failure is reported once, by its stream
    if (std::string& server = screening_.siteServer; !server.empty() && !server.ends_with('/')) server += '/';
}

Cinema::~Cinema() = default;

void Cinema::findSurface(runtime::Callback<device::VideoSurface*> onAnswer) {
    runtime::after(0, {*this, [onAnswer] { onAnswer(nullptr); }});
}

void Cinema::connect(runtime::Callback<> onConnected) {
    runtime::after(0, std::move(onConnected));
}

std::unique_ptr<device::VideoStream> Cinema::makeStream(double bufferSeconds) {
    return std::make_unique<DecodedStream>(*this, bufferSeconds);
}

// Tried in order: a web address is played as it is, a site address is fetched below siteServer if
// one is set, and anything else must be found as a bundled file.
std::unique_ptr<MediaFeed> Cinema::startFeed(const std::string& url) const {
    if (device::isWebAddress(url)) return std::make_unique<MediaFeed>(MediaSource{url});
    if (device::isSiteAddress(url) && !screening_.siteServer.empty()) {
        return std::make_unique<MediaFeed>(MediaSource{screening_.siteServer + url.substr(device::SITE.size())});
    }
    const auto file = device::findSiteFile(bundle_, url);
    const auto path = file ? bundle_.systemPath(*file) : std::nullopt;
    return path ? std::make_unique<MediaFeed>(MediaSource{.location = *path, .isFile = true}) : nullptr;
}

// The feed must not be null. It is only asked to stop, since destroying it here would join its
// thread.
void Cinema::dismiss(std::unique_ptr<MediaFeed> feed) {
    sweep();
    feed->stop();
    dismissed_.push_back(std::move(feed));
}

bool Cinema::sweep() {
    std::erase_if(dismissed_, [](const auto& feed) { return feed->hasStopped(); });
    return dismissed_.empty();
}

}  // namespace desktop
