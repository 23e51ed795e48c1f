/*
 * Runs the stand of the tree costume, which holds one garment on a hanger and one branch on each
 * side. An accepted drop goes to the hanger or to the holder on the side where it landed. Only the
 * garment's frame and whether each side is filled are stored, so recover makes new branches from
 * two flags.
 */
#include "scenes/stage/tree_stand.h"

#include "books/collection_page.h"
#include "play/holders/riders.h"
#include "play/objects/records.h"
#include "runtime/library.h"

namespace stage {
namespace {

constexpr int BOOK = 5;
constexpr Point ARM{86, 64};  // the right one; the left mirrors it
constexpr double ARM_REACH = 100;

struct TreeRecord {
    int c = Cloth::TREE;
    std::array<int, 2> zhi{1, 1};  // the branches on the left and on the right
};
STORED_RECORD(TreeRecord, c, zhi)

}  // namespace

void DaShuCha::doAction(ActionInfo action) {
    InteractiveObj::doAction(action);
    if (action == ActionInfo::InLeftHand) inHandRotation = 0;
    if (action == ActionInfo::InRightHand) inHandRotation = 232;
}

void DaShuCha::reborn() {
    InteractiveObj::reborn();
    // The count includes this branch, so more than 1 means that another sits in the same holder.
    // Away from a stand the pointer is null and nothing more happens.
    if (const auto* stand = ancestor<TreeClothSuit>(); stand && parent()->numChildren() > 1) releaseSelf(stand);
}

TreeClothSuit::TreeClothSuit(const Symbol& art)
    : DropContainer(art, {.key = "juesebanyan_treeclothsuit", .takes = {TYPE_CLOTHE, TYPE_SHU_CHA}}) {
    child("book5").setVisible(!books::CollectionPage::getInstance().isBookGot(BOOK));
}

bool TreeClothSuit::canAcceptItem(const Landing& at) const {
    // Folds the left half onto the right, so one test serves both arms: a branch let go at (-90,
    // 65) is tested as (90, 65), about 4 from ARM.
    const Point mirrored{std::abs(at.point.x), at.point.y};
    if (at.item.type == TYPE_SHU_CHA) return distance(mirrored, ARM) < ARM_REACH;
    return mirrored.x < 60 && between(mirrored.y, 31, 170);
}

void TreeClothSuit::handleDrop(InteractiveObj& item) {
    if (item.type == TYPE_CLOTHE) return cloth_.hang(item);
    // An x of exactly 0 counts as the right side.
    const Side& side = item.getPointIn(*this).x < 0 ? sides_.front() : sides_.back();
    releaseOccupant(side.holder, *this);
    item.moveInto(side.holder);
    item.setPose(side.branchPose);
}

void TreeClothSuit::save() {
    TreeRecord record{cloth_.frame()};
    std::ranges::transform(sides_, record.zhi.begin(),
                           [](const Side& side) { return occupantOf(side.holder) ? 1 : 0; });
    writeRecord(getAssetId(), record);
}

void TreeClothSuit::recover() {
    // With no record, the stand starts with its tree garment and both branches.
    const auto record = readRecord<TreeRecord>(getAssetId()).value_or(TreeRecord{});
    cloth_.show(record.c);
    for (size_t index = 0; index < sides_.size(); ++index) {
        const Side& side = sides_[index];
        if (record.zhi[index] > 0) addSymbol(side.holder, "ui.juesebanyan.DaShuCha1").setPose(side.branchPose);
    }
}

}  // namespace stage
