#include <SDL.h>

#include "desktop/gpu_painter.h"
#include "play/floor/day_night.h"
#include "shell/scene_table.h"
#include "support/park_test.h"

// The screen painter takes short cuts through its layers. Whole scenes, by day and by night with every lamp lit, must
// come out as when it paints each layer whole, but for the rounding of the blending.

namespace desktop {

void PrintTo(GpuPainter::Night night, std::ostream* out) {
    constexpr std::array NAMES{"None", "Darkened", "Brightened", "AsLayer"};
    *out << NAMES.at(static_cast<size_t>(night));
}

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
        ScreenPainter::leaveOutDepth();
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
    Unlike unlikeness(int rounding) {
        const DrawList list = makeDrawList(stage(), {.area = stage().screen()});
        return compare(shown(*painter_, list), shown(*plainPainter_, list), rounding);
    }

    /// Calls `paint(night)` with each scene in view at its start, middle and end, by day and by night with every lamp
    /// lit.
    void eachView(const std::function<void(bool night)>& paint) {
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
                    SCOPED_TRACE(concat(shell::storeInfo(number).key, night ? " by night at " : " by day at ", x));
                    paint(night);
                }
                if (night) play::DayNightListener::getInstance().change();
            }
        }
    }

    static constexpr int ROUNDING = 2;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<GpuPainter> painter_;
    std::optional<GpuPainter> plainPainter_;
};

TEST_F(ScenePainting, EveryScenePaintsAsWithWholeLayersByDayAndByNight) {
    eachView([&](bool night) {
        // By night each picture beneath is darkened as it is painted, and so rounded once more where pictures
        // overlap; where the lamps shine, that is brightened again by up to 1 / (1 - 0.3).
        const Unlike unlike = unlikeness(night ? ROUNDING + 2 : ROUNDING);
        EXPECT_EQ(unlike.pixels, 0) << "by up to " << unlike.most;
    });
}

TEST_F(ScenePainting, EveryScenesNightIsPaintedTheQuickWay) {
    eachView([&](bool night) {
        painter_->paint(makeDrawList(stage(), {.area = stage().screen()}), {});
        EXPECT_EQ(painter_->lastNight(), night ? GpuPainter::Night::Brightened : GpuPainter::Night::None);
    });
}

/// A soft round patch of light, or a striped ground, to be painted.
std::shared_ptr<Picture> drawnPicture(int width, int height, bool ground) {
    auto picture = std::make_shared<Picture>(width, height);
    std::span<std::uint32_t> pixels = picture->edit();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double off = std::hypot(x - width / 2.0, y - height / 2.0) / (width / 2.0);
            const auto alpha = static_cast<std::uint32_t>(255 * std::clamp(1.5 - 1.5 * off, 0.0, 1.0));
            const std::uint32_t stripe = (x / 7 + y / 5) % 3 * 0x304050 + 0xff203010;
            pixels[y * width + x] = ground ? stripe : alpha << 24 | alpha << 16 | alpha << 8 | alpha;
        }
    }
    return picture;
}

TEST_F(ScenePainting, LampsThatMoveComeOutAsWithWholeLayers) {
    const Rect screen(0, 0, WIDTH, HEIGHT);
    const auto ground = drawnPicture(WIDTH, HEIGHT, true);
    const auto light = drawnPicture(180, 150, false);
    const auto night = [&](Point shift, const std::vector<Point>& lamps, double dark) {
        DrawList list{draw::Image{ground, ground->version()}, draw::Layer{.area = screen, .shade = true},
                      draw::Fill{.rect = screen, .colour = {.alpha = dark}}};
        for (const Point& lamp : lamps) {
            list.push_back(
                draw::Image{.picture = light, .matrix = Matrix::translation(lamp + shift), .blend = Blend::Erase});
        }
        list.push_back(draw::End{});
        return list;
    };
    // Two lamps whose patches overlap, and one apart: moved by whole pixels and by less, beyond the screen's edge and
    // on until one of them is gone from the list, as from a scene's, one of them put out, two swapped about within the
    // same box, and under a deeper night.
    const std::vector<Point> lamps{{300, 200}, {420, 260}, {1500, 700}};
    const std::vector<Point> swapped{{300, 260}, {420, 200}, {1500, 700}};
    const struct {
        Point shift;
        std::vector<Point> lamps;
        double dark = 0.3;
    } frames[]{{{0, 0}, lamps},
               {{40, 0}, lamps},
               {{80, -3}, lamps},
               {{80.5, -3}, lamps},
               {{-380, 0}, lamps},
               {{-340, 0}, lamps},
               {{-520, 0}, {lamps[1], lamps[2]}},
               {{0, 0}, lamps},
               {{0, 0}, swapped},
               {{0, 0}, swapped, 0.5},
               {{0, 0}, {lamps[0], lamps[2]}}};
    for (const auto& [shift, lit, dark] : frames) {
        const DrawList list = night(shift, lit, dark);
        painter_->paint(list, {});
        Picture picture(WIDTH, HEIGHT);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.edit().data(), WIDTH * 4);
        const Unlike unlike = compare(picture, shown(*plainPainter_, list), ROUNDING);
        EXPECT_EQ(unlike.pixels, 0) << "by up to " << unlike.most << " with the lamps moved by " << shift.x << ", "
                                    << shift.y << ", " << lit.size() << " lit, in a night of " << dark;
    }
}

TEST_F(ScenePainting, ShortListsComeOutAsWithWholeLayers) {
    const Rect screen(0, 0, WIDTH, HEIGHT);
    const auto ground = drawnPicture(WIDTH, HEIGHT, true);
    const auto patch = drawnPicture(180, 150, false);
    // Too wide to share a texture with the patches, which do share one.
    const auto band = drawnPicture(1100, 300, true);
    const auto patchAt = [&](Point place, double alpha = 1) {
        return draw::Image{.picture = patch, .matrix = Matrix::translation(place), .alpha = alpha};
    };
    const struct {
        const char* what;
        DrawList list;
    } cases[]{
        // What lies beneath, a picture among others and a fill, is darkened; a picture above is not.
        {"a night without lamps",
         {draw::Image{ground, ground->version()}, patchAt({250, 200}, 0.8),
          draw::Fill{.rect = {600, 300, 200, 100}, .colour = Colour::rgb(0x3080c0)},
          draw::Layer{.area = screen, .shade = true}, draw::Fill{.rect = screen, .colour = {.alpha = 0.3}}, draw::End{},
          patchAt({700, 250})}},
        // Not a night, but a page dimmed with its lamps rubbed out: painted as what it is.
        {"a dim that is no shade",
         {draw::Image{ground, ground->version()}, draw::Layer{.area = screen},
          draw::Fill{.rect = screen, .colour = {.alpha = 0.3}},
          draw::Image{.picture = patch, .matrix = Matrix::translation({300, 200}), .blend = Blend::Erase}, draw::End{},
          draw::Fill{.rect = screen, .colour = {.alpha = 0.5}}, patchAt({700, 250})}},
        // The second patch lies over the band, and must not join the first in a batch before it; the third lies apart.
        {"patches batched around a band",
         {draw::Image{ground, ground->version()}, patchAt({100, 100}),
          draw::Image{.picture = band, .matrix = Matrix::translation({150, 120}), .alpha = 0.6}, patchAt({300, 150}),
          patchAt({1500, 700})}},
    };
    for (const auto& [what, list] : cases) {
        const Unlike unlike = compare(shown(*painter_, list), shown(*plainPainter_, list), ROUNDING);
        EXPECT_EQ(unlike.pixels, 0) << "by up to " << unlike.most << " in " << what;
    }
}

TEST_F(ScenePainting, ANightThatCannotBePaintedTheQuickWayIsPaintedAsALayerAndSaysSoOnce) {
    const Rect screen(0, 0, WIDTH, HEIGHT);
    const auto ground = drawnPicture(WIDTH, HEIGHT, true);
    const auto light = drawnPicture(180, 150, false);
    const DrawList list{draw::Image{ground, ground->version()}, draw::Layer{.area = screen, .shade = true},
                        draw::Fill{.rect = screen, .colour = Colour::rgb(0x101040, 0.3)},
                        draw::Image{.picture = light, .matrix = Matrix::translation({300, 200}), .blend = Blend::Erase},
                        draw::End{}};
    const Unlike unlike = compare(shown(*painter_, list), shown(*plainPainter_, list), ROUNDING);
    EXPECT_EQ(unlike.pixels, 0) << "by up to " << unlike.most;
    EXPECT_EQ(painter_->lastNight(), GpuPainter::Night::AsLayer);
    EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("0x101040")));
}

TEST_F(ScenePainting, TintedGroupsComeOutAsWithWholeLayers) {
    const Rect screen(0, 0, WIDTH, HEIGHT);
    const auto ground = drawnPicture(WIDTH, HEIGHT, true);
    const auto patch = drawnPicture(180, 150, false);
    // Patches that overlap, one faint and one between pixels, as silhouettes in two colours, tinted in part, and tinted
    // out of range.
    for (const ColourTransform& tint :
         {ColourTransform::tint(Colour::rgb(0x5b1a1a)), ColourTransform::tint(Colour::rgb(0xfff8f0)),
          ColourTransform::tint(Colour::rgb(0x58b876), 0.4), ColourTransform{{0.5, 0.8, 1}, {0.3, 0, 0}},
          ColourTransform{{2, 1, 1}}}) {
        const DrawList list{draw::Image{ground, ground->version()},
                            draw::Layer{.area = {200, 150, 400, 300}, .colour = tint},
                            draw::Image{.picture = patch, .matrix = Matrix::translation({250, 200})},
                            draw::Image{.picture = patch, .matrix = Matrix::translation({330.5, 240.25}), .alpha = 0.6},
                            draw::Image{.picture = patch, .matrix = Matrix::translation({300, 280})},
                            draw::End{}};
        // A silhouette painted picture by picture is rounded once more for each picture that overlaps another.
        const Unlike unlike = compare(shown(*painter_, list), shown(*plainPainter_, list), ROUNDING + 1);
        EXPECT_EQ(unlike.pixels, 0) << "by up to " << unlike.most << " tinted by " << tint.multiplier.red;
    }
}

TEST_F(ScenePainting, ASilhouetteIsKeptOnlyInItsTintedCopy) {
    GpuPainter painter(*renderer_);
    const auto shadow = drawnPicture(1200, 800, false);
    const DrawList list{draw::Layer{.area = {0, 0, 1200, 800}, .colour = ColourTransform::tint(Colour::rgb(0x55364a))},
                        draw::Image{.picture = shadow}, draw::End{}};
    shown(painter, list);
    EXPECT_EQ(painter.mostTextureBytes(), size_t{4} * 1200 * 800);
}

}  // namespace
}  // namespace desktop
