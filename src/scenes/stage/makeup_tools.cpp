/*
 * Makes the make-up tools react to being held and dragged. While a tool is dragged, each move may
 * look for faces near its test point and blow a puff, after which the search rests for a while.
 * The spray bottle adds a running frame to this, whereas the dryer has the frame and a tilt but no
 * puffs.
 */
#include "scenes/stage/makeup_tools.h"

#include "core/log_app.h"
#include "play/objects/cast.h"
#include "play/scene_events.h"
#include "runtime/tween.h"

namespace stage {
namespace {

constexpr Millis PAUSE_AFTER_PUFF = 5000;
constexpr Point FACE{0, -100};  // from a character's feet
constexpr double FACE_REACH = 50;
constexpr int GIRAFFE = 8;  // who has only a neck there
constexpr double DRYER_TILT = 65;

/// Whether a tool runs after that action; nothing if the action makes no difference.
std::optional<bool> runsAfter(ActionInfo action) {
    // An empty result differs from false: during a drag move the tool keeps the frame it has.
    if (action == ActionInfo::Selected) return true;
    if (action == ActionInfo::Released || action == ActionInfo::DragStop) return false;
    return std::nullopt;
}

}  // namespace

void MakeupTool::doAction(ActionInfo action) {
    InteractiveObj::doAction(action);
    // The pause must be exceeded, not just reached. After a puff at 12000, the next search comes
    // later than 17000.
    if (action == ActionInfo::DragMove && now() - lastPuff_ > PAUSE_AFTER_PUFF) puffAtFaces();
}

void MakeupTool::puffAtFaces() {
    for (int number = 1; number <= Cast::SIZE; ++number) {
        const InteractiveObj& person = Cast::getInstance().find(number);
        if (number == GIRAFFE || !person.isOnStage()) continue;
        // The face is converted from the layer of the character to the tool's coordinates, in
        // which points_ is given.
        const Point face = person.parent()->localTo(*this, person.position() + FACE);
        if (distance(face, points_.test) >= FACE_REACH) continue;
        // The loop goes on after a hit, so two faces within reach give two puffs before the pause
        // begins to count.
        lastPuff_ = now();
        bubble(SHOW_SMOKE, localToGlobal(points_.smoke));
    }
}

void KouHong::onDown(TouchEvent& press) {
    MakeupTool::onDown(press);
    LogApp::getInstance().logEvent("口红");
}

void PenHu::doAction(ActionInfo action) {
    MakeupTool::doAction(action);
    if (const auto runs = runsAfter(action)) gotoAndStop(*runs ? 2 : 1);
}

void ChuiFengJi::doAction(ActionInfo action) {
    InteractiveObj::doAction(action);
    if (const auto runs = runsAfter(action)) {
        // A rotation tween that is still running would otherwise overwrite the angle set next.
        stopTweens(*this, Tweened::Rotation);
        setRotation(*runs ? DRYER_TILT : 0);
        gotoAndStop(*runs ? 2 : 1);
    }
}

}  // namespace stage
