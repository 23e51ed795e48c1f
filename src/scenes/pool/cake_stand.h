#pragma once

#include "play/holders/surface.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// The upper tier of the cake stand.
class FoodLittleDeskTopper final : public Surface {
public:
    explicit FoodLittleDeskTopper(const Symbol& art);

private:
    bool accepts(const Landing& at) const override { return between(at.bottom, 26, 100) && std::abs(at.centre.x) < 80; }
    double settle(const Landing& at) const override { return at.fallTo(57); }
};

/// The lower tier. Its art is the stand's stem, and things lie behind that or in front of it.
class FoodLittleDeskBottom final : public DropContainer {
public:
    explicit FoodLittleDeskBottom(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

private:
    bool canAcceptItem(const Landing& at) const override;

    Container& back_ = addLayer();
    Container& front_ = addLayer();
};

}  // namespace pool
