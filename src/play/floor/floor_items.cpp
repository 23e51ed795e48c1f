/*
 * Keeps the list of a floor's things and shows those in view, sorted from back to front. A thing
 * comes in through `addRow`, from a saved row, or through `put`, when it is laid down; `cull` adds
 * it to the layer or takes it off as the floor scrolls, and `saveAndClear` turns the list back
 * into rows. The list shares ownership, so a culled thing lives on without a parent. What sorts
 * and culls a thing is in its `sceneInfo`, which must be set before it is listed.
 */
#include "play/floor/floor_items.h"

#include "play/floor/measures.h"
#include "play/objects/interactive_obj.h"
#include "play/objects/sort_children.h"
#include "play/objects/utils.h"

namespace play {
namespace {

constexpr Matrix ADD_MARGIN = Matrix::translation({FLOOR_MARGIN, 0});
constexpr Matrix DROP_MARGIN = Matrix::translation({-FLOOR_MARGIN, 0});

Standing standingOf(const SceneItem& item) {
    return {&item, item.sceneInfo->getBottom()};
}

// Without a slant, the higher bottom edge is further back: 300 is behind 340, and of two equal
// ones neither is behind the other.
bool isBehind(const SceneItem& item, const SceneItem& other) {
    const Standing own = standingOf(item);
    const Standing others = standingOf(other);
    // The same answer, without asking each of a crowd what it is.
    if (!item.sceneInfo->isSlanted && !other.sceneInfo->isSlanted) return own.bottom < others.bottom;
    return own.lowerThan(others);
}

/// A record of its place area, which sorts it, and of its picture, which may reach further out.
SceneItemInfo recordOf(const SceneItem& item, bool isStatic, bool isTop, Point position) {
    Matrix turn = item.matrix();
    // The position is recorded on its own, so only turn and scale may go into the picture's area.
    turn.tx = turn.ty = 0;
    return {isStatic, isTop, item.getPlaceArea(), turn.apply(item.drawnArea()), position};
}

}  // namespace

const SceneItem* placed(const DisplayObject& child) {
    const auto* item = child.as<SceneItem>();
    return item && item->sceneInfo ? item : nullptr;
}

bool standsInFront(const SceneItem& other, const SceneItem& thing, double bottom) {
    if (other.sceneInfo->isTop) return true;
    return !other.sceneInfo->isStatic && standingOf(other).highThan({&thing, bottom});
}

std::vector<SceneItem*> FloorItems::all() const {
    std::vector<SceneItem*> items;
    for (const auto& item : sceneItems_) items.push_back(item.get());
    return items;
}

void FloorItems::addRow(const ItemRow& row) {
    const auto item = Utils::create(row);
    if (!item) return;
    const Point position = ADD_MARGIN.apply(Point{row.x.value_or(0), row.y.value_or(0)});
    item->setPosition(position);
    item->setName(row.n);
    if (!Utils::takeKey(*item, row)) return;
    Utils::restoreContents(*item);
    item->readRowFields(row.fields);
    Utils::applyProps(*item, row.props);
    if (row.m) item->setMatrix(ADD_MARGIN * *row.m);
    // Comes after the matrix, which `recordOf` reads, and before `list`, which needs the record.
    item->sceneInfo = recordOf(*item, row.isStatic, row.isTop, position);
    list(*item);
    if (row.items) item->initChildren(*row.items);
}

void FloorItems::list(SceneItem& item) {
    SceneItemInfo& info = *item.sceneInfo;
    // A thing that already lies here must not get a second entry; `put` then only moves and sorts
    // it.
    if (info.isListed && info.container == &layer_) return;
    info.container = layer_;
    info.isListed = true;
    info.isSlanted = item.as<IXieChangWuTi>() != nullptr;
    sceneItems_.push_back(std::static_pointer_cast<SceneItem>(item.shared_from_this()));
}

void FloorItems::put(SceneItem& item, Point point) {
    const auto* thing = item.as<InteractiveObj>();
    const bool isBubble = thing && thing->type == TYPE_BUBBLE;
    if (!item.sceneInfo) item.sceneInfo = recordOf(item, false, isBubble, point);
    item.sceneInfo->position = point;
    list(item);
    if (item.parent() != &layer_) layer_.addChild(item);
    if (isBubble) return;

    layer_.setChildIndex(item, firstDepth(item, [&](const SceneItem& other) {
                             return !other.sceneInfo->isStatic && isBehind(item, other);
                         }));
}

void FloorItems::remove(SceneItem& item) {
    const auto found = std::ranges::find(sceneItems_, &item, &std::shared_ptr<SceneItem>::get);
    if (found == sceneItems_.end()) return;
    if (item.sceneInfo) item.sceneInfo->isListed = false;
    // A character's outline changes with what it wears and holds, so it is measured anew each time.
    if (const auto* thing = item.as<InteractiveObj>(); thing && thing->isPerson()) item.sceneInfo.reset();
    // The share is handed on, not dropped with the entry, since `saveAndClear` goes on using the
    // thing after this call. A thing that is shown also stays a child of the layer.
    Launch::current().retire(std::move(*found));
    sceneItems_.erase(found);
}

/// A thing is in one place only: one that a holder or the tray has taken without asking is no longer the floor's.
void FloorItems::forgetStrays() {
    // Backwards, because `remove` erases the entry at `index` and shifts only those already
    // checked. A thing without a parent is merely out of view and stays listed.
    for (size_t index = sceneItems_.size(); index-- > 0;) {
        SceneItem& item = *sceneItems_[index];
        if (!item.sceneInfo || (item.parent() && item.parent() != &layer_)) remove(item);
    }
}

void FloorItems::cull(double left, double right) {
    forgetStrays();
    // Gathered first, because a change of the display may alter `sceneItems_`, which must not
    // happen while it is being walked.
    std::vector<SceneItem*> leaving;
    std::vector<SceneItem*> coming;
    for (const auto& item : sceneItems_) {
        const Rect box = item->sceneInfo->seenBox();
        const bool inView = box.right() >= left && box.left() <= right;
        // After `forgetStrays` a parent can only be this layer, so having one means being shown.
        // Things whose state already fits are left alone.
        if (inView != (item->parent() != nullptr)) (inView ? coming : leaving).push_back(item.get());
    }
    for (SceneItem* item : leaving) layer_.removeChild(*item);
    for (SceneItem* item : coming) {
        // Being shown may make a thing remove itself or another.
        if (item->sceneInfo && item->sceneInfo->isListed) layer_.addChildAt(*item, depthInBand(*item));
    }
}

int FloorItems::firstDepth(const SceneItem& item, const std::function<bool(const SceneItem&)>& test) const {
    int depth = 0;
    for (int index = 0; index < layer_.numChildren(); ++index) {
        const SceneItem* other = placed(layer_.childAt(index));
        // Counts as if `item` had been taken out, which is the index it needs when it moves: among
        // bottoms 100, 200 and 300, the thing at 200 gets 1.
        if (other == &item) continue;
        if (other && test(*other)) break;
        ++depth;
    }
    return depth;
}

int FloorItems::depthInBand(const SceneItem& item) const {
    if (item.sceneInfo->isTop) {
        int depth = layer_.numChildren();
        // Searched from the front: a top thing goes just above the first normal or static thing
        // met, or the first top thing that is behind it.
        for (; depth > 0; --depth) {
            const SceneItem* below = placed(layer_.childAt(depth - 1));
            if (below && (!below->sceneInfo->isTop || isBehind(*below, item))) break;
        }
        return depth;
    }
    if (item.sceneInfo->isStatic) {
        return firstDepth(item,
                          [&](const SceneItem& other) { return !other.sceneInfo->isStatic || isBehind(item, other); });
    }
    // Static things are passed over whatever their bottoms. With a static thing at 500, normal
    // ones at 200 and 400 and a top one at 100, a normal thing at 300 gets depth 2, just under the
    // one at 400.
    return firstDepth(item, [&](const SceneItem& other) {
        return other.sceneInfo->isTop || (!other.sceneInfo->isStatic && isBehind(item, other));
    });
}

ItemRows FloorItems::saveAndClear() {
    // Otherwise a thing that a holder has taken would be saved here as well.
    forgetStrays();
    ItemRows rows;
    while (!sceneItems_.empty()) {
        SceneItem& item = *sceneItems_.back();
        // Described first, since `remove` clears a character's record and `doGC` cleans the thing
        // up.
        ItemRow row{Utils::rowOf(item), item.sceneInfo->isStatic, item.sceneInfo->isTop};
        // `addRow` adds the margin again, so a thing at `FLOOR_MARGIN` + 40 is stored as 40.
        row.x = item.x() - FLOOR_MARGIN;
        row.m = DROP_MARGIN * item.matrix();
        rows.push_back(std::move(row));
        remove(item);
        item.doGC();
    }
    // `remove` only takes things off the list; those that were shown are still children until
    // here.
    layer_.removeChildren();
    return rows;
}

}  // namespace play
