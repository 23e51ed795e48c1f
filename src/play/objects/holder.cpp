/*
 * Finds who takes a dropped thing, by asking nested handlers before the holder around them. Each
 * holder then tests the kind, whether it is shown, and last the place. Furniture also passes
 * saving, restoring and clean-up on to the holders built into its art.
 */
#include "play/objects/holder.h"

#include "play/objects/holder_keys.h"
#include "play/objects/utils.h"

namespace play {
namespace {

template <class List, class Value>
bool lists(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

Holder::Holder(SceneItem& self, const HolderSetup& setup) : acceptableList(setup.takes), self_(self) {
    setAssetId(setup.key);
    disacceptableList.insert(disacceptableList.end(), setup.refuses.begin(), setup.refuses.end());
    self.setPlaceArea(setup.placeArea);
}

// A list of accepted kinds overrules the refused ones: with TYPE_CART in it, a cart is taken.
bool Holder::canAccept(ThingType type) const {
    return (acceptableList.empty() ? !lists(disacceptableList, type) : lists(acceptableList, type)) && self_.isShown();
}

IDropHandler* Holder::findHandler(const InteractiveObj& item, const IDropHandler* skip) {
    // A holder inside the dragged thing cannot take it, nor can anything that this holder
    // contains.
    if (self_.isWithin(item)) return nullptr;
    if (IDropHandler* nested = findNested(item, skip)) return nested;
    // Only the skipped holder itself is passed over; those nested in it have been asked above.
    return skip != this && canAccept(item.type) && canAcceptItem({item, self_}) ? this : nullptr;
}

IDropHandler* Holder::findNested(const InteractiveObj& item, const IDropHandler* skip) {
    for (const auto& layer : childContainers) {
        if (IDropHandler* found = layer ? findInContainer(*layer, item, skip) : nullptr) return found;
    }
    return nullptr;
}

IDropHandler* Holder::findInContainer(const Container& container, const InteractiveObj& item,
                                      const IDropHandler* skip) {
    for (IDropHandler* handler : container.children<IDropHandler>()) {
        if (IDropHandler* found = handler->findHandler(item, skip)) return found;
    }
    return nullptr;
}

Container& Holder::addLayer() {
    return *childContainers.emplace_back(self_.add<Container>());
}

Container& Holder::listLayer(std::string_view path) {
    return *childContainers.emplace_back(self_.child<Container>(path));
}

// SceneItem is the first base, so the art exists before Holder sets its place area and the search
// below walks it.
DropContainer::DropContainer(const Symbol& art, const HolderSetup& setup) : SceneItem(art), Holder(*this, setup) {
    findInnerHolders(*this);
}

void DropContainer::findInnerHolders(const Container& art) {
    for (Container* part : art.children<Container>()) {
        if (auto* holder = part->as<DropContainer>()) {
            innerHolders_.emplace_back(holder);
        } else {
            // Goes deeper only through plain parts. A holder found above has listed its own inner
            // ones, so each is saved once, by the nearest holder around it.
            findInnerHolders(*part);
        }
    }
}

void DropContainer::save() {
    for (const auto& holder : innerHolders_) {
        if (holder) holder->save();
    }
}

void DropContainer::recover() {
    for (const auto& holder : innerHolders_) {
        // A copy whose key already belongs to another holder is not restored.
        if (holder && HolderKeys::getInstance().give(*holder, *holder)) Utils::restoreContents(*holder);
    }
}

void DropContainer::doGC() {
    for (const auto& holder : innerHolders_) {
        if (holder) holder->doGC();
    }
    childContainers.clear();
}

IDropHandler* DropContainer::findNested(const InteractiveObj& item, const IDropHandler* skip) {
    // Lists itself once, so that the base search also asks its direct children.
    if (!lists(childContainers, this)) childContainers.emplace_back(this);
    if (IDropHandler* found = Holder::findNested(item, skip)) return found;
    for (Container* part : children<Container>()) {
        // The base search has already asked this part.
        if (lists(childContainers, part)) continue;
        if (IDropHandler* found = findInContainer(*part, item, skip)) {
            // From now on the base search asks this part, ahead of those not yet listed.
            childContainers.emplace_back(part);
            return found;
        }
    }
    return nullptr;
}

InteractiveContainer::InteractiveContainer(const Symbol& art, const HolderSetup& setup, const Traits& traits)
    : InteractiveObj(art, traits), Holder(*this, setup) {}

Rect InteractiveContainer::touchShape() const {
    // A fixed area wins over the measured one.
    if (areaRect) return *areaRect;
    Rect shape;
    for (DisplayObject* part : children()) {
        if (!lists(childContainers, part->as<Container>())) shape = shape.united(part->boundsInParent());
    }
    return shape;
}

}  // namespace play
