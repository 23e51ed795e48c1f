/*
 * Compares pictures shrunk by fitted() with the same pictures drawn by the renderer. The first
 * test settles which matrices have a fit and that whole-pixel moves do not change it. The second
 * draws noise through GpuPainter, reads the frame back, makes the copy for the same matrix, places
 * it by fittedArea() and looks for the largest difference in a colour channel.
 */
#include <random>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/fitting.h"
#include "desktop/gpu_painter.h"
#include "runtime/pixel_grid.h"

// A copy of a picture at its fit must show what the driver's smoothing shows of the picture there.

namespace desktop {
namespace {

using namespace runtime;

constexpr int WIDTH = 400;
constexpr int HEIGHT = 300;

/// Premultiplied noise, with clear and solid stretches, and a few rows and columns of one colour.
std::shared_ptr<Picture> noise(int width, int height) {
    auto picture = std::make_shared<Picture>(width, height);
    // The fixed seed gives the same picture on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> byte(0, 255);
    std::span<std::uint32_t> pixels = picture->edit();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The left quarter is solid from top to bottom, and the top fifth is clear in the
            // other columns. For 171 by 133 that is x below 42 and y below 26. The borders between
            // these parts are sharp edges for the smoothing.
            const std::uint32_t alpha = x < width / 4 ? 255 : y < height / 5 ? 0 : byte(random);
            // Scaling by alpha keeps a channel from exceeding it, as premultiplied colour
            // requires: alpha 128 with a random 100 gives 12800 / 255 = 50.
            const auto channel = [&] { return alpha == 0 ? 0 : byte(random) * alpha / 255; };
            pixels[y * width + x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
        }
    }
    return picture;
}

TEST(Fitting, FitsAreOfUprightPicturesThatDoNotGrowNorLieOnPixels) {
    EXPECT_EQ(fitOf(Matrix::scaling(2.0 / 3, 2.0 / 3) * Matrix{}), (Fit{2.0 / 3, 2.0 / 3, 0, 0}));
    // Offsets count steps of 1/STEPS pixel above the whole pixel below. So 10.25 leaves a quarter,
    // and -3.5, which lies half a pixel above -4, leaves a half.
    EXPECT_EQ(fitOf(Matrix::translation({10.25, -3.5})), (Fit{1, 1, Fit::STEPS / 4, Fit::STEPS / 2}));
    // Moved by whole pixels, and by a rounding error beyond them, it keeps its fit.
    const Matrix shrunk = Matrix::translation({5 + 1.0 / 3, 7}) * Matrix::scaling(0.5, 0.75);
    EXPECT_EQ(fitOf(shrunk), fitOf(Matrix::translation({40 + 1e-12, -1}) * shrunk));
    EXPECT_EQ(fitOf(shrunk)->offsetX, Fit::STEPS / 3);
    // In order: a whole-pixel move at full size, which needs no smoothing, a growing width, a
    // mirrored picture, a turned one, and one with no width at all.
    for (const Matrix& matrix :
         {Matrix::translation({3, 4}), Matrix::scaling(1.5, 1), Matrix::scaling(-0.5, 0.5),
          Pose{.scaleX = 0.5, .scaleY = 0.5, .rotation = 10}.matrix(), Matrix::scaling(0, 0.5)}) {
        EXPECT_FALSE(fitOf(matrix)) << matrix.a << " " << matrix.b << " " << matrix.tx;
    }
}

TEST(Fitting, ACopyAtItsFitShowsWhatSmoothingShows) {
    // The offscreen driver needs no display, yet the test still asks for an accelerated renderer,
    // since it is the driver's smoothing that sets the standard.
    ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    ASSERT_TRUE(renderer && GpuPainter::canUse(*renderer)) << SDL_GetError();
    {
        // The painter lives in a block of its own so that it is gone before the renderer it draws
        // with is destroyed.
        GpuPainter plain(*renderer, false);
        const auto picture = noise(171, 133);
        const Point size{double(picture->width()), double(picture->height())};
        // Shrunk as the scenes' pictures are, by little and by much, unevenly, and moved by parts of a pixel.
        for (const auto& [scale, place] : {std::pair{Point{2.0 / 3, 2.0 / 3}, Point{20, 30}},
                                           {{2.0 / 3, 2.0 / 3}, {20 + 1.0 / 3, 30 + 2.0 / 3}},
                                           {{1, 1}, {10.5, 7.25}},
                                           {{0.5, 0.9}, {200.125, 100.8}},
                                           {{0.46, 0.46}, {300.6, 200.2}}}) {
            const Matrix matrix = Matrix::translation(place) * Matrix::scaling(scale.x, scale.y);
            const std::optional<Fit> fit = fitOf(matrix);
            ASSERT_TRUE(fit);
            plain.paint({draw::Image{picture, picture->version(), matrix}}, {});
            Picture shown(WIDTH, HEIGHT);
            // The frame must be read after the painting, and in ARGB8888, which has the same
            // channel order as Picture's pixels. A row is WIDTH * 4 bytes long.
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.edit().data(), WIDTH * 4);

            const Picture copy = fitted(*picture, *fit);
            const Rect area = fittedArea(size, matrix, *fit);
            ASSERT_EQ(Point(copy.width(), copy.height()), Point(area.width, area.height));
            const Rect covered = pixelsWithin(matrix.apply(Rect(0, 0, size.x, size.y)));
            int most = 0;
            for (int y = static_cast<int>(covered.top()); y < covered.bottom(); ++y) {
                for (int x = static_cast<int>(covered.left()); x < covered.right(); ++x) {
                    const std::uint32_t want = shown.pixels()[y * WIDTH + x];
                    // The copy's pixels count from the corner of `area`, the frame's from the
                    // corner of the window. With an area at 20, 30 the window's pixel 25, 32 is
                    // pixel 5, 2 of the copy.
                    const std::uint32_t got =
                        copy.pixels()[(y - static_cast<int>(area.y)) * copy.width() + x - static_cast<int>(area.x)];
                    // Blue, green and red are compared, and alpha is left out. Premultiplied
                    // colours equal those of the frame only where black lies beneath them.
                    for (const int shift : {0, 8, 16}) {
                        most = std::max(most, std::abs(int(want >> shift & 0xff) - int(got >> shift & 0xff)));
                    }
                }
            }
            // One step in 255 is allowed for rounding, and the worst channel of the worst pixel
            // has to keep to it.
            EXPECT_LE(most, 1) << "at " << place.x << ", " << place.y;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

}  // namespace
}  // namespace desktop
