/*
 * Ties the symbol names in the art to the classes that run them, so that the library can build
 * each one. registerSymbols() is the way in and hands the same library to five groups in turn.
 * Values after a name go to the class's constructor behind the art itself, which is how one class
 * serves several symbols with different keys, areas or numbers.
 */
#include "scenes/pool/symbols.h"

#include "play/objects/food_item.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "scenes/common/fruit.h"
#include "scenes/pool/buckets.h"
#include "scenes/pool/cake_stand.h"
#include "scenes/pool/centre_stage.h"
#include "scenes/pool/counters.h"
#include "scenes/pool/fountains.h"
#include "scenes/pool/ice_cream.h"
#include "scenes/pool/ice_cream_stand.h"
#include "scenes/pool/inflating_machine.h"
#include "scenes/pool/pool_store.h"
#include "scenes/pool/seats.h"
#include "scenes/pool/spring_rider.h"
#include "scenes/pool/stage_toys.h"
#include "scenes/pool/swimwear_shop.h"
#include "scenes/pool/water_slide.h"

namespace pool {
namespace {

void registerCounters(Library& library) {
    library.bind<FoodDesk>("ui.yongchi.FoodDesk");
    library.bind<DropContainer>("ui.yongchi.FoodLittleDesk");  // the cake stand: only its tiers take things
    library.bind<FoodLittleDeskTopper>("ui.yongchi.FoodLittleDeskTopper");
    library.bind<FoodLittleDeskBottom>("ui.yongchi.FoodLittleDeskBottom");
    library.bind<FoodFuBan>("ui.yongchi.FoodFuBan");
    library.bind<JiuTong>("ui.yongchi.JiuTong");
    library.bind<ShuiGuoTong>("ui.yongchi.ShuiGuoTong");
    library.bind<GuoPan>("ui.yongchi.GuoPan");
    library.bind<Fruit>("ui.yongchi.XiGua", Fruit::WATERMELON);
    library.bind<YongYiDian>("ui.yongchi.YongYiDian");
    // The last value is the hat that hangs there until something has been saved: 23 on the left,
    // 38 on the right.
    library.bind<HatHook>("ui.yongchi.LeftHatContainer", "yongchi_lefthatc", 23);
    library.bind<HatHook>("ui.yongchi.RightHatContainer", "yongchi_righthatc", 38);
}

void registerIceCream(Library& library) {
    library.bind<IcecreamStore>("ui.yongchi.IcecreamStore");
    library.bind<Icecream>("ui.yongchi.Icecream");
    // The ball and the three decorations share a class, and the type in their traits is what tells
    // them apart.
    library.bind<CantRebornFood>("IcecreamBall", Traits{.type = TYPE_ICECREAM_BALL});
    library.bind<CantRebornFood>("ui.yongchi.IcecreamDeco1", Traits{.type = TYPE_ICECREAM_DECO1});
    library.bind<CantRebornFood>("IcecreamDeco2", Traits{.type = TYPE_ICECREAM_DECO2});
    library.bind<CantRebornFood>("ui.yongchi.IcecreamDeco3", Traits{.type = TYPE_ICECREAM_DECO3});
    // Gets the symbol name of its decoration, as the third does; the second has a class of its own
    // and is given none.
    library.bind<IcecreamDecosPlante>("ui.yongchi.IcecreamDecosPlante1", "ui.yongchi.IcecreamDeco1");
    library.bind<IcecreamDecosPlante2>("ui.yongchi.IcecreamDecosPlante2");
    library.bind<IcecreamDecosPlante>("ui.yongchi.IcecreamDecosPlante3", "ui.yongchi.IcecreamDeco3");
}

void registerSeats(Library& library) {
    // The first key is a letter short, and saves depend on that.
    library.bind<HeYe>("ui.yongchi.HeYe1", "yongchi_hey1", -63, 47, Rect{-120, -80, 240, 82});
    // The two numbers bound the height of the feet: y 40 suits the first pad, from -63 to 47, but
    // not this one, from -50 to 30.
    library.bind<HeYe>("ui.yongchi.HeYe2", "yongchi_heye2", -50, 30, Rect{-94, -54, 185, 60});
    library.bind<HeYe>("ui.yongchi.HeYe3", "yongchi_heye3", -47, 27, Rect{-82, -48, 163, 49});
    // The turtle, the whale and the duck.
    library.bind<TanHuangToy>("ui.yongchi.TanHuangGui", "yongchi_tanhuanggui", Rect{-157, -40, 337, 154});
    // The rectangle changes just the place area; accepts() uses the same limits for all three
    // toys.
    library.bind<TanHuangToy>("ui.yongchi.TanHuangJing", "yongchi_tanhuangjing", Rect{-130, -137, 314, 223});
    library.bind<TanHuangToy>("ui.yongchi.TanHuangYa", "yongchi_tanhuangya", Rect{-97, -111, 227, 200});
    library.bind<TangYi>("ui.yongchi.TangYi");
    // Takes no key, since each chair makes one from its own name in the art.
    library.bind<ShaTanYi>("ui.yongchi.ShaTanYi");
}

void registerBalls(Library& library) {
    library.bind<ChongQiDesk>("ui.yongchi.ChongQiDesk");
    library.bind<ChongQiMachine>("ui.yongchi.ChongQiMachine");
    library.bind<InteractiveObj>("LBall");  // the small floating balls
    for (int idx = 1; idx <= 3; ++idx) library.bind<BBall>(concat("ui.yongchi.BBall", idx), idx);
    // The bound is BBall's constant, although the symbols are SBall's, so changing it there
    // changes what is bound here.
    for (int idx = 1; idx <= BBall::DEFLATABLE_LOOKS; ++idx) library.bind<SBall>(concat("ui.yongchi.SBall", idx), idx);
}

void registerAttractions(Library& library) {
    library.bind<HuaTi>("ui.yongchi.HuaTi");
    library.bind<TiaoBan>("ui.yongchi.TiaoBan");
    library.bind<YiDongPenTou>("ui.yongchi.YiDongPenTou");
    library.bind<PenShuiZhangYu>("ui.yongchi.PenShuiZhangYu");
    library.bind<CenterStage>("ui.yongchi.CenterStage");
    library.bind<WuTaiPostcard>("ui.yongchi.WuTaiPostcard");
    library.bind<PaoPaoJi>("ui.yongchi.PaoPaoJi");
    // The number also reaches the balloon as its colour; NBalloon3 gets 3, the one whose pop gives
    // the picture book.
    for (int colour = 1; colour <= 6; ++colour) library.bind<NBalloon>(concat("ui.yongchi.NBalloon", colour), colour);
}

}  // namespace

void registerSymbols(Library& library) {
    library.bind<YongChiStore>("ui.stores.YongChiStore");
    registerCounters(library);
    registerIceCream(library);
    registerSeats(library);
    registerBalls(library);
    registerAttractions(library);
}

}  // namespace pool
