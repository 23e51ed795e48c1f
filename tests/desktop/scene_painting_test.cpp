#include <SDL.h>

#include "desktop/gpu_painter.h"
#include "play/floor/day_night.h"
#include "shell/scene_table.h"
#include "support/park_test.h"

// The screen painter takes short cuts through its layers. Whole scenes, by day and by night with every lamp lit, must
// come out as when it paints each layer whole, but for the rounding of the blending.

namespace desktop {
namespace {

using namespace runtime;

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

struct Unlike {
    int pixels = 0;  ///< that differ by more than the rounding
    int most = 0;    ///< in any channel
};

Unlike compare(const Picture& shown, const Picture& expected, int rounding) {
    Unlike unlike;
    const auto others = expected.pixels();
    size_t index = 0;
    for (const std::uint32_t pixel : shown.pixels()) {
        const std::uint32_t other = others[index++];
        int most = 0;
        for (const int shift : {0, 8, 16}) {
            most = std::max(
                most, std::abs(static_cast<int>(pixel >> shift & 0xff) - static_cast<int>(other >> shift & 0xff)));
        }
        unlike.pixels += most > rounding;
        unlike.most = std::max(unlike.most, most);
    }
    return unlike;
}

class ScenePainting : public support::ParkTest {
protected:
    ScenePainting() {
        EXPECT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, 0);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        EXPECT_TRUE(renderer_ && GpuPainter::canUse(*renderer_)) << SDL_GetError();
        painter_.emplace(*renderer_);
        plainPainter_.emplace(*renderer_, false);
    }

    ~ScenePainting() override {
        painter_.reset();
        plainPainter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_VideoQuit();
    }

    Picture shown(GpuPainter& painter, const DrawList& list) {
        // Twice, for the second frame is painted from the caches.
        painter.paint(list, {});
        painter.paint(list, {});
        Picture picture(WIDTH, HEIGHT);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.edit().data(), WIDTH * 4);
        return picture;
    }

    /// What the stage shows now, painted both ways.
    Unlike unlikeness() {
        const DrawList list = makeDrawList(stage(), {.area = stage().screen()});
        return compare(shown(*painter_, list), shown(*plainPainter_, list), ROUNDING);
    }

    static constexpr int ROUNDING = 2;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<GpuPainter> painter_;
    std::optional<GpuPainter> plainPainter_;
};

TEST_F(ScenePainting, EveryScenePaintsAsWithWholeLayersByDayAndByNight) {
    for (int number = 1; number <= shell::SCENE_COUNT; ++number) {
        openScene(number);
        for (const bool night : {false, true}) {
            if (night) {
                play::DayNightListener::getInstance().change();
                for (DisplayObject* lamp : park::onStage<play::DarkLayer>()->children()) lamp->setVisible(true);
                game.waitFrames(30);  // until the night pictures have faded in
            }
            for (const double x : {0.0, scene().viewWidth() / 2, scene().viewWidth()}) {
                look(x);
                const Unlike unlike = unlikeness();
                SCOPED_TRACE(concat(shell::storeInfo(number).key, night ? " by night at " : " by day at ", x));
                EXPECT_EQ(unlike.pixels, 0) << "by up to " << unlike.most;
            }
            if (night) play::DayNightListener::getInstance().change();
        }
    }
}

}  // namespace
}  // namespace desktop
