#pragma once

#include "play/objects/interactive_obj.h"
#include "runtime/stage.h"

namespace play {

/// The least of a game screen: it carries one thing at a time under a finger, on a layer of its own.
class FingerDrag : public Owner {
public:
    /// Gets each thing that is let go, the holder that let it go (null for the finger), and when it was let go.
    using Drop = std::function<void(InteractiveObj&, const IDropHandler*, Millis)>;

    FingerDrag(Container& layer, Drop drop) : layer_(layer), drop_(std::move(drop)) {
        stage().on(DRAG_START, {*this, &FingerDrag::pickUp});
        stage().on(TOUCH_MOVE, {*this, &FingerDrag::follow});
        stage().on(TOUCH_UP, {*this, [this] {
                                  if (const auto item = std::exchange(thing_, {})) letGo(*item, nullptr, now());
                              }});
        stage().on(DRAG_DROP, {*this, [this](DragEvent& drag) {
                                   letGo(*drag.touchedPointItem.view, drag.lastHandler, drag.letGoAt);
                               }});
    }

    /// What the finger holds, or null.
    InteractiveObj* thing() const { return thing_.get(); }

private:
    void pickUp(const DragEvent& drag) {
        thing_ = drag.touchedPointItem.view;
        thing_->moveInto(layer_);
        grip_ = drag.touchedPointItem.curPoint - thing_->position();
        thing_->doAction(ActionInfo::DragStart);
    }

    void follow(const TouchEvent& move) {
        if (!thing_) return;
        thing_->setPosition(move.point - grip_);
        thing_->doAction(ActionInfo::DragMove);
        auto* food = thing_->as<IEatable>();
        if (!food || !food->isEated()) return;
        thing_ = nullptr;
        food->doEatAndReborn();
    }

    void letGo(InteractiveObj& item, const IDropHandler* holder, Millis at) {
        item.doAction(ActionInfo::DragStop);
        drop_(item, holder, at);
    }

    Container& layer_;
    Drop drop_;
    Weak<InteractiveObj> thing_;
    Point grip_;
};

}  // namespace play
