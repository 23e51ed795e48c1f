/*
 * Checks how a clip steps through its symbol's frames, and how the library makes clips from
 * symbols. Most tests share one five-frame symbol: they let frames pass with `waitFrames()`, then
 * look at the frame number, the children or the diary. A new clip stands on frame 1 and is already
 * playing, so the number of frames waited fixes where it is.
 */
#include "runtime/fixture.h"

namespace runtime {
namespace {

// The content is an empty symbol, so a part gives a child with a name and a span but nothing to
// draw.
Part part(std::string name, int first, int last, std::vector<Key> keys = {}) {
    return {.content = std::make_shared<const Symbol>(),
            .name = std::move(name),
            .firstFrame = first,
            .lastFrame = last,
            .keys = std::move(keys)};
}

struct ClipTest : RuntimeTest {
    /// Five frames: "base" throughout and moving, "flash" on 2 and 3, "lid" on top throughout.
    std::shared_ptr<Symbol> art = [] {
        auto symbol = std::make_shared<Symbol>();
        symbol->path = "ui.test.Gate";
        symbol->length = 5;
        // The keys of "base" move it 40 over four frames, 10 a frame, so on frame 3 it stands at
        // 20.
        symbol->parts = {part("base", 1, 5, {{.frame = 1}, {.frame = 5, .offset = {40, 0}}}), part("flash", 2, 3),
                         part("lid", 1, 5)};
        return symbol;
    }();
    Clip& clip = stage().add<Clip>(*art);

    std::string childNames() const {
        std::string names;
        for (const DisplayObject* child : clip.children()) names += child->name() + " ";
        return names;
    }
};

TEST_F(ClipTest, PlaysAndLoopsOnOrOffTheDisplayUntilStopped) {
    const auto hidden = make<Clip>(*art);
    // Six steps from frame 1 of 5 pass the end once and reach frame 2.
    waitFrames(6);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(hidden->currentFrame(), 2);
    clip.stop();
    waitFrames(2);
    clip.play();
    // A second `play()` must not double the speed: one frame later the clip is on 3, not 4.
    clip.play();
    waitFrames(1);
    EXPECT_EQ(clip.currentFrame(), 3);
    // A frame beyond the end is taken as the last one.
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.currentFrame(), 5);
}

TEST_F(ClipTest, AChildIsOneInstanceForEachTimeItsSpanIsEntered) {
    const int base = clip.child("base").id();
    clip.add<Container>().setName("mine");
    waitFrames(1);
    // "flash" enters at its own depth, between "base" and "lid", and what code added stays on top.
    EXPECT_EQ(childNames(), "base flash lid mine ");
    const int flash = clip.child("flash").id();
    waitFrames(1);
    EXPECT_EQ(clip.child("flash").id(), flash);

    clip.child("lid").removeFromParent();
    // From frame 3 the clip passes 4, 5 and 1 and stops at 2. "flash" is entered anew and gets a
    // new id; "base" spans the loop and keeps its own, and the removed "lid" is not made again.
    waitFrames(4);
    EXPECT_EQ(childNames(), "base flash mine ");
    EXPECT_NE(clip.child("flash").id(), flash);
    EXPECT_EQ(clip.child("base").id(), base);
}

TEST_F(ClipTest, KeysMoveAChildUntilCodePlacesIt) {
    Clip& base = clip.child("base");
    waitFrames(2);
    EXPECT_EQ(base.x(), 20);
    // Setting the rotation alone is enough to take the child from its keys, so x stays at 20 where
    // frame 4 would give 30.
    base.setRotation(10);
    waitFrames(1);
    EXPECT_EQ(base.x(), 20);
}

TEST_F(ClipTest, AHookRunsOnceEachTimeItsFrameIsEntered) {
    clip.setHook(1, note("first"));
    clip.setHook(2, note("second"));
    everyFrame(note("frame"));
    waitFrames(1);
    EXPECT_EQ(read(), "first frame second ");

    // The clip is on frame 2 already, so nothing is entered and no hook runs. Going to frame 1
    // runs its hook at once, without waiting for a frame.
    clip.gotoAndPlay(2);
    EXPECT_EQ(read(), "");
    clip.gotoAndPlay(1);
    EXPECT_EQ(read(), "first ");
    waitFrames(1);
    EXPECT_EQ(read(), "frame second ");
}

TEST_F(ClipTest, PlayOnceEndsOnTheLastFrameAndMayBeStartedAgainFromThere) {
    clip.playOnce({scope, [&] { clip.playOnce(note("twice")); }});
    waitFrames(7);
    EXPECT_EQ(read(), "");
    waitFrames(9);
    EXPECT_EQ(read(), "twice ");
    // Looping play would be on frame 2 after these sixteen frames, so the last frame shows that
    // the clip stopped.
    EXPECT_TRUE(clip.isOnLastFrame());
}

TEST_F(ClipTest, TheLibraryMakesTheBoundClassAndReportsFaultyArt) {
    struct Gate : Clip {
        // The child is looked up while the object is being made, so a missing name makes the whole
        // creation fail, which the library turns into an empty result and a warning.
        Gate(const Symbol& symbol, std::string_view needs) : Clip(symbol), part(child(needs)) {}
        Clip& part;
    };
    const auto package = std::make_shared<Package>(Package{{art}});
    library().add(package);

    library().bind<Gate>("ui.test.Gate", "lid");
    // The path is found with "::" before the class name as well as with a dot.
    EXPECT_EQ(library().create<Gate>("ui.test::Gate")->part.name(), "lid");
    EXPECT_TRUE(warnings.empty());

    library().bind<Gate>("ui.test.Gate", "hinge");
    EXPECT_FALSE(library().create("ui.test.Gate"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"ui.test.Gate\" has no child \"hinge\""), std::string::npos);

    library().remove(*package);
    EXPECT_FALSE(library().find("ui.test.Gate"));
}

TEST_F(ClipTest, SymbolsOfTwoPackagesThatHoldEachOtherAreRefused) {
    // Neither package holds a ring by itself; it only appears once the library has both.
    for (const auto& [path, used] : {std::pair{"a", "b"}, {"b", "a"}}) {
        auto symbol = std::make_shared<Symbol>();
        symbol->path = path;
        symbol->parts = {{.content = Part::Use{used}}};
        library().add(std::make_shared<Package>(Package{{symbol}}));
    }
    EXPECT_FALSE(library().create("a"));
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace runtime
