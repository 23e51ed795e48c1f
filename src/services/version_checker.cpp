/*
 * Looks up the store's live version on iOS and draws two conclusions: whether this build is live,
 * and whether an update is due. start sends the request and onLookup judges the reply.
 * startShowHint may come before or after that reply, and whichever is later raises the alert. A
 * version once found live is stored, so its next launches count as live without waiting.
 */
#include "services/version_checker.h"

#include <charconv>
#include <stdexcept>

#include "device/app_descriptor.h"
#include "device/local_store.h"
#include "device/settings.h"
#include "device/text.h"
#include "device/web.h"
#include "runtime/log.h"
#include "services/c_alert.h"
#include "services/server.h"

namespace services {
namespace {

constexpr std::string_view STORE = "ava_check";
constexpr size_t SHORTEST_STORE_ID = 10;

constexpr TranslatedAlert UPDATE_ALERT{
    {"New Version Available", "A new version is available.Please update now.", "Update", "Later"},
    {"新版本发布啦", "新功能，快去体验吧!", "去更新", "稍后"},
    {"新版本发布啦", "更新了新功能，快去體驗吧!", "去更新", "稍後"},
};

/// A part that is no number counts as 0.
std::vector<long long> partsOf(std::string_view version) {
    std::vector<long long> parts;
    for (const std::string& part : device::split(version, '.')) {
        long long number = 0;
        const char* end = part.data() + part.size();
        // The whole part must be digits: "1.3b" gives {1, 0}, since parsing stops at the b. A part
        // too large for the type also counts as 0.
        parts.push_back(std::from_chars(part.data(), end, number).ptr == end ? number : 0);
    }
    return parts;
}

const std::string& runningVersion() {
    return device::current().descriptor().versionNumber;
}

}  // namespace

bool isNewerVersion(std::string_view version, std::string_view than) {
    return partsOf(version) > partsOf(than);
}

void VersionChecker::start(std::string_view storeId) {
    // A filled storeId_ marks the checker as started, so a second call returns before its id is
    // looked at.
    if (!isIOS() || !storeId_.empty()) return;
    if (storeId.size() < SHORTEST_STORE_ID || storeId.find_first_not_of("0123456789") != storeId.npos) {
        throw std::invalid_argument("[VersionChecker][Error] - app id 必须是一串数字");
    }
    storeId_ = storeId;
    isLive_ = device::LocalStore::open(STORE)["version"].text() == runningVersion();
    fetchJson(device::settings::STORE_LOOKUP + storeId_, "VersionChecker", {*this, &VersionChecker::onLookup});
}

void VersionChecker::startShowHint() {
    // The exchange yields the old value, so later calls do not repeat the alert.
    if (!std::exchange(isHintAllowed_, true)) offerUpdateIfDue();
}

void VersionChecker::onLookup(const device::Value& reply) {
    const auto liveVersion = reply["results"].at(0)["version"].text();
    if (logEnabled) log("VersionChecker", "- the store has " + liveVersion.value_or("no version"));
    if (!liveVersion) return;

    isOutdated_ = isNewerVersion(*liveVersion, runningVersion());
    // With 1.2 running, a live 1.3 means outdated and a live 1.2 means up to date; a live 1.1
    // means this build is not out yet, so nothing changes.
    if (!isOutdated_ && *liveVersion != runningVersion()) return;
    offerUpdateIfDue();

    isLive_ = true;
    device::LocalStore& store = device::LocalStore::open(STORE);
    store.set("version", runningVersion());
    store.flush();
}

void VersionChecker::offerUpdateIfDue() {
    if (!isOutdated_ || !isHintAllowed_) return;
    const auto& [title, message, update, later] = UPDATE_ALERT.inSystemLanguage();
    CAlert::showAlert(title, message, update, {*this, &VersionChecker::openStorePage}, later);
}

void VersionChecker::openStorePage() {
    device::current().web().openLink(device::settings::APP_STORE_PAGE + storeId_);
}

}  // namespace services
