/*
 * Parses the extension's text reports into events. The first field tells start-up and review news
 * from ad news, and for ads the second picks the event and decides what the remaining fields mean.
 * Reports without an event give nullopt.
 */
#include "native/admob_bridge_event.h"

#include "device/text.h"
#include "runtime/log.h"

namespace native {

std::optional<AdmobBridgeEvent> AdmobBridgeEvent::fromReport(std::string_view level) {
    using Event = AdmobBridgeEvent;
    constexpr size_t MOST_FIELDS = 5;

    std::vector<std::string> field = device::split(level, '|');
    // Pads short reports with empty fields and cuts long ones, so indices 0 to 4 are valid below.
    field.resize(MOST_FIELDS);

    if (field[0] == "SDK Ready") return Event{SDK_READY};
    if (field[0] == "Review") return Event{REVIEW_COMPLETE};
    if (field[0] != "AD") {
        runtime::log("AdmobBridge", runtime::concat("unhandled message ", level));
        return std::nullopt;
    }

    const std::string& news = field[1];
    if (news == "SplashComplete") return Event{AD_SPLASH_COMPLETE};
    if (news == "Loaded") return Event{.type = AD_LOADED, .adType = field[2], .adMarkId = field[3]};
    if (news == "Showed") return Event{.type = AD_SHOWED, .adType = field[2], .adMarkId = field[3]};
    if (news == "Dismissed") return Event{.type = AD_DISMISSED, .adType = field[2], .adMarkId = field[3]};
    // This report names no ad type, so the mark stands one field earlier than in the others.
    if (news == "Rewarded") return Event{.type = AD_REWARDED, .adType = "Video", .adMarkId = field[2]};
    // Filled by position, so the order of the struct's members matters: type, ad type, message,
    // mark.
    if (news == "Failed") return Event{AD_FAILED, field[2], field[3], field[4]};
    if (news == "BannerSize") {
        const device::Value::Record size{{"width", field[2]}, {"height", field[3]}};
        return Event{.type = AD_BANNER_SIZE, .adType = "Banner", .extraData = size};
    }
    // "Log" is expected and dropped without a trace.
    if (news != "Log") runtime::log("AdmobBridge", "Unhandled Ad Event", level);
    return std::nullopt;
}

std::string AdmobBridgeEvent::toString() const {
    return runtime::concat(type, " adType=", adType, " adMessage=", adMessage, " adMarkId=", adMarkId);
}

}  // namespace native
