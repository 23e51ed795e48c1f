/*
 * Shows the episodes as pages of cards and turns taps into page changes or playback. init() builds
 * the pages by moving cards out of the art's tray, and layout(), which needs the view from init(),
 * scales the content and attaches a scroller. The pages ignore touches: a press and its release
 * come through the scroller to handleSlideTouch(), which tells a tap from a scroll and passes it
 * on to the cards or the page buttons.
 */
#include "cartoons/corner/movie_list.h"

#include "cartoons/corner/episode_card.h"
#include "cartoons/corner/movies_controller.h"
#include "cartoons/web_art.h"
#include "core/lang_data.h"
#include "core/screen_solution.h"
#include "runtime/drawing.h"
#include "runtime/log.h"

namespace cartoons {
namespace {

constexpr Colour SELECTED = Colour::rgb(0xED80AD);
constexpr Colour UNSELECTED = Colour::rgb(0xCCCCCC);
constexpr double BOTTOM_MARGIN = 60;
constexpr double SHORTEST_SCROLL = 50;
constexpr double REACH_ABOVE = 20;  // how far above the episodes, or the page buttons, a press is still theirs
constexpr double BUTTON_ROW_HEIGHT = 100;

int languageFrame() {
    return LangData::getInstance().lang;
}

}  // namespace

void MovieList::init(Clip& view, Container& container) {
    view_ = hold(view);
    container_ = container;
    for (const char* words : {"cover.title", "intro"}) content().child(words).gotoAndStop(languageFrame());

    const MoviesController& corner = MoviesController::getInstance();
    const int count = std::ssize(corner.getMoviesConfig());
    // Capping the size at the count keeps a huge limit from overflowing the sum below. With no
    // episodes it is 0, but then the loop does not run.
    const int pageSize = std::min(corner.getMovieSetting().limit, count);
    // With 25 episodes and a limit of 10, the pages are 1-10, 11-20 and 21-25. Paging also stops
    // when the art runs out of buttons, and the episodes after that are not listed.
    for (int first = 1; first <= count && pageButton(std::ssize(pages_)); first += pageSize) {
        addPage(first, std::min(count, first + pageSize - 1));
    }
    for (int spare = std::ssize(pages_); pageButton(spare); ++spare) pageButton(spare)->setVisible(false);
    showPage(0);

    Clip& tray = content().child("movieList");
    tray.setVisible(!pages_.empty());
    if (Clip* more = tray.findChild("toBeContinued"); more && !pages_.empty()) {
        more->child("txt").gotoAndStop(languageFrame());
        // As a child of the last page, the note is seen only while that page is shown.
        pages_.back()->addChild(*more);
    }

    const auto leave = [this] {
        hide();
        MoviesController::getInstance().hide();
    };
    content().child("btnBack").on(TOUCH_TAP, {*this, leave});
}

Clip* MovieList::pageButton(int page) const {
    return content().child("groupList").findChild(concat("b", page + 1));
}

void MovieList::addPage(int first, int last) {
    const int index = std::ssize(pages_);
    Clip& tray = content().child("movieList");
    Container& page = *pages_.emplace_back(hold(content().add()));
    page.setName(concat("p", index));
    // The cards keep the positions they had in the tray, so the page must lie exactly where the
    // tray does.
    page.setPosition(tray.position());
    page.setIgnoresTouches(true);
    pageButton(index)->child<TextField>("txt").setText(concat(first, "-", last));

    const Episodes& episodes = MoviesController::getInstance().getMoviesConfig();
    for (int number = first; number <= last; ++number) {
        // The first number without a card ends the page.
        if (!moveCard(tray, page, number, episodes[number - 1], languageFrame())) break;
    }
}

void MovieList::showPage(int page) {
    page_ = page;
    for (int index = 0; index < std::ssize(pages_); ++index) {
        pages_[index]->setVisible(index == page);
        if (const Clip* button = pageButton(index)) {
            button->child("bg").gotoAndStop(index == page ? 1 : 2);
            button->child<TextField>("txt").setColourTransform(
                ColourTransform::tint(index == page ? SELECTED : UNSELECTED));
        }
    }
}

void MovieList::layout(double width, double height) {
    const double scale = width / DESIGN_WIDTH;
    view_->setPosition({});
    view_->child("bg").setPosition({});
    stretchTo(view_->child("bg"), width, height);
    content().setScale(scale);

    // The content is scaled to the width, so it may be too tall. At scale 1, content 1500 high on
    // a screen of 1000 overhangs by 1500 + 60 - 1000 = 560 and can scroll that far up. Content
    // that fits gives 0 and stays put.
    const double overhang = std::max(0.0, content().height() + BOTTOM_MARGIN * scale - height);
    scroller_.emplace(content(), SlideCtrller::Direction::Y, 0, -overhang, 0, view_.get());
    scroller_->client = {*this, &MovieList::handleSlideTouch};
}

void MovieList::show() {
    if (view_ && container_) container_->addChild(*view_);
}

void MovieList::hide() {
    if (view_) view_->removeFromParent();
}

void MovieList::handleSlideTouch(Point press, Point release) {
    if (!view_->parent()) return;  // another finger has left the list meanwhile
    // Both points are converted to the content's coordinates, so the tap distance and the areas
    // below are in design units, whatever the scale and the scroll position.
    const Point point = view_->localTo(content(), press);
    if (distance(point, view_->localTo(content(), release)) >= SHORTEST_SCROLL) return;

    const Point inRow = point - content().child("groupList").position();
    // The episodes are tested first, so where the two areas overlap a press goes to them and not
    // to the buttons.
    if (point.y > content().child("movieList").y() - REACH_ABOVE) {
        tapEpisode(point);
    } else if (inRow.y > -REACH_ABOVE && inRow.y < BUTTON_ROW_HEIGHT) {
        tapPageButton(inRow);
    }
}

void MovieList::tapEpisode(Point inContent) {
    if (pages_.empty()) return;
    const Container& page = *pages_[page_];
    // Cards are placed relative to their page, so the page's position is taken off first.
    if (const auto episode = episodeAt(page, inContent - page.position())) {
        MoviesController::getInstance().playVideo(*episode);
    }
}

void MovieList::tapPageButton(Point inRow) {
    for (int page = 0; page < std::ssize(pages_) && pageButton(page); ++page) {
        const Clip& button = *pageButton(page);
        // A button's origin is its centre, so it reaches half its size to either side.
        const Point reach{button.width() / 2, button.height() / 2};
        if (Rect::spanning(-reach, reach).contains(inRow - button.position())) return showPage(page);
    }
}

}  // namespace cartoons
