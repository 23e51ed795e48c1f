/*
 * Asks the player for a store rating and remembers the answer. init has to come first, because it
 * builds the address that goRate opens. show either answers NotAsked at once or puts up an alert,
 * and both of its buttons lead to settle, which stores the answer, tells the caller and, after
 * RateNow, opens the store page.
 */
#include "services/rate_controller.h"

#include "device/app_descriptor.h"
#include "device/local_store.h"
#include "device/settings.h"
#include "device/text.h"
#include "device/web.h"
#include "runtime/log.h"
#include "services/c_alert.h"

namespace services {
namespace {

constexpr std::string_view STORE = "rate";

// The store's "times": the seconds until the player may be asked again.
constexpr int NEVER = -1;
constexpr int TWO_DAYS = 2 * 24 * 3600;

constexpr TranslatedAlert PROMPT{
    {"Rate this game", "If you enjoy playing, please take a moment to rate this game. Thank you for your comments!",
     "Rate it Now", "Remind Me Later"},
    {"请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢", "给好评",
     "稍后提醒"},
    {"請給個好評吧", "有了大家的支持我們會更加努力的做出更多的精品遊戲，動動小手給個好評吧，謝謝", "給好評",
     "稍後提醒"},
};

}  // namespace

void RateController::init(std::string_view storeId, std::string_view packageId) {
    using namespace device;
    const bool isIPhone = contains(lowerCase(current().capabilities().os), "iphone");
    reviewPage_ =
        isIPhone ? concat(settings::APP_STORE_REVIEW, storeId) : concat(settings::PLAY_STORE_REVIEW, packageId);
}

void RateController::show(Callback<Answer> onAnswer) {
    if (isRated() || !CAlert::isPresent()) return onAnswer(Answer::NotAsked);
    onAnswer_ = std::move(onAnswer);
    const auto& [title, message, yes, no] = PROMPT.inSystemLanguage();
    CAlert::showAlert(title, message, yes, {*this, [this] { settle(Answer::RateNow); }}, no,
                      {*this, [this] { settle(Answer::Later); }});
}

void RateController::goRate() const {
    log("RateController", "rate url", reviewPage_);
    device::current().web().openLink(reviewPage_);
}

// A rating counts for one version: once 1.2 has been rated, an update to 1.3 makes this false and
// the prompt may show again.
bool RateController::isRated() const {
    const device::LocalStore& store = device::LocalStore::open(STORE);
    return store.has("stamp") && store["times"].integer() == NEVER &&
           store["version"].text() == device::current().descriptor().versionNumber;
}

void RateController::settle(Answer answer) {
    const auto sinceEpoch = device::current().wallClock().time_since_epoch();
    device::LocalStore& store = device::LocalStore::open(STORE);
    // Whole seconds, rounded down; isRated looks only at whether the stamp exists.
    store.set("stamp", static_cast<std::uint32_t>(std::chrono::floor<std::chrono::seconds>(sinceEpoch).count()));
    store.set("times", answer == Answer::RateNow ? NEVER : TWO_DAYS);
    store.set("version", device::current().descriptor().versionNumber);
    store.flush();

    // By now the answer is flushed, so it is on record before the player leaves for the store.
    std::exchange(onAnswer_, {})(answer);
    if (answer == Answer::RateNow) goRate();
}

}  // namespace services
