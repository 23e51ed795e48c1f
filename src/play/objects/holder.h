#pragma once

#include "play/objects/landing.h"

namespace play {

using Kinds = std::vector<ThingType>;

struct HolderSetup {
    std::string key;  ///< in the save store
    Kinds takes;      ///< unless empty, only these
    Kinds refuses;    ///< besides carts
    std::optional<Rect> placeArea;
};

/// What furniture and movable holders have in common: which things they take, and the search for who takes one.
class Holder : public IDropHandler, public IRecoverable {
public:
    IDropHandler* findHandler(const InteractiveObj& item, const IDropHandler* skip) override;

    /// Whether it is shown and takes things of that kind at all.
    bool canAccept(ThingType type) const;

protected:
    Holder(SceneItem& self, const HolderSetup& setup);
    ~Holder() = default;

    /// The holder's own test of where the thing was let go, asked last. `at` is in the holder's coordinates.
    virtual bool canAcceptItem([[maybe_unused]] const Landing& at) const { return false; }

    /// Adds an empty layer on top of the holder's art, and lists it in `childContainers`.
    Container& addLayer();
    /// Lists the part of the art that `path` names in `childContainers`, and gives it.
    Container& listLayer(std::string_view path);

    /// Asks the handlers among the children of `container`, back to front.
    static IDropHandler* findInContainer(const Container& container, const InteractiveObj& item,
                                         const IDropHandler* skip);
    /// Asks the handlers that it holds.
    virtual IDropHandler* findNested(const InteractiveObj& item, const IDropHandler* skip);

    Kinds acceptableList;                          ///< unless empty, only these are taken
    Kinds disacceptableList{TYPE_CART};            ///< otherwise, all but these
    std::vector<Weak<Container>> childContainers;  ///< what lies in these is offered a drop before the holder is

private:
    SceneItem& self_;
};

/// Furniture that takes dropped things. By itself it takes nothing, and saves and restores the holders in its art;
/// an override of `save`, `recover` or `doGC` calls the base first.
class DropContainer : public SceneItem, public Holder {
public:
    explicit DropContainer(const Symbol& art, const HolderSetup& setup = {});

    void save() override;
    void recover() override;
    void doGC() override;

protected:
    /// After its listed layers it asks its own children, and then theirs.
    IDropHandler* findNested(const InteractiveObj& item, const IDropHandler* skip) override;

private:
    void findInnerHolders(const Container& art);

    std::vector<Weak<DropContainer>> innerHolders_;
};

/// A movable thing that takes dropped things: a character, a block, a plate. It asks only its listed layers.
class InteractiveContainer : public InteractiveObj, public Holder {
public:
    explicit InteractiveContainer(const Symbol& art, const HolderSetup& setup = {}, const Traits& traits = {});

protected:
    /// What it holds may be taken away, so that is left out.
    Rect touchShape() const override;
};

}  // namespace play
