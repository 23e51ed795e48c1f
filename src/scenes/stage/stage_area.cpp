/*
 * Changes the backdrop in two steps around one playing clip. A tap on a button notes the choice
 * and starts the clip; the hook on the frame with shut curtains makes the choice current, and the
 * hook on frame 1 stops the clip and paints the resting cloth. Saving writes the current index, so
 * a choice whose curtains have not yet shut is not stored.
 */
#include "scenes/stage/stage_area.h"

#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "play/objects/records.h"
#include "play/objects/utils.h"

namespace stage {
namespace {

constexpr int BACKDROPS = 3;
constexpr int CURTAINS_SHUT = 30;  // the frame of the change on which nobody sees the stage

struct StageRecord {
    int idx = 1;
    ChildRows items;
};
STORED_RECORD(StageRecord, idx, items)

std::string buttonName(int backdrop) {
    return concat("a", backdrop);
}

}  // namespace

StageArea::StageArea(const Symbol& art)
    : Surface(
          art,
          {.key = "juesebanyan_wutai", .placeArea = Rect{-1136, -322, 2268, 838}, .layer = "ani.stageObjs.container"}) {
    ani_.setHook(1, {*this, &StageArea::initAni});
    ani_.setHook(CURTAINS_SHUT, {*this, &StageArea::initNextAni});
    for (int backdrop = 1; backdrop <= BACKDROPS; ++backdrop) {
        // The number is captured by value, so each button keeps its own after the loop has moved
        // on.
        buttons_.emplace_back(child(buttonName(backdrop)),
                              Callback<DisplayObject&, Point>{*this, [this, backdrop] { onClick(backdrop); }});
    }
    markButton(stageIdx_);
    initAni();
}

void StageArea::onClick(int backdrop) {
    // A tap during the change is dropped, or it would replace the pending choice halfway through.
    if (backdrop == stageIdx_ || ani_.isPlaying()) return;
    LogApp::getInstance().logEvent("更换舞台背景");
    showFx("audio/juesebanyan/drop.mp3");
    nextStageIdx_ = backdrop;
    markButton(backdrop);
    ani_.play();
}

void StageArea::initAni() {
    ani_.stop();
    showBackdrop("bg");
}

void StageArea::initNextAni() {
    stageIdx_ = nextStageIdx_;
    showBackdrop("bg1");
}

void StageArea::markButton(int chosen) {
    for (int backdrop = 1; backdrop <= BACKDROPS; ++backdrop)
        child(buttonName(backdrop)).gotoAndStop(backdrop == chosen ? 2 : 1);
}

/// A backdrop is a painted cloth, and the set pieces that stand before it.
void StageArea::showBackdrop(std::string_view cloth) {
    ani_.child(cloth).gotoAndStop(stageIdx_);
    ani_.child("stageObjs.bg").gotoAndStop(stageIdx_);
}

void StageArea::save() {
    writeRecord(getAssetId(), StageRecord{stageIdx_, Utils::getChildren(layer())});
}

void StageArea::recover() {
    const ChildRow lion{"ui.base.Person", 45, 281, "Person12"};
    // Without a stored record the index stays as it is, 2 on a new stage, and one lion stands on
    // the boards.
    const auto record = readRecord<StageRecord>(getAssetId()).value_or(StageRecord{stageIdx_, {lion}});
    // A stored 0 becomes 1 and a stored 7 becomes 3, so the index names an existing backdrop.
    stageIdx_ = std::clamp(record.idx, 1, BACKDROPS);
    Utils::autoLoad(layer(), record.items);
    markButton(stageIdx_);
    showBackdrop("bg");
}

}  // namespace stage
