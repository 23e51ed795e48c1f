/*
 * Paints lists of draw steps through SDL and holds the result against the same list painted into a
 * bitmap, then tests how long textures are kept and when they are let go. The fixture opens an
 * offscreen window with the renderer that the test parameter names, and onScreen() and inBitmap()
 * give the two pictures to compare. The tests of the caches make a TextureMemory of their own and
 * count four bytes to a pixel. In them a frame ends for the keepers of textures first and for the
 * memory after them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/gpu_painter.h"
#include "desktop/lamp_boxes.h"
#include "desktop/patches.h"
#include "desktop/screen_painter.h"
#include "runtime/bitmap_painter.h"
#include "runtime/library.h"
#include "runtime/package_file.h"
#include "support/beside_program.h"

namespace desktop {
namespace {

using namespace runtime;

constexpr int WIDTH = 480;
constexpr int HEIGHT = 360;
constexpr Rect SCREEN{0, 0, WIDTH, HEIGHT};
constexpr Colour BACKGROUND = Colour::rgb(0xfff8f0);

/// The greatest difference in any colour channel.
int difference(std::uint32_t a, std::uint32_t b) {
    // Takes the same eight bits out of both pixels. The top eight, the alpha, are left out of the
    // comparison below.
    const auto in = [&](int shift) {
        return std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff));
    };
    return std::max({in(0), in(8), in(16)});
}

// Counts the pixels that differ by more than `tolerance` in some colour channel. Both pictures
// must have the same size, as `b` is read at the index reached in `a`, without a check.
int countUnlike(const Picture& a, const Picture& b, int tolerance) {
    const auto others = b.pixels();
    int count = 0;
    size_t index = 0;
    for (const std::uint32_t pixel : a.pixels()) count += difference(pixel, others[index++]) > tolerance;
    return count;
}

/// Runs with each kind of SDL renderer.
class ScreenPainting : public testing::TestWithParam<SDL_RendererFlags> {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
        ScreenPainter::leaveOutDepth();
        window_ = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, 0);
        renderer_ = SDL_CreateRenderer(window_, -1, GetParam());
        ASSERT_TRUE(renderer_) << SDL_GetError();
        painter_ = ScreenPainter::create(*renderer_);
        // Makes sure that each parameter really tests a painter of its own. Without this, a
        // fallback to the other painter would pass unnoticed, with one of them tested twice.
        ASSERT_EQ(dynamic_cast<GpuPainter*>(painter_.get()) != nullptr, GetParam() == SDL_RENDERER_ACCELERATED);
        library().add(std::make_shared<Package>(readPackageFile(besideProgram("fixtures/desktop.pack")).value()));
    }

    // Goes backwards through SetUp(): the painter was made on the renderer and the renderer on the
    // window, so each must go before what it stands on.
    void TearDown() override {
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_VideoQuit();
    }

    Picture onScreen(const DrawList& list) {
        painter_->paint(list, BACKGROUND);
        Picture picture(WIDTH, HEIGHT);
        // The pixels are 32 bits each, so a row takes WIDTH * 4 bytes. The format asked for puts
        // them in the order that the bitmap's pixels have, whatever the renderer uses itself.
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.edit().data(), WIDTH * 4);
        return picture;
    }

    static Picture inBitmap(const DrawList& list) {
        Picture picture(WIDTH, HEIGHT);
        // The background is painted as a step of its own, since this paint() takes no colour to
        // clear with, unlike the one of the screen painter.
        paint({draw::Fill{.rect = SCREEN, .colour = BACKGROUND}}, picture);
        paint(list, picture);
        return picture;
    }

    // Lists the steps that show one library symbol at a pose. The container lives only as long as
    // this call, so the list has to serve without it.
    static DrawList drawn(std::string_view path, const Pose& pose, double alpha = 1) {
        const auto root = make<Container>();
        Clip& clip = addSymbol(*root, path);
        clip.setPose(pose);
        clip.setAlpha(alpha);
        return makeDrawList(*root, {.area = SCREEN});
    }

    /// Something of every kind of step, and a night over part of it.
    static DrawList testPicture() {
        DrawList list;
        const auto add = [&](const DrawList& steps) { list.insert(list.end(), steps.begin(), steps.end()); };
        // Puts steps between a group and its End. Each Window or Layer must be closed this way, or
        // the steps added later would fall into it too.
        const auto within = [&](const draw::Step& group, const DrawList& steps) {
            add({group});
            add(steps);
            add({draw::End{}});
        };
        const auto star = [](double x, double y, double scale = 1, double turn = 0) {
            return drawn("test.Star", {{x, y}, scale, scale, turn});
        };
        add(star(250, 40));  // half hidden by the wall, which shows only through a window
        within(draw::Window{{250, 0, 230, 150}}, drawn("test.Wall", {{300, 100}}));
        add(star(60, 60, 1.4, 20));
        add(star(150, 40, 0.35));
        // A negative scale mirrors the star, and the half alpha comes on top, so that both are
        // tested together.
        add(drawn("test.Star", {{180, 90}, -1}, 0.5));
        add(drawn("test.Badge", {{400, 70}, 1, 1, -15}));
        within(draw::Window{{300, 150, 45, 45}}, star(300, 190, 1, 45));
        within(
            draw::Layer{
                .area = {10, 140, 100, 100}, .alpha = 0.8, .colour = ColourTransform::tint(Colour::rgb(0x58b876), 0.7)},
            star(60, 190));
        within(draw::Layer{.area = {110, 140, 100, 100}, .colour = {{1.5, 1, 1}, {0, 0.4, -0.3}}}, star(160, 190));
        // A bent line of four points, a line of a single point, which has no length to draw along,
        // and a rect turned by its matrix.
        add({draw::Stroke{{{370, 170}, {460, 230}, {380, 220}, {450, 170}}, 14, {}, Colour::rgb(0xf58e46, 0.6)},
             draw::Stroke{{{240, 200}}, 20, {}, Colour::rgb(0x5b9fe3)},
             draw::Fill{
                 {-30, -10, 60, 20}, Pose{.position = {60, 300}, .rotation = 30}.matrix(), Colour::rgb(0xb78ae0)}});

        // A night, with a lamp and a line rubbed out of it.
        DrawList night{draw::Fill{.rect = {0, 250, WIDTH, 110}, .colour = {.alpha = 0.3}}, star(240, 305).at(0),
                       draw::Stroke{{{330, 280}, {440, 330}}, 16, {}, {}, Blend::Erase}};
        // The star must stay the second step of `night` and be an Image, since std::get throws for
        // any other kind of step.
        std::get<draw::Image>(night[1]).blend = Blend::Erase;
        // The layer keeps the erasing to the night. Erased straight on the screen, the star and
        // the line would take the picture below away as well.
        within(draw::Layer{.area = {0, 250, WIDTH, 110}}, night);

        return list;
    }

    /// `list` with a full-screen night over it, in which lamps shine.
    static DrawList underANight(DrawList list, const DrawList& lamps) {
        list.push_back(draw::Layer{.area = SCREEN, .shade = true});
        list.push_back(draw::Fill{.rect = SCREEN, .colour = {.alpha = 0.3}});
        // Each lamp is copied, so the caller's list keeps its blend. The steps must be images:
        // std::get throws for others.
        for (draw::Step lamp : lamps) {
            std::get<draw::Image>(lamp).blend = Blend::Erase;
            list.push_back(lamp);
        }
        list.push_back(draw::End{});
        return list;
    }

    Launch launch_;
    // Null until SetUp() gets that far. TearDown() also runs after a SetUp() that failed half way.
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<ScreenPainter> painter_;
};

TEST_P(ScreenPainting, TheTestPictureComesOutAsInABitmap) {
    const DrawList list = testPicture();
    const Picture expected = inBitmap(list);
    // Two pixels of the expected picture are checked by value first. The comparison further down
    // could not tell if both painters made the same mistake.
    const auto at = [&](int x, int y) { return expected.pixels()[y * WIDTH + x]; };
    EXPECT_EQ(at(240, 305), 0xfffff8f0) << "the lamp rubs out only the night";
    EXPECT_EQ(at(460, 54), 0xff2040c0) << "the mask hides the badge's end";
    // The same list is painted twice, since the second frame can draw from what the first has left
    // in the caches, which is another path through the painter.
    for (const char* frame : {"first", "from the caches"}) {
        const Picture shown = onScreen(list);
        // Of the 172800 pixels, up to 149 may be off by more than 12, which leaves room for edges
        // smoothed in another way. None may be off by more than 80, as a missing or misplaced
        // shape would be.
        EXPECT_LT(countUnlike(shown, expected, 12), 150) << frame;  // the small star is smoothed differently
        EXPECT_EQ(countUnlike(shown, expected, 80), 0) << frame;
    }
}

TEST_P(ScreenPainting, ANightOverTheWholeScreenComesOutAsInABitmap) {
    const DrawList lamps{drawn("test.Star", {{60, 60}, 1.2}).at(0), drawn("test.Star", {{400, 300}, 0.8}).at(0)};
    const DrawList list = underANight(testPicture(), lamps);
    const Picture expected = inBitmap(list);
    const std::uint32_t byDay = inBitmap(testPicture()).pixels()[10 * WIDTH + 240];
    const std::uint32_t byNight = expected.pixels()[10 * WIDTH + 240];
    for (const int shift : {0, 8, 16}) {
        // Black at an alpha of 0.3 leaves 0.7 of each channel: 255 becomes 178.5, and the margin
        // of 1 takes either way of rounding it.
        EXPECT_NEAR(byNight >> shift & 0xff, (byDay >> shift & 0xff) * 0.7, 1) << "far from the lamps, it is dark";
    }
    for (const char* frame : {"first", "from the caches"}) {
        const Picture shown = onScreen(list);
        EXPECT_LT(countUnlike(shown, expected, 12), 150) << frame;
        EXPECT_EQ(countUnlike(shown, expected, 80), 0) << frame;
    }
}

TEST_P(ScreenPainting, TilesShowNoSeams) {
    // Whole and broken positions, shrunk, mirrored, enlarged and turned. Most are half
    // transparent, since an overlap of opaque tiles would not show. Where two tiles at 0.5
    // overlap, the red channel, 255 behind and 32 in the wall, would come to about 88 instead of
    // 144, far beyond the tolerance of 3.
    const std::pair<Pose, double> views[]{{{{240, 180}, 1, 1}, 1},
                                          {{{240.5, 180.5}, 1, 1}, 0.5},
                                          {{{100.3, 77.7}, 0.667, 0.667}, 1},
                                          {{{240.25, 180}, -0.41, 0.41}, 0.5},
                                          {{{33.1, 9.9}, 3.7, 3.7}, 0.5},
                                          {{{240, 180}, 0.9, 0.9, 33}, 0.5}};
    for (const auto& [pose, alpha] : views) {
        const DrawList wall = drawn("test.Wall", pose, alpha);
        // A wall drawn in one step has no seams, and the test would then prove nothing.
        ASSERT_GT(wall.size(), 1);
        const Picture even = inBitmap({draw::Fill{.rect = SCREEN, .colour = Colour::rgb(0x2040c0, alpha)}});
        EXPECT_EQ(countUnlike(onScreen(wall), even, 3), 0) << pose.scaleX;
    }
}

TEST_P(ScreenPainting, AnEditedPictureIsShownAnew) {
    // Both rounds show the same Picture object. A painter that knew it by its address alone would
    // show red again in the second round.
    const auto picture = std::make_shared<Picture>(4, 4);
    for (const std::uint32_t colour : {0xffff0000, 0xff00ff00}) {
        std::ranges::fill(picture->edit(), colour);
        EXPECT_EQ(difference(onScreen({draw::Image{picture, picture->version()}}).pixels()[0], colour), 0);
    }
}

// Ends the frame of the cache before that of the memory it draws on. The tests with Patches and
// LampBoxes keep to the same order.
void endFrame(TextureCache& cache, TextureMemory& memory) {
    cache.endFrame();
    memory.endFrame();
}

TEST_P(ScreenPainting, TexturesKeepToTheBudgetAndGoWithTheirPictures) {
    TextureMemory memory(1000);
    TextureCache cache(*renderer_, memory, 0);  // each picture in a texture of its own
    std::vector<std::shared_ptr<Picture>> pictures;
    for (int frame = 0; frame < 5; ++frame) {
        // A picture takes 4 × 10 × 10 = 400 bytes, so two fit into the budget of 1000 and a third
        // would make 1200. The vector keeps the pictures alive, so it is the budget that drives
        // the older textures out.
        cache.find(pictures.emplace_back(std::make_shared<Picture>(10, 10)), 1);
        endFrame(cache, memory);
    }
    EXPECT_EQ(cache.bytes(), 800);
    // The peak stays at 800 too, which shows that an old texture goes before the new one is made,
    // not after.
    EXPECT_EQ(memory.most(), 800);
    // Drops the last owner of the newest picture. Its texture goes when the frame ends, though
    // there is room for it, and one of 400 bytes is left.
    pictures.pop_back();
    endFrame(cache, memory);
    EXPECT_EQ(cache.bytes(), 400);
}

TEST_P(ScreenPainting, EveryKeeperOfTexturesSharesOneBudgetOldestFirst) {
    TextureMemory memory(1000);
    TextureCache cache(*renderer_, memory, 0);
    Patches patches(*renderer_, memory);
    const auto picture = std::make_shared<Picture>(10, 10);
    const DrawList dot{draw::Fill{.rect = {0, 0, 10, 10}, .colour = Colour::rgb(0x5b9fe3)}};
    // The picture is shown in the first frame only, and a patch is painted in each of the next two: the third makes
    // room by letting go of the picture, which was used longest ago, and keeps the patch of the frame before.
    cache.find(picture, 1);
    endFrame(cache, memory);
    patches.paint(dot, {0, 0, 10, 10});
    patches.endFrame();
    endFrame(cache, memory);
    EXPECT_EQ(memory.bytes(), 800);
    // This patch takes 4 × 10 × 15 = 600 bytes. With the 800 in use that would be 1400, and
    // letting go of the picture's 400 brings it to just 1000.
    patches.paint(dot, {0, 0, 10, 15});
    EXPECT_EQ(cache.bytes(), 0);
    EXPECT_EQ(patches.bytes(), 1000);
    EXPECT_EQ(memory.most(), 1000);
    // Shown again, the picture takes the room of the patch of the frame before. What a frame uses stays, though it
    // goes beyond the budget.
    EXPECT_NE(cache.find(picture, 1).texture, nullptr);
    EXPECT_EQ(patches.bytes(), 600);
    EXPECT_NE(patches.paint(dot, {20, 0, 10, 10}), nullptr);
    // The patch of 600, the picture of 400 and this patch of 400 were all used in the current
    // frame, so none of them can make room.
    EXPECT_EQ(memory.bytes(), 1400);
    EXPECT_EQ(memory.most(), 1400);
}

TEST_P(ScreenPainting, ALampBoxOutOfUseIsLetGoAfterAWhile) {
    TextureMemory memory;
    LampBoxes boxes(*renderer_, memory);
    const DrawList band{draw::Fill{.rect = {0, 0, 100, 80}, .colour = {.alpha = 0.3}}};
    // Starts as false, so that the check below shows that take() has set it for a box it had to
    // make.
    bool fresh = false;
    boxes.beginFrame();
    boxes.take(band, {0, 0, 100, 80}, false, fresh);
    EXPECT_TRUE(fresh);
    constexpr size_t BOX_BYTES = 4 * 128 * 128;  // with room to spare
    // Ends the current frame and begins another in which the box is not taken. Ending the memory's
    // frame is what moves memory.frame() on, and so ends the loop below.
    const auto frameWithoutIt = [&] {
        boxes.endFrame();
        memory.endFrame();
        boxes.beginFrame();
    };
    while (memory.frame() < LampBoxes::SPARE_FRAMES) frameWithoutIt();
    EXPECT_EQ(boxes.bytes(), BOX_BYTES) << "kept while it may serve again soon";
    // The limit is tested from both sides: the first frame after the loop still keeps the box, and
    // the second lets it go.
    frameWithoutIt();
    EXPECT_EQ(boxes.bytes(), BOX_BYTES);
    frameWithoutIt();
    EXPECT_EQ(boxes.bytes(), 0);
}

TEST_P(ScreenPainting, SmallPicturesShareATextureThatGoesWithTheLastOfThem) {
    constexpr int SHEET = 64;
    TextureMemory memory;
    TextureCache cache(*renderer_, memory, SHEET);
    auto first = std::make_shared<Picture>(14, 14);
    auto second = std::make_shared<Picture>(14, 14);
    const auto large = std::make_shared<Picture>(40, 40);
    const TextureCache::Found found = cache.find(first, 1);
    EXPECT_EQ(cache.find(second, 1).texture, found.texture);
    // Sharing a texture must not mean sharing a place in it, or one picture would overwrite the
    // other.
    EXPECT_NE(cache.find(second, 1).place, found.place);
    EXPECT_NE(cache.find(large, 1).texture, found.texture);
    constexpr size_t SHEET_BYTES = 4 * SHEET * SHEET;
    constexpr size_t LARGE_BYTES = 4 * 40 * 40;
    // The large picture has a texture of exactly its own size, 6400 bytes, beside the 16384 of the
    // shared one.
    EXPECT_EQ(cache.bytes(), SHEET_BYTES + LARGE_BYTES);

    // The second picture still lives in the shared texture, so nothing can be freed yet. Once that
    // one is gone as well, the whole texture goes at the end of the frame.
    first.reset();
    endFrame(cache, memory);
    EXPECT_EQ(cache.bytes(), SHEET_BYTES + LARGE_BYTES);
    second.reset();
    endFrame(cache, memory);
    EXPECT_EQ(cache.bytes(), LARGE_BYTES);
}

TEST_P(ScreenPainting, TilesThatWouldJustNotFillASharedTextureGetOneALittleLarger) {
    constexpr int SHEET = 64;
    TextureMemory memory;
    TextureCache cache(*renderer_, memory, SHEET);
    // With its border, a tile takes 17 × 32: three to a row of 64, and then two rows.
    std::vector<std::shared_ptr<Picture>> tiles;
    for (int number = 0; number < 8; ++number) tiles.push_back(std::make_shared<Picture>(15, 30));
    const SDL_Texture* texture = cache.find(tiles.front(), 1).texture;
    for (const auto& tile : tiles) EXPECT_EQ(cache.find(tile, 1).texture, texture);
    // At a width of 64 just six of the eight tiles would fit. Four of 17 side by side need 68, and
    // two rows of 32 fill the height of 64.
    EXPECT_EQ(cache.bytes(), size_t{4} * 68 * 64);
}

TEST_P(ScreenPainting, CopiesAtAFitAreMadeForPicturesThatStayThere) {
    TextureMemory memory;
    TextureCache cache(*renderer_, memory, 0);  // each in a texture of its own
    const auto picture = std::make_shared<Picture>(30, 21);
    const auto mover = std::make_shared<Picture>(30, 21);
    const Fit third{2.0 / 3, 2.0 / 3, Fit::STEPS / 3, 0};
    const Fit half{2.0 / 3, 2.0 / 3, Fit::STEPS / 2, 0};
    const Fit quarter{2.0 / 3, 2.0 / 3, Fit::STEPS / 4, 0};
    // Shown for the first time, it has a copy, which it keeps. Moved by part of a pixel, it is smoothed until three
    // frames in a row have shown it at its new fit. One that moves every other frame is smoothed but where first seen.
    const struct {
        // Within a row, `copied` answers `fits` one by one: whether a copy at that fit is to be
        // had in that frame. The half fit is refused in the second and third frames and granted in
        // the fourth, its third in a row.
        std::vector<Fit> fits;
        std::vector<bool> copied;
        Fit moverAt;
        bool moverCopied;
    } frames[]{{{third}, {true}, third, true},
               {{third, half}, {true, false}, third, true},
               {{half}, {false}, half, false},
               {{half, third}, {true, true}, half, false},
               {{half}, {true}, quarter, false}};
    for (const auto& [fits, copied, moverAt, moverCopied] : frames) {
        for (size_t each = 0; each < fits.size(); ++each) {
            const std::optional<TextureCache::Found> found = cache.findFitted(picture, fits[each]);
            EXPECT_EQ(found.has_value(), copied[each]) << fits[each].offsetX;
            if (found) {
                // Two thirds of 30 × 21 is 20 × 14. The offset by part of a pixel spills into one
                // more column, and with no offset downwards there is no extra row.
                EXPECT_EQ(found->size, Point(21, 14));
            }
        }
        EXPECT_EQ(cache.findFitted(mover, moverAt).has_value(), moverCopied) << moverAt.offsetX;
        endFrame(cache, memory);
    }
    // A copy left unused for long is let go.
    constexpr size_t COPY_BYTES = 4 * 21 * 14;
    // The picture has copies at a third and at a half, and the mover has one at a third, where it
    // was first seen.
    EXPECT_EQ(cache.bytes(), 3 * COPY_BYTES);
    // Only the half fit is used from here on. Both pictures stay alive, so the other two copies
    // can go for no reason but their lack of use.
    for (std::uint64_t frame = 0; frame <= TextureCache::FITTED_FRAMES; ++frame) {
        cache.findFitted(picture, half);
        endFrame(cache, memory);
    }
    EXPECT_EQ(cache.bytes(), COPY_BYTES);
    // A picture shrunk strongly is read from a reduced one.
    EXPECT_FALSE(cache.findFitted(std::make_shared<Picture>(30, 21), {0.3, 0.3, 0, 0}));
}

/// The pixels of a picture found in a texture of `side` pixels a side.
SDL_Rect pixelsOf(const TextureCache::Found& found, int side) {
    // A place is given in shares of the texture, so 14 pixels of 64 come as 0.21875. Rounding,
    // rather than cutting off, keeps a tiny error from costing a pixel.
    const auto at = [&](double share) { return static_cast<int>(std::lround(share * side)); };
    return {at(found.place.x), at(found.place.y), at(found.place.width), at(found.place.height)};
}

TEST_P(ScreenPainting, PicturesOfMixedHeightsFillASharedTextureAndTakeTheRoomsGivenBack) {
    constexpr int SHEET = 64;
    TextureMemory memory;
    TextureCache cache(*renderer_, memory, SHEET);
    // With their borders, rooms 32 wide: two columns of 16, 32 and 16 or of 16, 16 and 32 fill the whole texture.
    std::vector<std::shared_ptr<Picture>> pictures;
    for (const int height : {14, 14, 30, 14, 14, 30}) pictures.push_back(std::make_shared<Picture>(30, height));
    const SDL_Texture* texture = cache.find(pictures.front(), 1).texture;
    std::vector<SDL_Rect> taken;
    for (const auto& picture : pictures) {
        const TextureCache::Found found = cache.find(picture, 1);
        EXPECT_EQ(found.texture, texture);
        const SDL_Rect slot = pixelsOf(found, SHEET);
        EXPECT_EQ(slot.w * slot.h, picture->width() * picture->height());
        // The picture with its border of one pixel on each side. Rooms may touch but not overlap,
        // and SDL_HasIntersection does not count touching edges.
        const SDL_Rect room{slot.x - 1, slot.y - 1, slot.w + 2, slot.h + 2};
        EXPECT_GE(std::min(room.x, room.y), 0);
        EXPECT_LE(std::max(room.x + room.w, room.y + room.h), SHEET);
        for (const SDL_Rect& other : taken) EXPECT_FALSE(SDL_HasIntersection(&room, &other));
        taken.push_back(room);
    }
    EXPECT_EQ(cache.bytes(), size_t{4} * SHEET * SHEET);

    // The second and fifth lie one above the other: given back, they make one room for a picture as high as both.
    pictures[1].reset();
    pictures[4].reset();
    endFrame(cache, memory);
    const auto tall = std::make_shared<Picture>(30, 30);
    // The same texture and an unchanged count of bytes together show that the picture went into
    // the room given back and not into a new texture.
    EXPECT_EQ(cache.find(tall, 1).texture, texture);
    EXPECT_EQ(cache.bytes(), size_t{4} * SHEET * SHEET);
}

INSTANTIATE_TEST_SUITE_P(Renderers, ScreenPainting, testing::Values(SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE),
                         [](const auto& row) { return row.param == SDL_RENDERER_SOFTWARE ? "Cairo" : "Gpu"; });

}  // namespace
}  // namespace desktop
