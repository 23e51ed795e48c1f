/*
 * Covers the costume racks, the hat stand and shelf, the tree costume with its two branches, the
 * hand props and the fifth book. Costumes on a hook are frames of the hook's clip and become loose
 * Cloth objects when dragged or pushed off, so the tests count both forms. Several tests guard the
 * drawing order around the racks, where a fallen thing could end up covered. Records are compared
 * as exact text, which fixes their format.
 */
#include "books/collection_page.h"
#include "play/objects/wearables.h"
#include "scenes/stage/theatre_test.h"

namespace stage {
namespace {

class Wardrobe : public TheatreTest {
protected:
    // Both branches have this class path and are told apart by their index in the search.
    static constexpr auto BRANCH = "ui.juesebanyan.DaShuCha1";

    Wardrobe() { look(900); }

    int branchesOn(std::string_view side) const { return the("TreeClothSuit").child(side).numChildren(); }
};

TEST_F(Wardrobe, ACostumeHangsWhereItIsSeenToAndPushesTheOldOneOff) {
    Clip& hook = the("YiJia2").child("c3");
    // Aims at the middle of the hook's bounds, where the costume is seen, not at the hook's
    // origin.
    put(the("YiJia1").child("c1"), the("YiJia2"), hook.boundsInParent().centre());
    EXPECT_EQ(hook.currentFrame(), 21);
    auto& old = find<Cloth>("ui.clothesstore.Cloth");
    EXPECT_EQ(old.clothId(), 28);
    EXPECT_TRUE(liesOnTheFloor(old));

    put(the("YiJia3").child("c5"), the("YiJia3"), the("YiJia3").child("c5").position() + Point{0, 10});  // too low
    comeBackTo(THEATRE);
    // Just the third entry differs from the starting row: 28 was pushed off and 21 took its place.
    EXPECT_EQ(stored("juesebanyan_yijia2"), "[26,27,21,29,30]");
    // The last frame of a hook is the empty one.
    EXPECT_TRUE(the("YiJia1").child("c1").isOnLastFrame());
    // One is costume 28, pushed off its hook; the other was let go 10 below its own hook, too low
    // to be hung up again.
    EXPECT_THAT(findAll("ui.clothesstore.Cloth"), SizeIs(2));
}

TEST_F(Wardrobe, NoCostumeThatIsPushedOffItsHookHidesBehindTheRack) {
    for (const char* hook : {"c1", "c2", "c3", "c4", "c5"}) {
        put(the("YiJia1").child(hook), the("YiJia2"), the("YiJia2").child(hook).boundsInParent().centre());
        const Clip& old = find("ui.clothesstore.Cloth");
        // The hit test gives the topmost object at that point, which may be a part of the costume,
        // hence isWithin. If the rack were in front, the hit would fall on the rack.
        EXPECT_TRUE(runtime::stage().hitTest(old.screenBounds().centre()).isWithin(old)) << hook;
        carry(old, Point{1600, 1000});
    }
}

TEST_F(Wardrobe, AHatLetGoBehindARackStillShowsMostOfItself) {
    // Under the lowest costumes, beside the near post and by the far foot: all places behind the rack.
    const Point places[] = {{30, 40}, {90, 60}, {75, 255}, {100, 305}, {110, 250}, {-50, 45}, {-60, 0}};
    auto& hat = find<InteractiveObj>("ui.hats.Hat25");  // the smallest on the stand
    for (const char* rack : {"YiJia1", "YiJia2", "YiJia3"}) {
        for (const Point place : places) {
            SCOPED_TRACE(concat(rack, " at ", place.x, ", ", place.y));
            stand(hat, the(rack), place);
            EXPECT_TRUE(liesOnTheFloor(hat));
            bringIntoView(hat);
            EXPECT_GT(shownShare(hat), 0.5);
        }
    }
}

TEST_F(Wardrobe, ACharacterPassesBehindAndInFrontOfASlantedRack) {
    const Clip& rack = the("YiJia3");
    // The dividing line follows the slant. At the same y of 200 the dog is in front at x -60 but
    // behind at x 90, and at x 150 it is in front again with y 370.
    const std::pair<Point, bool> places[] = {{{-60, 200}, true}, {{90, 200}, false}, {{150, 370}, true}};
    for (const auto& [place, inFront] : places) {
        put(person(A_DOG), rack, place);
        // A higher child index is drawn later and so lies in front.
        EXPECT_EQ(rack.parent()->childIndex(person(A_DOG)) > rack.parent()->childIndex(rack), inFront) << place.x;
    }
}

TEST_F(Wardrobe, HatsFallOntoTheShelfButStayPutOnTheStand) {
    // The two holders differ: on the shelf the hat drops until its bottom edge is at 0, while on
    // the stand it keeps the very point where it was let go.
    put(find("ui.hats.Hat25"), the("HatContainer"), {-20, -20});
    put(find("ui.hats.Hat22"), the("IconsContainer"), {-40, 180});
    comeBackTo(THEATRE);
    EXPECT_NEAR(find<Hat>("ui.hats.Hat25").getValidRect(the("HatContainer")).bottom(), 0, 0.5);
    EXPECT_TRUE(find("ui.hats.Hat22").isWithin(the("IconsContainer")));
    EXPECT_THAT(find("ui.hats.Hat22").position(), IsAt(-40, 180));
}

TEST_F(Wardrobe, ACharacterPlaysTheTreeWithABranchInEachHand) {
    Person& dog = person(A_DOG);
    carry(dog, Point{660, 1040});
    put(the("TreeClothSuit").child("cloth"), dog, {0, -80});
    Clip& left = find(BRANCH, 0);
    Clip& right = find(BRANCH, 1);
    put(left, dog, {-60, -50});
    put(right, dog, {60, -50});
    // Measured against the dog, since the branches no longer hang on the tree. Each hand sets its
    // own angle: 0 on the left and 360 - 232 = 128 on the right.
    EXPECT_NEAR(Pose::of(left.matrixTo(dog)).rotation, 0, 0.1);
    EXPECT_NEAR(Pose::of(right.matrixTo(dog)).rotation, 360 - 232, 0.1);

    comeBackTo(THEATRE);
    EXPECT_TRUE(the("TreeClothSuit").child("cloth").isOnLastFrame());
    // A branch that is being held must not also grow back on the tree.
    EXPECT_EQ(branchesOn("leftC") + branchesOn("rightC"), 0);
    EXPECT_TRUE(find(BRANCH).isWithin(person(A_DOG)));
}

TEST_F(Wardrobe, TheWandAndTheSwordStandUprightInEitherHand) {
    Person& dog = person(A_DOG);
    carry(dog, Point{660, 1040});
    for (const char* prop : {"Obj1", "Obj2"}) {
        for (const double side : {-60, 90}) {
            put(the(prop), dog, {side, -90});
            const Clip& grip = the(prop).child("holder");
            EXPECT_TRUE(grip.isWithin(dog)) << prop << side;
            // The prop must sit on the side of the body where it was let go, left for -60 and
            // right for 90.
            EXPECT_EQ(scenePoint(grip).x < scenePoint(dog).x, side < 0) << prop << side;  // in that hand
            // A point 100 above the grip in the prop's own coordinates has the same x in the scene
            // just when the prop stands upright.
            EXPECT_NEAR(scenePoint(grip, {0, -100}).x, scenePoint(grip).x, 0.01) << prop << side;
        }
    }
}

TEST_F(Wardrobe, ASideOfTheTreeHoldsOneBranch) {
    auto& left = find<InteractiveObj>(BRANCH, 0);
    auto& right = find<InteractiveObj>(BRANCH, 1);
    tap(right);  // this side is now its place of birth
    put(left, the("TreeClothSuit"), {80, 60});
    // The side pulls the branch in from 80, 60 and turns it to 156 degrees, and the branch that
    // was there falls off.
    EXPECT_THAT(left.position(), IsAt(90, 72));
    EXPECT_EQ(left.rotation(), 156);
    EXPECT_TRUE(liesOnTheFloor(right));

    throwAway(right);
    settle();
    // The right branch would return to its place of birth, but the other branch occupies that
    // side, so it has to stay on the floor, in sight.
    EXPECT_EQ(branchesOn("rightC"), 1);
    EXPECT_TRUE(liesOnTheFloor(right) && right.visible());
    comeBackTo(THEATRE);
    // The zhi pair counts the branches on the left and right sides: none and one.
    EXPECT_EQ(stored("juesebanyan_treeclothsuit"), R"({"c":36,"zhi":[0,1]})");
    EXPECT_THAT(findAll(BRANCH), SizeIs(2));

    leave();
    // A record that claims two branches on the left must still give one, the most a side holds.
    saveData("juesebanyan_treeclothsuit", R"({"c":36,"zhi":[2,0]})");
    openScene(THEATRE);
    EXPECT_EQ(branchesOn("leftC"), 1);
}

TEST_F(Wardrobe, TheFifthBookIsFoundOnce) {
    tap(the("TreeClothSuit").child("book5"));
    EXPECT_TRUE(books::CollectionPage::getInstance().isBookGot(5));
    // The book must stay hidden after a restart of the game, not merely after a return to the
    // scene.
    game.relaunch();
    openScene(THEATRE);
    EXPECT_FALSE(the("TreeClothSuit").child("book5").visible());
}

}  // namespace
}  // namespace stage
