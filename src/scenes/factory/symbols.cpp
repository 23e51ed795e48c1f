/*
 * Ties the factory's symbol names to the classes that bring them to life. registerSymbols is the
 * way in: it binds the store and its dark layer, then calls one helper each for rides, furniture
 * and toys. Whatever follows a name in a binding is extra data for that class, which lets one
 * class serve several symbols.
 */
#include "scenes/factory/symbols.h"

#include "play/characters/animals.h"
#include "play/floor/day_night.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "scenes/common/mimosa.h"
#include "scenes/factory/blocks.h"
#include "scenes/factory/coat_rack.h"
#include "scenes/factory/flying_pad.h"
#include "scenes/factory/hoop.h"
#include "scenes/factory/mat.h"
#include "scenes/factory/photo_booth.h"
#include "scenes/factory/rocket_ride.h"
#include "scenes/factory/station.h"
#include "scenes/factory/suit_pods.h"

namespace factory {
namespace {

void registerRides(Library& library) {
    // Both sizes share a class and differ in the Eclipse they are given.
    library.bind<BengChuangDian>("ui.bcgc.BengChuangDianBig", Eclipse{.a = 300, .b = 105});
    library.bind<BengChuangDian>("ui.bcgc.BengChuangDianSmall", Eclipse{.a = 160, .b = 70});
    library.bind<QiLuoJia>("ui.bcgc.QiLuoJia");
    // The asset id and the animal are what set these four apart, so another pad needs its own
    // pair.
    library.bind<SmallFlyDian>("ui.bcgc.SmallFlyDian1", AssetIds::BCGC_QI_DIAN1, A_CAT);
    library.bind<SmallFlyDian>("ui.bcgc.SmallFlyDian2", AssetIds::BCGC_QI_DIAN2, A_RABBIT);
    library.bind<SmallFlyDian>("ui.bcgc.SmallFlyDian3", AssetIds::BCGC_QI_DIAN3, A_MONEKY);
    library.bind<SmallFlyDian>("ui.bcgc.SmallFlyDian4", AssetIds::BCGC_QI_DIAN4, A_DOG);
}

void registerFurniture(Library& library) {
    library.bind<TaiKongFus>("ui.bcgc.TaiKongFus");
    library.bind<YiMaoJia>("ui.bcgc.YiMaoJia");
    library.bind<PaiZhaoTing>("ui.bcgc.PaiZhaoTing");
    library.bind<BaseLamp>("ui.bcgc.Lamp1", "audio/bengchuang/starspacelamp.mp3");
    library.bind<BaseLamp>("ui.bcgc.Lamp2", "audio/bengchuang/spacelamp.mp3");
    library.bind<HanXiuCao>("ui.bcgc.NHanXiuCao", "audio/bengchuang/hxc_close.mp3", "audio/bengchuang/hxc_open.mp3");
}

void registerToys(Library& library) {
    // Runs from 1 to 5 inclusive, and the number ends both strings: block 3 binds ui.bcgc.JiMu3
    // with bcgc_jimu3.
    for (int block = 1; block <= 5; ++block)
        library.bind<JiMu>(concat("ui.bcgc.JiMu", block), concat("bcgc_jimu", block));
    library.bind<JiMuTong>("ui.bcgc.JiMuTong");
    // The key is the bare name, without the ui.bcgc prefix of its neighbours.
    library.bind<LanQiuJia>("LanQiuJia");
}

}  // namespace

void registerSymbols(Library& library) {
    library.bind<BengChuangFactory>("ui.stores.BengChuangFactory");
    library.bind<DarkLayer>("ui.stores.BengChuangDark");
    registerRides(library);
    registerFurniture(library);
    registerToys(library);
}

}  // namespace factory
