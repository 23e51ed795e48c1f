#pragma once

#include "core/food_listener.h"
#include "play/holders/surface.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// The ice-cream stand: a cone dispenser, three nozzles that fill a cone held under them, and a counter.
class IcecreamStore final : public Surface {
public:
    explicit IcecreamStore(const Symbol& art);

private:
    bool accepts(const Landing& at) const override { return at.left > -294 && at.right < 50 && at.bottom < 240; }
    double settle(const Landing& at) const override { return at.fallTo(190); }

    void onCupDown(TouchEvent& press);
    void checkIcecream(const FoodMove& move);
};

/// A plate of toppings that never runs out.
class IcecreamDecosPlante : public Clip {
public:
    /// `def` is the class path of what it hands out.
    IcecreamDecosPlante(const Symbol& art, std::string def);

protected:
    /// What a press at that point of the screen takes; empty for nothing.
    virtual std::string_view toppingAt(Point) const { return def_; }

private:
    void onDown(TouchEvent& press);

    std::string def_;
};

/// The plate of six different toppings. It hands out the one that is touched.
class IcecreamDecosPlante2 final : public IcecreamDecosPlante {
public:
    explicit IcecreamDecosPlante2(const Symbol& art) : IcecreamDecosPlante(art, {}) {}

private:
    std::string_view toppingAt(Point screenPoint) const override;
};

}  // namespace pool
