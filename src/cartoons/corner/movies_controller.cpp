/*
 * Loads the corner's package, builds its three views and switches between the game and the corner.
 * load() stores the data and asks for the package, and build() sets up the views when it arrives;
 * until then show() and playVideo() do nothing. show() records the game's state in covered_ and
 * hide() restores it, so that one field also tells whether the corner is open. The id of the last
 * announced cartoon is kept in a local store, across launches.
 */
#include "cartoons/corner/movies_controller.h"

#include "cartoons/corner/movie_list.h"
#include "cartoons/corner/movie_play.h"
#include "cartoons/corner/new_video_hint.h"
#include "cartoons/web_art.h"
#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "device/device.h"
#include "device/local_store.h"
#include "runtime/log.h"
#include "runtime/stage.h"
#include "services/admob_controller.h"

namespace cartoons {
namespace {

constexpr std::string_view SUBJECT = "MoviesController";
constexpr std::string_view LAST_ANNOUNCED = "video";
/// The classes that the corner's package is drawn with: none. Its views are plain clips, which this folder finds by
/// name.
constexpr std::array<std::string_view, 0> CORNER_CLASSES{};

device::LocalStore& hintStore() {
    return device::LocalStore::open("frolvane_movie_hint");
}

void storeAnnounced(std::string_view id) {
    hintStore().set(LAST_ANNOUNCED, id);
    hintStore().flush();
}

}  // namespace

void MoviesController::load(const std::string& url, Container& container, Episodes movies, MovieSetting setting) {
    if (!hintStore().has(LAST_ANNOUNCED)) storeAnnounced("");
    container_ = container;
    // Stored before the request, because the views read both through the getters while build()
    // sets them up.
    movies_ = std::move(movies);
    setting_ = std::move(setting);

    log(SUBJECT, "load res", url);
    const auto report = [](const PackageFault& fault) { warn(SUBJECT, fault.why); };
    loadWebPackage(url, "movies", CORNER_CLASSES, {*this, &MoviesController::build}, {*this, report});
}

void MoviesController::build(Clip& root) {
    // The container is held weakly and may have gone while the package was loading. The corner
    // then never becomes ready.
    if (!container_) return;
    const Rect screen = stage().screen();
    const auto setUp = [&](auto& part, std::string_view view) {
        part.init(root.child(view), *container_);
        // The longer side is passed as the width, so a screen of 1080 by 1920 is laid out as 1920
        // by 1080, whichever way it is held now.
        part.layout(std::max(screen.width, screen.height), std::min(screen.width, screen.height));  // as landscape
    };
    setUp(MovieList::getInstance(), "movieList");
    setUp(MoviePlay::getInstance(), "moviesView");
    setUp(NewVideoHint::getInstance(), "newMovieHint");

    // This must come before announceIfNew(), which does nothing until it is set.
    isReady_ = true;
    announceIfNew();
    if (button_) button_->setVisible(setting_.isOn);
}

void MoviesController::show() {
    // A second call while open would record the game's children as hidden, and hide() could not
    // bring them back.
    if (!isReady_ || covered_ || !container_) return;
    services::AdmobController::getInstance().hideBanner();
    // Opening the corner counts as the announcement, so the popup will not follow for the same
    // cartoon.
    markAnnounced();
    SoundCtrller::getInstance().videoMute(true);

    device::Screen& screen = device::current().screen();
    covered_ = Covered{screen.orientation()};
    if (isPortrait(screen.orientation())) screen.setOrientation(device::Orientation::RotatedRight);

    // The list is added only after this loop, so it is neither hidden nor recorded with the game.
    for (DisplayObject* child : container_->children()) {
        covered_->visibilities.emplace_back(child, child->visible());
        child->setVisible(false);
    }
    MovieList::getInstance().show();
}

void MoviesController::hide() {
    // Emptying covered_ at once makes a second hide() do nothing and lets show() work again.
    const auto covered = std::exchange(covered_, std::nullopt);
    if (!covered) return;
    for (const auto& [child, wasVisible] : covered->visibilities) {
        if (child) child->setVisible(wasVisible);
    }
    SoundCtrller::getInstance().videoMute(false);

    device::Screen& screen = device::current().screen();
    if (screen.orientation() != covered->orientation) screen.setOrientation(covered->orientation);
}

void MoviesController::playVideo(int episode) {
    if (!isReady_ || episode < 1 || episode > std::ssize(movies_)) return;
    MovieList::getInstance().hide();
    MoviePlay::getInstance().show(episode);
}

void MoviesController::bindVideoBtn(DisplayObject& button) {
    unbindVideoBtn();
    button_ = button;
    // A button bound too early stays hidden until build() shows it.
    button.setVisible(setting_.isOn && isReady_);
    const auto onTap = [this] {
        LogApp::getInstance().logEvent("点击动画片按钮");
        show();
    };
    button.on(TOUCH_TAP, {buttonBound_, onTap});
}

void MoviesController::unbindVideoBtn() {
    buttonBound_.cancel();
    button_ = nullptr;
}

void MoviesController::showNewVideoMessage() {
    // The permission and the package may come in either order, so both places try, and the later
    // one succeeds.
    mayAnnounce_ = true;
    announceIfNew();
}

void MoviesController::announceIfNew() {
    // markAnnounced() must stay last: it stores the id, and a cartoon would otherwise count as
    // announced without its popup.
    if (isReady_ && mayAnnounce_ && markAnnounced()) NewVideoHint::getInstance().show();
}

bool MoviesController::markAnnounced() {
    if (setting_.newVideo.empty() || hintStore()[LAST_ANNOUNCED].text() == setting_.newVideo) return false;
    storeAnnounced(setting_.newVideo);
    return true;
}

}  // namespace cartoons
