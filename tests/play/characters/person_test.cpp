/*
 * Puts characters on the bare stage and checks what they show and what they remember: faces for
 * moods, limbs that swing while dragged or reach for things, mud and sore eyes, and the height of
 * feet and crown. The later cases save characters through the panel or write their records by
 * hand, then look at what is restored. A damaged field may cost its own value and a warning, but
 * must leave its neighbours alone.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "play/characters/playroom.h"
#include "play/characters/red_eye.h"
#include "play/holders/riders.h"

namespace play {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using PersonTest = Playroom;

// The names come in the order of the list below. The result is empty for a mood that shows none of
// these faces, such as SHUI_DAI.
std::vector<std::string> facesShown(const Person& person) {
    std::vector<std::string> shown;
    for (const auto face : {"normal", "happy", "talk", "sad", "sleep", "eat"}) {
        if (person.child(face).visible()) shown.emplace_back(face);
    }
    return shown;
}

/// Left arm, right arm, legs.
std::array<long, 3> limbs(const Person& person) {
    // Body and clothes are separate clips that must turn alike, or a sleeve would leave its arm;
    // each reading checks that too. The right leg alone is read for both legs.
    const auto angle = [&](const std::string& limb) {
        EXPECT_EQ(person.child("body." + limb).rotation(), person.child("clothes." + limb).rotation());
        return std::lround(person.child("body." + limb).rotation());
    };
    return {angle("leftArm"), angle("rightArm"), angle("rightLeg")};
}

TEST_F(PersonTest, EachMoodShowsItsFaceAndOnlyPassingMoodsPass) {
    const struct {
        Mood mood;
        std::vector<std::string> faces;
        bool passes;
    } cases[] = {{Mood::HAPPY, {"happy"}, true},  {Mood::TALK, {"talk"}, true},     {Mood::SAD, {"sad"}, true},
                 {Mood::SLEEP, {"sleep"}, false}, {Mood::WAIT_EAT, {"eat"}, false}, {Mood::SHUI_DAI, {}, false}};
    Person& cat = stand(A_CAT);
    for (const auto& each : cases) {
        // A second of HAPPY comes first, so that its end would fall within the mood under test.
        // 1900 into that mood, 2900 after HAPPY was set, the new face must still show; 200 later a
        // passing mood is over.
        cat.setStatus(Mood::HAPPY);
        sim.wait(1000);
        cat.setStatus(each.mood);
        sim.wait(1900);
        EXPECT_EQ(facesShown(cat), each.faces);
        EXPECT_EQ(cat.child("body").visible(), each.mood != Mood::SHUI_DAI);
        sim.wait(200);
        EXPECT_EQ(cat.status(), each.passes ? Mood::NORMAL : each.mood);
    }
}

TEST_F(PersonTest, LimbsTrailBehindADragAndDropAtItsEnd) {
    // The cases build on each other: the third is too slow to turn the limbs, so it must keep the
    // angles of the second. Moving up and moving down give the same pose.
    const struct {
        Point speed;
        std::array<long, 3> limbs;
    } cases[] = {{{0.5, 0}, {25, 0, 25}},
                 {{-2, 0}, {0, -45, -45}},
                 {{0.04, 0}, {0, -45, -45}},
                 {{0, 0.6}, {30, -30, 0}},
                 {{0, -1}, {30, -30, 0}}};
    Person& lion = stand(A_LION);
    Point finger = SPOT + Point{0, -50};
    sim.down(finger);
    sim.waitFrames(5);
    EXPECT_EQ(lion.status(), Mood::HAPPY);
    for (const auto& each : cases) {
        // The finger moves by 41 times the speed before one frame passes: 20.5 to the right for
        // (0.5, 0).
        sim.move(finger += each.speed * 41);
        sim.waitFrames(1);
        for (size_t limb = 0; limb < 3; ++limb) EXPECT_NEAR(limbs(lion)[limb], each.limbs[limb], 1);
    }
    sim.up(finger);
    EXPECT_THAT(limbs(lion), ElementsAre(0, 0, 0));
    EXPECT_EQ(lion.status(), Mood::NORMAL);
}

TEST_F(PersonTest, ReachesForWhatIsDraggedNear) {
    const Person& pig = stand(A_PIG);
    const auto dragTo = [&](Point foot) {
        auto& item = thing(foot);
        // thing() puts the middle of the box at `foot`; raising it by half its height puts the
        // bottom there instead.
        item.setY(item.y() - item.height() / 2);
        Constant::moveListener().broadcast({item});
    };
    dragTo({-200, -65});
    EXPECT_THAT(limbs(pig), ElementsAre(50, 0, 0));
    // The right arm goes up while the left keeps its 50 from the item before. Something 400 away
    // then lowers both.
    dragTo({200, -200});
    EXPECT_THAT(limbs(pig), ElementsAre(50, -55, 0));
    dragTo({400, -100});
    EXPECT_THAT(limbs(pig), ElementsAre(0, 0, 0));
}

TEST_F(PersonTest, MudSplashAndSoreEyesComeAndGo) {
    Person& dog = stand(A_DOG);
    dog.doAction(ActionInfo::AddMud);
    dog.doAction(ActionInfo::LangHua);
    EXPECT_TRUE(dog.child("mud").visible() && dog.child("wave").visible());
    EXPECT_THAT(sim.events().names(sim::Kind::Analytics), Contains("拖拽到泥坑"));

    RedEye& eyes = *dog.child("sad").firstChild<RedEye>();
    EXPECT_FALSE(eyes.visible());
    eyes.setSick();
    // Here true treats the left eye, which has faded out after the wait while the right one is
    // still fully drawn.
    eyes.treat(true);
    dog.doAction(ActionInfo::RemoveMud);
    sim.wait(1000);
    // RemoveMud takes off the mud, while the splash goes by itself within the second.
    EXPECT_FALSE(dog.child("mud").visible() || dog.child("wave").visible());
    EXPECT_EQ(eyes.child("left").alpha(), 0);
    EXPECT_EQ(eyes.child("right").alpha(), 1);
}

TEST_F(PersonTest, EveryAnimalStandsOnItsOriginAndHasACall) {
    for (int animal = 1; animal <= ANIMAL_COUNT; ++animal) {
        Person& person = stand(animal);
        EXPECT_NEAR(person.bounds().bottom(), 0, 6) << animal;
        person.introSelf();
    }
    EXPECT_THAT(sounds(), SizeIs(ANIMAL_COUNT));
    EXPECT_THAT(sim.events().names(sim::Kind::Warning), IsEmpty());
}

/// A load stands with its bottom on the head point, so the head is drawn down from there: a head that rose above it
/// would swallow the load's foot. Only hair may stand up behind a load: a mane, a crest or a tuft.
TEST_F(PersonTest, EveryAnimalsCrownIsAtItsHeadPoint) {
    const std::set<int> hairy{A_MONEKY, A_BIRD, A_LION, A_WOLF, A_COW, A_HORSE, A_BAT};
    for (int animal = 1; animal <= ANIMAL_COUNT; ++animal) {
        Person& person = stand(animal);
        // Without a hat, the hit tests below meet the head itself and not something worn on it.
        person.wardrobe().wear({.cloth = animal, .hat = Hat::NONE, .glass = Glass::NONE});
        const Point crown = SPOT + buildOf(animal).headPoint;
        EXPECT_TRUE(stage().hitTest(crown + Point{0, 8}).isWithin(person)) << animal;
        const bool aboveIt = stage().hitTest(crown - Point{0, 8}).isWithin(person);
        EXPECT_FALSE(aboveIt && !hairy.contains(animal)) << animal;
        // Otherwise this animal would still stand at the spot and could answer the hit test meant
        // for the next one.
        room->removeChild(person);
    }
}

TEST_F(PersonTest, ComesBackAfterALaunchAsItWasLeft) {
    const Outfit outfit{.cloth = 23, .hat = Hat::NONE, .glass = 6, .mianmo = true};
    Person& fox = stand(A_FOX);
    fox.wardrobe().wear(outfit);
    // These glasses go into the left hand, while the pair 6 that the fox wears stays in its
    // outfit.
    ASSERT_TRUE(drop(centred(Glass::create(*room, 3), {-60, -20}), fox));
    const Rect held = fox.hands().hand(Side::Left).bounds();
    // This hat is carried in the head container and is no part of the outfit, whose hat stays
    // NONE.
    Hat::createHat(fox.hands().topContainer(), 7);
    stand(A_GIRAFFE).setCloth(30);
    PersonPanel::getInstance().savePerson();

    relaunch();
    Person& again = Person::getPerson(A_FOX);
    EXPECT_EQ(again.wardrobe().outfit(), outfit);
    EXPECT_EQ(again.hands().hand(Side::Left).bounds(), held);
    EXPECT_EQ(again.hands().topContainer().childAt(0).classPath(), "ui.hats.Hat7");
    // The giraffe is not saved: cloth 30 is lost, it wears its own again, and it has no record.
    EXPECT_EQ(Person::getPerson(A_GIRAFFE).cloth(), A_GIRAFFE);
    EXPECT_FALSE(readData("person_8"));
}

TEST_F(PersonTest, ADamagedRecordCostsNoMoreThanItself) {
    // Three kinds of damage: text that breaks off, a list in place of an object, and an object
    // with some bad values. For the last, cloth -4 comes back as 1 and hat 1e300 as the cat's own,
    // while glasses 2 are kept.
    saveData("person_1", "{\"hat\":");
    saveData("person_2", "[2]");
    saveData("person_3",
             R"({"status":99,"cloth":-4,"hat":1e300,"glass":2,"left":[{"c":"ui.base::SmallPerson","n":"person3"}]})");
    EXPECT_EQ(stand(A_RABBIT).wardrobe().outfit(), (Outfit{1, 1, Glass::NONE}));
    EXPECT_EQ(stand(A_DOG).wardrobe().outfit(), (Outfit{2, 2, Glass::NONE}));
    constexpr int OWN_HAT = 5;  // a number out of bounds counts as missing
    EXPECT_EQ(stand(A_CAT).wardrobe().outfit(), (Outfit{1, OWN_HAT, 2}));
    EXPECT_THAT(facesShown(stand(A_CAT)), ElementsAre("normal"));
    EXPECT_THAT(sim.events().names(sim::Kind::Warning), SizeIs(4));
}

TEST_F(PersonTest, AFieldThatIsMissingOrDamagedCostsNoMoreThanItself) {
    using enum Mood;
    const Outfit worn{.cloth = 23, .hat = 4, .glass = 6, .mianmo = true};
    Person& fox = stand(A_FOX);
    fox.wardrobe().wear(worn);
    fox.setStatus(SLEEP);
    ASSERT_TRUE(drop(centred(Glass::create(*room, 3), {-60, -20}), fox));
    PersonPanel::getInstance().savePerson();
    const auto sound = nlohmann::json::parse(readData("person_6").value());

    const struct {
        const char* field;
        nlohmann::json damage;  // null takes the field out
        Outfit expected;
        Mood mood;
        bool holdsGlasses;
    } cases[] = {
        {"status", nullptr, worn, NORMAL, true},
        {"status", "asleep", worn, NORMAL, true},
        {"mianmo", "yes", {.cloth = 23, .hat = 4, .glass = 6}, SLEEP, true},
        {"cloth", {{"id", 3}}, {.cloth = A_FOX, .hat = 4, .glass = 6, .mianmo = true}, SLEEP, true},
        {"hat", nullptr, {.cloth = 23, .hat = Hat::NONE, .glass = 6, .mianmo = true}, SLEEP, true},
        {"left", 5, worn, SLEEP, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.field);
        // A fresh copy each time, so that the damage of one case does not carry over into the
        // next.
        auto damaged = sound;
        if (each.damage.is_null()) {
            damaged.erase(each.field);
        } else {
            damaged[each.field] = each.damage;
        }
        saveData("person_6", damaged.dump());
        relaunch();
        Person& again = Person::getPerson(A_FOX);
        EXPECT_EQ(again.wardrobe().outfit(), each.expected);
        EXPECT_EQ(again.status(), each.mood);
        EXPECT_EQ(again.hands().hand(Side::Left).numChildren(), each.holdsGlasses ? 1 : 0);
        // A missing field is accepted silently, while one of the wrong kind gives one warning.
        // Taking the warnings also clears them, so each case counts its own.
        EXPECT_THAT(sim.events().take(sim::Kind::Warning), SizeIs(each.damage.is_null() ? 0 : 1));
    }
}

TEST_F(PersonTest, IsNeverRestoredOntoARideThatItCarries) {
    // The seat hangs on the cat's own head, so seating the cat there would make it its own
    // ancestor. The restore must refuse with a null result and a warning.
    EXPECT_EQ(restoreRider(stand(A_CAT).hands().topContainer().add(), A_CAT, {}), nullptr);
    EXPECT_THAT(sim.events().names(sim::Kind::Warning), SizeIs(1));
}

}  // namespace
}  // namespace play
