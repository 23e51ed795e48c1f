/*
 * Converts between things in containers and the rows in which they are stored. Loading takes fixed
 * steps: create the thing, take its key, place it, add it to the container, then fill it with its
 * items and its recovered contents. Saving runs the other way, and a thing that keeps contents
 * saves them before its row is finished. A row for a character summons it through Cast, while
 * other rows make things from the library.
 */
#include "play/objects/utils.h"

#include <charconv>

#include "play/objects/cast.h"
#include "play/objects/holder_keys.h"
#include "play/objects/records.h"
#include "runtime/library.h"

namespace play {
namespace {

/// The number after "Person" or "person"; 0 if there is none.
int characterNumber(std::string_view name) {
    // The prefix is cut by length without a check. "Person12" gives 12, and a name shorter than
    // the prefix becomes empty and gives 0.
    name.remove_prefix(std::min(name.size(), std::string_view("Person").size()));
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

bool isInCharacter(const DisplayObject& object) {
    const auto* thing = object.as<InteractiveObj>();
    return (thing && thing->isPerson()) || (object.parent() && isInCharacter(*object.parent()));
}

void place(SceneItem& item, const ChildRow& row) {
    item.readRowFields(row.fields);
    // A row's y counts only beside an x, and is 0 if missing. The matrix follows and the props
    // come last, so a prop wins over both.
    if (row.x) item.setPosition({*row.x, row.y.value_or(0)});
    if (row.m) item.setMatrix(*row.m);
    Utils::applyProps(item, row.props);
}

void fill(SceneItem& item, const ChildRow& row) {
    if (row.items) item.initChildren(*row.items);
    Utils::restoreContents(item);
}

}  // namespace

ChildRows Utils::getChildren(const Container& container) {
    ChildRows rows;
    for (SceneItem* item : container.children<SceneItem>()) rows.push_back(rowOf(*item));
    return rows;
}

ChildRow Utils::rowOf(SceneItem& item) {
    ChildRow row{qualifiedPath(item.classPath()), item.x(), item.y(), item.name()};
    if (auto* keeper = item.as<IRecoverable>()) {
        keeper->save();
        row.id = keeper->getAssetId();
    }
    item.writeRowFields(row.fields);
    return row;
}

void Utils::autoLoad(Container& container, const ChildRows& rows) {
    for (const ChildRow& row : rows) {
        if (row.c.empty()) {
            // A row without a class makes nothing; it only hands its items to the child that
            // already has that name.
            auto* existing = container.findChild<SceneItem>(row.n);
            if (existing && row.items) existing->initChildren(*row.items);
        } else if (row.isCharacter() && isInCharacter(container)) {
            // Decided before create is reached, since that would already summon the character.
            warnDamaged("Utils", "has a row that is skipped: a character cannot hold a character");
        } else if (const auto item = create(row); item && takeKey(*item, row)) {
            // The key has been taken by now, and fill relies on it to find the contents.
            place(*item, row);
            container.addChild(*item);
            fill(*item, row);
        }
    }
}

std::shared_ptr<SceneItem> Utils::fromRow(const ChildRow& row) {
    if (row.isCharacter()) {
        warnDamaged("Utils", "has a row that is skipped: a character cannot be put away");
        return nullptr;
    }
    const auto item = create(row);
    if (!item || !takeKey(*item, row)) return nullptr;
    place(*item, row);
    fill(*item, row);
    return item;
}

void Utils::saveChildren(const std::string& key, const Container& container) {
    writeRecord(key, getChildren(container));
}

void Utils::loadChildren(const std::string& key, Container& container, const ChildRows& defaults) {
    autoLoad(container, readChildren(key).value_or(defaults));
}

std::optional<ChildRows> Utils::readChildren(const std::string& key) {
    return readRecord<ChildRows>(key);
}

std::shared_ptr<SceneItem> Utils::create(const ChildRow& row) {
    if (!row.isCharacter()) return library().create<SceneItem>(row.c);
    InteractiveObj* character = Cast::getInstance().summon(characterNumber(row.n));
    // shared_from_this joins the ownership that exists; a new shared_ptr made from the raw pointer
    // would delete the character a second time.
    return character ? std::static_pointer_cast<SceneItem>(character->shared_from_this()) : nullptr;
}

void Utils::applyProps(SceneItem& item, const RowProps& props) {
    if (props.x) item.setX(*props.x);
    if (props.y) item.setY(*props.y);
    if (props.scaleX) item.setScaleX(*props.scaleX);
    if (props.scaleY) item.setScaleY(*props.scaleY);
    if (props.rotation) item.setRotation(*props.rotation);
    if (props.alpha) item.setAlpha(*props.alpha);
}

bool Utils::takeKey(SceneItem& item, const ChildRow& row) {
    auto* keeper = item.as<IRecoverable>();
    return !keeper || HolderKeys::getInstance().give(item, *keeper, row.id);
}

void Utils::restoreContents(SceneItem& item) {
    auto* keeper = item.as<IRecoverable>();
    if (!keeper) return;
    // It has a name so that it lives until recover has returned.
    const ReadingRecord reading(keeper->getAssetId());
    reportArtErrors([&] { keeper->recover(); });
}

}  // namespace play
