#pragma once

#include "play/objects/holder.h"

namespace play {

struct SurfaceSetup {
    std::string key;  ///< in the save store
    Kinds takes;      ///< unless empty, only these
    Kinds refuses;    ///< besides carts
    std::optional<Rect> placeArea;
    std::string layer;   ///< the part of the art that holds things; if empty, a new layer on top
    ChildRows defaults;  ///< while nothing is stored, these join whatever the art has in the layer
};

/// Puts `item` into `layer`, sorts it where it will rest, and lets it travel there by `offset`.
void setDown(InteractiveObj& item, Container& layer, Point offset, Callback<> then = {});

/// Anything on which things are set down and kept: a desk, a shelf, a counter, a bucket.
/// A piece of furniture says only where it takes things and how far they fall.
template <class Base>
class SurfaceOn : public Base {
public:
    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;
    void initChildren(const ChildRows& rows) override;

protected:
    /// A movable surface also takes its `Traits`.
    SurfaceOn(const Symbol& art, SurfaceSetup setup, const Traits& traits = {});

    /// Whether it takes a thing that was let go there.
    virtual bool accepts(const Landing& at) const = 0;
    /// How far the thing then moves down; see `Landing::fallTo` and `liftTo`.
    virtual double settle([[maybe_unused]] const Landing& at) const { return 0; }
    /// The thing has come to rest, still lies here, and is under no finger.
    virtual void onRest([[maybe_unused]] InteractiveObj& item) {}

    Container& layer() const { return layer_; }

private:
    bool canAcceptItem(const Landing& at) const final { return accepts(at); }

    Container& layer_;
    ChildRows defaults_;
};

using Surface = SurfaceOn<DropContainer>;
/// A plate or a block.
using MovableSurface = SurfaceOn<InteractiveContainer>;

extern template class SurfaceOn<DropContainer>;
extern template class SurfaceOn<InteractiveContainer>;

}  // namespace play
