/*
 * Checks the baker from end to end: each test writes SVG text, runs the real program on it through
 * the shell, and compares either its first complaint or the symbol loaded from the resulting
 * package. The fixture's folder holds the sources, the output and the error log of one test and is
 * deleted afterwards. Most sheets define a symbol A, which bake returns.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "runtime/library.h"
#include "runtime/package_file.h"
#include "support/beside_program.h"

namespace {

using namespace runtime;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Runs the real baker in a folder of its own, and loads what it makes.
class Bake : public testing::Test {
protected:
    Bake() {
        std::string pattern = testing::TempDir() + "bake-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a string that can be modified.
        folder_ = mkdtemp(pattern.data());
    }
    ~Bake() override { fs::remove_all(folder_); }

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // baker reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

    /// Bakes and links a sheet whose second line is `inside`, and gives the baker's complaint.
    std::string complaintAbout(const std::string& inside) {
        write("sheet.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n" + inside + "</svg>");
        // $PWD is expanded after the cd, so the cache lies in the test's own folder and results of
        // other tests can't be picked up.
        const std::string baker = "XDG_CACHE_HOME=$PWD '" + besideProgram("frolvane-bake") + "' ";
        // Both commands write their errors to one file, and && stops at the first that fails, so
        // the first line there belongs to the step that failed.
        const std::string command = "cd '" + folder_.string() + "' && exec 2> errors && " + baker +
                                    "sheet ./sheet.baked sheet.svg && " + baker + "link ./sheet.pack sheet.baked";
        if (std::system(command.c_str()) == 0) return "";
        std::string line;
        std::getline(std::ifstream(folder_ / "errors"), line);
        // An empty string stands for success, so a failure without a message needs words of its
        // own.
        return line.empty() ? "failed silently" : line;
    }

    /// The sheet's symbol "A".
    const Symbol& bake(const std::string& inside) {
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // After a failed bake, value() throws if there is no package to read, which ends the test.
        EXPECT_EQ(complaintAbout(inside), "");
        library().add(std::make_shared<Package>(readPackageFile(folder_ / "sheet.pack").value()));
        return symbol("A");
    }

    fs::path folder_;
    Launch launch_;
};

// Throws if the part holds a text or a nested symbol instead, and so fails the test.
const Artwork& artworkOf(const Part& part) {
    return std::get<Artwork>(part.content);
}

/// Of the part's first tile; 0 outside it.
std::uint32_t pixelAt(const Part& part, Point point) {
    const auto& [picture, place] = artworkOf(part).tiles.at(0);
    if (!place.contains(point)) return 0;
    // Turns drawing units into pixels with one ratio for both axes. In a tile 10 wide with a
    // picture of 20 pixels, the point (2, 5) from its corner is pixel (4, 10), at index 10 * 20 +
    // 4 = 204.
    const Point pixel = (point - place.topLeft()) * (picture->width() / place.width);
    return picture->pixels()[static_cast<int>(pixel.y) * picture->width() + static_cast<int>(pixel.x)];
}

std::vector<std::pair<int, int>> spansOf(const Symbol& art) {
    std::vector<std::pair<int, int>> spans;
    for (const Part& part : art.parts) spans.emplace_back(part.firstFrame, part.lastFrame);
    return spans;
}

TEST_F(Bake, MistakesNameTheirFileAndLine) {
    write("other.svg", "<svg>\n\n<g id='bad' data-at='9'/></svg>");
    const auto in = [](const std::string& child) { return "<g data-symbol='A' data-length='3'>\n" + child + "</g>"; };
    const std::pair<std::string, std::string> mistakes[]{
        {in("<rect></circle>"), "sheet.svg:3: bad XML"},
        {in("<rect x='1' x='2'/>"), "sheet.svg:3: bad XML"},
        {in("<g data-nmae='x'/>"), "sheet.svg:3: \"data-nmae\" is none of"},
        {in("<use href='#gone'/>"), "sheet.svg:3: #gone leads nowhere"},
        {in("<use href='gone.svg#x'/>"), "sheet.svg:3: cannot read gone.svg"},
        {in("<rect fill='url(#gone)'/>"), "sheet.svg:3: url(#gone) leads nowhere"},
        {in("<g id='x'/><g id='x'/>"), "sheet.svg:3: the id x is given twice"},
        {in("<g id='x'><use href='#x'/></g>"), "sheet.svg:3: the drawing uses itself"},
        {in("<g data-keys='1 spin=3'/>"), "sheet.svg:3: \"spin\" is none of"},
        {in("<g data-keys='1 x=nan'/>"), "sheet.svg:3: \"nan\" is not a number"},
        {in("<g data-keys='2; 1'/>"), "sheet.svg:3: key \"1\" is out of order"},
        {in("<g data-at='2-4'/>"), "sheet.svg:3: frame 4 is out of range"},
        {in("<use href='other.svg#bad'/>"), "other.svg:3: frame 9 is out of range"},
        {in("<circle r='5' data-mask='hole'/>"), "sheet.svg:3: no sibling is named hole"},
        {in("<g data-use='B'/>"), "sheet.svg:3: there is no symbol B"},
        {in("<g data-use='A'/>"), "sheet.svg:2: the symbol A contains itself"},
        {in("<rect data-at='1' width='90000' height='9'/>"), "sheet.svg:3: the drawing is too large"},
        {"<g data-symbol='A'/>\n<g data-symbol='A'/>", "sheet.svg:3: there are two symbols A; see sheet.svg:2"},
    };
    for (const auto& [sheet, complaint] : mistakes) EXPECT_THAT(complaintAbout(sheet), HasSubstr(complaint)) << sheet;
}

TEST_F(Bake, BoundsAreTightAndIncludeTheOutline) {
    // Half the outline lies outside the shape: a stroke of 4 moves the left edge from -20.3 to
    // -22.3 and widens 41 to 45. The turned circle must stay 60 wide, where a turned square box
    // would measure about 85. The large circle shrinks to its clip of 10 by 20.
    const std::pair<std::string, Rect> drawings[]{
        {"<rect x='-20.3' y='5' width='41' height='10' stroke='red' stroke-width='4'/>", {-22.3, 3, 45, 14}},
        {"<circle r='30' transform='rotate(45)' opacity='.2'/>", {-30, -30, 60, 60}},
        {"<circle r='900' clip-path='url(#box)'/>", {0, 0, 10, 20}},
        {"<rect data-hit='' fill='none' width='50' height='70'/>", {0, 0, 50, 70}},
    };
    std::string sheet = "<clipPath id='box'><rect width='10' height='20'/></clipPath>";
    // The symbol's own transform must not show in the bounds, which are expected in its inner
    // coordinates. With data-each every drawing becomes a part, so parts and drawings share an
    // index.
    sheet += "<g data-symbol='A' data-each='' transform='translate(500 500) scale(2)'>";
    for (const auto& drawing : drawings) sheet += drawing.first;
    const Symbol& art = bake(sheet + "</g>");

    ASSERT_EQ(art.parts.size(), std::size(drawings));
    for (size_t index = 0; index < art.parts.size(); ++index) {
        const auto& [drawing, expected] = drawings[index];
        const Artwork& artwork = artworkOf(art.parts[index]);
        EXPECT_LT(distance(artwork.bounds.topLeft(), expected.topLeft()), 0.3) << drawing;
        EXPECT_LT(distance(artwork.bounds.bottomRight(), expected.bottomRight()), 0.3) << drawing;
        // An area for touches has bounds but is not seen.
        EXPECT_EQ(artwork.seen, drawing.find("data-hit") == drawing.npos);
    }
}

TEST_F(Bake, ImportsKeepTheirOwnIdsAndClasses) {
    write("pens.css", ".green { fill:#0f0 }");
    // Both files use the ids paint and box and the class own, with blue here and red in the sheet,
    // so a mix-up would show in the colours.
    write("other.svg", R"svg(<svg><style>.own { fill:url(#paint) }</style>
        <linearGradient id='paint'><stop stop-color='#00f'/></linearGradient>
        <rect id='box' class='own' width='10' height='10'/></svg>)svg");
    const Symbol& art = bake(R"svg(<style>@import url(pens.css); .own { fill:url(#paint) }</style>
        <linearGradient id='paint'><stop stop-color='#f00'/></linearGradient>
        <g data-symbol='A'><use href='other.svg#box'/><rect id='box' class='own' x='10' width='10' height='10'/>
          <rect class='green' x='20' width='10' height='10'/></g>)svg");

    // The three squares share one set of frames and are merged into a single part, so they are
    // told apart by x: 5, 15 and 25.
    ASSERT_EQ(art.parts.size(), 1);
    EXPECT_EQ(pixelAt(art.parts[0], {5, 5}), 0xff0000ff);
    EXPECT_EQ(pixelAt(art.parts[0], {15, 5}), 0xffff0000);
    EXPECT_EQ(pixelAt(art.parts[0], {25, 5}), 0xff00ff00);
}

TEST_F(Bake, GroupsHandDownTheirStyleTransformAndClipPath) {
    const Symbol& art = bake(R"svg(<clipPath id='left'><rect width='15' height='99'/></clipPath>
        <g fill='#f00' font-size='20'><g data-symbol='A' data-length='2'>
          <g transform='translate(100 0) scale(-2 2)' opacity='.5' clip-path='url(#left)'>
            <rect transform='translate(10 0)' width='10' height='10' opacity='.5' data-keys='2 x=3 rotate=10'/></g>
          <text data-name='score' data-text='' x='7' y='8' text-anchor='end'>007</text></g></g>)svg");

    const Part& box = art.parts.at(0);
    // The group's transform is applied to the child's offset: 100 - 2 * 10 = 80.
    EXPECT_EQ(box.placement, (Pose{.position = {80, 0}, .scaleX = -2, .scaleY = 2}));
    // The opacities of group and child multiply: 0.5 * 0.5.
    EXPECT_EQ(box.alpha, 0.25);
    // Key offsets pass through the group's scale, so x=3 becomes -6, and the mirroring reverses
    // the rotation.
    EXPECT_EQ(box.keys.at(0).offset, (Point{-6, 0}));
    EXPECT_EQ(box.keys.at(0).rotation, -10);
    // The clip ends at 15 in the group's coordinates and the rectangle starts at 10, so 5 of its
    // 10 units are left.
    EXPECT_EQ(artworkOf(box).bounds, (Rect{0, 0, 5, 10}));
    EXPECT_EQ(pixelAt(box, {2, 5}), 0xffff0000);

    const auto& [style, words] = std::get<Part::Text>(art.parts.at(1).content);
    EXPECT_EQ(art.parts[1].name, "score");
    EXPECT_EQ(art.parts[1].placement.position, (Point{7, 8}));
    EXPECT_EQ(words, "007");
    // The size and the red fill come from a group outside the symbol.
    EXPECT_EQ(style.size, 20);
    EXPECT_EQ(style.colour, Colour::rgb(0xff0000));
    EXPECT_EQ(style.anchor, TextStyle::Anchor::End);
}

TEST_F(Bake, FramesComeFromListsAndFromEachChild) {
    const Symbol& art = bake(R"(<g data-symbol='A' data-length='6' data-labels='shut:4' data-stop='1 6'>
        <circle r='5' data-at='1 3-4 6'/>
        <g data-each=''><circle r='5'/><g/><g><circle r='5'/><g data-name='marker'/></g></g></g>)");
    const Symbol& each = *std::get<Part::Nested>(art.parts.at(3).content);

    using Span = std::pair<int, int>;
    // The list '1 3-4 6' yields three parts for one circle, and the group with data-each follows
    // as a fourth that lasts for the whole symbol.
    EXPECT_THAT(spansOf(art), ElementsAre(Span{1, 1}, Span{3, 4}, Span{6, 6}, Span{1, 6}));
    EXPECT_THAT(art.stops, ElementsAre(1, 6));
    EXPECT_EQ(make<Clip>(art)->frameOf("shut"), 4);
    // Each child gets a frame. The empty group takes up frame 2 without leaving a part, and the
    // two children of the last group share frame 3.
    EXPECT_THAT(spansOf(each), ElementsAre(Span{1, 1}, Span{3, 3}, Span{3, 3}));
    EXPECT_EQ(each.parts.at(2).name, "marker");
    // Equal drawings share one picture, even between a symbol and one nested in it.
    EXPECT_EQ(artworkOf(each.parts[0]).tiles[0].picture, artworkOf(art.parts[0]).tiles[0].picture);
}

TEST_F(Bake, AUsedAnimationIsTheNamedClipAndItsGroupsKeepStep) {
    const auto clip = make<Clip>(bake(R"(<defs><g id='wave' data-length='5'>
          <g data-keys='1; 5 x=40'><g data-name='hand' data-keys='1; 5 y=8'/></g></g></defs>
        <use data-symbol='B' href='#wave'/>
        <g data-symbol='A'><use data-name='arm' href='#wave' x='100'/></g>)"));

    // B states no length of its own and takes the 5 frames of the drawing it uses.
    EXPECT_EQ(symbol("B").length, 5);
    clip->child("arm").gotoAndStop(3);
    // Frame 3 is halfway between the keys at 1 and 5: x is 100 + 40 / 2 = 120 and y is 8 / 2 = 4.
    // The hand has moved too, so the inner group keeps step with the outer one.
    EXPECT_EQ(clip->child("arm.hand").localToGlobal(), (Point{120, 4}));
}

TEST_F(Bake, LargeArtworkIsCutIntoTilesWithoutTheEmptyOnes) {
    // A bar of 1536 by 600 with a stem 10 wide below it, reaching down to 1536.
    const Symbol& art = bake("<path data-symbol='A' data-density='1' d='M0 0H1536V600H1000V1536H990V600H0Z'/>");

    const auto& tiles = artworkOf(art.parts.at(0)).tiles;
    // The counts fit a grid of 512: three full tiles on top, three that the bar fills in part, and
    // one for the stem. The two empty tiles beside the stem are dropped.
    EXPECT_EQ(tiles.size(), 7);
    EXPECT_EQ(std::ranges::count_if(tiles, [](const auto& tile) { return tile.picture->opaque(); }), 3);
    // The stem's tile is trimmed to its content rather than kept at full width.
    EXPECT_LT(tiles.back().place.width, 20);
}

}  // namespace
