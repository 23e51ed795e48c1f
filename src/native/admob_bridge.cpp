/*
 * Turns typed calls into named calls of the ad extension, and its status reports into events.
 * Outgoing arguments are packed into a list whose order and length the extension sees, so they
 * don't always follow the C++ parameters. Reports come back through `onStatus`, which has them
 * parsed by `AdmobBridgeEvent` and emits what could be read.
 */
#include "native/admob_bridge.h"

#include "device/capabilities.h"
#include "runtime/log.h"

namespace native {
namespace {

using device::Value;

/// For a video, mediations that are not given are left out altogether.
Value::List videoArguments(std::string_view adId, std::string_view markId, const Value& mediations) {
    Value::List arguments{adId, markId};
    if (!mediations.isNull()) arguments.push_back(mediations.toJson());
    return arguments;
}

}  // namespace

void AdmobBridge::init(Text publisherId, Text privacyUrl, bool testEEA) {
    // Checked before the call, so a malformed id never gets as far as the extension.
    if (!publisherId.starts_with("pub-")) throw std::invalid_argument("publisher Id must start with pub-");
    call("init", {publisherId, privacyUrl, testEEA});
}

void AdmobBridge::setChildren() {
    log(isSupported() ? "call set children" : "not support set children");
    call("setChildren");
}

void AdmobBridge::log(Text msg) {
    // Where the bridge is supported, the message goes to the extension alone.
    if (!isSupported()) runtime::log("AdmobBridge", msg);
    call("log", {msg});
}

void AdmobBridge::showInAppReview() {
    if (device::current().capabilities().isAndroid()) call("showInAppReview");
}

void AdmobBridge::initNative(Text adUnitId, Text markId, const std::optional<AdmobNativeAdOption>& options) {
    // Absent options travel as empty text, which keeps the list at three arguments.
    call("initNative", {adUnitId, markId, options ? options->toJSON() : ""});
}

std::optional<runtime::Point> AdmobBridge::getScreenSize() {
    const Value size = call("getScreenSize");
    const auto x = size["x"].number(), y = size["y"].number();
    // If either number is absent there is no size at all, rather than half of one.
    if (!x || !y) return std::nullopt;
    return runtime::Point{*x, *y};
}

void AdmobBridge::showNative(double x, double y, double width, double height, Text markId) {
    call("showNative", {x, y, width, height, markId});
}

void AdmobBridge::cacheInterstitial(Text adId, Text markId, const Value& mediations) {
    // Unlike for a video, the third argument is sent even when there are no mediations, as empty
    // text.
    call("cacheInterstitial", {adId, markId, mediations.isNull() ? "" : mediations.toJson()});
}

void AdmobBridge::showBanner(Text adId, AdSize adSize, AdPosition adPosition, Text markId) {
    // The mark goes second here, ahead of size and position, although it is the last parameter.
    call("showBanner", {adId, markId, int{adSize}, int{adPosition}});
}

void AdmobBridge::showAdaptiveBanner(Text adId, AdPosition adPosition, Text markId) {
    call("showAdaptiveBanner", {adId, markId, int{adPosition}});
}

void AdmobBridge::hideBanner(bool hide, Value::List further) {
    // The flag must lead the list: hiding with one further argument "a" sends true, then "a".
    further.insert(further.begin(), hide);
    call("hideBanner", further);
}

void AdmobBridge::cacheVideo(Text adId, Text markId, const Value& mediations) {
    call("cacheVideo", videoArguments(adId, markId, mediations));
}

void AdmobBridge::cacheVideo2(Text adId, Text markId, const Value& mediations) {
    call("cacheVideo2", videoArguments(adId, markId, mediations));
}

void AdmobBridge::onStatus(const device::Status& status) {
    runtime::log("AdmobBridge", "event " + status.code);
    if (status.code != "LOGGING") return;
    // A report that yields no event ends here, and listeners hear nothing of it.
    if (const auto event = AdmobBridgeEvent::fromReport(status.level)) events.emit(*event);
}

}  // namespace native
