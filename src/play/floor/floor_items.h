#pragma once

#include "play/objects/scene_item.h"

namespace play {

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

    /// How far a thing must move, if it came to rest drawn in `drawn` with its bottom at `bottom`, for most of it to be
    /// in sight: furniture stands still, and what lay mostly behind its drawing would be lost to the child. It comes
    /// out in front of the furniture, or where the floor ends there, back until it shows over the top.
    Point wayOutFromBehind(const SceneItem& thing, const Rect& drawn, double bottom) const;

    /// Shows the things that reach into the stretch from `left` to `right`, and takes the others off the display.
    void cull(double left, double right);

    /// Saves, describes and cleans up each thing, last to first, and empties the list.
    ItemRows saveAndClear();

private:
    struct Cover {
        double share = 0;  ///< of the box
        double foot = 0;   ///< the bottom of the nearest furniture that covers it
    };
    /// How much of a box furniture would cover, if `thing` lay there.
    Cover coverOf(const SceneItem& thing, const Rect& rect, double bottom) const;

    void list(SceneItem& item);
    void forgetStrays();
    int depthInBand(const SceneItem& item) const;
    /// The depth of the hindmost shown thing, other than `item`, that passes the test; else on top.
    int firstDepth(const SceneItem& item, const std::function<bool(const SceneItem&)>& test) const;

    Container& layer_;
    std::vector<std::shared_ptr<SceneItem>> sceneItems_;
};

}  // namespace play
