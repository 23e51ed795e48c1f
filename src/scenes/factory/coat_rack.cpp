/*
 * Sorts what is dropped on the rack between its hooks and its shelf, and keeps both in one record.
 * hookFor decides for canAcceptItem and handleDrop alike, so a garment is hung by the same test
 * that accepted it. StoredRack is the form in which save and recover pass the contents through
 * JSON.
 */
#include "scenes/factory/coat_rack.h"

#include "play/holders/surface.h"
#include "play/objects/records.h"
#include "play/objects/utils.h"
#include "scenes/common/asset_ids.h"

namespace factory {
namespace {

constexpr double SHELF_BACK = -58;
constexpr double SHELF_FRONT = -20;
constexpr double HANGING_LINE = 130;  // a garment must reach below it to be hung

struct StoredRack {
    std::vector<int> clothes;  // stored after a null, so that hook n is entry n
    ChildRows items;
};

void to_json(Json& json, const StoredRack& rack) {
    json = {{"clothes", rack.clothes}, {"items", rack.items}};
    // Frames 38, 37 and 39 are stored as null, 38, 37, 39; from_json therefore expects four
    // entries and skips the first.
    json["clothes"].insert(json["clothes"].begin(), nullptr);
}

void from_json(const Json& json, StoredRack& rack) {
    expectFields(json);
    Json clothes;
    readByKey(json, "clothes", clothes);
    const auto isFrame = [](const Json& frame) { return frame.is_number_integer(); };
    if (clothes.is_array() && clothes.size() == 4 && std::all_of(clothes.begin() + 1, clothes.end(), isFrame)) {
        for (const size_t hook : {1, 2, 3}) rack.clothes.push_back(clothes[hook]);
    } else if (!clothes.is_null()) {
        // Only the hooks are given up here: the shelf's items are still read below.
        warnDamaged("YiMaoJia", "has hooks that are ignored: they should be three frames");
    }
    readByKey(json, "items", rack.items);
}

}  // namespace

YiMaoJia::YiMaoJia(const Symbol& art)
    : DropContainer(
          art, {.key = AssetIds::BCGC_YI_MAO_JIA, .refuses = {TYPE_PERSON}, .placeArea = Rect{-271, -254, 542, 350}}) {}

Hanger* YiMaoJia::hookFor(const Landing& at) const {
    if (at.item.type != TYPE_CLOTHE || at.bottom <= HANGING_LINE) return nullptr;
    return hooks_.find(
        [&](Point hook) { return std::abs(hook.x - at.centre.x) < 60 && std::abs(hook.y - at.centre.y) < 100; });
}

bool YiMaoJia::canAcceptItem(const Landing& at) const {
    // A garment whose bottom lies from -20 to 130 is too low for the shelf and too high for a
    // hook, so it is refused.
    return hookFor(at) || (at.left > -258 && at.right < 258 && at.bottom < SHELF_FRONT);
}

void YiMaoJia::handleDrop(InteractiveObj& item) {
    const Landing at(item, *this);
    if (Hanger* hook = hookFor(at)) return hook->hang(item);
    setDown(item, shelf_, {0, at.fallTo(SHELF_BACK)});
}

void YiMaoJia::save() {
    DropContainer::save();
    writeRecord(getAssetId(), StoredRack{hooks_.frames(), Utils::getChildren(shelf_)});
}

void YiMaoJia::recover() {
    DropContainer::recover();
    const auto stored = readRecord<StoredRack>(getAssetId());
    if (!stored) return;
    hooks_.show(stored->clothes);
    // Emptied only once a record has been read, so the loaded items replace what the shelf held
    // instead of joining it.
    shelf_.removeChildren();
    Utils::autoLoad(shelf_, stored->items);
}

}  // namespace factory
