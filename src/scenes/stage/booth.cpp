#include "scenes/stage/booth.h"

#include "core/sound_ctrller.h"
#include "play/floor/curves.h"
#include "play/holders/riders.h"
#include "play/holders/surface.h"
#include "play/objects/records.h"

namespace stage {
namespace {

constexpr LineVo STAIRS{{-51, 142}, {8, 37}};  // from the lowest step to the highest
constexpr double THRESHOLD = 136;              // where those land who are let go in the air

/// Its fields go together, so one that is damaged takes the whole list of those waiting with it.
struct Waiting {
    int idx = 0;  // the character's number
    double x = 0;
    double y = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Waiting, idx, x, y)

struct BoothRecord {
    int lian = 1;  // the curtain's frame
    std::vector<Waiting> person;
};
STORED_RECORD(BoothRecord, lian, person)

}  // namespace

LianZi::LianZi(const Symbol& art) : DropContainer(art, {.key = "juesebanyan_lianzi", .takes = {TYPE_PERSON}}) {
    setChildIndex(inside_, 0);
    inside_.setVisible(false);
    lian_.gotoAndStop(1);
    lamp_.gotoAndStop(1);
}

void LianZi::onClick(Clip& tapped) {
    tapped.gotoAndStop(3 - tapped.currentFrame());
    showFx("audio/juesebanyan/lian.mp3");
    inside_.setVisible(isOpen());
}

void LianZi::handleDrop(InteractiveObj& item) {
    const Point from = item.getPointIn(inside_);
    const double x = std::clamp(from.x, STAIRS.pt1.x, STAIRS.pt2.x);
    const double y = from.y < THRESHOLD ? THRESHOLD : std::min(from.y, STAIRS.getY(x));
    setDown(item, inside_, Point{x, y} - from);
}

void LianZi::save() {
    BoothRecord record{lian_.currentFrame()};
    for (const auto* person : inside_.children<InteractiveObj>())
        record.person.push_back({person->skin(), person->x(), person->y()});
    writeRecord(getAssetId(), record);
}

void LianZi::recover() {
    const auto record = readRecord<BoothRecord>(getAssetId());
    if (!record) return;
    lian_.gotoAndStop(record->lian);
    inside_.setVisible(isOpen());
    for (const auto& [number, x, y] : record->person) restoreRider(inside_, number, {x, y});
}

}  // namespace stage
