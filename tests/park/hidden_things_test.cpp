#include <set>

#include "play/characters/person.h"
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

    struct Way {
        double step = 0;  ///< the longest way that its origin goes from one frame to the next, but for falling
        Point travel;     ///< from where it was let go to where it rests
    };
    /// Lets go of what the first finger holds, and watches it frame by frame until it rests. It may go sideways and
    /// up until it first comes down; after that, it can only bounce.
    Way letGoAndWatch(const DisplayObject& thing) {
        const Point start = scenePoint(thing);
        letGo();
        Point last = start;
        Way way;
        bool fell = false;
        for (int frame = 0; frame < 2 * runtime::Clock::FRAMES_PER_SECOND; ++frame) {
            game.waitFrames(1);
            const Point now = scenePoint(thing);
            fell = fell || now.y > last.y;
            way.step = std::max({way.step, std::abs(now.x - last.x), fell ? 0 : last.y - now.y});
            last = now;
        }
        way.travel = last - start;
        return way;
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
                    pickUp(thing);
                    holdAt(foot - thing.getValidRect(thing).bottomCentre());
                } catch (const park::Stuck& stuck) {
                    const Point at = scenePoint(thing);
                    FAIL() << stuck.what() << ", where it lies at " << at.x << ", " << at.y;
                }
                const Way way = letGoAndWatch(thing);
                // What a character takes in its paw, or a desk wraps, is held or gone at once.
                if (thing.isOnStage() && !thing.ancestor<Person>()) {
                    EXPECT_LE(way.step, GLIDE_STEP) << "it goes to its place gliding";
                }
                if (!liesOnTheFloor(thing)) {  // a holder took it, and shows it as it will
                    bringIntoView(thing);
                    if (!canBeTouched(thing)) kept.insert(*kind);  // as a spectator's seat does
                    continue;
                }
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

/// The width of a screen 1080 high: what is in view decides which furniture can hide a thing, and where the scene ends.
class Gliding : public Watching, public testing::WithParamInterface<double> {
protected:
    Gliding() : Watching({.width = GetParam()}) {}
};

/// Where the floor ends in front of the furniture, what was let go behind it goes back until it shows over the top:
/// it glides there at a thing's even pace, as it would slide aside, and does not jump.
TEST_P(Gliding, AThingLetGoBehindAFrontGiftCannonComesOutOverTheTop) {
    openScene(1);
    for (size_t index = 0; index < 2; ++index) {
        const auto& cannon = find<SceneItem>("ui.dating.GiftCannon", index);
        const Rect place = placeOf(cannon);
        bringIntoView(cannon);
        auto& toy = find<InteractiveObj>("ui.dating.Toy5");
        SCOPED_TRACE(concat("behind the cannon at ", place.centre().x));
        pickUp(toy);
        holdAt(Point{place.centre().x, place.bottom() - 40} - toy.getValidRect(toy).bottomCentre());
        const Way way = letGoAndWatch(toy);
        ASSERT_TRUE(liesOnTheFloor(toy));
        EXPECT_LT(way.travel.y, -50) << "it has come out over the top";
        EXPECT_LE(way.step, GLIDE_STEP) << "no faster than it slides aside";
    }
}

/// Whatever has to go up or aside to where it may rest gets there at the same even pace: onto a hut's decking, into
/// the play zone from below the screen's bottom or from beyond the scene's end.
TEST_P(Gliding, WhatIsLetGoWhereItMayNotRestGoesToItsPlaceEvenly) {
    struct Case {
        int scene;
        const char* thing;
        const char* holder;  ///< in whose space `at` is, if not the scene's
        Point at;            ///< where the middle of its bottom edge is let go
        bool onTheFloor;
    };
    const Case cases[] = {
        {7, "ui.yongchi.Cupcake3", "ui.yongchi.YongYiDian", {300, 420}, false},  // below the decking's front
        {1, "ui.dating.Toy5", nullptr, {1500, FLOOR_HEIGHT + 70}, true},
        {1, "ui.base.SmallPerson", nullptr, {20, 900}, true},  // reaching beyond the left end
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(concat(each.thing, " let go at ", each.at.x, ", ", each.at.y));
        openScene(each.scene);
        auto& thing = find<InteractiveObj>(each.thing);
        pickUp(thing);
        holdAt((each.holder ? scenePoint(find(each.holder), each.at) : each.at) -
               thing.getValidRect(thing).bottomCentre());
        const Way way = letGoAndWatch(thing);
        EXPECT_EQ(liesOnTheFloor(thing), each.onTheFloor);
        EXPECT_GT(std::max(-way.travel.y, std::abs(way.travel.x)), 2 * GLIDE_STEP) << "it has a way to go";
        EXPECT_LE(way.step, GLIDE_STEP) << "no faster than it slides aside";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Gliding, testing::Values(1920.0, 1440.0, 2520.0));

}  // namespace
}  // namespace play
