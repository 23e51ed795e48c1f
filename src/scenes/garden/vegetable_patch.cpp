/*
 * Runs the patch as a cycle whose state is held in the frames of its clips. A tap on the grass
 * grows a crop, and a press on a visible plant hides it and starts the rabbit's picking clip,
 * which stops at HELD_UP until the vegetable is touched. handOver then gives out the item and lets
 * the clip run on to its end, where the rabbit goes back to waiting.
 */
#include "scenes/garden/vegetable_patch.h"

#include <algorithm>

#include "play/objects/interactive_obj.h"
#include "runtime/library.h"
#include "scenes/common/hand_out.h"

namespace garden {
namespace {

/// In the order of the frames of "foods" and "food", after which comes an empty one.
constexpr std::string_view VEGETABLES[] = {"ui.huwai.Cabbage", "ui.huwai.Potato", "ui.huwai.HuLuoBo"};
constexpr int KINDS = std::size(VEGETABLES);
constexpr int NO_VEGETABLE = KINDS + 1;

enum GrassFrame { CLOSED = 1, OPENED };
enum RabbitFrame { HIDDEN = 1, WAITING, PICKING };
enum PickingFrame { HELD_UP = 18, HANDED_OVER = 46 };

/// The crops take turns from one visit to the next.
struct Crop : Service<Crop> {
    // 0 until the first crop grows, then 1 to KINDS, which is also the frame to show.
    int kind = 0;
};

}  // namespace

FrontFlower2::FrontFlower2(const Symbol& art) : NormalSceneItem(art, Rect{-650, -181, 1301, 362}) {
    lieFallow();
    foods_.setTakesChildrensTouches(true);
    foods_.on(TOUCH_DOWN, {*this, &FrontFlower2::pull});
    on(ADDED_TO_STAGE, {*this, &FrontFlower2::startOverIfBare});
}

void FrontFlower2::lieFallow() {
    grass_.gotoAndStop(CLOSED);
    rabbit_.gotoAndStop(HIDDEN);
    foods_.gotoAndStop(NO_VEGETABLE);
}

void FrontFlower2::growNextCrop() {
    int& kind = Crop::getInstance().kind;
    // Runs 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1.
    kind = kind % KINDS + 1;
    foods_.gotoAndStop(kind);
    grass_.gotoAndStop(OPENED);
    rabbit_.gotoAndStop(WAITING);
}

void FrontFlower2::pull(const TouchEvent& press) {
    if (rabbit_.currentFrame() == PICKING) return;
    const auto plants = foods_.children();
    // Searched from the last child back, as that one is drawn on top; plants already pulled are
    // skipped, so one beneath can be reached.
    const auto pressed = std::find_if(plants.rbegin(), plants.rend(), [&](const DisplayObject* plant) {
        return plant->visible() && plant->screenBounds().contains(press.point);
    });
    if (pressed == plants.rend()) return;
    (*pressed)->setVisible(false);

    rabbit_.gotoAndStop(PICKING);
    Clip& picking = rabbit_.child("picking");
    picking.child("food").gotoAndStop(Crop::getInstance().kind);
    picking.setHook(HELD_UP, {picking, [this, &picking] {
                                  picking.stop();
                                  // Listening once keeps a second touch from handing out the same
                                  // vegetable again.
                                  picking.child("food").once(TOUCH_DOWN, {*this, &FrontFlower2::handOver});
                              }});
    picking.playOnce({*this, [this] { rabbit_.gotoAndStop(WAITING); }});
}

void FrontFlower2::handOver(TouchEvent& press) {
    common::handOut(*this, VEGETABLES[Crop::getInstance().kind - 1], press);

    Clip& picking = rabbit_.child("picking");
    picking.child("food").gotoAndStop(NO_VEGETABLE);
    picking.gotoAndPlay(HANDED_OVER);
}

void FrontFlower2::startOverIfBare() {
    // While the rabbit is picking, the last vegetable may still be in its hands, so a bare bed is
    // then no reason to start over.
    if (rabbit_.currentFrame() != PICKING && std::ranges::none_of(foods_.children(), &DisplayObject::visible))
        lieFallow();
}

}  // namespace garden
