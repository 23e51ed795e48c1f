#pragma once

#include <array>

#include "play/objects/holder.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// The audience's row of four seats. We see it from behind, so whoever sits there is a silhouette against the stage.
class GuanYingTai final : public DropContainer {
public:
    explicit GuanYingTai(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

private:
    static constexpr std::array<double, 4> SEAT_X{-608, -208, 208, 608};
    using Spectators = std::array<int, SEAT_X.size()>;  // their numbers, 0 for an empty seat

    bool canAcceptItem(const Landing& at) const override { return at.point.y >= -50 && seatAt(at.point.x); }
    /// Null in the gaps between the seats.
    Container* seatAt(double x) const;
    static void onCDown(const Container& seat, TouchEvent& press);

    std::vector<Container*> seats_;  // its own children, from the left
};

}  // namespace stage
