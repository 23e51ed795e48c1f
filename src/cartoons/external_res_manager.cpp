/*
 * Chains the start-up downloads: once the network is found, a JSON document is fetched and read
 * into `info_`, and then the resource package that it names. A failed request is repeated after
 * ten seconds, the document and the resource separately, so a failing resource does not fetch the
 * document again. The cartoon corner is started from the document alone, without waiting for the
 * resource. The parent pages wait for the resource and then pass through `ParentCheck`.
 */
#include "cartoons/external_res_manager.h"

#include <nlohmann/json.hpp>

#include "cartoons/corner/movies_controller.h"
#include "cartoons/network_status.h"
#include "cartoons/parents/game_center.h"
#include "cartoons/parents/parent_center.h"
#include "cartoons/parents/parent_check.h"
#include "cartoons/web_art.h"
#include "core/game_data.h"
#include "device/app_descriptor.h"
#include "device/device.h"
#include "device/web.h"
#include "promo/cross_promo.h"
#include "runtime/log.h"
#include "runtime/timers.h"
#include "services/server.h"

namespace cartoons {
namespace {

constexpr std::string_view SUBJECT = "ExternalResManager";
constexpr Millis RETRY_AFTER = 10'000;
/// The classes that the promotion resource is drawn with: none. Its pictures and the parent pages are plain clips,
/// which this folder finds by name.
constexpr std::array<std::string_view, 0> PROMOTION_CLASSES{};

// Called after `device::Value` has refused the text. It parses the text again to get a message: if
// this parser accepts it, the refusal is put down to nesting, otherwise the parser's own error is
// returned.
std::string whyUnreadable(const std::string& text) {
    try {
        return concat("this ", nlohmann::json::parse(text).type_name(), " is nested too deeply");
    } catch (const nlohmann::json::exception& error) {
        return error.what();
    }
}

}  // namespace

void ExternalResManager::init(Container& container) {
    container_ = container;
    const device::AppDescriptor& app = device::current().descriptor();
    request_ = services::onServer(concat("appinfo/getinfo/?version=2&orien=", app.aspectRatio, "&app_id=", app.id,
                                         "&platform=", GameData::isIOS() ? "ios" : "android", "&_cache="));
    NetworkStatus::getInstance().checkAvailable({*this, &ExternalResManager::requestDocument});
}

void ExternalResManager::requestDocument() {
    device::current().web().get(request_ + services::againstCaches(), {*this, &ExternalResManager::onDocument});
}

void ExternalResManager::onDocument(const device::Reply& reply) {
    if (!reply.body) {
        log(SUBJECT, reply.error);
        return after(RETRY_AFTER, {*this, &ExternalResManager::requestDocument});
    }
    const auto document = device::Value::fromJson(*reply.body);
    // Unlike a missing body, a body that cannot be read is final: no new request is scheduled, and
    // `info_` stays as it was.
    if (!document) return warn(SUBJECT, "parse error: ", whyUnreadable(*reply.body));

    info_ = AppInfo::read(*document);
    requestResource();
    // The container is held weakly, so it may be gone by the time the reply arrives; the corner is
    // then not loaded.
    if (const MovieSetting& setting = info_.movieSetting; setting.isOn && container_) {
        MoviesController::getInstance().load(setting.asset, *container_, info_.movies, setting);
    }
}

void ExternalResManager::requestResource() {
    const auto retry = [this](const PackageFault& fault) {
        if (fault.isLasting) return warn(SUBJECT, "the promotion resource is given up: ", fault.why);
        log(SUBJECT, fault.why);
        after(RETRY_AFTER, {*this, &ExternalResManager::requestResource});
    };
    loadWebPackage(info_.resURL, "promotion", PROMOTION_CLASSES, {*this, &ExternalResManager::onResource},
                   {*this, retry});
}

void ExternalResManager::onResource(Clip& root) {
    for (Thumb& thumb : info_.thumbs) {
        if (Clip* view = root.findChild(thumb.viewName)) thumb.view = hold(*view);
    }
    // From here `isResReady()` is true. The thumbs have been given their views first, so whoever
    // finds the resource ready finds them bound too.
    resource_ = hold(root);
    if (auto& overlay = promo::CrossPromo::getInstance(); overlay.isOnStage()) overlay.initCrosspromos();
}

// Pages run on through the list and wrap round. With 7 thumbs and pages of 5, the first call gives
// indices 0 to 4 and the second 5, 6, 0, 1, 2. Fewer thumbs than a page holds are repeated;
// without thumbs the page is empty. The pointers lead into `info_.thumbs`.
std::vector<const Thumb*> ExternalResManager::getCrossPromoConfig(size_t pageSize) {
    const size_t first = promoPage_++ * pageSize;
    std::vector<const Thumb*> page;
    while (page.size() < pageSize && !info_.thumbs.empty()) {
        page.push_back(&info_.thumbs[(first + page.size()) % info_.thumbs.size()]);
    }
    return page;
}

void ExternalResManager::showParentCenter() {
    if (isResReady()) ParentCheck::getInstance().show({*this, [] { ParentCenter::getInstance().show(); }});
}

void ExternalResManager::showMoreApps() {
    if (isResReady()) ParentCheck::getInstance().show({*this, [] { GameCenter::getInstance().show(); }});
}

}  // namespace cartoons
