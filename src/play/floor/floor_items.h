#pragma once

#include "play/objects/scene_item.h"

namespace play {

/// Null for a child of a floor's layer that the floor has not placed.
const SceneItem* placed(const DisplayObject& child);
/// Whether the thing `other` is drawn over a normal thing whose bottom lies at `bottom`.
bool standsInFront(const SceneItem& other, const SceneItem& thing, double bottom);

/// The things that lie on a floor: their list, which of them are on display, and in what order.
class FloorItems {
public:
    explicit FloorItems(Container& layer) : layer_(layer) {}

    Container& layer() const { return layer_; }
    /// In the order in which they were listed, culled ones included.
    std::vector<SceneItem*> all() const;

    /// Makes and lists the thing of a row. It is shown by the next `cull` that finds it in view.
    void addRow(const ItemRow& row);
    void put(SceneItem& item, Point point);
    void remove(SceneItem& item);

    /// Shows the things that reach into the stretch from `left` to `right`, and takes the others off the display.
    void cull(double left, double right);

    /// Saves, describes and cleans up each thing, last to first, and empties the list.
    ItemRows saveAndClear();

private:
    void list(SceneItem& item);
    void forgetStrays();
    int depthInBand(const SceneItem& item) const;
    /// The depth of the hindmost shown thing, other than `item`, that passes the test; else on top.
    int firstDepth(const SceneItem& item, const std::function<bool(const SceneItem&)>& test) const;

    Container& layer_;
    std::vector<std::shared_ptr<SceneItem>> sceneItems_;
};

}  // namespace play
