/*
 * Ties the names of the theatre's art symbols to the classes that run them. The arguments after a
 * name set up that one symbol, which lets several symbols share a class and differ only in their
 * data. registerSymbols is the way in: it binds the floor itself and then calls one function for
 * each group of things. The names are plain strings that also appear in the floor's table and in
 * the rows below, so a renamed symbol has to be changed in all of these places.
 */
#include "scenes/stage/symbols.h"

#include "runtime/library.h"
#include "runtime/log.h"
#include "scenes/common/mimosa.h"
#include "scenes/stage/audience.h"
#include "scenes/stage/bin.h"
#include "scenes/stage/booth.h"
#include "scenes/stage/clothes_rack.h"
#include "scenes/stage/hand_prop.h"
#include "scenes/stage/hat_furniture.h"
#include "scenes/stage/makeup_furniture.h"
#include "scenes/stage/makeup_tools.h"
#include "scenes/stage/scenery.h"
#include "scenes/stage/stage_area.h"
#include "scenes/stage/theatre.h"
#include "scenes/stage/tree_stand.h"

namespace stage {
namespace {

void registerRoom(Library& library) {
    library.bind<StageArea>("ui.juesebanyan.StageArea");
    library.bind<GuanYingTai>("ui.juesebanyan.GuanYingTai");
    library.bind<LianZi>("ui.juesebanyan.LianZi");
    library.bind<LaJiTong>("ui.juesebanyan.LaJiTong");
    library.bind<FangYingJi>("ui.juesebanyan.FangYingJi");
    // The plant is a class shared with other scenes, so its effects and its area are passed in
    // here.
    library.bind<common::HanXiuCao>("ui.f1.HanXiuCao", "FX_HXC_OPEN", "FX_HXC_CLOSE", Rect{-104, -170, 208, 334});
}

void registerWardrobe(Library& library) {
    library.bind<HatContainer>("ui.juesebanyan.HatContainer");
    library.bind<IconsContainer>("ui.juesebanyan.IconsContainer");
    // Three racks share one class and differ by their setup. Their number lists run on without
    // overlap, 21 to 25, 26 to 30 and 31 to 35, and each has a key of its own. This is not the
    // YiJia of ticket_hall, which is a separate class in its own namespace.
    library.bind<YiJia>(
        "ui.juesebanyan.YiJia1",
        RackSetup{"juesebanyan_yijia1", {21, 22, 23, 24, 25}, {{-83, 14}, {113, 357}}, {-86, 5, 200, 318}});
    library.bind<YiJia>(
        "ui.juesebanyan.YiJia2",
        RackSetup{"juesebanyan_yijia2", {26, 27, 28, 29, 30}, {{-90, 8}, {101, 325}}, {-96, 7, 223, 320}});
    library.bind<YiJia>(
        "ui.juesebanyan.YiJia3",
        RackSetup{"juesebanyan_yijia3", {31, 32, 33, 34, 35}, {{-110, 5}, {84, 323}}, {-120, 9, 214, 315}});
    library.bind<TreeClothSuit>("ui.juesebanyan.TreeClothSuit");
    library.bind<DaShuCha>("ui.juesebanyan.DaShuCha1");
    library.bind<HandProp>("ui.juesebanyan.Obj1");  // the wand
    library.bind<HandProp>("ui.juesebanyan.Obj2");  // the sword
}

void registerMakeupTables(Library& library) {
    // Each row names a symbol and its place on the desk. The rows are only data here: KouHong1 is
    // named before registerMakeupTools has bound it.
    library.bind<MakeupDesk>("ui.juesebanyan.MakeupDesk", "juesebanyan_makeupdesk1",
                             ChildRows{{"ui.juesebanyan.KouHong1", -93.2, -38.25},
                                       {"ui.juesebanyan.KouHong2", -39.2, -38.25},
                                       {"ui.juesebanyan.FenDi", 59.5, -44.7}});
    library.bind<MakeupDesk>(
        "ui.juesebanyan.MakeupDesk2", "juesebanyan_makeupdesk2",
        ChildRows{{"ui.juesebanyan.ChuiFengJi", -46.85, -34.55}, {"ui.juesebanyan.PenHu", 83.6, -35.6}});
    // The third desk has its own class, while the first two share MakeupDesk.
    library.bind<MakeupDesk3>("ui.juesebanyan.MakeupDesk3", "juesebanyan_makeupdesk3",
                              ChildRows{{"ui.juesebanyan.KouHong3", 43.4, -81.45},
                                        {"ui.juesebanyan.KouHong4", 97.4, -81.45},
                                        {"ui.juesebanyan.MakeupPlante", -78.45, -58.15}});
    // A name may be repeated, and each row stands for one thing: these five rows use three
    // symbols, with Candy1 and Candy3 in two places each. Mind the spelling too: this symbol ends
    // in ChouDi, the next two in ChouTi2 and ChouTi3, and all three keys use chouti.
    library.bind<MakeupChouDi>("ui.juesebanyan.MakeupChouDi", "juesebanyan_chouti1",
                               ChildRows{{"ui.juesebanyan.Candy2", 1.2, -22.4},
                                         {"ui.juesebanyan.Candy1", -88.9, -22.75},
                                         {"ui.juesebanyan.Candy1", 91.9, -22},
                                         {"ui.juesebanyan.Candy3", -46.9, -15.95},
                                         {"ui.juesebanyan.Candy3", 46.1, -15.95}});
    library.bind<MakeupChouDi>(
        "ui.juesebanyan.MakeupChouTi2", "juesebanyan_chouti2",
        ChildRows{{"ui.juesebanyan.BigHamburger", -65.45, -11.45}, {"ui.juesebanyan.BigHamburger", 43.2, -11.45}});
    library.bind<MakeupChouDi>("ui.juesebanyan.MakeupChouTi3", "juesebanyan_chouti3",
                               ChildRows{{"ui.juesebanyan.Cake1", -49.05, -9.4}, {"ui.juesebanyan.Cake2", 51.8, 2}});
    library.bind<MakeupDengZi>("ui.juesebanyan.MakeupDengZi");
    library.bind<MakeupPlante>("ui.juesebanyan.MakeupPlante");
}

void registerMakeupTools(Library& library) {
    // Binds KouHong1 to KouHong4. The first two lie on the first desk and the last two on the
    // third.
    for (int shade = 1; shade <= 4; ++shade) library.bind<KouHong>(concat("ui.juesebanyan.KouHong", shade));
    library.bind<MakeupTool>("ui.juesebanyan.FenDi", ToolPoints{{0, 0}, {0, -50}},
                             Traits{.bottomOffset = -30});  // the powder puff
    library.bind<PenHu>("ui.juesebanyan.PenHu");
    library.bind<ChuiFengJi>("ui.juesebanyan.ChuiFengJi");
    // No class of its own is needed, since the traits alone set its type and keep it from being
    // reborn.
    library.bind<InteractiveObj>("ui.juesebanyan.MianMo", Traits{.type = TYPE_MIAN_MO, .canReborn = false});
}

}  // namespace

void registerSymbols(Library& library) {
    library.bind<JueSeBanYan>("ui.stores.JueSeBanYan");
    registerRoom(library);
    registerWardrobe(library);
    registerMakeupTables(library);
    registerMakeupTools(library);
}

}  // namespace stage
