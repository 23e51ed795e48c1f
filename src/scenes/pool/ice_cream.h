#pragma once

#include "play/objects/holder.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// A cone, with its scoops and toppings. It is carried and eaten as one thing.
class Icecream final : public InteractiveContainer, public IEatable {
public:
    explicit Icecream(const Symbol& art);

    int balls() const { return balls_; }
    /// It takes no scoop for a while after the last one.
    bool isCreamLocked() const { return isCreamLocked_; }
    /// The y of its top.
    double getTop() const;
    /// `flavour` is 1 to 3.
    void addBall(int flavour);

    void handleDrop(InteractiveObj& topping) override;
    void doAction(ActionInfo action) override;
    void save() override;
    void recover() override;
    bool mayBeGiven(std::string_view key) const override;

    void doEat() override { isEated_ = true; }
    bool isEated() const override { return isEated_; }
    void doEatAndReborn() override { destroyCompletlly(); }

private:
    bool canAcceptItem(const Landing& at) const override;

    Container& bottomContainer_ = addLayer();  // wafers, which stick out from behind the scoops
    Container& container_ = addLayer();
    int balls_ = 0;
    bool isCreamLocked_ = false;
    bool isEated_ = false;
};

}  // namespace pool
