/*
 * Sends a tap on a poster to the store page that suits the device, then logs the tap if an event
 * name was given.
 */
#include "scenes/common/download_app.h"

#include "core/game_data.h"
#include "core/log_app.h"
#include "device/device.h"
#include "device/web.h"
#include "promo/family.h"

namespace common {

StoreLinks StoreLinks::ofFamilyApp(int slot) {
    // Both listings must exist, whatever the device, as value() throws on an empty one.
    const promo::FamilyApp& app = promo::familyApp(slot);
    return {app.listing("ios").value().market, app.listing("android").value().market};
}

void StoreLinks::open() const {
    device::current().web().openLink(GameData::isAndroid() ? android_link : ios_link);
}

DownloadApp::DownloadApp(const Symbol& art, StoreLinks links, std::string eventName)
    : NormalSceneItem(art), links_(std::move(links)), eventName_(std::move(eventName)) {}

void DownloadApp::onClick() {
    links_.open();
    if (!eventName_.empty()) LogApp::getInstance().logEvent(eventName_);
}

}  // namespace common
