/*
 * Lets a surface take a thing in, keep it in one layer and store what lies there. handleDrop hands
 * the thing to setDown, save writes the layer under the asset id, and recover fills it again.
 */
#include "play/holders/surface.h"

#include "play/objects/sort_children.h"
#include "play/objects/utils.h"

namespace play {

void setDown(InteractiveObj& item, Container& layer, Point offset, Callback<> then) {
    // Moved first, so that its position and the offset are both in the layer's coordinates.
    item.moveInto(layer);
    SortChildren::sort(layer, item, offset);
    item.moveBy(offset, std::move(then));
}

template <class Base>
SurfaceOn<Base>::SurfaceOn(const Symbol& art, SurfaceSetup setup, [[maybe_unused]] const Traits& traits)
    : Base(art, HolderSetup{setup.key, setup.takes, setup.refuses, setup.placeArea}),
      layer_(setup.layer.empty() ? this->addLayer() : this->listLayer(setup.layer)),
      defaults_(std::move(setup.defaults)) {
    // The call to the base passes no traits, so a movable surface gets them here.
    if constexpr (std::derived_from<Base, Traits>) static_cast<Traits&>(*this) = traits;
}

template <class Base>
void SurfaceOn<Base>::handleDrop(InteractiveObj& item) {
    // The item owns the callback that names it.
    setDown(item, layer_, {0, settle({item, *this})}, {*this, [this, &item] {
                                                           if (item.parent() == &layer_ && !item.isHeld()) onRest(item);
                                                       }});
}

template <class Base>
void SurfaceOn<Base>::save() {
    Base::save();
    Utils::saveChildren(this->getAssetId(), layer_);
}

template <class Base>
void SurfaceOn<Base>::recover() {
    Base::recover();
    const auto stored = Utils::readChildren(this->getAssetId());
    // A stored list replaces the art's own things even when it is empty: a cleared desk stays
    // clear.
    if (stored) layer_.removeChildren();
    Utils::autoLoad(layer_, stored ? *stored : defaults_);
}

template <class Base>
void SurfaceOn<Base>::initChildren(const ChildRows& rows) {
    Utils::autoLoad(layer_, rows);
}

template class SurfaceOn<DropContainer>;
template class SurfaceOn<InteractiveContainer>;

}  // namespace play
