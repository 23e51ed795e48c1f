/*
 * Ties the garden's symbol names to the classes that give them behaviour, so that the library can
 * build an item from its name. The arguments after a name follow the art into the constructor,
 * which lets one class serve several symbols with different areas, keys or centres.
 * registerSymbols is the way in, and calls the three groups in turn.
 */
#include "scenes/garden/symbols.h"

#include "play/floor/day_night.h"
#include "play/objects/food_item.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "scenes/garden/fishing.h"
#include "scenes/garden/garden.h"
#include "scenes/garden/paint_wall.h"
#include "scenes/garden/scenery.h"
#include "scenes/garden/seats.h"
#include "scenes/garden/seesaw.h"
#include "scenes/garden/swings.h"
#include "scenes/garden/vegetable_patch.h"

namespace garden {
namespace {

void registerSeats(Library& library) {
    library.bind<QiaoQiaoBan>("ui.huwai.QiaoQiaoBan");
    library.bind<DropContainer>("ui.huwai.QiuQianGroup", HolderSetup{.placeArea = Rect{-279, -148, 560, 330}});
    // The mouse starts on the first swing; the second leaves its default rider at 0.
    library.bind<QiuQian>("ui.huwai.QiuQian1", "huwai_qiuqian1", A_MOUSE);
    library.bind<QiuQian>("ui.huwai.QiuQian2", "huwai_qiuqian2");
    // No key is passed for the ropes, since they derive it from their names.
    library.bind<ShengSuo>("ui.huwai.ShengSuo");
    library.bind<ShengSuo>("ui.huwai.ShengSuo2", Rect{-113, -481, 204, 960});
    library.bind<TangYi>("ui.huwai.TangYi");
    library.bind<StoneSeat>("ui.huwai.StoneSeat1", "huwai_stoneseat1", Point{-5, -65});
    library.bind<StoneSeat>("ui.huwai.StoneSeat2", "huwai_stoneseat2", Point{24, -96});
    library.bind<StoneSeat>("ui.huwai.StoneSeat3", "huwai_stoneseat3", Point{-31, -70});
}

void registerScenery(Library& library) {
    library.bind<NormalSceneItem>("ui.huwai.PuBu", Rect{-67, -191, 445, 400});  // the waterfall
    library.bind<Bees>("ui.huwai.Bees");
    library.bind<PiaoLiuPing>("ui.huwai.PiaoLiuPing");
    library.bind<PaintWall>("ui.huwai.PaintWall");
    library.bind<FrontFlower2>("ui.huwai.FrontFlower2");
    // FrontFlower2 hands out these three by the same names, so a rename must reach its VEGETABLES
    // too.
    library.bind<CantRebornFood>("ui.huwai.Cabbage");
    library.bind<CantRebornFood>("ui.huwai.Potato");
    library.bind<CantRebornFood>("ui.huwai.HuLuoBo");  // the carrot
}

void registerFishing(Library& library) {
    library.bind<DiaoYuGan>("ui.huwai.DiaoYuGan1", Rect{-126, -114, 279, 228});
    library.bind<DiaoYuGan>("ui.huwai.DiaoYuGan2", Rect{-126, -114, 279, 228});
    library.bind<DiaoYuGan>("ui.huwai.DiaoYuGan3", Rect{-126, -114, 277, 228});
    library.bind<Obj1>("ui.diaoyude.Obj1");
    // Obj1 has a class of its own, so the count starts at 2. Numbers 2 to 11 can be reborn, 12 to
    // 20 cannot.
    for (int number = 2; number <= 20; ++number) {
        library.bind<InteractiveObj>(concat("ui.diaoyude.Obj", number), Traits{.canReborn = number < 12});
    }
}

}  // namespace

void registerSymbols(Library& library) {
    library.bind<HuWai>("ui.stores.HuWai");
    library.bind<DarkLayer>("ui.stores.HuWaiDark");
    registerSeats(library);
    registerScenery(library);
    registerFishing(library);
}

}  // namespace garden
