/*
 * Opens presents. A tap leads to back2Item(), which has unpack() choose the gift, puts it where
 * the box was and removes the box. What the box holds is saved inside its own row. The box with
 * the first book overrides the opening and reports the book to the collection instead.
 */
#include "scenes/common/gift_box.h"

#include "books/collected_book_item.h"
#include "books/collection_page.h"
#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "play/effects/one_shot.h"
#include "play/objects/utils.h"
#include "runtime/library.h"
#include "scenes/common/rewards.h"

namespace common {
namespace {

constexpr int BOXED_BOOK = 1;

bool isBookFound() {
    return books::CollectionPage::getInstance().isBookGot(BOXED_BOOK);
}

}  // namespace

GiftBox::GiftBox(const Symbol& art, std::string defaultGift)
    : InteractiveObj(art, {.type = TYPE_GIFT_BOX}), defaultGift_(std::move(defaultGift)) {}

void GiftBox::showTransformAni() {
    // A second call replaces an animation that still plays.
    if (curAni_) curAni_->removeFromParent();
    curAni_ = playOneShot(*this, "PACK_ANI");
}

void GiftBox::writeRowFields(RowFields& fields) {
    if (gift_) fields.gift = std::make_shared<ChildRow>(Utils::rowOf(*gift_));
}

void GiftBox::readRowFields(const RowFields& fields) {
    // A row without a gift leaves `gift_` as the constructor set it.
    if (fields.gift) gift_ = std::dynamic_pointer_cast<InteractiveObj>(Utils::fromRow(*fields.gift));
}

void GiftBox::destroy() {
    InteractiveObj::destroy();
    gift_.reset();
}

void GiftBox::handleAsClick() {
    InteractiveObj::handleAsClick();
    showFx("FX_DO_UNPACK");
    back2Item();
}

// A book that has been found meanwhile is not given twice: the default gift or a random reward
// comes instead.
std::shared_ptr<InteractiveObj> GiftBox::unpack() {
    auto gift = takeGift();
    if (gift && !(gift->as<books::CollectedBookItem>() && isBookFound())) return gift;
    return library().create<InteractiveObj>(defaultGift_.empty() ? randomReward(BOXED_REWARDS) : defaultGift_);
}

void GiftBox::back2Item() {
    // A box without a parent is not unpacked, so it keeps its gift.
    const auto gift = parent() ? unpack() : nullptr;
    if (!gift) return;
    LogApp::getInstance().logEvent("拆礼物");
    // The gift takes over position and parent while the box still has them.
    gift->setPosition(position());
    parent()->addChild(*gift);
    destroyCompletlly();
    gift->releaseSelf();
    gift->giftIn();
}

GBox6::GBox6(const Symbol& art) : GiftBox(art) {
    setGift(library().create<InteractiveObj>("ui.collects.CollectedBook1"));  // which a new wrapping takes over
    // Asked on reaching the stage, so a book found since the box was built counts.
    once(ADDED_TO_STAGE, {*this, [this] {
                              if (isBookFound()) destroyCompletlly();
                          }});
}

void GBox6::back2Item() {
    // The box's place is read before the box goes.
    books::CollectionPage::getInstance().onBookGot(BOXED_BOOK, localToGlobal());
    destroyCompletlly();
}

}  // namespace common
