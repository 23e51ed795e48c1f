#include "native/csj.h"

#include "device/capabilities.h"
#include "device/text.h"
#include "runtime/log.h"

namespace native {
namespace {

struct Meaning {
    std::string_view news;
    std::string_view adKind;  ///< empty for any
    std::string_view event;
};

/// What the first two words of a report mean. The first row that fits holds.
constexpr Meaning MEANINGS[] = {
    {"Loaded", "Video", CSJ::VIDEO_LOADED},
    {"Failed", "Splash", CSJ::SPLASH_COMPLETE},
    {"Closed", "Splash", CSJ::SPLASH_COMPLETE},
    {"Closed", "Video", CSJ::VIDEO_CLOSE},
    {"Closed", "Interstitial", CSJ::INTERSTITIAL_CLOSE},
    {"Closed", "", CSJ::FULLVIDEO_CLOSE},
    {"Reward", "", CSJ::VIDEO_REWARD},
};

/// Traces the version before the extension is opened, so that it is known even if that fails.
std::string_view announcedId() {
    runtime::log("CSJ", "version", CSJ::VERSION);
    return CSJ::EXTENSION_ID;
}

}  // namespace

bool CSJ::isSupported() {
    return device::current().capabilities().isIOS();
}

CSJ::CSJ() : PhoneBridge(announcedId(), "create csj extension failed ", isSupported()) {}

void CSJ::init(Text appID, Text splashID, bool debug) {
    runtime::log("csj", " init csj with ", appID, isSupported() ? "true" : "false");
    call("init", {appID, splashID, debug});
}

void CSJ::onStatus(const device::Status& status) {
    runtime::log("CSJ", "status", status.level, status.code);
    if (status.code != "LOGGING") return;

    std::vector<std::string> words = device::split(status.level, ' ');
    words.resize(2);
    for (const auto& [news, adKind, event] : MEANINGS) {
        if (news == words[0] && (adKind.empty() || adKind == words[1])) return events.emit(event);
    }
}

}  // namespace native
