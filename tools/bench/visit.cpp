/*
 * Drives a game without a player: it opens a scene, can strew it with things, and drags a finger
 * to and fro across it. startSliding() must come before step(), which moves the finger it put
 * down.
 */
#include "bench/visit.h"

#include "bench/screen.h"
#include "runtime/library.h"
#include "shell/app.h"

namespace bench {
namespace {

using namespace runtime;

constexpr double STRIDE = 40;  // pixels a frame: a brisk slide

constexpr std::array LOOSE_THINGS{"ui.dating.Ticket", "ui.dating.LittleDuck", "ui.shiwai.Cup", "ui.dating.LittleDragon",
                                  "ui.shiwai.Money"};
constexpr double GROUND_TOP = 700;
constexpr int GROUND_DEPTH = 330;

}  // namespace

Visit::Visit(int scene) : game_({.width = Screen::WIDTH, .height = Screen::HEIGHT, .start = shell::start}) {
    player_.openScene(scene);
}

void Visit::strew(int count) {
    play::Store& floor = player_.scene();
    for (int number = 0; number < count; ++number) {
        const auto thing = library().create<play::InteractiveObj>(LOOSE_THINGS[number % LOOSE_THINGS.size()]);
        if (!thing) throw park::Stuck("a loose thing cannot be made");
        // Even steps across the floor, with scattered depths: number 3 lies at 700 + 381 % 330 =
        // 751.
        thing->setPosition({play::FLOOR_MARGIN + floor.viewWidth() * (number + 0.5) / count,
                            GROUND_TOP + number * 127 % GROUND_DEPTH});
        floor.putItem(*thing, thing->position());
    }
}

void Visit::startSliding() {
    player_.look(0);
    // Whole strides only: a view 5000 wide gives (5000 - 1920) / 40 = 77 steps.
    stepsPerWay_ = static_cast<int>((player_.scene().viewWidth() - Screen::WIDTH) / STRIDE);
    game_.down(finger_ = player_.backgroundPoint());
}

DrawList Visit::step() {
    // The finger goes left for the first stepsPerWay_ steps of a lap, then right.
    finger_.x += steps_++ % stepsPerLap() < stepsPerWay_ ? -STRIDE : STRIDE;
    game_.move(finger_);
    game_.waitFrames(1);
    return drawList();
}

DrawList drawList() {
    return makeDrawList(stage(), {.area = stage().screen(), .between = Clock::getInstance().between()});
}

}  // namespace bench
