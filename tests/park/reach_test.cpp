#include "books/collection_page.h"
#include "play/characters/person_panel.h"
#include "play/floor/measures.h"
#include "play/floor/reach.h"
#include "promo/cross_promo.h"
#include "runtime/stage.h"
#include "support/park_test.h"

// The buttons stand still on the screen, so what a child lets go under one at an end of a scene must stay in reach.

namespace play {
namespace {

struct Scene {
    int number;
    /// Small things that lie about in it, or a holder that hands them out, of which one is taken while the one before
    /// is used up or kept. A balloon floats up under the buttons at the top.
    std::vector<const char*> things;
};
void PrintTo(const Scene& scene, std::ostream* out) {
    *out << "scene " << scene.number;
}
/// A scene, and the width of a screen 1080 high.
using Shape = std::tuple<Scene, double>;

class Reach : public support::ParkTest, public testing::WithParamInterface<Shape> {
protected:
    Reach() : ParkTest({.width = std::get<1>(GetParam())}) {}

    static std::vector<const Clip*> buttons() {
        return {&promo::CrossPromo::getInstance().child("btnBack"), &PersonPanel::getInstance().child("btn"),
                &books::CollectionPage::getInstance().child("btnCollection")};
    }
    /// The box of `object` on the screen, in the scene's points.
    Rect inScene(const DisplayObject& object) const {
        const Rect box = object.screenBounds();
        const Point topLeft = scene().globalToLocal(box.topLeft()) - Point{FLOOR_MARGIN, 0};
        const Point bottomRight = scene().globalToLocal(box.bottomRight()) - Point{FLOOR_MARGIN, 0};
        return Rect::spanning(topLeft, bottomRight);
    }
    static bool isButton(const DisplayObject& object) {
        return std::ranges::any_of(buttons(), [&](const Clip* button) { return object.isWithin(*button); });
    }
    /// The first of the scene's small things that a finger can pick up, or null.
    InteractiveObj* pickUpAny() {
        for (const char* kind : std::get<0>(GetParam()).things) {
            for (DisplayObject* each : findAll(kind)) {
                try {
                    return &pickUp(*each);
                } catch (const park::Stuck&) {
                }
            }
        }
        return nullptr;
    }
    /// The scene's point in the middle of the screen.
    Point middle() const { return scene().globalToLocal(runtime::stage().screen().centre()) - Point{FLOOR_MARGIN, 0}; }
};

TEST_P(Reach, WhatIsLetGoUnderAButtonAtAnEndOfTheSceneCanBePickedUpAgain) {
    openScene(std::get<0>(GetParam()).number);
    Weak<InteractiveObj> thing = pickUpAny();
    ASSERT_TRUE(thing) << "nothing to carry";
    for (const double end : {0.0, this->scene().viewWidth()}) {
        holdAt(middle());  // where the scene does not scroll
        look(end);
        for (const Clip* button : buttons()) {
            ASSERT_TRUE(button->isOnStage() && button->visible());
            const Rect under = inScene(*button);
            for (const Point point : {under.centre(), under.topLeft(), Point{under.right(), under.y},
                                      Point{under.x, under.bottom()}, under.bottomRight()}) {
                holdAt(point - thing->getValidRect(*thing).centre());
                letGo();
                settle();
                SCOPED_TRACE(concat("let go under ", button->name(), " at ", point.x, ", ", point.y));
                if (thing && !liesOnTheFloor(*thing)) {
                    // A holder took it. It shows it as it will, perhaps behind one who sits there, but beside the
                    // buttons.
                    EXPECT_GT(shownShare(*thing, [](const DisplayObject& hit) { return !isButton(hit); }), 0);
                    thing = nullptr;
                }
                if (!thing) {  // it was used up, or kept
                    thing = pickUpAny();
                    ASSERT_TRUE(thing) << "all are used up";
                    continue;
                }
                try {
                    ASSERT_EQ(&pickUp(*thing), thing.get());
                } catch (const park::Stuck& stuck) {
                    const Point rest = scenePoint(*thing);
                    FAIL() << stuck.what() << ", where it lies at " << rest.x << ", " << rest.y;
                }
                holdAt(middle());
            }
        }
    }
}

class EarlierSave : public support::ParkTest, public testing::WithParamInterface<double> {
protected:
    EarlierSave() : ParkTest({.width = GetParam()}) {}
};

TEST_P(EarlierSave, WhatAnEarlierVersionLeftUnderTheTrayButtonComesBackWithinReach) {
    constexpr int POOL = 7;
    openScene(POOL);
    ScreenButtons::getInstance().areas = nullptr;  // as it was before the floors knew of the buttons
    pickUp(find("ui.yongchi.Cupcake3"));
    holdAt({960, 700});
    look(0);
    holdAt({90, 1079});
    letGo();
    settle();
    InteractiveObj& lost = find<InteractiveObj>("ui.yongchi.Cupcake3");
    ASSERT_LT(scenePoint(lost).x, 200);
    ASSERT_THROW(pickUp(lost), park::Stuck);

    comeBackTo(POOL);
    look(0);
    InteractiveObj& cupcake = find<InteractiveObj>("ui.yongchi.Cupcake3");
    ASSERT_LT(scenePoint(cupcake).x, 300);
    EXPECT_NO_THROW(pickUp(cupcake));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, EarlierSave, testing::Values(1920.0, 1440.0, 2520.0));

INSTANTIATE_TEST_SUITE_P(
    EverySceneAndShape, Reach,
    testing::Combine(testing::Values(Scene{1, {"ui.dating.RBubbles", "ui.dating.Toy5", "ui.dating.Toy4"}},
                                     Scene{2, {"ui.bcgc.JiMu1"}}, Scene{3, {"ui.huwai.PiaoLiuPing"}},
                                     Scene{4, {"ui.youxiting.Strawberry"}},
                                     Scene{5, {"ui.juesebanyan.LittleFlower", "ui.hats.Hat25"}},
                                     Scene{6, {"ui.youxiting.Coin"}},
                                     Scene{7, {"ui.yongchi.Cupcake3", "ui.yongchi.Cupcake1", "ui.yongchi.Cake3"}}),
                     testing::Values(1920.0, 1440.0, 2520.0)),
    [](const auto& info) { return concat("Scene", std::get<0>(info.param).number, "At", std::get<1>(info.param)); });

}  // namespace
}  // namespace play
