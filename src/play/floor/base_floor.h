#pragma once

#include <map>

#include "play/floor/floor_items.h"
#include "play/floor/forbidden_zones.h"
#include "play/floor/item_table.h"
#include "play/floor/measures.h"
#include "play/objects/interactive_obj.h"

namespace play {

struct FloorSetup {
    double viewWidth = 0;  ///< of the play zone
    std::string assetId;   ///< the key of its saved list
    ItemTable table;       ///< its things while no list is stored
    bool sunFollowsCamera = true;
    std::string introSd;  ///< a sound for a `Store` to play once it has opened
};

/// A scene's scrolling floor. It is built when it is first shown, and lives for one visit.
///
/// Its art is drawn with the play zone starting at x 0, and has the children "bg" and, as it needs them, "areaViews",
/// "dayNightView" (with "dayView" and "nightView") and "dayNightSwitcher". The floor moves it all right by the margin.
class BaseFloor : public Clip, public IFloor {
public:
    BaseFloor(const Symbol& art, FloorSetup setup);

    double viewWidth() const { return setup_.viewWidth; }
    /// The things that lie directly on it, in view or not.
    std::vector<SceneItem*> sceneItems() const { return items_.all(); }
    /// Whether the character is anywhere in this scene, even if only as a picture.
    bool holdsCharacter(const InteractiveObj& character) const;

    /// Shows what is near the screen. Called after every move of the floor.
    void update();

    /// Offers a thing that was let go to the holders, but not to `lastHandler`; if none takes it, lays it down.
    /// A thing that a holder threw off was let go when it set out, which may be a while before it arrives.
    void handleDrop(InteractiveObj& item, const IDropHandler* lastHandler = nullptr, Millis letGoAt = now());
    /// Tells the characters that a thing is being dragged about.
    void handleEnter(InteractiveObj& item);
    /// Moves what a save left under one of the screen's fixed buttons, at an end, back within reach. Called once the
    /// buttons stand over the scene.
    void bringIntoReach();

    void putItem(SceneItem& item, Point point) override;
    void removeItem(SceneItem& item) override;

    /// Stores every thing's contents and then the list of things, and takes the scene apart.
    void destroyAndSave();

protected:
    /// Builds the scene. An override may add layers on top afterwards.
    virtual void initUI();
    const FloorSetup& setup() const { return setup_; }

private:
    ItemRows getItemsData() const;
    void arrangeArt();
    void setSun(const Rect& screen);
    bool isRedrop(const InteractiveObj& item, Millis letGoAt);
    bool canHandleDrop(InteractiveObj& item, const IDropHandler* lastHandler);
    void layDown(InteractiveObj& item);
    /// How far a thing that would rest with its box at `rect` must move for a finger to reach it.
    Point wayIntoReach(const InteractiveObj& item, const Rect& rect) const;

    FloorSetup setup_;
    std::shared_ptr<Container> itemsLayer_ = make<Container>();
    FloorItems items_{*itemsLayer_};
    ForbiddenZones forbidden_;
    Rect lastScreen_;
    Rect screenBeforeFrame_;
    std::int64_t movedInFrame_ = -1;
    std::map<int, Millis> history_;  // when each thing, or each kind of wearable, was last let go
};

/// One of the park's scenes.
class Store : public BaseFloor {
public:
    using BaseFloor::BaseFloor;

    /// The curtain has opened on it.
    virtual void onStart();
    /// Cuts the intro sound short.
    void onQuit();

private:
    bool introduced_ = false;
};

}  // namespace play
