/*
 * Checks which pieces of each step Occlusion finds visible or solid, and which parts of the screen
 * it finds bare. The small tests compare them with pieces worked out by hand for one ground
 * picture. The large ones send scenes and random lists through expectAsPlain, which runs Occlusion
 * and PlainWalk over the same list with the same silhouettes and compares the pieces and their
 * order. A change to how Occlusion cuts or joins its pieces therefore needs the same change in
 * PlainWalk.
 */
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "desktop/occlusion.h"
#include "desktop/split_area.h"
#include "runtime/pixel_grid.h"
#include "shell/scene_table.h"
#include "support/park_test.h"

namespace desktop {
namespace {

using namespace runtime;

constexpr int CELL = Occlusion::CELL;
constexpr Rect SCREEN{0, 0, 320, 320};
/// The rows of cells above it are clear, those below it solid.
constexpr int OUTLINE = 3 * CELL + CELL / 2;

/// As large as the screen: clear above its outline, and solid below.
std::shared_ptr<Picture> ground() {
    const auto picture = std::make_shared<Picture>(320, 320);
    // Pixels lie row by row, so this skips the first OUTLINE rows. The outline cuts the fourth row
    // of cells in half, which makes that row mixed.
    std::ranges::fill(picture->edit().subspan(OUTLINE * 320), 0xff58b876);
    return picture;
}

Occlusion occlusionOf(const DrawList& list) {
    // This one silhouette answers for every image, so lists given to this function may hold no
    // picture but ground(). It is static because the lambda hands out references to it.
    static const Silhouette silhouette(*ground());
    return Occlusion(
        list, SCREEN, [&](const draw::Image&) -> auto& { return silhouette; });
}

/// The visible pieces of a step, or only its solid ones.
std::vector<Rect> visible(const DrawList& list, size_t step, bool solid = false) {
    const Occlusion occlusion = occlusionOf(list);
    const auto pieces = solid ? occlusion.solid(step) : occlusion.visible(step);
    return {pieces.begin(), pieces.end()};
}

TEST(Occlusion, APictureIsNotPaintedWhereItIsClear) {
    EXPECT_THAT(visible({draw::Image{ground()}}, 0),
                testing::ElementsAre(Rect{0, 3 * CELL, 320, CELL}, Rect{0, 4 * CELL, 320, 320 - 4 * CELL}));
}

TEST(Occlusion, OnlyWhatIsPaintedAsItStandsIsSolid) {
    const Rect below{0, 4 * CELL, 320, 320 - 4 * CELL};
    const std::tuple<const char*, draw::Step, std::vector<Rect>> cases[]{
        {"a picture, below its outline", draw::Image{ground()}, {below}},
        {"faded", draw::Image{.picture = ground(), .alpha = 0.99}, {}},
        {"erasing", draw::Image{.picture = ground(), .blend = Blend::Erase}, {}},
        {"turned", draw::Image{.picture = ground(), .matrix = Matrix{.b = 0.1}}, {}},
        {"a fill", draw::Fill{.rect = SCREEN}, {SCREEN}},
        {"a thin fill", draw::Fill{.rect = SCREEN, .colour = {0, 0, 0, 0.5}}, {}},
    };
    for (const auto& [name, step, expected] : cases) EXPECT_EQ(visible({step}, 0, true), expected) << name;
    // In a layer, a solid picture hides nothing beneath, but is still painted as it stands.
    const DrawList inLayer{draw::Fill{.rect = SCREEN}, draw::Layer{.area = SCREEN}, draw::Image{ground()}, draw::End{}};
    EXPECT_EQ(visible(inLayer, 2, true), std::vector{below});
    // If the picture in the layer hid what lies beneath, the fill would lose its part from 4 *
    // CELL down.
    EXPECT_EQ(visible(inLayer, 0, true), std::vector{SCREEN});
}

TEST(Occlusion, OnlyWhatSurelyCoversTheSkyHidesIt) {
    const draw::Fill sky{.rect = SCREEN};
    const draw::Image image{ground()};
    // The row of cells with the outline in it hides nothing, so the sky shows down to 4 * CELL and
    // not just to OUTLINE. The window ends 10 pixels into its fourth column; those cells are not
    // wholly covered, so the sky shows again from 3 * CELL.
    const std::tuple<const char*, DrawList, std::vector<Rect>> cases[]{
        {"solid", {sky, image}, {{0, 0, 320, 4 * CELL}}},
        {"in a window",
         {sky, draw::Window{{0, 0, 3 * CELL + 10, 320}}, image, draw::End{}},
         {{0, 0, 320, 4 * CELL}, {3 * CELL, 4 * CELL, 320 - 3 * CELL, 320 - 4 * CELL}}},
        {"faded", {sky, draw::Image{.picture = ground(), .alpha = 0.99}}, {SCREEN}},
        {"erasing", {sky, draw::Image{.picture = ground(), .blend = Blend::Erase}}, {SCREEN}},
        {"in a layer", {sky, draw::Layer{.area = SCREEN, .alpha = 0.5}, image, draw::End{}}, {SCREEN}},
    };
    for (const auto& [name, list, expected] : cases) {
        EXPECT_EQ(visible(list, 0), expected) << name;
        // Without the sky, what lies beneath all the steps shows there.
        EXPECT_EQ(occlusionOf(DrawList(list.begin() + 1, list.end())).bare(SCREEN), expected) << name;
    }
}

/// What the walk must find, found the plain way: each cell of each step asked about on its own, and each run joined to
/// any piece that ends just above it.
struct PlainWalk {
    Rect screen;
    int columns;
    // One flag for each cell, at row * columns + column. During the backward walk it tells what
    // the steps above the current one hide; afterwards, what all of them hide, which bare() reads.
    std::vector<bool> covered;
    std::vector<std::vector<Rect>> mixed;  // for each step
    std::vector<std::vector<Rect>> solid;

    // Goes through the list twice: forwards to note the windows and layers around each step, then
    // backwards, so that what is painted later is known before what it may hide.
    PlainWalk(const DrawList& list, const Rect& onScreen, const Occlusion::Silhouettes& silhouetteOf)
        : screen(onScreen),
          columns(cellsFor(screen.width)),
          covered(size_t(columns * cellsFor(screen.height))),
          mixed(list.size()),
          solid(list.size()) {
        std::vector<std::pair<Rect, bool>> settings;  // for each step, where it may paint and whether in a layer
        std::vector<std::pair<Rect, bool>> nested{{screen, false}};
        for (const draw::Step& step : list) {
            // Copied before the step opens or closes anything, so a window or layer is judged by
            // what surrounds it, not by itself.
            const auto [open, inLayer] = settings.emplace_back(nested.back());
            if (const auto* window = std::get_if<draw::Window>(&step)) {
                nested.emplace_back(open.intersection(pixelsWithin(window->area)), inLayer);
            } else if (std::holds_alternative<draw::Layer>(step)) {
                // The open part is not narrowed to the layer's area. Windows inside pass `inLayer`
                // on, so nothing at any depth in a layer hides what lies beneath.
                nested.emplace_back(open, true);
            } else if (std::holds_alternative<draw::End>(step) && nested.size() > 1) {
                // The outermost entry stays, so an End with nothing open changes nothing and
                // `nested.back()` can still be read.
                nested.pop_back();
            }
        }
        // A turned rectangle gets the pixels around it, which may be more than it fills;
        // asItStands keeps it from hiding anything there.
        const auto pixelsOf = [](const Rect& rect, const Matrix& matrix) {
            if (!isPaintable(matrix)) return Rect{};
            return isUpright(matrix) ? pixelsWithin(matrix.apply(rect)) : pixelsAround(matrix.apply(rect));
        };
        const auto asItStands = [](const auto& step, double alpha) {
            return alpha >= 1 && step.blend == Blend::Normal && isUpright(step.matrix);
        };
        for (size_t number = list.size(); number-- > 0;) {
            const auto [open, inLayer] = settings[number];
            // Gathers neighbouring cells of one kind into runs, row by row. `of` gives the opacity
            // of the part of a cell that lies in `area`; with `isSolid` false, even an opaque part
            // counts as mixed. Cells hidden from above count as clear and so break a run.
            const auto walk = [&](const Rect& area, bool isSolid, const std::function<Opacity(const Rect&)>& of) {
                for (int row = int(area.top()) / CELL; row < cellsFor(area.bottom()); ++row) {
                    Rect run;
                    Opacity kind = Opacity::Clear;
                    const auto endRun = [&] { join(kind == Opacity::Solid ? solid[number] : mixed[number], run); };
                    for (int column = int(area.left()) / CELL; column < cellsFor(area.right()); ++column) {
                        const Rect cell = Rect(column * CELL, row * CELL, CELL, CELL).intersection(screen);
                        const Rect part = cell.intersection(area);
                        const size_t at = size_t(row * columns + column);
                        Opacity opacity = covered[at] ? Opacity::Clear : of(part);
                        // Lowered before the next test, so a faded, erasing or turned step never
                        // marks a cell as covered.
                        if (opacity == Opacity::Solid && !isSolid) opacity = Opacity::Mixed;
                        // A cell filled only in part may still join a solid piece, but what lies
                        // beneath shows beside it, so it is not covered.
                        if (opacity == Opacity::Solid && !inLayer && part == cell) covered[at] = true;
                        if (opacity != kind) {
                            // Must come while `kind` is still that of the run being ended, or the
                            // run would land in the wrong list.
                            endRun();
                            run = {};
                        }
                        kind = opacity;
                        if (opacity != Opacity::Clear) run = run.united(part);
                    }
                    endRun();
                }
            };
            if (const auto* image = std::get_if<draw::Image>(&list[number])) {
                const Matrix toPicture = image->matrix.inverse();
                walk(pixelsOf(image->picture->core(), image->matrix).intersection(open),
                     asItStands(*image, image->alpha), [&](const Rect& part) {
                         // Widened by a pixel on the screen and again in the picture, so a part is
                         // solid or clear only if the pixels just around it are too. An opaque
                         // part beside a clear pixel is mixed.
                         return silhouetteOf(*image).within(toPicture.apply(part.inflated(1, 1)).inflated(1, 1));
                     });
            } else if (const auto* fill = std::get_if<draw::Fill>(&list[number])) {
                walk(pixelsOf(fill->rect, fill->matrix).intersection(open), asItStands(*fill, fill->colour.alpha),
                     [](const Rect&) { return Opacity::Solid; });
            } else if (const auto* layer = std::get_if<draw::Layer>(&list[number])) {
                // The layer's own step is mixed wherever solid steps after its End leave it
                // visible. Its contents cannot hide it, as they are in a layer.
                walk(pixelsAround(layer->area).intersection(open), false, [](const Rect&) { return Opacity::Mixed; });
            }
        }
    }

    // Pieces are cut to `area` as well as to cells: an area that begins at 100.5 gives pieces from
    // 100.5, not from the cell's edge.
    std::vector<Rect> bare(const Rect& area) const {
        std::vector<Rect> pieces;
        const Rect within = area.intersection(screen);
        for (int row = int(within.top()) / CELL; row < cellsFor(within.bottom()); ++row) {
            Rect run;
            for (int column = int(within.left()) / CELL; column < cellsFor(within.right()); ++column) {
                if (covered[size_t(row * columns + column)]) {
                    join(pieces, std::exchange(run, {}));
                } else {
                    run = run.united(Rect(column * CELL, row * CELL, CELL, CELL).intersection(within));
                }
            }
            join(pieces, run);
        }
        return pieces;
    }

    static int cellsFor(double pixels) { return int(std::ceil(pixels / CELL)); }

    // A run right below a piece of the same left edge and width makes it taller: two full rows of
    // cells become one piece 2 * CELL high. Any other run starts a new piece. A grown piece keeps
    // its place, so pieces stand in the order of their first rows, which expectAsPlain compares
    // too.
    static void join(std::vector<Rect>& pieces, const Rect& run) {
        if (run.empty()) return;
        for (Rect& piece : pieces) {
            if (piece.bottom() == run.top() && piece.x == run.x && piece.width == run.width) {
                piece.height += run.height;
                return;
            }
        }
        pieces.push_back(run);
    }
};

/// The walk finds, step by step and in the same order, what the plain walk finds.
void expectAsPlain(const DrawList& list, const Rect& screen, const Occlusion::Silhouettes& silhouetteOf) {
    const Occlusion occlusion(list, screen, silhouetteOf);
    const PlainWalk plain(list, screen, silhouetteOf);
    int unlike = 0;
    for (size_t step = 0; step < list.size(); ++step) {
        const auto mixed = occlusion.mixed(step);
        const auto solid = occlusion.solid(step);
        if (std::ranges::equal(mixed, plain.mixed[step]) && std::ranges::equal(solid, plain.solid[step])) continue;
        if (unlike++ > 0) continue;  // the first is enough to look at
        EXPECT_THAT(std::vector(mixed.begin(), mixed.end()), testing::ElementsAreArray(plain.mixed[step])) << step;
        EXPECT_THAT(std::vector(solid.begin(), solid.end()), testing::ElementsAreArray(plain.solid[step])) << step;
    }
    EXPECT_EQ(unlike, 0) << "of " << list.size() << " steps";
    // The second area begins and ends between pixels, so its pieces must be cut within cells.
    for (const Rect& area : {screen, Rect{100.5, 33.25, 700, 400}}) EXPECT_EQ(occlusion.bare(area), plain.bare(area));
}

/// Silhouettes made once for each picture, as the screen painter keeps them.
class Silhouettes {
public:
    // Found by the picture's address, so a picture whose pixels change keeps its first silhouette.
    // References stay valid as the map grows, since it does not move its entries.
    const Silhouette& operator()(const draw::Image& image) {
        const auto [found, made] = made_.try_emplace(image.picture.get());
        if (made) found->second = Silhouette(*image.picture);
        return found->second;
    }

private:
    std::map<const Picture*, Silhouette> made_;
};

class OcclusionOfScenes : public support::ParkTest {};

// By night a scene adds only a layer with lamps that rub it out, which the lists of all kinds below hold too.
TEST_F(OcclusionOfScenes, FindsWhatAPlainWalkFinds) {
    Silhouettes silhouettes;
    for (int number = 1; number <= shell::SCENE_COUNT; ++number) {
        openScene(number);
        for (const double x : {0.0, scene().viewWidth() / 3, scene().viewWidth() * 0.71}) {
            look(x);
            SCOPED_TRACE(concat(shell::storeInfo(number).key, " at ", x));
            expectAsPlain(makeDrawList(stage(), {.area = stage().screen()}), stage().screen(), std::ref(silhouettes));
        }
    }
}

/// A picture with the alpha that `alphaAt` gives each pixel.
std::shared_ptr<Picture> pictureOf(int width, int height, const std::function<double(double x, double y)>& alphaAt) {
    auto picture = std::make_shared<Picture>(width, height);
    std::span<std::uint32_t> pixels = picture->edit();
    for (size_t at = 0; at < pixels.size(); ++at) {
        const auto alpha =
            std::uint32_t(255 * std::clamp(alphaAt(double(at % width) / width, double(at / width) / height), 0.0, 1.0));
        pixels[at] = alpha << 24 | alpha;
    }
    return picture;
}

TEST(Occlusion, FindsWhatAPlainWalkFindsInListsOfAllKinds) {
    // A screen that ends within a cell each way, and steps that lie partly beyond it.
    const Rect screen{0, 0, 1000, 700};
    // Soft all round, clear above a ragged edge and solid below it, solid throughout, and a thin frame.
    const auto soft = [](double x, double y) { return 1.5 - 3 * std::hypot(x - 0.5, y - 0.5); };
    // The edge steps through 0.5, 0.53 and 0.56 of the height. In the picture of 300 by 260 that
    // makes teeth 7.5 pixels wide, starting at about 130, 138 and 146 pixels down.
    const auto ragged = [](double x, double y) { return y > 0.5 + 0.03 * (int(x * 40) % 3) ? 1 : 0; };
    const auto frame = [](double x, double y) { return std::min({x, y, 1 - x, 1 - y}) < 0.03 ? 1 : 0; };
    const std::vector pictures{pictureOf(180, 150, soft), pictureOf(300, 260, ragged),
                               pictureOf(90, 70, [](double, double) { return 1; }), pictureOf(700, 500, ragged),
                               pictureOf(400, 300, frame)};
    // A fixed seed, so a round that fails will fail again when the same build is run.
    std::mt19937 random(18);
    const auto uniform = [&](double from, double to) { return std::uniform_real_distribution(from, to)(random); };
    const auto chance = [&](double share) { return uniform(0, 1) < share; };
    Silhouettes silhouettes;
    for (int round = 0; round < 40; ++round) {
        DrawList list;
        // Keeps an End from coming with nothing open. A list may still finish with windows or
        // layers open, which both walks must accept.
        int open = 0;  // windows and layers
        const auto stepOf = [&]() -> draw::Step {
            const Point at{uniform(-200, 1100), uniform(-200, 800)};
            const Rect area{at.x, at.y, uniform(50, 900), uniform(50, 600)};
            // The chances are tried in turn, each on what the earlier ones left over. With nothing
            // open, of 100 steps about 8 are windows, 5 layers, 17 fills and 70 pictures.
            if (chance(0.08)) return ++open, draw::Window{area};
            if (chance(0.05)) return ++open, draw::Layer{.area = area, .alpha = 0.7};
            if (open > 0 && chance(0.1)) return --open, draw::End{};
            if (chance(0.2)) {
                return draw::Fill{.rect = {at.x, at.y, uniform(10, 600), uniform(10, 400)},
                                  .colour = {0.3, 0.6, 0.2, chance(0.7) ? 1 : 0.5}};
            }
            // Upright, mirrored, shrunk or enlarged, or turned; between pixels or on them.
            const double scale = chance(0.5) ? 1 : uniform(0.3, 2.5);
            Matrix matrix = Matrix::translation(chance(0.5) ? Point{std::round(at.x), std::round(at.y)} : at) *
                            Matrix::scaling(chance(0.2) ? -scale : scale, scale);
            // The squares of 0.96 and 0.28 add up to 1, so this turns the picture by about 16
            // degrees and keeps its size.
            if (chance(0.15)) matrix = matrix * Matrix{.a = 0.96, .b = 0.28, .c = -0.28, .d = 0.96};
            return draw::Image{.picture = pictures[random() % pictures.size()],
                               .matrix = matrix,
                               .alpha = chance(0.8) ? 1 : 0.6,
                               .blend = chance(0.9) ? Blend::Normal : Blend::Erase};
        };
        for (int step = 0; step < 60; ++step) list.push_back(stepOf());
        SCOPED_TRACE(concat("round ", round));
        expectAsPlain(list, screen, std::ref(silhouettes));
    }
}

}  // namespace
}  // namespace desktop
