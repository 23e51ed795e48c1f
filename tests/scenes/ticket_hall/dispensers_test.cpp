/*
 * Tests two machines in the ticket hall that hand things out: one pays notes until its supply is
 * used up, the other stacks cups and fills them. Both are worked by tapping and dragging, and
 * results are read from the notes or cups found in the scene. Notes that return to the cash
 * machine, through its slot or by being reborn, raise its supply again, so the order of steps
 * matters to the counts.
 */
#include "scenes/ticket_hall/hall_test.h"
#include "scenes/ticket_hall/water_machine.h"

namespace play {
namespace {

using ticket_hall::Cup;

class CashMachine : public HallTest {
protected:
    static constexpr Point SLOT{0, 100};

    /// Taps the pig and, if it pays, pulls the note out onto the floor.
    InteractiveObj* withdraw() {
        tap(machine_);
        game.wait(400);
        // No note on show 400 ms after the tap means that the machine is empty, and the caller
        // gets null.
        if (!machine_.child("moneyView").visible()) return nullptr;
        InteractiveObj& note = pickUp(machine_.child("moneyView"));
        holdAt({4300, 820});
        letGo();
        settle();
        return &note;
    }

    // Found once for each test, which is enough because no test here leaves the hall.
    const Clip& machine_ = find("ui.shiwai.ATMMachine");
};

TEST_F(CashMachine, PaysTwentyNotesAndOneMoreForEachThatComesBack) {
    // One note out and back in leaves the supply at twenty, so the loop below can draw exactly
    // twenty.
    carry(*withdraw(), machine_, SLOT);
    settle();
    EXPECT_TRUE(findAll("ui.shiwai.Money").empty());

    InteractiveObj* last = nullptr;
    for (int count = 0; count < 20; ++count) ASSERT_TRUE(last = withdraw()) << count;
    EXPECT_FALSE(withdraw());
    EXPECT_THAT(sounds(), Contains("audio/dating/ATMnoMoney.mp3").Times(1));

    carry(*last, machine_, SLOT);  // an empty machine swallows nothing
    settle();
    ASSERT_EQ(findAll("ui.shiwai.Money").size(), 20);

    last->reborn();  // as a bin would
    // The reborn note counts as one back in the machine: one more payment succeeds and the next
    // fails.
    EXPECT_TRUE(withdraw());
    EXPECT_FALSE(withdraw());
}

using WaterDispenser = HallTest;

TEST_F(WaterDispenser, FillsACupFromItsStackWhichACharacterThenDrinks) {
    const Clip& machine = find("ui.shiwai.WaterMachine");
    const Cup& first = find<Cup>("ui.shiwai.Cup");
    EXPECT_FALSE(first.isEmpty());

    bringIntoView(machine);
    const Point stack = machine.localToGlobal({92, 100});
    // Drags a cup from the stack to the place under the tap, where it comes to rest at -30, 117.
    // The cup already there is pushed out onto the floor.
    game.drag(stack, machine.localToGlobal({-30, 130}));
    settle();
    EXPECT_TRUE(liesOnTheFloor(first));
    // The first cup has left the machine, so the one found inside it is the new one.
    const Cup& second = *park::allIn<Cup>(find("ui.shiwai.WaterMachine")).at(0);
    EXPECT_EQ(second.position(), (Point{-30, 117}));
    EXPECT_FALSE(second.isEmpty());
    EXPECT_THAT(sounds(), Contains("audio/dating/watermachine.mp3"));

    pickUp(second);
    holdAt(scenePoint(rabbit(), {0, -98}));
    // The cup is emptied while still held at the rabbit's mouth, without being let go.
    EXPECT_TRUE(second.isEmpty());
    EXPECT_THAT(sounds(), Contains("FX_HE_YIN_LIAO").Times(1));
    letGo();
}

}  // namespace
}  // namespace play
