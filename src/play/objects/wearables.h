#pragma once

#include "play/objects/interactive_obj.h"

namespace play {

/// A costume: spread out under the finger, folded once it has been put down.
class Cloth final : public InteractiveObj {
public:
    /// The last frame of every clip that shows costumes, on which it shows none. Saves hold this number.
    static constexpr int NONE = 45;
    static constexpr int TREE = 36;

    explicit Cloth(const Symbol& art);
    /// Makes one on top in `parent`.
    static Cloth& create(Container& parent, int clothId);

    int clothId() const { return expanded_.currentFrame(); }
    void setClothId(int id);

    void doAction(ActionInfo action) override;
    /// A garment is never sent home.
    void reborn() override {}
    void writeRowFields(RowFields& fields) override { fields.cloth = clothId(); }
    void readRowFields(const RowFields& fields) override { setClothId(fields.cloth.value_or(1)); }

private:
    Rect validRect() const override { return folded_.boundsInParent(); }
    Rect touchShape() const override { return validRect(); }
    void spread(bool out);

    Clip& expanded_ = child("expanded");
    Clip& folded_ = child("folded");
};

class Hat final : public InteractiveObj {
public:
    static constexpr int NONE = 40;

    Hat(const Symbol& art, int id, const Traits& traits) : InteractiveObj(art, traits), hatId_(id) { type = TYPE_HAT; }
    /// Makes one on top in `parent`.
    static Hat& createHat(Container& parent, int hatId);

    int hatId() const { return hatId_; }

private:
    int hatId_;
};

/// A pair of glasses.
class Glass final : public InteractiveObj {
public:
    static constexpr int NONE = 9;

    Glass(const Symbol& art, int id, const Traits& traits) : InteractiveObj(art, traits), glassId_(id) {
        type = TYPE_GLASS;
    }
    /// Makes one on top in `parent`.
    static Glass& create(Container& parent, int glassId);

    int glassId() const { return glassId_; }

private:
    int glassId_;
};

}  // namespace play
