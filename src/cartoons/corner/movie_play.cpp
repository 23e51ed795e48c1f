/*
 * Runs the player screen: it streams one episode, marks it in the strip, and goes on to the next
 * when the stream completes. init() wires the events of the player and the strip to play(), and
 * layout() arranges them for a phone or a tablet. show() needs both to have run. The current
 * episode number is shared, so a tap in the strip also changes which episode follows.
 */
#include "cartoons/corner/movie_play.h"

#include "cartoons/corner/movie_list.h"
#include "cartoons/corner/movies_controller.h"
#include "cartoons/player/v_player_android.h"
#include "cartoons/web_art.h"
#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "device/device.h"
#include "device/lifecycle.h"

namespace cartoons {
namespace {

constexpr double NARROWEST_PHONE = 1.4;  // width by height
constexpr Point BACK_BUTTON{98, 98};
constexpr Point PLAYER_ON_PHONE{52, 201};
constexpr Point PLAYER_SIZE{1370, 820};
constexpr double TABLET_RESERVE = 350;  // the height that the strip and the margins take
constexpr double TABLET_TOP_MARGIN = 25;

}  // namespace

void MoviePlay::init(Clip& view, Container& container) {
    view_ = hold(view);
    container_ = container;
    view.addChild(*aroundVideo_);
    view.child("bg").setMask(aroundVideo_.get());
    view.child("btnBack").on(TOUCH_TAP, {*this, &MoviePlay::backToList});

    Clip& player = view.child("vplayer");
    player_ = std::make_unique<VPlayerAndroid>(player);
    player.on(CONTROL_BAR_SHOW, {*this, [this] { onCtrlBar(true); }});
    player.on(CONTROL_BAR_HIDE, {*this, [this] { onCtrlBar(false); }});
    player.on(FULL_SCREEN, {*this, [this] { onFullScreen(true); }});
    player.on(NORMAL_SCREEN, {*this, [this] { onFullScreen(false); }});
    // After the last episode the number is out of range, play() ignores it, and the screen stays
    // as it is.
    player.on(PLAY_COMPLETE, {*this, [this] { play(episode_ + 1); }});

    Clip& strip = view.child("movieList");
    strip_.emplace(strip);
    strip.on(THUMB_CLICKED, {*this, [this](const ThumbEvent& event) { play(event.thumbId); }});
}

void MoviePlay::layout(double width, double height) {
    // A 1024 by 768 screen has a ratio of 1.33 and counts as a tablet, while 1920 by 1080 has 1.78
    // and counts as a phone.
    isTablet_ = width / height < NARROWEST_PHONE;
    const double scale = width / DESIGN_WIDTH;
    // The design is centred vertically. On a screen flatter than the design this is negative, and
    // equal parts are cut off above and below.
    const Point designTop{0, (height - DESIGN_HEIGHT * scale) / 2};
    view_->setPosition({});
    place(view_->child("bg"), designTop, scale);
    place(view_->child("btnBack"), BACK_BUTTON * scale, scale);
    strip_->layout(width, height, scale, isTablet_);

    // A tablet's player takes the height that the reserve leaves: at scale 1, a height of 1170
    // gives (1170 - 350) / 820 = 1. It is then centred across the width.
    const double playerScale = isTablet_ ? (height - TABLET_RESERVE * scale) / PLAYER_SIZE.y : scale;
    const Point corner = isTablet_ ? Point{(width - PLAYER_SIZE.x * playerScale) / 2, TABLET_TOP_MARGIN * playerScale}
                                   : designTop + PLAYER_ON_PHONE * scale;
    place(view_->child("vplayer"), corner, playerScale);
    player_->layout(playerScale);

    // A hardware surface lies beneath everything, so the background must leave it free.
    const Rect video = videoRectAt(corner, playerScale);
    aroundVideo_->clear();
    // The four sides meet without overlapping: left at full height, above from there to the right
    // edge, right from the video's top down, and below just under the video.
    for (const Rect& side : {Rect{0, 0, video.left(), height}, Rect::spanning({video.left(), 0}, {width, video.top()}),
                             Rect::spanning({video.right(), video.top()}, {width, height}),
                             Rect::spanning({video.left(), video.bottom()}, {video.right(), height})}) {
        aroundVideo_->fill(side, {});
    }
}

void MoviePlay::show(int episode) {
    if (!view_ || !container_) return;
    SoundCtrller::getInstance().videoMute(true);
    // Cancelling first keeps a repeated show() from registering the app's listeners twice.
    shown_.cancel();
    device::Lifecycle& app = device::current().lifecycle();
    app.activated.add({shown_, [this] { player_->onActive(true); }});
    app.deactivated.add({shown_, [this] { player_->onActive(false); }});
    container_->addChild(*view_);
    play(episode);
}

void MoviePlay::play(int episode) {
    const Episodes& episodes = MoviesController::getInstance().getMoviesConfig();
    // Both the automatic advance and the strip come through here, so this check guards the index
    // below.
    if (episode < 1 || episode > std::ssize(episodes)) return;
    episode_ = episode;
    player_->playVideo(episodes[episode - 1].spoken().movie);
    strip_->setPlayed(episode);
}

/// On a tablet the back button lies over the video.
void MoviePlay::onCtrlBar(bool isShown) {
    view_->child("btnBack").setVisible(isShown || !isTablet_);
}

void MoviePlay::onFullScreen(bool isFull) {
    view_->child("bg").setVisible(!isFull);
    if (isFull) {
        strip_->hide();
    } else {
        strip_->show();
    }
}

void MoviePlay::backToList() {
    player_->destroy();
    view_->removeFromParent();
    // Without this the app's activation would still reach the player after it was destroyed. The
    // game stays muted, since the corner is still open; MoviesController::hide() lifts that.
    shown_.cancel();
    MovieList::getInstance().show();
}

}  // namespace cartoons
