#pragma once

#include "play/objects/contracts.h"
#include "runtime/clip.h"

namespace play {

/// What a floor knows of a thing that lies on it. It stays with the thing, to be used again when it is put back.
struct SceneItemInfo {
    bool isStatic = false;
    bool isTop = false;
    Rect boundBox;              ///< the place area, as it was when the record was made
    Rect reach;                 ///< how far its picture reached about its origin then, which may be beyond its place
    Point position;             ///< where the thing rests, or will once it has fallen
    Weak<Container> container;  ///< the floor's layer of things
    bool isListed = false;      ///< whether the floor lists it now
    bool isSlanted = false;     ///< an `IXieChangWuTi`, which its bottom alone does not put in order

    double getBottom() const { return position.y + boundBox.bottom(); }
    /// Where it may be seen: its place area, widened to its picture. It is shown while any of that is in view.
    Rect seenBox() const { return boundBox.united(reach).moved(position); }
};

/// The base of everything that a row can make.
class SceneItem : public Clip, public ISceneItem, public IDestroyable {
public:
    explicit SceneItem(const Symbol& art, std::optional<Rect> placeArea = {}) : Clip(art), placeArea_(placeArea) {}

    /// The given area, else its bounds.
    Rect getPlaceArea() const override { return placeArea_ ? *placeArea_ : bounds(); }
    void setPlaceArea(std::optional<Rect> area) { placeArea_ = area; }
    /// What its picture may cover, in its own coordinates: its bounds, unless parts of it move further out.
    virtual Rect drawnArea() const { return bounds(); }

    /// The floor on which it lies directly, in view or culled; else null.
    IFloor* floor() const;

    /// Such a thing is sorted behind all others in its container.
    virtual bool isStaticObj() const { return false; }
    /// Whether it keeps the character of that number without holding it as a child, as a picture or on a list.
    virtual bool keepsCharacter(int) const { return false; }

    std::optional<SceneItemInfo> sceneInfo;

private:
    std::optional<Rect> placeArea_;
};

/// Scenery: it takes no drops and does nothing by itself.
class NormalSceneItem : public SceneItem, public IRecoverable {
public:
    using SceneItem::SceneItem;
};

/// The floor's layer from which `object`, or the furniture it is in, has been culled; else null.
Container* culledFrom(const DisplayObject& object);

/// Like `from.matrixTo(to)`, but what is culled counts as lying in its place.
Matrix matrixBetween(const DisplayObject& from, const DisplayObject& to);

}  // namespace play
