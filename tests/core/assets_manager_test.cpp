/*
 * Loads packages from the network and from files through AssetsManager and notes in one list what
 * became of each request. request() records the root's class path on success and "no" with the id
 * on failure, so the list shows the order as well as the outcome. packageOf() builds the packages
 * in memory, and the tests then cut, misname or nest them.
 */
#include <gmock/gmock.h>

#include "core/assets_manager.h"
#include "runtime/library.h"
#include "runtime/package_format.h"
#include "sim/simulator.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A package of one symbol with ten frames, which may hold instances of another.
std::string packageOf(const std::string& root, const std::string& uses = {}, size_t times = 1) {
    stored::Clip clip{.path = root, .length = 10};
    if (!uses.empty()) clip.parts.assign(times, {.content = stored::Use{uses}});
    return stored::encode({.index = {.clips = {clip}}});
}

struct AssetsManagerTest : testing::Test {
    AssetsManagerTest() { game.device().files.replace(packageFile("first"), packageOf("first")); }

    void request(const std::string& id, const std::string& url) {
        assets.requestAssets(id, url, {test, [this](Clip& root) { heard.emplace_back(root.classPath()); }},
                             {test, [this, id] { heard.push_back("no " + id); }});
    }

    sim::Simulator game;
    AssetsManager& assets = AssetsManager::getInstance();
    Scope test;
    std::vector<std::string> heard;
};

TEST_F(AssetsManagerTest, LoadsInOrderAndGoesOnAfterEveryKindOfFailure) {
    sim::Network& network = game.device().network;
    network.answer("movies.pack", packageOf("movies"));
    network.answer("cut.pack", packageOf("cut").substr(0, 20));
    // The root is looked up under the file's name, so a package that holds only "other" has none.
    network.answer("rootless.pack", packageOf("other"));
    network.answer("faulty.pack", packageOf("faulty", "nowhere"));

    // The id differs from the file's name and the address carries a query, yet the root is found
    // as "movies".
    request("ui", "https://example.org/movies.pack?v=2");
    for (const std::string id : {"gone", "cut", "rootless", "faulty"})
        request(id, "https://example.org/" + id + ".pack");
    request("missing", packageFile("missing"));
    request("first", packageFile("first"));
    // No outcome is reported from within the request itself, not even for a file that is missing.
    EXPECT_THAT(heard, IsEmpty());

    game.wait(500);
    EXPECT_THAT(heard, ElementsAre("movies", "no gone", "no cut", "no rootless", "no faulty", "no missing", "first"));
    // A package that failed leaves no symbol behind.
    EXPECT_THAT(library().symbolPaths(), ElementsAre("first", "movies"));
}

TEST_F(AssetsManagerTest, RefusesAPackageThatMultipliesAnothersSymbols) {
    game.device().files.replace(packageFile("crowd"), packageOf("crowd", "first", 500));
    // 500 crowds of 500 make 250,000 instances, although each package by itself is small. Since
    // crowd alone is accepted, instances have to be counted through the other packages too.
    game.device().network.answer("flood.pack", packageOf("flood", "crowd", 500));
    request("first", packageFile("first"));
    request("crowd", packageFile("crowd"));
    request("flood", "https://example.org/flood.pack");
    game.wait(100);
    EXPECT_THAT(heard, ElementsAre("first", "crowd", "no flood"));
}

TEST_F(AssetsManagerTest, ASecondRequestReplacesTheRootAndLeavesTheEarlierPackageLoaded) {
    game.device().files.replace(packageFile("second"), packageOf("second"));
    request("first", packageFile("first"));
    game.waitFrames(1);
    Clip& earlier = *assets.getAsset("first");
    stage().addChild(earlier);
    request("first", packageFile("second"));
    game.waitFrames(1);
    Clip& root = *assets.getAsset("first");
    stage().addChild(root);
    EXPECT_EQ(root.classPath(), "second");
    EXPECT_THAT(library().symbolPaths(), ElementsAre("first", "second"));

    // The first release stops the newer root and unloads its package; the second finds nothing
    // under the id and changes nothing. The earlier clip plays on, as its package stays loaded.
    assets.releaseAsset("first");
    assets.releaseAsset("first");
    EXPECT_FALSE(root.isPlaying());
    EXPECT_TRUE(earlier.isPlaying());
    EXPECT_EQ(assets.getAsset("first"), nullptr);
    EXPECT_THAT(library().symbolPaths(), ElementsAre("first"));
}

}  // namespace
}  // namespace core
