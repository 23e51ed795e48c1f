#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "play/objects/rows.h"

namespace play {

class InteractiveObj;
class SceneItem;

/// Can be placed on a floor or in a container.
class ISceneItem {
public:
    /// In its own coordinates. The floor reads it once, as the thing's culling box and depth key.
    virtual Rect getPlaceArea() const = 0;
    /// Receives the rows that are nested in the thing's own row.
    virtual void initChildren(const ChildRows&) {}
    virtual void writeRowFields(RowFields&) {}
    virtual void readRowFields(const RowFields&) {}

protected:
    ~ISceneItem() = default;
};

/// Hears that its scene is being left, after it has been saved. Listeners, ticks and tweens need no such clean-up:
/// they end with their owner.
class IDestroyable {
public:
    virtual void doGC() {}

protected:
    ~IDestroyable() = default;
};

/// Keeps contents under a storage key of its own.
class IRecoverable {
public:
    /// Called by whoever writes the thing's row, just before.
    virtual void save() {}
    /// Called by whoever made the thing from a row, once it has its key.
    virtual void recover() {}

    /// Empty while it has no key.
    const std::string& getAssetId() const { return assetId_; }
    void setAssetId(std::string key) { assetId_ = std::move(key); }

    /// The key that the game gives it, and that a row cannot change: by default the one it was made with. Empty for a
    /// thing that gets one only as it recovers.
    virtual std::string ownKey() const { return assetId_; }
    /// Whether a row may give it `key`, while it has no key of its own: one of the keys that such things are given.
    virtual bool mayBeGiven([[maybe_unused]] std::string_view key) const { return false; }

protected:
    ~IRecoverable() = default;

private:
    std::string assetId_;
};

/// Takes things that are dropped on it.
class IDropHandler {
public:
    /// The deepest handler in its tree that accepts `item`, or null. It is never `skip`.
    virtual IDropHandler* findHandler(const InteractiveObj& item, const IDropHandler* skip) = 0;
    virtual void handleDrop(InteractiveObj&) {}
    virtual void handleEnter(InteractiveObj&) {}
    /// Bubbles and balloons float past all handlers but characters and their own holders.
    virtual bool takesFloatingThings() const { return false; }

protected:
    ~IDropHandler() = default;
};

class IEatable {
public:
    virtual bool canEat() const { return true; }
    virtual void doEat() = 0;
    virtual bool isEated() const = 0;
    /// Takes the place of the drop, for a food that was eaten while it was dragged.
    virtual void doEatAndReborn() = 0;

protected:
    ~IEatable() = default;
};

class IDrinkable {
public:
    virtual void doDrink() = 0;

protected:
    ~IDrinkable() = default;
};

/// A slanted object, whose depth cannot be told from its bottom edge.
class IXieChangWuTi {
public:
    /// Whether a thing standing at `point`, in the object's parent, is drawn in front of it.
    virtual bool isLowerThan(Point point) const = 0;

protected:
    ~IXieChangWuTi() = default;
};

class IBook {
public:
    virtual int getBookId() const = 0;

protected:
    ~IBook() = default;
};

/// What wrapping needs of a gift box.
class IGiftBox {
public:
    /// Null if it holds nothing.
    virtual std::shared_ptr<InteractiveObj> takeGift() = 0;
    virtual void setGift(std::shared_ptr<InteractiveObj> gift) = 0;
    virtual void showTransformAni() = 0;

protected:
    ~IGiftBox() = default;
};

/// What a thing needs of the floor it lies on. Points are in the floor's coordinates, margin included.
class IFloor {
public:
    /// Lists the thing, to rest at `point`, and sets its depth.
    virtual void putItem(SceneItem& item, Point point) = 0;
    virtual void removeItem(SceneItem& item) = 0;
    virtual bool isWater(Point) const { return false; }

protected:
    ~IFloor() = default;
};

}  // namespace play
