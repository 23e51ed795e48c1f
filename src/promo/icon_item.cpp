/*
 * Shows promoted icons that load when they come near the screen, with one badge picture shared
 * among them. An `IconItem` starts with a loading indicator, asks `CPManager` for its icon once
 * `updateView` finds it close enough, and swaps the indicator for the picture. Badges made before
 * the shared picture arrives wait for its signal; later ones draw it at once.
 */
#include "promo/icon_item.h"

#include "core/os_info.h"
#include "device/web.h"
#include "promo/cp_manager.h"
#include "runtime/drawing.h"
#include "runtime/library.h"

namespace promo {
namespace {

constexpr double INDICATOR_SCALE = 0.7;
constexpr double LOOK_AHEAD = 90;  // below the screen

struct SharedBadge : OnePerLaunch<SharedBadge> {
    std::shared_ptr<Picture> picture;
    Signal<> arrived;
};

void putBeneath(Container& container, const std::shared_ptr<Picture>& picture) {
    const auto bitmap = make<Bitmap>(picture);
    // The picture's centre lands on the container's origin. Index 0 puts it under children added
    // earlier, so an icon that loads late still lies below its badge.
    bitmap->setPosition(-bitmap->bounds().centre());
    container.addChildAt(*bitmap, 0);
}

}  // namespace

MoreIcon::MoreIcon() {
    setIgnoresTouches(true);
    SharedBadge& badge = SharedBadge::getInstance();
    const auto draw = [this, &badge] { putBeneath(*this, badge.picture); };
    if (badge.picture) {
        draw();
    } else {
        badge.arrived.addOnce({*this, draw});
    }
}

void MoreIcon::onIconLoaded(std::shared_ptr<Picture> picture) {
    SharedBadge& badge = SharedBadge::getInstance();
    // The picture must be stored before the signal, because the waiting badges read it from here.
    badge.picture = std::move(picture);
    badge.arrived.emit();
}

IconItem::IconItem(std::string iconUrl, std::string link) : iconUrl_(std::move(iconUrl)), link_(std::move(link)) {
    if (link_.empty()) {
        // An empty slot gets no indicator and never starts waiting, so `updateView` leaves it
        // alone.
        setIgnoresTouches(true);
        return;
    }
    isWaiting_ = true;
    if (!OSInfo::isIOS()) {
        badge_ = add<MoreIcon>();
        badge_->setVisible(false);  // until there is an icon under it
    }
    indicator_ = addSymbol(*this, "LoadingIndicator");
    indicator_->setScale(INDICATOR_SCALE);
}

void IconItem::updateView(const Rect& viewport) {
    // With the bottom at 640, an item at y 700 loads, as 610 is less than 640, while one at 730
    // still waits.
    if (!isWaiting_ || y() - LOOK_AHEAD >= viewport.bottom()) return;
    // Cleared before the request, so repeated view updates ask for the icon only once.
    isWaiting_ = false;
    CPManager::getInstance().loadIcon(iconUrl_, {*this, &IconItem::onIconLoaded});
}

void IconItem::handleClick() const {
    if (!link_.empty()) device::current().web().openLink(link_);
}

void IconItem::onIconLoaded(std::shared_ptr<Picture> picture) {
    indicator_->stop();
    indicator_->removeFromParent();
    putBeneath(*this, picture);
    if (badge_) badge_->setVisible(true);
}

}  // namespace promo
