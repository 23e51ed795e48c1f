/*
 * Makes ice creams at the stand: a cone is taken from the store, held under nozzles for scoops,
 * given toppings, set on the counter and fed to a character. The fixture turns points of the stand
 * into scene points, so that cases name a nozzle or a counter place by its x. The parts of a cone
 * are compared by name and order, before and after the pool is reopened. The last case is about
 * the keys under which cones are saved.
 */
#include "scenes/pool/ice_cream.h"
#include "scenes/pool/pool_test.h"

namespace play {
namespace {

using pool::Icecream;

class IceCream : public PoolTest {
protected:
    Icecream& takeCone() { return *pickUp(thing("IcecreamStore").child("clickArea")).as<Icecream>(); }
    void holdUnder(const Icecream& cone, double nozzleX) {
        // Keeps the cone's top at height 157 of the stand however high it is already filled. A top
        // of -60 puts the cone's origin at 157 + 60 = 217.
        holdAt(scenePoint(thing("IcecreamStore"), {nozzleX, 157 - cone.getTop()}));
    }
    void setOnCounter(double x) {
        holdAt(scenePoint(thing("IcecreamStore"), {x, 185}));
        letGo();
        settle();
    }

    // Lists the parts in the order allIn yields them, without the cone itself.
    // "ui.yongchi.IcecreamDeco1" becomes "Deco1".
    static std::vector<std::string> partsOf(Icecream& cone) {
        std::vector<std::string> names;
        for (const InteractiveObj* part : park::allIn<InteractiveObj>(cone)) {
            if (part != &cone)
                names.emplace_back(part->classPath().substr(std::string_view("ui.yongchi.Icecream").size()));
        }
        return names;
    }
};

TEST_F(IceCream, TheStandIsWholeOnTheScreenAtTheEndOfThePool) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
        game.resize(width, height);
        look(5680);
        const runtime::Rect stand = thing("IcecreamStore").screenBounds();
        EXPECT_LE(stand.right(), runtime::stage().screen().right()) << width << " x " << height;
        EXPECT_GE(stand.left(), runtime::stage().screen().left()) << width << " x " << height;
    }
}

TEST_F(IceCream, IsFilledToppedKeptOnTheCounterAndEaten) {
    Icecream& cone = takeCone();
    holdUnder(cone, -220);
    // Comes straight after the first scoop and must be ignored. The same move succeeds after the 5
    // second wait.
    holdUnder(cone, -54);
    EXPECT_EQ(cone.balls(), 1) << "it is locked after a scoop";
    game.wait(5000);
    holdUnder(cone, -54);
    setOnCounter(0);

    put(thing("IcecreamDecosPlante1"), cone, {-20, -70});
    const Point star = thing("IcecreamDecosPlante2").child("p4").localToGlobal();
    game.drag(star, cone.localToGlobal({10, -10}));
    put(thing("IcecreamDecosPlante3"), cone, {20, -80});

    comeBackTo(POOL);
    auto& kept = thing<Icecream>("Icecream");
    // The nozzle at -220 gave Ball3 and the one at -54 gave Ball1. Deco1 comes before both scoops
    // although it was added after them.
    EXPECT_THAT(partsOf(kept), ElementsAre("Deco1", "Ball3", "Ball1", "Deco24", "Deco3"));
    EXPECT_EQ(kept.balls(), 2);
    EXPECT_EQ(thing("IcecreamDeco1").rotation(), -13);

    pickUp(kept);
    holdAt(scenePoint(person(20), {0, -80}));
    settle();
    letGo();
    settle();
    EXPECT_THAT(sounds(), Contains("FX_EAT"));
    EXPECT_EQ(count("Icecream"), 0);
}

TEST_F(IceCream, ConesSavedAtOnceKeepTheirOwnScoopsAndABareOneTakesNoTopping) {
    holdUnder(takeCone(), -136);
    setOnCounter(-220);
    holdUnder(takeCone(), -54);
    setOnCounter(-110);
    Icecream& bare = takeCone();
    setOnCounter(10);
    // The topping is let go over a cone without a scoop, which must refuse it.
    put(thing("IcecreamDecosPlante3"), bare, {0, -20});

    comeBackTo(POOL);
    EXPECT_THAT(partsOf(thing<Icecream>("Icecream", 0)), ElementsAre("Ball2"));
    EXPECT_THAT(partsOf(thing<Icecream>("Icecream", 1)), ElementsAre("Ball1"));
    EXPECT_THAT(partsOf(thing<Icecream>("Icecream", 2)), IsEmpty());
    // The 13 digits are a time in milliseconds, so cones saved within the same millisecond need
    // different keys to keep their own scoops.
    EXPECT_THAT(thing<Icecream>("Icecream").getAssetId(), testing::MatchesRegex("icecream_[0-9]{13}"));
}

TEST_F(IceCream, ANewConeLeavesTheRecordsOfOlderOnesAlone) {
    takeCone();
    setOnCounter(0);
    auto& cone = thing<Icecream>("Icecream");
    const auto date = game.device().wallClock().time_since_epoch();  // as after the device's clock was put back
    const std::string taken = concat("icecream_", std::chrono::floor<std::chrono::milliseconds>(date).count());
    // Occupies the key the cone would get from the present millisecond. Saving has to find another
    // one and leave this record as it is.
    saveData(taken, "older");
    cone.save();
    EXPECT_EQ(readData(taken), "older");
    EXPECT_TRUE(readData(cone.getAssetId()));
}

}  // namespace
}  // namespace play
