/*
 * Connects the class paths of the art with the C++ classes that bring them to life.
 * `registerSymbols` is the way in: it binds the hall and its dark layer, then runs four helpers,
 * one for each kind of item. What follows a path in a binding goes to the constructor after the
 * art, which is how one class serves several paths.
 */
#include "scenes/ticket_hall/symbols.h"

#include "play/floor/day_night.h"
#include "play/objects/tap_items.h"
#include "runtime/library.h"
#include "scenes/ticket_hall/ball_pool.h"
#include "scenes/ticket_hall/booth.h"
#include "scenes/ticket_hall/cash_machine.h"
#include "scenes/ticket_hall/clothes_stand.h"
#include "scenes/ticket_hall/desks.h"
#include "scenes/ticket_hall/entrance.h"
#include "scenes/ticket_hall/flying_saucer.h"
#include "scenes/ticket_hall/gift_cannon.h"
#include "scenes/ticket_hall/hall.h"
#include "scenes/ticket_hall/play_lawn.h"
#include "scenes/ticket_hall/scenery.h"
#include "scenes/ticket_hall/water_machine.h"
#include "scenes/ticket_hall/wind_up_toy.h"

namespace ticket_hall {
namespace {

// A rectangle is a corner and a size: the one for `Grass` runs from -128 to 128 across and from
// -107 to 108 down. `LuBiao` gets none here because its constructor supplies its own.
void registerScenery(Library& library) {
    library.bind<NormalSceneItem>("ui.dating.Grass", Rect{-128, -107, 256, 215});
    library.bind<NormalSceneItem>("ui.dating.GrassGroup1", Rect{-270, -135, 538, 271});
    library.bind<NormalSceneItem>("ui.dating.YeZiShu", Rect{-340, -390, 670, 760});     // the palm
    library.bind<NormalSceneItem>("ui.dating.ZhaJiTou", Rect{-220, -250, 440, 505});    // the right fence
    library.bind<NormalSceneItem>("ui.dating.ZhaJiTou1", Rect{-150, -248, 300, 496});   // the left fence
    library.bind<BaseLamp>("ui.dating.DiDeng", "FX_LAMP", Rect{-290, -106, 347, 130});  // the clams
    library.bind<LuBiao>("ui.dating.LuBiao");
    library.bind<TreasureBox>("ui.dating.TreasureBox");
}

void registerFurniture(Library& library) {
    library.bind<Desk1>("ui.dating.Desk1");
    library.bind<Desk2>("ui.dating.Desk2");
    library.bind<Desk3>("ui.dating.Desk3");
    library.bind<TicketStation>("ui.dating.TicketStation");
    library.bind<RBubbles>("ui.dating.RBubbles");
    // Both stands are one class and differ only in art and key. The four toadstools below work the
    // same way, so each path must keep a key of its own.
    library.bind<YiJia>("ui.dating.YiJia1", AssetIds::DATING_YIJIA1);
    library.bind<YiJia>("ui.dating.YiJia2", AssetIds::DATING_YIJIA2);
    library.bind<MushroomChair>("ui.dating.MushroomChair1", AssetIds::DATING_CHAIR1);
    library.bind<MushroomChair>("ui.dating.MushroomChair2", AssetIds::DATING_CHAIR2);
    library.bind<MushroomChair>("ui.dating.MushroomChair3", AssetIds::DATING_CHAIR3);
    library.bind<MushroomChair>("ui.dating.MushroomChair4", AssetIds::DATING_CHAIR4);
}

void registerMachines(Library& library) {
    library.bind<TicketMachine>("ui.dating.TicketMachine");
    // One binding serves both gates in `ITEMS`; the mirrored one differs only by its row.
    library.bind<ZhaMen>("ui.dating.ZhaMen");
    library.bind<GiftCannon>("ui.dating.GiftCannon");
    library.bind<ATMMachine>("ui.shiwai.ATMMachine");
    library.bind<WaterMachine>("ui.shiwai.WaterMachine");
    library.bind<BengChuang>("ui.dating.BengChuang");
    library.bind<FeiDie>("ui.dating.FeiDie");
    library.bind<SwimPool>("ui.dating.SwimPool");
    library.bind<SwimPoolBall>("ui.dating.SwimPoolBall");
}

void registerLooseThings(Library& library) {
    library.bind<InteractiveObj>("ui.dating.Ticket", Traits{.type = TYPE_TICKET});
    library.bind<Money>("ui.shiwai.Money");
    // `WaterMachine` creates cups by this path and expects a `Cup`, so the path and the class must
    // stay paired.
    library.bind<Cup>("ui.shiwai.Cup");
    // The string is both the id of the toy's loop and its file name: `fatiao_ya` plays
    // `audio/dating/fatiao_ya.mp3`.
    library.bind<WindUpToy>("ui.dating.LittleDragon", "fatiao_konglong");
    library.bind<WindUpToy>("ui.dating.LittleDuck", "fatiao_ya");
    // Slot 3 binds `ui.dating.RBubble3` with the argument `b3`.
    for (int slot = 1; slot <= 5; ++slot) library.bind<Bubble>(concat("ui.dating.RBubble", slot), concat("b", slot));
}

}  // namespace

void registerSymbols(Library& library) {
    library.bind<DaTing>("ui.stores.DaTing");
    library.bind<DarkLayer>("ui.stores.DaTingDark");
    registerScenery(library);
    registerFurniture(library);
    registerMachines(library);
    registerLooseThings(library);
}

}  // namespace ticket_hall
