/*
 * Animates two fountains by keeping a list of drops for each and moving them on every tick. The
 * shower's three pipes add drops without pause while it is on stage, and a finger can slide a pipe
 * along the rail, taking its spout with it. The octopus listens to the ticker from a tap until its
 * last drop has faded. In both, a list entry points to a picture in the drop layer, and the two
 * must be removed together.
 */
#include "scenes/pool/fountains.h"

#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "runtime/chance.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace pool {
namespace {

constexpr double GRAVITY = 0.00035;  // units a millisecond, each millisecond

// The shower.
constexpr double RAIL_LEFT = -471;
constexpr double RAIL_RIGHT = 168;
constexpr int DROPS_PER_PIPE = 2;
constexpr double JET_SPEED = 0.2;
// Sets how far the shower reaches as well as how long a drop lasts, since drawnArea() is worked
// out from it.
constexpr Millis DROP_LIFE = 1300;

// The octopus.
constexpr Millis SPRAY_TIME = 2000;
constexpr int DROPS_PER_TICK = 3;
constexpr double WATER_LINE = 130;

Clip& addDrop(Container& layer, const Pose& pose) {
    Clip& drop = addSymbol(layer, "UI_PARTICLE_WATER");
    drop.setPose(pose);
    return drop;
}

/// Takes the drops for which `isSpent` holds off the list and off the screen.
template <class Drop, class Test>
void removeDrops(std::vector<Drop>& drops, Test isSpent) {
    // The picture leaves the screen inside the test because the entry holding its pointer is about
    // to go. erase_if runs the test once for each entry, so no picture is removed twice.
    std::erase_if(drops, [&](const Drop& drop) {
        if (!isSpent(drop)) return false;
        drop.view->removeFromParent();
        return true;
    });
}

}  // namespace

YiDongPenTou::YiDongPenTou(const Symbol& art) : NormalSceneItem(art, Rect{-205, -292, 410, 585}) {
    dropLayer_.setIgnoresTouches(true);
    // The handlers keep references to the pipes, which works because pipes_ is a fixed array
    // inside this object and its elements never move.
    for (Pipe& pipe : pipes_)
        pipe.view.on(TOUCH_DOWN, {*this, [this, &pipe](TouchEvent& press) { grab(pipe, press); }});
    Ticker::getInstance().addListener({*this, &YiDongPenTou::onTick});
}

/// The pipes anywhere along their rail, and the drops as far as they fly.
Rect YiDongPenTou::drawnArea() const {
    Rect area = bounds();
    for (const Pipe& pipe : pipes_) {
        // Shifts the pipe's present bounds to both ends of the rail, so the result doesn't depend
        // on where it stands now. For a pipe at x 18 the shifts are -489 and 150.
        const Rect shown = pipe.view.boundsInParent();
        area = area.united(shown.moved({RAIL_LEFT - pipe.view.x(), 0}))
                   .united(shown.moved({RAIL_RIGHT - pipe.view.x(), 0}));
    }
    // Gravity leaves the sideways speed alone, so a drop drifts at most 0.2 * 1300 = 260 units
    // from where it starts.
    return area.inflated(JET_SPEED * DROP_LIFE, 0);
}

void YiDongPenTou::grab(Pipe& pipe, TouchEvent& press) {
    // exchange() marks the pipe as held and tells whether it already was, so a second finger on
    // the same pipe changes nothing.
    if (std::exchange(pipe.isHeld, true)) return;
    LogApp::getInstance().logEvent("三条管子移动");
    press.consume();
    // Brings the pipe over the other two but keeps it just under the drops.
    setChildIndex(pipe.view, childIndex(dropLayer_) - 1);

    const int finger = press.id;
    // The distance from pipe to finger is kept, so the pipe doesn't jump when touched. Pressed at
    // 30 with the pipe at 18, the grip is 12; a finger at 100 puts the pipe at 88, and one at 300
    // is held to 168.
    const double grip = globalToLocal(press.point).x - pipe.view.x();
    // Listening on the stage keeps the drag going when the finger slides off the pipe. The id
    // check lets several pipes be dragged at once by different fingers.
    stage().on(TOUCH_MOVE, {pipe.dragging, [this, &pipe, finger, grip](const TouchEvent& move) {
                                if (move.id != finger) return;
                                pipe.view.setX(std::clamp(globalToLocal(move.point).x - grip, RAIL_LEFT, RAIL_RIGHT));
                            }});
    stage().on(TOUCH_UP, {pipe.dragging, [&pipe, finger](const TouchEvent& release) {
                              if (release.id != finger) return;
                              pipe.isHeld = false;
                              // Comes last, as it ends both stage listeners, including the one now
                              // running.
                              pipe.dragging.cancel();
                          }});
}

void YiDongPenTou::spray(const Pipe& pipe) {
    // The spout is stored for the resting pipe and moves by as much as the pipe has. The middle
    // pipe dragged from 18 to 100 sprays from x 14 + 82 = 96.
    const Point spout = pipe.spout + Point{pipe.view.x() - pipe.restX, 0};
    for (int count = 0; count < DROPS_PER_PIPE; ++count) {
        const Point scatter{(chance() - 0.5) * 25, -chance() * 10};
        // A drop flies on in the direction it was scattered, which fans the jet out. One that
        // starts 6 to the right and 8 up gets a velocity of (0.12, -0.16).
        const double direction = toRadians(scatter.angle());
        drops_.push_back({&addDrop(dropLayer_, {spout + scatter, 0.2, 0.2}),
                          Point{std::cos(direction), std::sin(direction)} * JET_SPEED});
    }
}

void YiDongPenTou::onTick(const TickInfo& tick) {
    if (!isOnStage()) return;
    for (const Pipe& pipe : pipes_) spray(pipe);
    for (auto& [view, velocity, age] : drops_) {
        const Point position = view->position() + velocity * tick.dt;
        // Growth goes by ticks, not by time: from 0.2 to full size takes 16 ticks.
        const double scale = std::min(1.0, view->scaleX() + 0.05);
        velocity.y += GRAVITY * tick.dt;
        age += tick.dt;
        view->setPose({position, scale, scale, velocity.angle()});
    }
    removeDrops(drops_, [](const Drop& drop) { return drop.age >= DROP_LIFE; });
}

PenShuiZhangYu::PenShuiZhangYu(const Symbol& art) : Click2Play(art, Rect{-209, -229, 417, 400}) {
    setChildIndex(dropLayer_, numChildren() - 2);  // behind its head and arms
}

void PenShuiZhangYu::handleClick() {
    Click2Play::handleClick();
    LogApp::getInstance().logEvent("章鱼喷水");
    // A tap during a spray starts the two seconds again and doesn't add to them.
    sprayTime_ = SPRAY_TIME;
    showFx("audio/yongchi/zhangyu.mp3");
    Ticker::getInstance().addListener({*this, &PenShuiZhangYu::onTick});
}

void PenShuiZhangYu::onTick(const TickInfo& tick) {
    if (sprayTime_ > 0) {
        sprayTime_ -= tick.dt;
        for (int count = 0; count < DROPS_PER_TICK; ++count) {
            drops_.push_back({&addDrop(dropLayer_, {.position = {(chance() - 0.5) * 320, -50}, .rotation = 90})});
        }
    }
    for (auto& [view, speed] : drops_) {
        speed += GRAVITY * tick.dt;
        view->setY(view->y() + speed * tick.dt);
        // Below the water line a drop fades by 0.05 a tick while still falling, and is taken away
        // once its alpha is under 0.1.
        if (view->y() > WATER_LINE) view->setAlpha(view->alpha() - 0.05);
    }
    removeDrops(drops_, [](const Drop& drop) { return drop.view->alpha() < 0.1; });
    // Waits for the list to empty as well as for the time to run out, or the last drops would hang
    // in the air.
    if (drops_.empty() && sprayTime_ <= 0) Ticker::getInstance().removeListener({*this, &PenShuiZhangYu::onTick});
}

}  // namespace pool
