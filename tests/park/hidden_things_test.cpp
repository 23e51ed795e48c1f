#include "play/floor/measures.h"
#include "support/park_test.h"

// Furniture stands still, so whatever a child lets go behind its foot must stay in sight.

namespace play {
namespace {

struct Case {
    int scene;
    const char* thing;  ///< about the smallest that lies about in it, and that no machine there swallows
};

class HiddenThings : public support::ParkTest, public testing::WithParamInterface<Case> {
protected:
    /// What stands on the floor and cannot be carried away, and is not drawn behind all else.
    std::vector<Weak<SceneItem>> furniture() const {
        std::vector<Weak<SceneItem>> found;
        for (SceneItem* item : scene().sceneItems()) {
            if (!item->as<InteractiveObj>() && !item->sceneInfo->isStatic) found.emplace_back(item);
        }
        return found;
    }
    /// Like `shownShare`, but what a child can carry away, such as a ball floating by, does not count as covering it.
    static double shareClearOfFurniture(const DisplayObject& thing) {
        constexpr int STEPS = 12;
        const Rect box = thing.screenBounds().intersection(stage().screen());
        int clear = 0;
        for (int column = 0; column < STEPS; ++column) {
            for (int row = 0; row < STEPS; ++row) {
                DisplayObject& hit = stage().hitTest(
                    {box.x + box.width * (column + 0.5) / STEPS, box.y + box.height * (row + 0.5) / STEPS});
                bool movable = false;
                for (const DisplayObject* each = &hit; each && !movable; each = each->parent()) {
                    movable = each->as<InteractiveObj>() != nullptr;
                }
                clear += hit.isWithin(thing) || movable;
            }
        }
        return double(clear) / (STEPS * STEPS);
    }
    /// The box in which the thing's record lies, from the item table's origin.
    static Rect placeOf(const SceneItem& item) {
        return item.sceneInfo->boundBox.moved(item.sceneInfo->position - Point{FLOOR_MARGIN, 0});
    }
};

TEST_P(HiddenThings, ASmallThingLetGoBehindAnyFurnitureStillShowsMostOfItself) {
    openScene(GetParam().scene);
    for (const Weak<SceneItem>& each : furniture()) {
        if (!each) continue;
        const SceneItem& item = *each;
        const Rect place = placeOf(item);
        bringIntoView(item);
        const Rect art = item.boundsIn(scene()).moved({-FLOOR_MARGIN, 0});
        const double left = std::max(art.left(), place.left());
        const double right = std::min(art.right(), place.right());
        for (double x = left + 15; x < right; x += std::max(30.0, (right - left) / 6)) {
            for (const double behind : {10, 40, 80}) {
                const Point foot{x, place.bottom() - behind};
                if (foot.y < 0 || foot.y > FLOOR_HEIGHT) continue;
                SCOPED_TRACE(concat(GetParam().thing, " behind ", item.classPath(), " ", item.name(), " at ", foot.x,
                                    ", ", foot.y));
                auto& thing = find<InteractiveObj>(GetParam().thing);
                try {
                    carry(thing, foot - thing.getValidRect(thing).bottomCentre());
                } catch (const park::Stuck& stuck) {
                    const Point at = scenePoint(thing);
                    FAIL() << stuck.what() << ", where it lies at " << at.x << ", " << at.y;
                }
                settle();
                if (!liesOnTheFloor(thing)) continue;  // a holder took it, and shows it as it will
                bringIntoView(thing);
                EXPECT_GT(shareClearOfFurniture(thing), 0.5);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, HiddenThings,
                         testing::Values(Case{2, "ui.bcgc.JiMu1"}, Case{3, "ui.huwai.PiaoLiuPing"},
                                         Case{4, "ui.youxiting.Strawberry"}, Case{7, "ui.yongchi.Cupcake3"}),
                         [](const auto& info) { return concat("Scene", info.param.scene); });

}  // namespace
}  // namespace play
