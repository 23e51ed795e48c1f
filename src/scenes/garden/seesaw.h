#pragma once

#include <array>

#include "play/objects/holder.h"
#include "scenes/garden/vocabulary.h"

namespace garden {

/// The seesaw. It rocks while both ends are taken, and levels off when one is not.
class QiaoQiaoBan final : public DropContainer {
public:
    explicit QiaoQiaoBan(const Symbol& art);

    void handleDrop(InteractiveObj& rider) override;
    void save() override;
    void recover() override;

private:
    struct End {
        Container& seat;
        Point place;  ///< of the rider, on the plank
    };

    bool canAcceptItem(const Landing& at) const override { return endNear(at.item); }
    const End* endNear(const InteractiveObj& rider) const;
    void doTick();
    void setSounding(bool on);

    Clip& ban_ = child("ban");
    std::array<End, 2> ends_{{{ban_.add(), {-194, 4}}, {ban_.add(), {194, 4}}}};
    double turn_ = 1;  // degrees a tick
    bool sounding_ = false;
};

}  // namespace garden
