#include "play/floor/base_floor.h"

#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "play/floor/day_night.h"
#include "play/objects/records.h"

// How a floor is built, shown and saved. How things are dropped on it is in base_floor_drop.cpp.

namespace play {
namespace {

constexpr double WINDOW_HEIGHT = 1090;
constexpr double CULLING_MARGIN = 100;
constexpr double SUN_INSET = 160;  // from the screen's right edge, while the floor is at its left end
constexpr double MUSIC_VOLUME = 0.8;
constexpr double MUSIC_VOLUME_UNDER_INTRO = 0.2;

bool keepsAnywhere(const Container& holder, const InteractiveObj& character) {
    const auto* item = holder.as<SceneItem>();
    if (item && (item == &character || item->keepsCharacter(character.skin()))) return true;
    return std::ranges::any_of(holder.children<Container>(),
                               [&](auto* part) { return keepsAnywhere(*part, character); });
}

}  // namespace

BaseFloor::BaseFloor(const Symbol& art, FloorSetup setup) : Clip(art), setup_(std::move(setup)) {
    setWindow(Rect{0, 0, setup_.viewWidth + 2 * FLOOR_MARGIN, WINDOW_HEIGHT});
    once(ADDED_TO_STAGE, {*this, &BaseFloor::initUI});
}

void BaseFloor::initUI() {
    arrangeArt();
    addChild(*itemsLayer_);
    const ReadingRecord reading(setup_.assetId);  // a row that cannot be made is the list's damage
    for (const ItemRow& row : getItemsData()) items_.addRow(row);
    update();
}

/// Back to front: the sky, the sun, the background, and whatever else the art has.
void BaseFloor::arrangeArt() {
    for (DisplayObject* part : children()) part->setX(part->x() + FLOOR_MARGIN);

    if (Clip* areas = findChild("areaViews")) {
        forbidden_.read(*areas, *this);
        removeChild(*areas);
    }
    if (Clip* background = findChild("bg")) {
        background->setPosition({FLOOR_MARGIN, 0});
        background->setIgnoresTouches(true);  // the sun behind it can be pressed
        setChildIndex(*background, 0);
    }
    if (Clip* sun = findChild("dayNightSwitcher")) setChildIndex(*sun, 0);
    if (Clip* skies = findChild("dayNightView")) {
        auto& sky = add<DayNight>(skies->child("dayView"), skies->child("nightView"));
        sky.setX(FLOOR_MARGIN);
        setChildIndex(sky, 0);
        removeChild(*skies);
    }
}

ItemRows BaseFloor::getItemsData() const {
    auto stored = readRecord<ItemRows>(setup_.assetId);
    return stored ? *std::move(stored) : ItemRows(setup_.table.begin(), setup_.table.end());
}

void BaseFloor::update() {
    if (!isOnStage()) return;
    const Rect screen = ScreenSolution::getInstance().getViewport(*this);
    // After a frame's move the painter still shows the floor on its way here, so what was in view stays one step more.
    const Clock& clock = Clock::getInstance();
    if (clock.inFrame() && std::exchange(movedInFrame_, clock.frame()) != clock.frame())
        screenBeforeFrame_ = lastScreen_;
    const bool isOnItsWay = movedInFrame_ == clock.frame() && screen.intersects(screenBeforeFrame_);
    const Rect seen = isOnItsWay ? screen.united(screenBeforeFrame_) : screen;
    lastScreen_ = screen;
    items_.cull(seen.left() - CULLING_MARGIN, seen.right() + CULLING_MARGIN);
    if (setup_.sunFollowsCamera) setSun(screen);
}

/// The sun crosses the screen from right to left while the camera crosses the scene.
void BaseFloor::setSun(const Rect& screen) {
    Clip* sun = findChild("dayNightSwitcher");
    if (!sun) return;
    const double wholeWay = screen.width - window()->width - 2 * FLOOR_MARGIN;
    sun->setX(screen.right() - screen.width * x() / wholeWay - SUN_INSET);
}

bool BaseFloor::holdsCharacter(const InteractiveObj& character) const {
    return std::ranges::any_of(items_.all(), [&](const SceneItem* item) { return keepsAnywhere(*item, character); });
}

void BaseFloor::putItem(SceneItem& item, Point point) {
    items_.put(item, point);
}

void BaseFloor::removeItem(SceneItem& item) {
    items_.remove(item);
}

void BaseFloor::destroyAndSave() {
    if (!itemsLayer_->parent()) return;  // never built, or saved already: there is nothing true to write
    writeRecord(setup_.assetId, items_.saveAndClear());
    removeChildren();
}

void Store::onStart() {
    if (setup().introSd.empty() || std::exchange(introduced_, true)) return;
    SoundCtrller& sound = SoundCtrller::getInstance();
    sound.setBgVolume(MUSIC_VOLUME_UNDER_INTRO);
    sound.showFx(setup().introSd, 1, {sound, [&sound] { sound.setBgVolume(MUSIC_VOLUME); }});
}

void Store::onQuit() {
    if (setup().introSd.empty()) return;
    SoundCtrller::getInstance().setBgVolume(MUSIC_VOLUME);
    SoundCtrller::getInstance().stopFx(setup().introSd);
}

}  // namespace play
