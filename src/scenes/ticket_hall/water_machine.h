#pragma once

#include "play/objects/holder.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// A cup, empty when it is made. Characters drink from a full one, and keep the cup.
class Cup final : public InteractiveObj, public IDrinkable {
public:
    static constexpr int FULL = 1;

    explicit Cup(const Symbol& art);

    bool isEmpty() const { return water_.isOnLastFrame(); }
    /// Shows that frame of the water.
    void setContent(int frame) { water_.gotoAndStop(frame); }

    void doDrink() override;
    void doAction(ActionInfo action) override;

private:
    Clip& water_ = child("water");
};

/// The water dispenser. It hands out cups from its stack, and fills the one that is set under its tap.
class WaterMachine final : public DropContainer {
public:
    explicit WaterMachine(const Symbol& art);

    bool isStaticObj() const override { return true; }
    void handleDrop(InteractiveObj& item) override;

private:
    bool canAcceptItem(const Landing& at) const override;
    void onDown(TouchEvent& press);
    void fill(Cup& cup);

    Clip& ani_ = child("ani");
    Container& cupHolder_ = add<Container>();
};

}  // namespace ticket_hall
