#include "play/objects/wearables.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "scenes/pool/ice_cream.h"
#include "support/park_test.h"

// A character holds a thing centred on its paw, 33 above its soles, and no wider than the thing's limit. Every thing
// that can be held is drawn to stay above the feet of every animal that holds it.

namespace park {
namespace {

using namespace runtime;
using play::InteractiveObj;
using play::Person;
using play::Side;

class HeldThings : public support::ParkTest {
protected:
    HeldThings() {
        openScene(1);
        loadEveryPackage();
    }

    /// Lets `thing` go on `person` where the drop puts it into the hand on `side`, and tells whether it went there.
    static bool giveTo(Person& person, InteractiveObj& thing, Side side) {
        const double x = side == Side::Left ? -1 : 1;
        if (const auto grip = play::gripPointIn(thing, stage()); grip && thing.type != core::TYPE_SHU_CHA) {
            const Point paw = person.hands().hand(side).localTo(stage(), {24 * x, 37});
            thing.setPosition(thing.position() + paw - *grip);
        } else {
            // Low and to one side: neither the head nor the mouth.
            const Point spot = person.localTo(stage(), {30 * x, -25});
            thing.setPosition(thing.position() + spot - thing.getValidRect(stage()).centre());
        }
        if (person.findHandler(thing, nullptr) != &person) return false;
        person.handleDrop(thing);
        return thing.parent() == &person.hands().hand(side);
    }
};

TEST_F(HeldThings, NoneHangsBelowTheFeetOfAnyAnimal) {
    std::vector<std::string> holdable;
    for (const auto& path : library().symbolPaths()) {
        const auto made = library().create<DisplayObject>(path);
        const auto* thing = made ? made->as<InteractiveObj>() : nullptr;
        if (thing && !thing->as<Person>() && !thing->as<play::Cloth>()) holdable.push_back(path);
    }
    ASSERT_GT(holdable.size(), 200u);

    int held = 0;
    for (int animal = 1; animal <= play::ANIMAL_COUNT; ++animal) {
        Person& person = Player::person(animal);
        stage().addChild(person);
        person.setPosition({900, 800});
        const double soles = person.screenBounds().bottom();
        for (const auto& path : holdable) {
            for (const Side side : {Side::Left, Side::Right}) {
                runTurn([&] {
                    const auto made = library().create<InteractiveObj>(path);
                    stage().addChild(*made);
                    // A cone carries two scoops, as a child fills it at the stand.
                    if (auto* cone = made->as<pool::Icecream>()) {
                        cone->addBall(1);
                        cone->addBall(2);
                    }
                    if (!giveTo(person, *made, side)) return;
                    ++held;
                    EXPECT_EQ(reachBelow(*made, soles), 0)
                        << path << " in the hand of animal " << animal << (side == Side::Left ? " left" : " right");
                    made->removeFromParent();
                });
            }
        }
        for (int cloth = 1; cloth <= person.child<Clip>("clothes.clothes").totalFrames(); ++cloth) {
            person.setCloth(cloth);
            // Shoes may end a unit below the bare feet.
            EXPECT_LE(person.screenBounds().bottom(), soles + 1) << "clothes " << cloth << " of animal " << animal;
        }
        person.setCloth(animal);
        person.removeFromParent();
    }
    EXPECT_GT(held, 20 * 2 * 200);
}

}  // namespace
}  // namespace park
