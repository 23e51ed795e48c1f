/*
 * Drops clothes, hats, glasses, loads and hand props on a standing rabbit and checks where each
 * ends up: in the outfit, in a hand or head container, or back in the room. A drop goes through
 * the handler that the character finds for the item, so a false result means that it found none.
 * What is pushed off passes through the playroom's give-back callback, and some of it arrives only
 * after a wait.
 */
#include "play/characters/book_in_hand.h"
#include "play/characters/playroom.h"

namespace play {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DressingTest : public Playroom {
protected:
    /// A hand prop whose grip is at `grip` from the spot.
    InteractiveObj& prop(Point grip, ThingType type = TYPE_BUBBLE) {
        auto& item = thing({}, {.type = type, .inHandRotation = -30});
        auto& holder = item.add();
        holder.setName("holder");
        holder.setPosition({10, 200});
        // The grip is the holder's origin, at (10, 200) inside the item, so that offset is taken
        // off again: a grip of {-2, -33} puts the item at (888, 467) and the holder at (898, 667).
        item.setPosition(SPOT + grip - holder.position());
        return item;
    }

    // Must stay above the three containers, whose initialisers call it.
    Person& rabbit = stand(A_RABBIT);
    Container& left = rabbit.hands().hand(Side::Left);
    Container& right = rabbit.hands().hand(Side::Right);
    Container& head = rabbit.hands().topContainer();
};

TEST_F(DressingTest, NewClothesPushOutTheOldAndTheSameGarmentComesBack) {
    Cloth& tree = centred(Cloth::create(*room, Cloth::TREE), {0, -200});
    ASSERT_TRUE(drop(tree, rabbit));
    EXPECT_TRUE(rabbit.wardrobe().isTree());
    EXPECT_THAT(sounds(), Contains("FX_DRESS"));
    sim.wait(1500);
    ASSERT_EQ(room->children<Cloth>().size(), 1u);
    EXPECT_EQ(room->firstChild<Cloth>()->clothId(), 1);
    EXPECT_EQ(room->firstChild<Cloth>()->position(), (SPOT + Point{-50, 60}));
    Hat& hat = centred(Hat::createHat(*room, 4), {0, -200});
    // Called only to empty the record, so that the check below lists what comes back from here on.
    givenBack();
    ASSERT_TRUE(drop(hat, rabbit));  // and shaken off, as a tree wears no hat
    sim.wait(1500);
    EXPECT_THAT(givenBack(), ElementsAre("ui.hats.Hat4"));
    EXPECT_EQ(hat.parent(), room);

    ASSERT_TRUE(drop(centred(Cloth::create(*room, 7), {0, -50}), rabbit));
    sim.wait(1500);
    // The very object that was put on comes back, not a new one of its kind.
    EXPECT_EQ(tree.parent(), room);
    EXPECT_EQ(rabbit.child("clothes.leftLeg").currentFrame(), 7);
    EXPECT_FALSE(rabbit.wardrobe().isTree());
}

TEST_F(DressingTest, ATreeCostumeFromAnEarlierLaunchIsNotMadeAgain) {
    // The costume is set as a number, with no garment object dropped, so changing out of it gives
    // nothing back.
    rabbit.setCloth(Cloth::TREE);
    ASSERT_TRUE(drop(centred(Cloth::create(*room, 7), {0, -50}), rabbit));
    sim.wait(1500);
    EXPECT_THAT(givenBack(), IsEmpty());
}

TEST_F(DressingTest, AHatAndALoadTakeTurnsOnTheHead) {
    auto& load = thing({40, -200});
    ASSERT_TRUE(drop(load, rabbit));
    EXPECT_LT(distance(load.getValidRect(rabbit).bottomCentre(), {1, -222}), 0.001);
    sim.wait(1500);
    EXPECT_THAT(givenBack(), ElementsAre("ui.hats.Hat1"));
    ASSERT_EQ(room->children<Hat>().size(), 1u);
    EXPECT_GT(room->firstChild<Hat>()->getValidRect(rabbit).bottom(), rabbit.getPlaceArea().bottom());  // in front

    ASSERT_TRUE(drop(centred(Hat::createHat(*room, 12), {0, -200}), rabbit));
    EXPECT_EQ(load.parent(), room);
    EXPECT_EQ(rabbit.wardrobe().outfit().hat, 12);
    // Hat 12 is now worn, so the one hat in the room is the one that the load pushed off.
    EXPECT_EQ(room->children<Hat>().size(), 1u);
}

TEST_F(DressingTest, WhatIsWornComesOffUnderAFinger) {
    library().bind<InteractiveObj>("ui.juesebanyan.MianMo", std::cref(symbol("ui.hats.Hat2")),
                                   Traits{.type = TYPE_MIAN_MO});
    ASSERT_TRUE(drop(centred(Glass::create(*room, 5), {0, -150}), rabbit));
    auto& mask = thing({}, {.type = TYPE_MIAN_MO});
    mask.setPosition(SPOT + Point{-5, -132});
    ASSERT_TRUE(drop(mask, rabbit));
    EXPECT_EQ(rabbit.wardrobe().outfit(), (Outfit{1, 1, 5, true}));

    const std::pair<Point, ThingType> pulls[] = {
        {{1, -222}, TYPE_HAT}, {{-33, -152}, TYPE_GLASS}, {{-38, -105}, TYPE_MIAN_MO}};
    for (const auto& [place, type] : pulls) {
        sim.down(SPOT + place);
        ASSERT_TRUE(dragged()) << type;
        EXPECT_EQ(dragged()->type, type);
        // Let go far from the spot, the item cannot cover the next place to be pressed.
        sim.move({100, 100});
        sim.up({100, 100});
    }
    EXPECT_EQ(rabbit.wardrobe().outfit(), (Outfit{1, Hat::NONE, Glass::NONE}));
    EXPECT_EQ(rabbit.position(), SPOT);
}

TEST_F(DressingTest, OtherThingsGoToTheNearerHandOrTheHead) {
    const struct {
        // One unit left of the middle means the left hand, the middle itself the right. The last
        // two centres are taken by nobody, so those things stay in the room.
        Point centre;
        const Container* place;
    } cases[] = {{{-1, -60}, &left}, {{0, -60}, &right}, {{80, -80}, &head}, {{95, -60}, room}, {{0, 30}, room}};
    for (const auto& each : cases) {
        auto& item = thing(each.centre, {.areaRect = Rect{-50, -70, 100, 20}});  // above its origin, like a hat
        drop(item, rabbit);
        EXPECT_EQ(item.parent(), each.place) << each.centre.x << ", " << each.centre.y;
    }
    // (0, -60) is the middle of the area rectangle: -50 + 100 / 2 across and -70 + 20 / 2 down.
    // That middle, not the item's origin, sits at the hand's grip.
    EXPECT_EQ(left.childAt(0).localTo(left, {0, -60}), (Point{-24, 37}));
    EXPECT_EQ(left.childAt(0).scaleX(), 0.5);
    EXPECT_FALSE(drop(stand(A_DOG, SPOT), rabbit));
}

TEST_F(DressingTest, APropIsHeldByItsGripAndKeepsItsAngleAsTheArmTurns) {
    auto& first = prop({-2, -33});
    ASSERT_TRUE(drop(first, rabbit));
    auto& second = prop({-140, -33});
    ASSERT_TRUE(drop(second, rabbit));
    EXPECT_EQ(first.parent(), room);
    EXPECT_EQ(first.rotation(), 0);

    rabbit.hands().turn(Side::Left, 40);
    // The prop turns back by as much as the arm turns: with the hand at 40 it must stand at -70 to
    // keep its angle of -30.
    EXPECT_EQ(second.rotation() + left.rotation(), -30);
    EXPECT_LT(distance(*gripPointIn(second, left), {-24, 37}), 0.001);

    ASSERT_TRUE(drop(prop({100, -33}), rabbit));
    EXPECT_EQ(right.childAt(0).rotation(), 30);
    EXPECT_FALSE(drop(prop({150, -33}), rabbit));
    EXPECT_FALSE(drop(prop({-140, -33}, TYPE_SHU_CHA), rabbit));  // a branch must be let go over the body
}

TEST_F(DressingTest, ABookIsHeldAsItsPictureUntilItIsTouchedOrPushedOut) {
    struct Book final : InteractiveObj, IBook {
        using InteractiveObj::InteractiveObj;
        // This number is the frame that the picture in the hand shows.
        int getBookId() const override { return 3; }
    };
    auto& book = thing<Book>({60, -40});
    ASSERT_TRUE(drop(book, rabbit));
    EXPECT_EQ(right.firstChild<BookInHand>()->currentFrame(), 3);
    sim.down(right.screenBounds().centre());
    // Pressing the picture brings back the same book object as the dragged thing and leaves the
    // hand empty.
    EXPECT_EQ(dragged(), &book);
    EXPECT_EQ(right.numChildren(), 0);
    sim.up(SPOT);

    ASSERT_TRUE(drop(centred(book, {60, -40}), rabbit));
    ASSERT_TRUE(drop(thing({60, -40}), rabbit));
    sim.wait(500);
    EXPECT_EQ(book.parent(), room);
    EXPECT_EQ(right.numChildren(), 1);
}

}  // namespace
}  // namespace play
