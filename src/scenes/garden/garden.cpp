/*
 * Builds the garden as a floor 4420 units wide from its item table, muddies a character that is
 * put down in a puddle, and counts everything beyond the river bank as water.
 */
#include "scenes/garden/garden.h"

#include <algorithm>

#include "core/sound_ctrller.h"
#include "play/characters/person.h"
#include "scenes/garden/items.h"

namespace garden {
namespace {

struct Puddle {
    Point centre;
    Point reach;

    // The area is a box whose edges lie outside: (1000, 1000) is 14 and 38 from the first centre,
    // within 150 and 60.
    bool holds(Point point) const {
        return std::abs(point.x - centre.x) < reach.x && std::abs(point.y - centre.y) < reach.y;
    }
};

// On the floor, margin included.
constexpr Puddle PUDDLES[] = {{{986, 962}, {150, 60}}, {{1474, 980}, {240, 80}}};
constexpr double RIVER_BANK = 4251;

}  // namespace

HuWai::HuWai(const Symbol& art)
    : Store(art, {.viewWidth = 4420, .assetId = "store_huwai", .table = HuWaiItems::ITEMS}) {}

void HuWai::putItem(SceneItem& item, Point point) {
    Store::putItem(item, point);
    Person* person = item.as<Person>();
    if (!person || std::ranges::none_of(PUDDLES, [&](const Puddle& puddle) { return puddle.holds(point); })) return;
    person->doAction(ActionInfo::AddMud);
    showFx("audio/huwai/mud.mp3");
    person->setStatus(Person::SAD);
}

bool HuWai::isWater(Point point) const {
    return point.x > RIVER_BANK;
}

}  // namespace garden
