#pragma once

#include "play/objects/floating.h"
#include "play/objects/holder.h"

namespace play {

struct SlotSetup {
    ThingType takes;
    std::string slotStem;  ///< the slots are this letter and a number
    int firstSlot;
    int lastSlot;
    std::string itemStem;  ///< a slot hands out this class path and its number
    Rect mouth;            ///< a returning thing must overlap it
};

/// Shows floating things as pictures in slots, hands out a real one at a press, and takes it back into its slot.
class SlotHolder : public DropContainer {
public:
    SlotHolder(const Symbol& art, SlotSetup setup);

    bool takesFloatingThings() const override { return true; }
    void handleDrop(InteractiveObj& item) override;

protected:
    bool canAcceptItem(const Landing& at) const override { return at.rect.intersects(setup_.mouth); }
    /// Null if the thing names no slot of this holder.
    DisplayObject* slotOf(const InteractiveObj& item) const;
    /// Places the thing that `slot` has just given, and starts its drag: by default silently, under the finger.
    virtual void pullOut(InteractiveObj& item, const DisplayObject& slot, TouchEvent& press);

private:
    void handOut(DisplayObject& slot, int number, TouchEvent& press);

    SlotSetup setup_;
};

/// A clown's bunch of nine bubbles.
class ClawnBubbles final : public SlotHolder {
public:
    explicit ClawnBubbles(const Symbol& art)
        : SlotHolder(art, {TYPE_BUBBLE, "b", 0, 8, "ui.shiwai.Bubble", {-43, 83, 76, 150}}) {}
};

/// A bunch of three balloons. It takes back only a balloon that it misses.
class BingFangBalloonC final : public SlotHolder {
public:
    explicit BingFangBalloonC(const Symbol& art)
        : SlotHolder(art, {TYPE_BING_FANG_BALLOON, "p", 1, 3, "ui.bingfang.BingFangBalloon", {-59, 136, 140, 150}}) {}

private:
    bool canAcceptItem(const Landing& at) const override {
        const DisplayObject* slot = slotOf(at.item);
        return slot && !slot->visible() && SlotHolder::canAcceptItem(at);
    }
};

}  // namespace play
