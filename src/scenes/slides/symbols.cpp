/*
 * Connects the class paths used by the slides area's art and tables to the C++ classes that give
 * them their behaviour. It is one list of bindings, each pairing a path with a type.
 */
#include "scenes/slides/symbols.h"

#include "runtime/library.h"
#include "scenes/slides/big_slide.h"
#include "scenes/slides/cableway.h"
#include "scenes/slides/carousel.h"
#include "scenes/slides/climbing_wall.h"
#include "scenes/slides/coin_crab.h"
#include "scenes/slides/drop_tower.h"
#include "scenes/slides/octopus_ride.h"
#include "scenes/slides/playground.h"
#include "scenes/slides/sand_pile.h"

namespace slides {

void registerSymbols(Library& library) {
    library.bind<HuaTiStore>("ui.stores.HuaTiStore");

    // The rows of HuaTiStoreData use these same strings, so a path changed here must change there
    // too. Some rows, such as the lamps and plants, have no class bound here, and some classes,
    // such as WuGui, have no row there.
    library.bind<ZhuanZhuanZhuan>("ui.huatipanpa.ZhuanZhuanZhuan");
    library.bind<PanYan>("ui.huatipanpa.PanYan");
    library.bind<DaHuaTi>("ui.huatipanpa.DaHuaTi");
    library.bind<PlaceHolder>("ui.huatipanpa.PlaceHolder");
    library.bind<ShaBao>("ui.huatipanpa.ShaBao");
    library.bind<DaSuoDao>("ui.huatipanpa.DaSuoDao");
    library.bind<TiaoLouJi>("ui.huatipanpa.TiaoLouJi");
    library.bind<WuGui>("ui.huatipanpa.WuGui");
    library.bind<SuoDaoRuKou>("ui.huatipanpa.SuoDaoRuKou");
    library.bind<SuoDaoKouGan>("ui.huatipanpa.SuoDaoKouGan");
    library.bind<SuoDaoKouCrab>("ui.huatipanpa.SuoDaoKouCrab");
}

}  // namespace slides
