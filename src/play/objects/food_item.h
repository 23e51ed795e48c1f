#pragma once

#include "play/objects/interactive_obj.h"

namespace play {

/// Tells the characters that `food` is being dragged, or that it has been let go; for any `doAction` of a food.
void announceFood(InteractiveObj& food, ActionInfo action);

/// Characters open their mouths for it. Eaten, it comes back where it was first picked up.
class FoodItem : public InteractiveObj, public IEatable {
public:
    using InteractiveObj::InteractiveObj;

    void doAction(ActionInfo action) override;
    void doEat() override { isEated_ = true; }
    bool isEated() const override { return isEated_; }
    void doEatAndReborn() override;

protected:
    void reset() override { isEated_ = false; }

private:
    bool isEated_ = false;
};

/// A food that is gone for good when eaten.
class CantRebornFood : public FoodItem {
public:
    explicit CantRebornFood(const Symbol& art, const Traits& traits = {}) : FoodItem(art, traits) { canReborn = false; }
};

}  // namespace play
