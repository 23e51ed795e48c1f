/*
 * Wraps things on the hall's table into gift boxes and opens them by a tap, following the contents
 * through rewrapping, leaving the scene and a relaunch. A box that was there from the start may
 * hold a reward, a wind-up toy or the first book, and the book must not be handed out twice.
 */
#include "books/collection_page.h"
#include "scenes/common/gift_box.h"
#include "scenes/ticket_hall/hall_test.h"

namespace common {
namespace {

class Gifts : public HallTest {
protected:
    Clip& table() const { return find("ui.dating.Desk2"); }
    static bool hasBook() { return books::CollectionPage::getInstance().isBookGot(1); }

    /// The box on the wrapping paper that is not the one which lay there at first.
    GiftBox& parcel() const {
        // Told apart by place: wrap() puts things at -120, right of this limit.
        for (GiftBox* box : park::allIn<GiftBox>(table())) {
            if (box->x() > -200) return *box;
        }
        throw park::Stuck("nothing has been wrapped");
    }
    void wrap(InteractiveObj& thing) { stand(thing, table(), {-120, 70}); }
    void open(const DisplayObject& box) {
        tap(box);
        settle();
    }
};

TEST_F(Gifts, AWrappedThingSurvivesRewrappingAndALaunchAndComesOutAgain) {
    wrap(find<InteractiveObj>("ui.dating.Toy4"));
    EXPECT_TRUE(findAll("ui.dating.Toy4").empty());
    wrap(parcel());
    // One for the toy and one for the box that already held it.
    EXPECT_THAT(analytics(), Contains("包装礼物").Times(2));

    comeBackTo(HALL);
    open(parcel());
    EXPECT_THAT(analytics(), Contains("拆礼物"));
    EXPECT_TRUE(find("ui.dating.Toy4").isWithin(table()));  // and it is not wrapped again
    EXPECT_EQ(park::allIn<GiftBox>(table()).size(), 1);
}

TEST_F(Gifts, AnEmptyBoxGivesAReward) {
    open(find("ui.common.GBox1"));
    EXPECT_TRUE(park::allIn<GiftBox>(table()).empty());
    // Which reward comes out is left open; the class path's prefix is enough.
    EXPECT_TRUE(std::ranges::any_of(park::allIn(table()),
                                    [](auto* thing) { return thing->classPath().starts_with("ui.rewards."); }));
}

TEST_F(Gifts, TwoBoxesHoldWindUpToysWhichATapStartsAndStops) {
    const char* cases[][3] = {{"ui.common.GBox4", "ui.dating.LittleDragon", "audio/dating/fatiao_konglong.mp3"},
                              {"ui.common.GBox5", "ui.dating.LittleDuck", "audio/dating/fatiao_ya.mp3"}};
    for (const auto& [box, path, sound] : cases) {
        open(find(box));
        const Clip& toy = find(path);
        EXPECT_FALSE(toy.isPlaying());
        tap(toy);
        EXPECT_THAT(sounds(), Contains(sound));
        // First the toy has to leave its resting frame, then reach the last frame of the loop, so
        // that the tap falls on the turn.
        await([&] { return toy.currentFrame() > 1; });
        await([&] { return toy.currentFrame() == toy.totalFrames(); });
        tap(toy);  // just as its loop passes its resting frame
        EXPECT_FALSE(toy.isPlaying());
        EXPECT_EQ(toy.currentFrame(), 1);
    }
}

TEST_F(Gifts, TheParcelByThePalmHoldsTheFirstBook) {
    open(find("ui.common.GBox6"));
    EXPECT_TRUE(hasBook());
    EXPECT_TRUE(findAll("ui.common.GBox6").empty());

    game.relaunch();  // without saving the hall, whose table still names the parcel
    openScene(HALL);
    look(4017);
    // The old record must not bring back a parcel whose book has been found.
    EXPECT_TRUE(findAll("ui.common.GBox6").empty());
}

TEST_F(Gifts, TheBookCanStillBeFoundAfterItWasWrappedAnewAndLeft) {
    wrap(find<InteractiveObj>("ui.common.GBox6"));
    comeBackTo(HALL);
    open(parcel());
    // Out of a rewrapped parcel the book comes as an object of its own, which counts as found once
    // it is tapped.
    EXPECT_FALSE(hasBook());
    tap(find("ui.collects.CollectedBook1"));
    EXPECT_TRUE(hasBook());
}

}  // namespace
}  // namespace common
