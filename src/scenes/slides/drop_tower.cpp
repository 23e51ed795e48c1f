#include "scenes/slides/drop_tower.h"

#include "core/log_app.h"
#include "core/sound_ctrller.h"

namespace slides {
namespace {

/// The tread of a step, from its back edge to its front edge.
struct Tread {
    double back;
    double front;
};
constexpr Tread TREADS[] = {{152, 180}, {233, 262}, {320, 360}};

constexpr int SETTING_OFF = 2;

}  // namespace

WuGui::WuGui(const Symbol& art) : RiderPlaces(art, "huatipapa_wugui", {-260, -100, 560, 220}, {0, 0, 0}, SEATED) {
    mountPlacesIn(container_);
    setHook(SETTING_OFF, {*this, [] { showFx("audio/huati/shengjiang.mp3"); }});
}

bool WuGui::reaches(Point point) const {
    const double heightOnTurtle = point.y + container_.child("p1").y();  // the seats are in a row
    return std::abs(point.x) < 50 && std::abs(heightOnTurtle) <= 80;
}

void WuGui::lift() {
    play();  // its art stops when it is back at frame 1
    LogApp::getInstance().logEvent("乌龟升降");
}

bool TiaoLouJi::accepts(const Landing& at) const {
    if (at.isPerson) return std::abs(at.point.x) < 87 && at.point.y < 360;
    return at.left > -107 && at.right < 107 && at.bottom < 348;
}

double TiaoLouJi::settle(const Landing& at) const {
    const double level = at.isPerson ? at.point.y : at.foot;
    for (const auto [back, front] : TREADS) {
        if (level <= front) return std::max(0.0, back - level);
    }
    return 0;
}

}  // namespace slides
