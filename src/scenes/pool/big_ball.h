#pragma once

#include "play/objects/holder.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

class BBall;

/// A deflated ball, for the inflating machine.
class SBall final : public InteractiveObj {
public:
    SBall(const Symbol& art, int number) : InteractiveObj(art, {.type = TYPE_SBALL}), idx(number) {}

    /// Makes the big ball of the same look beside it, in its place.
    BBall& createBBall() const;

    const int idx;
};

/// A big clear ball that floats with one character inside. While it is being pumped up, its scale is how full it is.
class BBall final : public InteractiveContainer {
public:
    static constexpr int DEFLATABLE_LOOKS = 2;  ///< the third has no deflated form
    static constexpr double SMALLEST = 0.2;
    static constexpr double NOZZLE_Y = -60;  ///< in the machine

    BBall(const Symbol& art, int number);
    /// Makes one on top in `parent`.
    static BBall& create(Container& parent, int idx);
    /// Makes the deflated ball of the same look beside it, in its place.
    SBall& createSBall() const;

    void setSmall();
    /// One stroke of the pump.
    void chongQi();
    bool isFullState() const { return scaleX() > FULL; }
    /// In the machine, the y at which a ball of that scale touches the nozzle.
    double yOnNozzle(double scale) const;

    void handleDrop(InteractiveObj& character) override;
    void save() override;
    void recover() override;
    bool mayBeGiven(std::string_view key) const override;

    const int idx;

private:
    static constexpr double FULL = 0.9;

    bool canAcceptItem(const Landing& at) const override;
    /// Only the round ball takes touches: its corners would hide a good part of the pool from the finger.
    Rect touchShape() const override { return {}; }

    Container& person_ = child("person");
};

}  // namespace pool
