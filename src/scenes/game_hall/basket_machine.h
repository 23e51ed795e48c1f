#pragma once

#include "play/objects/holder.h"
#include "scenes/game_hall/vocabulary.h"

namespace game_hall {

/// The basketball machine. A ball that is let go in line with the basket scores, and the score is kept for ever.
class BasketMachine final : public DropContainer {
public:
    explicit BasketMachine(const Symbol& art);

    void handleDrop(InteractiveObj& ball) override;
    void save() override;
    void recover() override;

private:
    bool canAcceptItem(const Landing& at) const override { return between(at.point.x, -142, 135) && at.point.y < 197; }
    void doTick();
    void setScore(int score);

    Container& balls_ = listLayer("container");
    Clip& basket_ = child("kuangMc");
    int score_ = 0;
    std::vector<Weak<InteractiveObj>> checkedArr_;  // the balls that are on their way to a point
};

}  // namespace game_hall
