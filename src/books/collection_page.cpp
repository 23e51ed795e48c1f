/*
 * Keeps the found books in a store, shows them on a panel and stages each find. A find runs
 * through a chain: `onBookGot` records it and flies the book to the middle, `offerFoundBook` makes
 * it tappable, a tap asks for the reader, and `onBack` sends the book into the collection button,
 * where `putFoundBookAway` frees that button again. Whether a book is found is read from the frame
 * of its slot, so frame and stored flag must change together.
 */
#include "books/collection_page.h"

#include "core/log_app.h"
#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "promo/cross_promo.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/shape.h"
#include "runtime/tween.h"
#include "services/admob_controller.h"

namespace books {
namespace {

constexpr int MEDAL = 0;  // its place among the flags

/// What analytics calls the scene of each book.
constexpr std::array<std::string_view, BOOK_COUNT> SCENE_WORDS{"售票", "蹦床", "钓鱼", "室内游戏",
                                                               "舞台", "户外", "泳池"};

void hide(std::initializer_list<DisplayObject*> views) {
    for (DisplayObject* view : views) view->setVisible(false);
}

void showOverlay(bool shown) {
    promo::CrossPromo::getInstance().setVisible(shown);
}

}  // namespace

CollectionPage::CollectionPage() : Clip(symbol("ui.collects.CollectionPage")) {
    for (int book = 1; book <= BOOK_COUNT; ++book) {
        // Any stored number but 1 counts as missing.
        slot(book).gotoAndStop(flags_[book] == 1 ? EARNED : MISSING);
        taps_.emplace_back(slot(book), Callback<DisplayObject&, Point>{*this, [this, book] { openFromPanel(book); }});
    }
    medal_.gotoAndStop(flags_[MEDAL] == 1 ? EARNED : MISSING);
    setChildIndex(dimming_, 1);  // over the panel, under all else
    for (Clip* clip : {&medalAni_, &lights_, &books_}) clip->stop();
    hide({&glow_, &lights_, &books_, &btnBack_, &dimming_, &content_, &medalAni_});
    btnCollection_.setTakesChildrensTouches(true);
    taps_.emplace_back(btnCollection_, Callback<DisplayObject&, Point>{*this, &CollectionPage::openPanel});
    taps_.emplace_back(btnBack_, Callback<DisplayObject&, Point>{*this, &CollectionPage::closePanel});
    once(ADDED_TO_STAGE, {*this, &CollectionPage::layOut});
    ScreenSolution::getInstance().addListener({*this, &CollectionPage::layOut});
}

Clip& CollectionPage::slot(int book) const {
    return content_.child(concat("b", book));
}

void CollectionPage::layOut() {
    const auto& fit = ScreenSolution::getInstance();
    setScale(fit.scale());
    setPosition(fit.offset());
    // The viewport is measured in the page's own coordinates, so scale and position must be set
    // before it is read.
    const Rect viewport = fit.getViewport(*this);
    // The old sheet goes first. Half-transparent sheets left on top of each other would darken the
    // scene with every new layout.
    dimming_.removeChildren();
    dimming_.add<Shape>(viewport, Colour::rgb(0x000000, 0.5));
    btnBack_.setPosition({viewport.left() + 95, viewport.top() + 95});
    btnCollection_.setPosition({viewport.right() - 90, viewport.top() + 90});
}

void CollectionPage::openPanel() {
    LogApp::getInstance().logEvent("收集图书按钮");
    hide({&btnCollection_, &glow_});
    content_.setVisible(true);
    btnBack_.setVisible(true);
    showOverlay(false);
    // The medal is not given at the moment of the last find but when the panel is next opened.
    if (isMedalDue()) awardMedal();
}

void CollectionPage::closePanel() {
    services::AdmobController::getInstance().showInter();
    hide({&content_, &dimming_, &books_, &lights_, &btnBack_});
    btnCollection_.setVisible(true);
    showOverlay(true);
}

void CollectionPage::openFromPanel(int book) {
    // The slots of missing books take taps as well; those end here.
    if (!isBookGot(book)) return;
    LogApp::getInstance().logEvent(concat("绘本", book));
    bubble(ENTER_BOOK, book);
}

bool CollectionPage::isMedalDue() const {
    for (int book = 1; book <= BOOK_COUNT; ++book) {
        if (!isBookGot(book)) return false;
    }
    // With all seven books found, the flag alone decides, so the medal is awarded once.
    return flags_[MEDAL] != 1;
}

void CollectionPage::awardMedal() {
    LogApp::getInstance().logEvent("获得智慧小帮手勋章");
    // Stored before the animation begins, so a medal that is never tapped away still counts as
    // given.
    flags_.set(MEDAL, 1);
    dimming_.setVisible(true);
    medalAni_.setVisible(true);
    // The tap is set up when the animation has played through, so the medal cannot be dismissed
    // earlier.
    const auto awaitTap = [this] {
        medalTap_.emplace(medalAni_, Callback<DisplayObject&, Point>{*this, &CollectionPage::putMedalAway});
    };
    medalAni_.playOnce({*this, awaitTap});
    shine();
}

void CollectionPage::putMedalAway() {
    medalTap_->destroy();
    hide({&medalAni_, &dimming_, &lights_});
    medal_.gotoAndStop(EARNED);
}

void CollectionPage::shine() {
    lights_.setVisible(true);
    lights_.gotoAndPlay(1);
}

void CollectionPage::onBookGot(int book, Point screenPoint) {
    // Books count from 1 and the words from 0: book 4 takes the word at index 3.
    LogApp::getInstance().logEvent(concat("找到", SCENE_WORDS.at(book - 1), "场景的书"));
    showFx("audio/huiben/found-book.mp3");
    showOverlay(false);
    // The flag makes the find last, and the slot's frame is what `isBookGot` answers from.
    flags_.set(book, 1);
    slot(book).gotoAndStop(EARNED);

    // A find may come while the panel is open, and the book needs the button to fly home to.
    btnCollection_.setVisible(true);
    // The button is shown as a target, but must not open the panel during the celebration.
    // `putFoundBookAway` gives it its touches back.
    btnCollection_.setIgnoresTouches(true);
    hide({&btnBack_, &content_, &medalAni_, &lights_});
    dimming_.setVisible(true);

    // It may also come while another book is on show, or on its way home.
    stopTweens(books_);
    // A tap left over from the earlier book would open the new one before it has landed.
    bookTap_.reset();
    // The frame is the number of the book, and `offerFoundBook` reads it back from there.
    books_.gotoAndStop(book);
    // The page is itself scaled and shifted by `layOut`, so the point on the screen must be
    // converted.
    books_.setPosition(globalToLocal(screenPoint));
    books_.setScale(0.61);
    books_.setVisible(true);
    tween(books_, 300, {.x = 965, .y = 585, .scale = 1.8},
          {.ease = Ease::Linear, .then = {*this, &CollectionPage::offerFoundBook}});
}

void CollectionPage::offerFoundBook() {
    shine();
    const auto open = [this] {
        bookTap_->destroy();
        bubble(ENTER_BOOK, books_.currentFrame());
    };
    bookTap_.emplace(books_, Callback<DisplayObject&, Point>{*this, open});
}

void CollectionPage::onBack() {
    // A book opened from the panel was never shown here, so nothing has to fly and the panel stays
    // as it is.
    if (!books_.visible()) return;
    hide({&lights_, &btnBack_});
    // The flight starts after half a second and takes another half. Touches on the button and the
    // dimming are settled at its end, not here.
    tween(books_, 500, {.x = btnCollection_.x(), .y = btnCollection_.y(), .scale = 0.1},
          {.ease = Ease::Linear, .delay = 500, .then = {*this, &CollectionPage::putFoundBookAway}});
    showOverlay(true);
    showFx("audio/huiben/collect.mp3");
}

void CollectionPage::putFoundBookAway() {
    hide({&books_, &dimming_});
    glow_.setVisible(true);
    btnCollection_.setIgnoresTouches(false);
}

}  // namespace books
