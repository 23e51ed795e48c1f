/*
 * Drags things about the pool's counters, shop and stage, and checks where they come to rest, who
 * holds them and what is kept. Counters, Shop and Party are names for the same fixture and serve
 * to group the cases. Those about keeping change something, reopen the pool with comeBackTo and
 * look the things up again. Damaged records are instead written by hand between leave and
 * openScene.
 */
#include "books/collection_page.h"
#include "play/objects/wearables.h"
#include "scenes/pool/pool_test.h"

namespace play {
namespace {

using Counters = PoolTest;

TEST_F(Counters, EveryLooseThingCanBeReachedByAFinger) {
    for (SceneItem* item : scene().sceneItems()) {
        for (InteractiveObj* loose : park::allIn<InteractiveObj>(*item)) {
            if (loose->classPath().starts_with("ui.yongchi.IcecreamDeco")) continue;  // pictures on their plate
            // A thing outside the view could not be touched whatever its place, so it is brought
            // in before touchPoint is tried. The check relies on touchPoint throwing when it finds
            // no point to touch.
            bringIntoView(*loose);
            EXPECT_NO_THROW(touchPoint(*loose)) << loose->classPath();
        }
    }
}

TEST_F(Counters, ThingsFallOntoTheLineOfWhereTheyAreLetGo) {
    struct Case {
        const char* holder;
        Point from;
        double line;
    };
    // Both the point of release and the line are in the holder's own coordinates. On YongYiDian a
    // burger let go at y -100 rests with its bottom at 3, one let go at y 100 at 302, and one at x
    // -290, y 0 at 240, so the line depends on x as well as y.
    const Case cases[] = {
        {"FoodDesk", {-200, -70}, 28},          {"FoodDesk", {-60, -60}, 144},  {"FoodLittleDeskTopper", {0, 5}, 57},
        {"FoodLittleDeskBottom", {0, -25}, 26}, {"FoodFuBan", {-140, -42}, -5}, {"FoodFuBan", {-70, 0}, 50},
        {"CenterStage", {-200, 0}, 195},        {"YongYiDian", {0, -100}, 3},   {"YongYiDian", {4, 100}, 302},
        {"YongYiDian", {-290, 0}, 240},         {"TangYi", {0, -60}, 37},       {"ChongQiDesk", {100, -58}, -23},
        {"ChongQiDesk", {100, 40}, 50},
    };
    // The same burger goes through all the cases, so it must leave one holder before the next
    // takes it.
    auto& burger = thing<InteractiveObj>("LHamburger", 3);
    for (const auto& [name, from, line] : cases) {
        const Clip& holder = thing(name);
        put(burger, holder, from);
        EXPECT_EQ(burger.ancestor<DropContainer>(), &holder) << name;
        EXPECT_NEAR(burger.getValidRect(holder).bottom(), line, 0.5) << name;
    }
}

TEST_F(Counters, ASkewerAndABottleInThePawsEndAboveTheFeet) {
    Person& rabbit = person(Person::A_RABBIT);
    stand(rabbit, thing("TiaoBan"), {-165, -44});  // where nothing stands in front of it
    // Measured while the paws are empty, so that nothing held can enter into the bounds.
    const double soles = rabbit.screenBounds().bottom();
    const std::pair<const char*, Side> takes[] = {{"ShuiGuoChuan3", Side::Left}, {"JiuPing", Side::Right}};
    for (const auto& [name, side] : takes) {
        // The carry aims the centre of the thing, not its origin, at the spot beside the body.
        // With a centre of (5, -40) the left paw's point (-30, -25) becomes (-35, 15).
        auto& held = thing<InteractiveObj>(name);
        // Low beside the body, so that the nearer paw takes it.
        carry(held, rabbit, Point{side == Side::Left ? -30.0 : 30.0, -25} - held.getValidRect(held).centre());
        settle();
        ASSERT_EQ(held.parent(), &rabbit.hands().hand(side)) << name;
        EXPECT_EQ(reachBelow(held, soles), 0) << name;
    }
}

TEST_F(Counters, KeepWhatWasMovedBetweenThem) {
    put(thing("PaoPao3"), thing("ShuiGuoTong"), {0, -20});
    put(thing("Cupcake3"), thing("FoodLittleDeskBottom"), {0, 80});
    put(thing("Cake2"), thing("GuoPan"), {0, 0});

    comeBackTo(POOL);
    EXPECT_TRUE(thing("PaoPao3").isWithin(thing("ShuiGuoTong")));
    EXPECT_EQ(thing("PaoPao3").rotation(), 90);
    const Clip& tier = thing("FoodLittleDeskBottom");
    // The cupcake hangs in the tier's last child, not in the tier itself.
    EXPECT_EQ(thing("Cupcake3").parent(), &tier.childAt(tier.numChildren() - 1));
    EXPECT_TRUE(thing("Cake2").isWithin(thing("GuoPan")));
    EXPECT_EQ(count("Cake1"), 5);
    // A cake both on its new plate and at its first place would count as 2.
    EXPECT_EQ(count("Cake2"), 1);
}

TEST_F(Counters, DamagedRecordsGiveTheFirstContentsAndSpoilNothingElse) {
    // The records are written after leaving, so that the scene's own saving on the way out cannot
    // replace them.
    leave();
    // The first record breaks off before its closing brace, the second is well-formed JSON and the
    // third a bare number. Each must give one warning, which makes the three below.
    saveData("yongchi_centerstage", R"({"person": 3)");
    saveData("yongchi_chongqiji", R"({"ball": 3, "scale": 0.4})");
    saveData("yongchi_lefthatc", "99");
    openScene(POOL);
    EXPECT_EQ(warnings().size(), 3);
    EXPECT_EQ(count("NBalloon3"), 1);
    EXPECT_EQ(count("BBall3"), 1);
    EXPECT_EQ(count("GuoPan"), 1);
}

using Shop = PoolTest;

TEST_F(Shop, SwimwearComesOffItsHangersAndGoesBack) {
    // Looks the hanger up on each call, so it also serves after the pool has been reopened.
    const auto hanger = [&](const char* name) -> Clip& { return thing("YongYiDian").child(name); };
    carry(person(1), {1700, 1000});
    settle();
    put(hanger("c1"), person(1), {0, -60});
    EXPECT_EQ(person(1).cloth(), 41);

    // Hangers c1 to c4 start with garments 41 to 44. With 41 worn, c1 is free and takes 42; c4
    // takes 43 and drops its own 44, which must come back as a loose garment. That leaves 42,
    // none, none, 43.
    put(hanger("c2"), hanger("c1"));
    put(hanger("c3"), hanger("c4"));
    put(find("ui.hats.Hat36"), thing("LeftHatContainer"));
    put(find("ui.hats.Hat38"), person(1), {0, -150});

    comeBackTo(POOL);
    std::vector<int> frames;
    for (const char* name : {"c1", "c2", "c3", "c4"}) frames.push_back(hanger(name).currentFrame());
    EXPECT_THAT(frames, ElementsAre(42, Cloth::NONE, Cloth::NONE, 43));
    EXPECT_EQ(find<Cloth>("ui.clothesstore.Cloth").clothId(), 44);
    EXPECT_TRUE(find("ui.hats.Hat36").isWithin(thing("LeftHatContainer")));
    EXPECT_EQ(findAll("ui.hats.Hat23").size(), 1);
    // Empty because its hat, Hat38, went to the character.
    EXPECT_EQ(thing("RightHatContainer").numChildren(), 0);
}

TEST_F(Shop, AGarmentCaughtAsItFallsOffAHangerStaysInTheFinger) {
    const Clip& shop = thing("YongYiDian");
    // c1 is still occupied, so its garment 41 is pushed off and falls. That is the one caught
    // below.
    carry(shop.child("c2"), shop.child("c1"));
    game.wait(60);
    auto& garment = find<Cloth>("ui.clothesstore.Cloth");
    ASSERT_TRUE(garment.isMoving());
    pickUp(garment);
    // Gives the interrupted fall time to take the garment out of the finger if it were still
    // running.
    game.wait(500);
    EXPECT_TRUE(garment.isHeld());
    EXPECT_TRUE(garment.child("expanded").visible());  // as a garment looks in a finger
    EXPECT_FALSE(garment.isWithin(shop));

    holdAt({1700, 1000});
    letGo();
    settle();
    EXPECT_TRUE(liesOnTheFloor(garment));
    EXPECT_EQ(garment.clothId(), 41);
}

using Party = PoolTest;

TEST_F(Party, BalloonsComeBackAndTheYellowOneHidesTheBook) {
    const Clip& blue = thing("NBalloon5");
    const Point place = blue.position();
    tap(blue);
    EXPECT_FALSE(blue.visible());
    settle();
    EXPECT_TRUE(blue.visible());
    EXPECT_EQ(blue.position(), place);
    EXPECT_FALSE(books::CollectionPage::getInstance().isBookGot(POOL));

    // The blue balloon gave no book, so the one found now comes from this tap.
    tap(thing("NBalloon3"));
    EXPECT_TRUE(books::CollectionPage::getInstance().isBookGot(POOL));
}

TEST_F(Party, CharactersStandBehindTheCounterOrInFrontOfIt) {
    const Clip& stage = thing("CenterStage");
    put(person(1), stage, {-150, 20});
    put(person(2), stage, {-150, 100});

    comeBackTo(POOL);
    const Clip& kept = thing("CenterStage");
    // Depth is read from child order. Let go at y 20, a character goes into the layer just before
    // the counter; at y 100 into the one just after it.
    const int counter = kept.childIndex(kept.child("guitai"));
    EXPECT_EQ(kept.childIndex(*person(1).parent()), counter - 1);
    EXPECT_NEAR(person(1).y(), 54, 0.5);
    EXPECT_EQ(kept.childIndex(*person(2).parent()), counter + 1);
}

TEST_F(Party, TheBackdropChangesTheMusicAndTheFrogBubblesWhileHeld) {
    const Clip& card = thing("WuTaiPostcard");
    // Empties the record of music started by opening the pool, so that the taps alone are counted.
    game.events().take(sim::Kind::Music);
    // As many taps as the card has frames lead round to the first backdrop, and so back to the
    // first tune.
    for (int frame = 0; frame < card.totalFrames(); ++frame) tap(card);
    EXPECT_THAT(game.events().take(sim::Kind::Music), ElementsAre("BG_YONGCHI2", "BG_YONGCHI"));

    pickUp(thing("PaoPaoJi"));
    game.wait(3000);
    EXPECT_THAT(game.device().speaker.playing(), Contains("audio/yongchi/paopaoji.mp3"));
    letGo();
    EXPECT_THAT(game.device().speaker.playing(), Not(Contains("audio/yongchi/paopaoji.mp3")));
    EXPECT_EQ(thing("PaoPaoJi").currentFrame(), 1);
}

TEST_F(Party, TheBubbleMachineFallsSilentWhenThePoolIsLeftWithAFingerOnIt) {
    pickUp(thing("PaoPaoJi"));
    leave();
    EXPECT_THAT(game.device().speaker.playing(), Not(Contains("audio/yongchi/paopaoji.mp3")));
    // The finger lifts after the scene it pressed on is gone; the machine must still be there
    // exactly once on return.
    letGo();
    openScene(POOL);
    EXPECT_EQ(count("PaoPaoJi"), 1);
}

}  // namespace
}  // namespace play
