/*
 * Gets the list of promoted apps from the server, builds an icon for each and hands the list to
 * the latest caller. start sends the request and onReply fills icons_, so getCps may come before
 * or after the reply. Pictures go through a queue, where onPicture starts the next.
 */
#include "promo/cp_manager.h"

#include "core/os_info.h"
#include "device/app_descriptor.h"
#include "device/web.h"
#include "runtime/log.h"
#include "services/server.h"

namespace promo {
namespace {

/// Each app that waits for its icon has a running clip, so an endless list would choke every frame.
constexpr size_t MOST_APPS = 200;

}  // namespace

void CPManager::start() {
    const std::string query =
        concat("appinfo/getUnityInfo/?app_id=", device::current().descriptor().id,
               "&platform=", OSInfo::isAndroid() ? "android" : "ios", "&r=", services::againstCaches());
    services::fetchJson(services::onServer(query), "CPManager", {*this, &CPManager::onReply});
}

void CPManager::getCps(Callback<const Icons&> onList) {
    // Stored first, so that a caller who comes before the reply is answered by onReply.
    onList_ = std::move(onList);
    if (icons_) onList_(*icons_);
}

void CPManager::onReply(const device::Value& reply) {
    const device::Value::List* apps = reply["apps"].list();
    if (!apps) return log("CPManager", "the reply has no apps");
    // 200 apps pass and 201 do not; a refused reply leaves icons_ unset and calls nobody.
    if (apps->size() > MOST_APPS) return log("CPManager", "the reply has absurdly many apps");
    const std::string baseUrl = reply["baseUrl"].text().value_or("");

    icons_.emplace();
    for (const device::Value& app : *apps) {
        icons_->push_back(make<IconItem>(baseUrl + app["icon"].text().value_or(""), app["link"].text().value_or("")));
    }
    if (const auto badge = reply["more"].text(); badge && !OSInfo::isIOS()) {
        loadIcon(baseUrl + *badge, {*this, &MoreIcon::onIconLoaded});
    }
    onList_(*icons_);
}

void CPManager::loadIcon(std::string url, OnPicture onLoaded) {
    queue_.push_back({std::move(url), std::move(onLoaded)});
    // A size of 1 means that nothing was loading; otherwise onPicture will reach the new request
    // in its turn.
    if (queue_.size() == 1) loadNext();
}

void CPManager::loadNext() {
    if (queue_.empty()) return;
    log("ICONLoader", "load icon " + queue_.front().url);
    device::current().web().getPicture(queue_.front().url, {*this, &CPManager::onPicture});
}

void CPManager::onPicture(std::shared_ptr<Picture> picture) {
    // The request stays queued meanwhile, so that one made by the callback waits its turn.
    if (picture) queue_.front().onLoaded(std::move(picture));
    // Removed after a null picture too, so that one failure does not hold up the rest.
    queue_.pop_front();
    loadNext();
}

}  // namespace promo
