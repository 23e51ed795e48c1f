/*
 * Ties the class paths of shared art to C++ classes, each with the arguments its constructor takes
 * after the art. One class can serve several paths, which then differ only in those arguments.
 */
#include "scenes/common/symbols.h"

#include "runtime/library.h"
#include "scenes/common/download_app.h"
#include "scenes/common/fruit.h"
#include "scenes/common/gift_box.h"
#include "scenes/common/photo.h"
#include "scenes/common/swim_ring.h"

namespace common {

void registerSymbols(Library& library) {
    library.bind<Fruit>("Fruit");
    library.bind<Photo>(Photo::CLASS_PATH);
    // These two need no class of their own; the type in their traits is what tells them apart.
    library.bind<InteractiveObj>("Basketball", Traits{.type = TYPE_BASKET_BALL});
    library.bind<InteractiveObj>("ui.youxiting.Coin", Traits{.type = TYPE_COIN});

    library.bind<DownloadApp>("ui.common.DownloadArvel", StoreLinks::ofFamilyApp(1), "下载阿维尔医院");
    library.bind<DownloadApp>("ui.common.DownloadTinsby", StoreLinks::ofFamilyApp(2), "下载婷思比蛋糕店");
    library.bind<DownloadApp>("ui.common.DownloadGrumbo", StoreLinks::ofFamilyApp(3), "下载咕噜宝农场");

    library.bind<GiftBox>("ui.common.GBox1");
    library.bind<GiftBox>("ui.common.GBox2");
    library.bind<GiftBox>("ui.common.GBox3");
    // This box and the next each pass a class path to GiftBox, while the three above rely on its
    // defaults.
    library.bind<GiftBox>("ui.common.GBox4", "ui.dating.LittleDragon");
    library.bind<GiftBox>("ui.common.GBox5", "ui.dating.LittleDuck");
    library.bind<GBox6>("ui.common.GBox6");

    library.bind<NormalSceneItem>("ui.dating.Grass1", Rect{-84, -70, 167, 141});  // a bush of three scenes

    // Each ring has its own key, and its area is given as left, top, width and height: this one
    // spans x from -140 to 150.
    library.bind<YongQuan>("ui.huwai.YongQuan1", "huwai_yongquan1", Rect{-140, -100, 290, 156});
    library.bind<YongQuan>("ui.huwai.YongQuan2", "huwai_yongquan2", Rect{-106, -92, 218, 124});
    library.bind<YongQuan>("ui.huwai.YongQuan3", "huwai_yongquan3", Rect{-95.7, -121.7, 215, 168});
    library.bind<NormalSceneItem>("ui.bcgc.BoLiZhuangShi", Rect{-108, -355, 220, 600});  // the glass column
}

}  // namespace common
