#include <set>

#include "play/floor/measures.h"
#include "support/park_test.h"

// Furniture stands still, so whatever a child lets go behind its foot must stay in sight.

namespace play {
namespace {

struct Case {
    int scene;
    /// About the smallest that lie about in it. When one is used up, drunk or wrapped, the next is taken.
    std::vector<const char*> things;
};

/// Watches how what was let go comes to rest.
class Watching : public support::ParkTest {
protected:
    using ParkTest::ParkTest;

    /// What a slide covers in a frame, which lasts at most 42 ms.
    static constexpr double GLIDE_STEP = Constant::XSPEED * 42;

    /// Watches it frame by frame until it rests: the most that its origin rises from one frame to the next before it
    /// first comes down, after which it can only bounce; and how far it rises in all.
    std::pair<double, double> riseOf(const DisplayObject& thing) {
        const double start = scenePoint(thing).y;
        double last = start;
        double most = 0;
        bool fell = false;
        for (int frame = 0; frame < 2 * runtime::Clock::FRAMES_PER_SECOND; ++frame) {
            game.waitFrames(1);
            const double y = scenePoint(thing).y;
            fell = fell || y > last;
            if (!fell) most = std::max(most, last - y);
            last = y;
        }
        return {most, start - last};
    }
};

class HiddenThings : public Watching, public testing::WithParamInterface<Case> {
protected:
    /// What stands on the floor and cannot be carried away, and is not drawn behind all else.
    std::vector<Weak<SceneItem>> furniture() const {
        std::vector<Weak<SceneItem>> found;
        for (SceneItem* item : scene().sceneItems()) {
            if (!item->as<InteractiveObj>() && !item->sceneInfo->isStatic) found.emplace_back(item);
        }
        return found;
    }
    /// Whether a child could carry it away, as a ball that floats by.
    static bool isMovable(const DisplayObject& object) {
        for (const DisplayObject* each = &object; each; each = each->parent()) {
            if (each->as<InteractiveObj>()) return true;
        }
        return false;
    }
    bool canBeTouched(const DisplayObject& thing) const {
        try {
            touchPoint(thing);
            return true;
        } catch (const park::Stuck&) {
            return false;
        }
    }
};

/// The box in which the thing's record lies, from the item table's origin.
Rect placeOf(const SceneItem& item) {
    return item.sceneInfo->boundBox.moved(item.sceneInfo->position - Point{FLOOR_MARGIN, 0});
}

TEST_P(HiddenThings, ASmallThingLetGoBehindAnyFurnitureGlidesOutUntilItShowsMostOfItself) {
    openScene(GetParam().scene);
    std::set<std::string_view> kept;  // by holders that let no press through to them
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
                const auto kind = std::ranges::find_if(
                    GetParam().things, [&](auto path) { return !kept.contains(path) && !findAll(path).empty(); });
                ASSERT_NE(kind, GetParam().things.end()) << "all are used up";
                SCOPED_TRACE(
                    concat(*kind, " behind ", item.classPath(), " ", item.name(), " at ", foot.x, ", ", foot.y));
                auto& thing = find<InteractiveObj>(*kind);
                try {
                    carry(thing, foot - thing.getValidRect(thing).bottomCentre());
                } catch (const park::Stuck& stuck) {
                    const Point at = scenePoint(thing);
                    FAIL() << stuck.what() << ", where it lies at " << at.x << ", " << at.y;
                }
                const double rise = riseOf(thing).first;
                if (!liesOnTheFloor(thing)) {  // a holder took it, and shows it as it will
                    bringIntoView(thing);
                    if (!canBeTouched(thing)) kept.insert(*kind);  // as a spectator's seat does
                    continue;
                }
                EXPECT_LE(rise, GLIDE_STEP) << "it comes out gliding";
                bringIntoView(thing);
                EXPECT_GT(shownShare(thing, isMovable), 0.5);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, HiddenThings,
    testing::Values(Case{1, {"ui.shiwai.Cup", "ui.dating.Toy5", "ui.dating.Toy4", "ui.dating.Toy3"}},
                    Case{2, {"ui.bcgc.JiMu1"}}, Case{3, {"ui.huwai.PiaoLiuPing"}}, Case{4, {"ui.youxiting.Strawberry"}},
                    Case{5, {"ui.juesebanyan.LittleFlower", "ui.hats.Hat25", "ui.hats.Hat16"}},
                    Case{6, {"ui.youxiting.Coin"}}, Case{7, {"ui.yongchi.Cupcake3"}}),
    [](const auto& info) { return concat("Scene", info.param.scene); });

/// The width of a screen 1080 high: what is in view decides which furniture can hide a thing.
class ComingOut : public Watching, public testing::WithParamInterface<double> {
protected:
    ComingOut() : Watching({.width = GetParam()}) {}
};

/// Where the floor ends in front of the furniture, what was let go behind it goes back until it shows over the top:
/// it glides there at a thing's even pace, as it would slide aside, and does not jump.
TEST_P(ComingOut, AThingLetGoBehindAFrontGiftCannonGlidesUpUntilItShows) {
    openScene(1);
    for (size_t index = 0; index < 2; ++index) {
        const auto& cannon = find<SceneItem>("ui.dating.GiftCannon", index);
        const Rect place = placeOf(cannon);
        bringIntoView(cannon);
        auto& toy = find<InteractiveObj>("ui.dating.Toy5");
        SCOPED_TRACE(concat("behind the cannon at ", place.centre().x));
        pickUp(toy);
        holdAt(Point{place.centre().x, place.bottom() - 40} - toy.getValidRect(toy).bottomCentre());
        letGo();
        const auto [most, all] = riseOf(toy);
        ASSERT_TRUE(liesOnTheFloor(toy));
        EXPECT_GT(all, 50) << "it has come out over the top";
        EXPECT_LE(most, GLIDE_STEP) << "no faster than it slides aside";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ComingOut, testing::Values(1920.0, 1440.0, 2520.0));

}  // namespace
}  // namespace play
