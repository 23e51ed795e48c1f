#include <gmock/gmock.h>

#include "runtime/fixture.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A class of the game that does something when it is made.
struct Live : Clip {
    explicit Live(const Symbol& art) : Clip(art) { ++made; }
    static inline int made = 0;
};

std::shared_ptr<Symbol> symbolOf(std::string path, std::vector<Part> parts = {}, std::string base = {}) {
    auto art = std::make_shared<Symbol>();
    art->path = std::move(path);
    art->base = std::move(base);
    art->parts = std::move(parts);
    for (const Part& part : art->parts) art->length = std::max(art->length, part.lastFrame);
    return art;
}

Part use(std::string name, std::string path, int frame = 1) {
    return {.content = Part::Use{std::move(path)}, .name = std::move(name), .firstFrame = frame, .lastFrame = frame};
}

Part nested(std::string name, std::string base) {
    return {.content = symbolOf("", {}, std::move(base)), .name = std::move(name)};
}

struct GuestTest : RuntimeTest {
    GuestTest() {
        Live::made = 0;
        // The game's own: a button that does something, and a frame of plain art that holds one.
        library().add(std::make_shared<Package>(
            Package{{symbolOf("ui.Download"), symbolOf("ui.Frame", {use("button", "ui.Download")})}}));
        for (const std::string_view path : {"ui.Download", "Button", "Sticker"}) library().bind<Live>(path);
    }

    /// A package from the web that names the game's classes in each way it can, and draws with a sticker.
    static std::shared_ptr<Package> guest() {
        return std::make_shared<Package>(Package{{
            symbolOf("web", {use("stolen", "ui.Download"), use("framed", "ui.Frame"), nested("asBase", "Button"),
                             nested("sticker", "Sticker"), use("later", "ui.Download", 2)}),
            symbolOf("ui.Download", {}, "Sticker"),  // gives way to the game's own
        }});
    }

    static bool isLive(const DisplayObject& object) { return dynamic_cast<const Live*>(&object) != nullptr; }
};

TEST_F(GuestTest, AGuestBringsToLifeOnlyTheClassesItIsDrawnWith) {
    const auto package = guest();
    for (const bool byLibrary : {false, true}) {
        SCOPED_TRACE(byLibrary ? "made by the library" : "made as a plain clip");
        library().addGuest(package, {"Sticker"});
        const auto made = byLibrary ? library().instantiate(*package->symbols[0]) : make<Clip>(*package->symbols[0]);
        Clip& root = *made->as<Clip>();
        EXPECT_FALSE(isLive(root.child("stolen")));
        EXPECT_FALSE(isLive(root.child("framed.button")));
        EXPECT_FALSE(isLive(root.child("asBase")));
        EXPECT_TRUE(isLive(root.child("sticker")));
        EXPECT_TRUE(isLive(library().create("ui.Frame")->child("button"))) << "the game's own are as they were";

        library().remove(*package);  // its clips keep its rules
        root.gotoAndStop(2);
        EXPECT_FALSE(isLive(root.child("later")));
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr("\"ui.Download\""), HasSubstr("\"Button\"")));
    }
}

}  // namespace
}  // namespace runtime
