/*
 * Lays out the episodes' thumbnails in a scrolling strip, a row at the bottom of a tablet or a
 * column at the right of a phone. The constructor moves the cards into one container in episode
 * order, and setPlayed() and handleSlideTouch() rely on child n - 1 being episode n. A tap does
 * not play anything itself: it is dispatched from the view as THUMB_CLICKED.
 */
#include "cartoons/corner/thumbs_list.h"

#include "cartoons/corner/episode_card.h"
#include "cartoons/external_res_manager.h"
#include "cartoons/web_art.h"
#include "core/game_data.h"

namespace cartoons {
namespace {

constexpr Point THUMB_SIZE{407, 285};
constexpr double GAP = 27;
constexpr double END_MARGIN = 60;
constexpr double ROW_HEIGHT = 300;
constexpr double COLUMN_WIDTH = 460;
constexpr Point INSET{26, 8};  // of the thumbnails in the column, and in the row
constexpr double LONGEST_TAP = 50;

// The frames of a thumbnail's "bg".
constexpr int NORMAL = 1;
constexpr int PLAYING = 2;

}  // namespace

ThumbsList::ThumbsList(Clip& view) : view_(hold(view)), thumbs_(hold(view.add())) {
    thumbs_->setIgnoresTouches(true);
    int number = 0;
    for (const Episode& episode : ExternalResManager::getInstance().getMoviesConfig()) {
        // Stopping at the first missing card keeps the order free of gaps.
        if (!moveCard(view, *thumbs_, ++number, episode, GameData::getInstance().lang)) break;
    }
    // The cards still in the view have no episode here, so they must not be seen.
    for (Clip* leftOver : view.children<Clip>()) {
        if (leftOver->name().starts_with("item")) leftOver->setVisible(false);
    }
}

void ThumbsList::layout(double width, double height, double scale, bool isTablet) {
    isTablet_ = isTablet;
    room_ = along({width, height});
    Clip& background = view_->child("listBg");
    if (isTablet) {
        view_->setPosition({0, height - ROW_HEIGHT * scale});
        stretchTo(background, width, ROW_HEIGHT * scale);
    } else {
        view_->setPosition({width - COLUMN_WIDTH * scale, 0});
        background.setScaleX(scale);
        stretchToHeight(background, height);
    }

    const double pitch = (along(THUMB_SIZE) + GAP) * scale;
    const double length = thumbs_->numChildren() * pitch - GAP * scale;
    // A strip that fits is centred, a longer one starts after a gap. Three thumbnails in a row at
    // scale 1 take 3 * 434 - 27 = 1275, so in a room of 1600 they start at 162.5.
    double next = length < room_ ? (room_ - length) / 2 : GAP * scale;
    for (DisplayObject* thumb : thumbs_->children()) {
        place(*thumb, isTablet ? Point{next, INSET.y * scale} : Point{INSET.x * scale, next}, scale);
        next += pitch;
    }

    const double overhang = std::max(0.0, along({thumbs_->width(), thumbs_->height()}) + END_MARGIN * scale - room_);
    const auto direction = isTablet ? SlideCtrller::Direction::X : SlideCtrller::Direction::Y;
    scroller_.emplace(*thumbs_, direction, 0, -overhang, 0, view_.get());
    scroller_->client = {*this, &ThumbsList::handleSlideTouch};
}

void ThumbsList::setPlayed(int episode) {
    int number = 0;
    for (const Clip* thumb : thumbs_->children<Clip>()) {
        const bool isPlayed = ++number == episode;
        thumb->child("bg").gotoAndStop(isPlayed ? PLAYING : NORMAL);
        // Before the first layout() there is no scroller, and only the frames are set.
        if (!isPlayed || !scroller_) continue;
        const double middle = along(thumb->position() + Point{thumb->width(), thumb->height()} / 2);
        // Brings the thumbnail to the middle: in a room of 1600, a middle at 1000 asks for 800 -
        // 1000 = -200. The clamp keeps the strip from moving past its ends.
        scroller_->slideTo(std::clamp(room_ / 2 - middle, scroller_->minVal, scroller_->maxVal));
    }
}

void ThumbsList::handleSlideTouch(Point press, Point release) {
    if (distance(press, release) > LONGEST_TAP || !view_->isShown()) return;
    const auto episode = episodeAt(*thumbs_, press - thumbs_->position());
    // A tap on the episode that is playing is ignored, so it does not start again.
    if (episode && thumbs_->children<Clip>()[*episode - 1]->child("bg").currentFrame() == NORMAL) {
        view_->dispatch(THUMB_CLICKED, *episode);
    }
}

}  // namespace cartoons
