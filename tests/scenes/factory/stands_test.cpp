/*
 * Hangs characters in the pods and garments on the rack, and checks what is shown, what is saved
 * and what a damaged record leads to. An occupied place gives up its former content to the floor
 * when something new arrives. What a character holds stays with it while it is in the pod.
 */
#include "play/objects/wearables.h"
#include "scenes/factory/factory_test.h"

namespace play {
namespace {

class FactoryStands : public FactoryTest {
protected:
    // Both the frame of an empty pod and the number saved for it; an occupied pod uses the
    // animal's number for both.
    static constexpr int EMPTY_POD = 21;

    Clip& pod(int number) const { return find("ui.bcgc.TaiKongFus").child(concat("c", number)); }
    int shownIn(int number) const { return pod(number).child("person").currentFrame(); }
    Clip& rack() const { return find("ui.bcgc.YiMaoJia"); }
    Clip& hook(int number) const { return rack().child(concat("cloth", number)); }
};

TEST_F(FactoryStands, APodKeepsItsCharacterWithWhatItHolds) {
    carry(ball(), fox(), {58, -33});
    ASSERT_TRUE(ball().isWithin(fox()));
    carry(fox(), pod(2));  // too high
    settle();
    EXPECT_EQ(shownIn(2), EMPTY_POD);
    carry(fox(), pod(2), {0, 120});
    EXPECT_FALSE(fox().isOnStage());

    comeBackTo(FACTORY);
    EXPECT_EQ(readData("bcgc_taikongfu"), "[21,6,21,21]");
    EXPECT_FALSE(isInTray(A_FOX));
    // Dragging the pod pulls the character out of it.
    carry(pod(2), {800, 800});
    EXPECT_EQ(shownIn(2), EMPTY_POD);
    EXPECT_TRUE(liesOnTheFloor(fox()));
    EXPECT_TRUE(ball().isWithin(fox()));
}

TEST_F(FactoryStands, ANewcomerTurnsTheOtherOutOfThePod) {
    carry(fox(), pod(4), {0, 150});
    carry(person(A_LION), pod(4), {0, 150});
    settle();
    EXPECT_EQ(shownIn(4), A_LION);
    EXPECT_TRUE(liesOnTheFloor(fox()));
    EXPECT_GT(fox().y(), 580);
}

TEST_F(FactoryStands, TheRackSwapsGarmentsAndKeepsThoseOnItsShelf) {
    // Hook 2 takes the garment from hook 1 and drops its own, number 37.
    carry(hook(1), hook(2));
    settle();
    EXPECT_TRUE(liesOnTheFloor(find<Cloth>("ui.clothesstore.Cloth")));
    carry(find("ui.hats.Hat29"), {1800, 800});
    carry(find("ui.clothesstore.Cloth"), rack(), {0, -160});
    settle();

    comeBackTo(FACTORY);
    EXPECT_THAT(readData("bcgc_yi_mao_jia").value_or(""), testing::HasSubstr("[null,45,38,39]"));
    EXPECT_EQ(hook(1).currentFrame(), Cloth::NONE);
    // Frame and saved number differ: the garment saved as 45 shows as frame 38, as it did on hook
    // 1.
    EXPECT_EQ(hook(2).currentFrame(), 38);
    const auto& shelved = find<Cloth>("ui.clothesstore.Cloth");
    EXPECT_EQ(shelved.clothId(), 37);
    EXPECT_NEAR(shelved.getValidRect(rack()).bottom(), -58, 0.01);
    EXPECT_EQ(findAll("ui.hats.Hat29").size(), 1);
}

TEST_F(FactoryStands, DamagedRecordsLeaveTheStandsAsAtFirst) {
    // An entry of 0, two pods instead of four and two hooks instead of four are each refused as a
    // whole, with one warning.
    const std::pair<const char*, const char*> cases[] = {
        {"bcgc_taikongfu", "[0,21,21,21]"},
        {"bcgc_taikongfu", "[3,21]"},
        {"bcgc_yi_mao_jia", R"({"clothes":[null,1],"items":[]})"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        leave();
        saveData(key, text);
        openScene(FACTORY);
        EXPECT_EQ(warnings().size(), 1);
        EXPECT_EQ(shownIn(1), EMPTY_POD);
        EXPECT_EQ(hook(1).currentFrame(), 38);
    }
}

}  // namespace
}  // namespace play
