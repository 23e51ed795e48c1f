#pragma once

#include "scenes/pool/big_ball.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// The inflating machine: a deflated ball is set on its nozzle, and four strokes of the pump make it a big ball.
class ChongQiMachine final : public DropContainer {
public:
    explicit ChongQiMachine(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

private:
    bool canAcceptItem(const Landing& at) const override;
    /// Nobody gets into a ball that is still on the nozzle: it may yet be let down, and is stored without a rider.
    IDropHandler* findNested(const InteractiveObj&, const IDropHandler*) override { return nullptr; }

    BBall* ball() const { return container_.firstChild<BBall>(); }
    void onPump(TouchEvent& press);
    InteractiveObj* takeOff();

    Clip& clickView_ = child("clickView");
    Container& container_ = add<Container>();
};

}  // namespace pool
