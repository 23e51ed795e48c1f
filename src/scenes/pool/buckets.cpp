/*
 * Keeps bottles and skewers upright in two buckets that differ only in key, shape and first
 * contents. Bucket turns an item before Surface places it, and turns the items again once Surface
 * has restored them.
 */
#include "scenes/pool/buckets.h"

namespace pool {
namespace {

// The old turn is cleared first, so that an item is judged by its own shape: 80 by 20 is turned to
// 90 degrees, while 20 by 80 and squares stay at 0.
void standUpright(InteractiveObj& item) {
    item.setRotation(0);
    if (item.width() > item.height()) item.setRotation(90);
}

}  // namespace

Bucket::Bucket(const Symbol& art, const std::string& key, const BucketShape& shape, const ChildRows& defaults)
    : Surface(art, {.key = key, .refuses = {TYPE_PERSON}, .layer = "container", .defaults = defaults}), shape_(shape) {}

bool Bucket::accepts(const Landing& at) const {
    // The sides must fit between -71 and 70, but the height need only reach a band: for the
    // bottles, a top of -60 with a bottom of -40 passes, while a bottom of -50 is too high.
    return at.left > -71 && at.right < 70 && at.bottom > shape_.highestBottom && at.top < shape_.lowestTop;
}

void Bucket::handleDrop(InteractiveObj& item) {
    standUpright(item);
    Surface::handleDrop(item);
}

void Bucket::recover() {
    Surface::recover();
    for (InteractiveObj* item : layer().children<InteractiveObj>()) standUpright(*item);  // rows hold no rotation
}

JiuTong::JiuTong(const Symbol& art)
    : Bucket(art, "yongchi_jiutong", {.highestBottom = -44, .lowestTop = -35, .line = 0},
             {{"ui.yongchi.JiuPing", 40.75, -46},
              {"ui.yongchi.JiuPing", 2.75, -46},
              {"ui.yongchi.JiuPing", -37.9, -43.05},
              {"ui.yongchi.JiuPing", -17.55, -32.15},
              {"ui.yongchi.JiuPing", 24.8, -32.15}}) {}

ShuiGuoTong::ShuiGuoTong(const Symbol& art)
    : Bucket(art, "yongchi_shuiguotong", {.highestBottom = -27, .lowestTop = 6, .line = 12},
             {{"ui.yongchi.ShuiGuoChuan1", -35.55, -44.8},
              {"ui.yongchi.ShuiGuoChuan2", -16.95, -46.35},
              {"ui.yongchi.ShuiGuoChuan3", 6.25, -48.1},
              {"ui.yongchi.ShuiGuoChuan4", 28.25, -45},
              {"ui.yongchi.ShuiGuoChuan5", 42.45, -42.85}}) {}

}  // namespace pool
