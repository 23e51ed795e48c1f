/*
 * Checks how a device keeps data: raw files in a folder, the site served from such a folder, and
 * the key-value store saved on the disk. The file and site tests work on a bare sim::Disk. The
 * store tests run a simulator and relaunch it, so that the values checked afterwards come from the
 * disk and not from memory.
 */
#include <gmock/gmock.h>

#include "device/local_store.h"
#include "device/portable/site.h"
#include "sim/simulator.h"

namespace device {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::SizeIs;

TEST(FolderFiles, KeepsBytesAsTheyAre) {
    sim::Disk disk("");
    // The suffix s keeps the zero byte in front; as a plain literal the string would end there and
    // be empty. A text mode could change the line end.
    const std::string bytes = "\0\xFF\r\n"s;
    ASSERT_TRUE(disk.write("data/photos/pic1", bytes));
    ASSERT_TRUE(disk.write("data/empty", ""));

    EXPECT_EQ(disk.read("data/photos/pic1"), bytes);
    EXPECT_EQ(disk.read("data/empty"), "");
    // Folders are not listed, so photos is absent.
    EXPECT_THAT(disk.list("data"), ElementsAre("empty"));

    EXPECT_TRUE(disk.remove("data/empty"));
    EXPECT_EQ(disk.read("data/empty"), std::nullopt);
}

TEST(FolderFiles, NoPathLeadsOutOfTheFolder) {
    sim::Disk outer("");
    outer.write("secret", "kept");
    FolderFiles inner(outer.folder() / "inner");
    inner.write("a/file", "inside");

    // The absolute path would replace the folder if the two were simply joined. The last one would
    // reach the existing a/file if it were cut at its zero byte.
    for (const std::string& path :
         {"../secret"s, "a/../../secret"s, (outer.folder() / "secret").string(), "a/file\0.txt"s}) {
        EXPECT_EQ(inner.read(path), std::nullopt) << path;
        EXPECT_FALSE(inner.write(path, "lost")) << path;
        EXPECT_FALSE(inner.remove(path)) << path;
    }
    EXPECT_EQ(outer.read("secret"), "kept");
}

TEST(FolderFiles, AWriteThatTheSystemRefusesIsReportedAndLeavesNothingBehind) {
    sim::Disk disk("");
    disk.write("folder/file", "old");

    EXPECT_FALSE(disk.write("folder/file/below", "new"));
    EXPECT_FALSE(disk.write("folder", "new"));
    EXPECT_EQ(disk.read("folder/file"), "old");
    EXPECT_THAT(disk.list(""), ElementsAre());
}

TEST(Site, ServesItsOwnFilesOnly) {
    sim::Disk bundle("");
    for (const char* file : {"site/index.html", "site/gpinfo/index.json", "site/pages/a b.html", "secret"})
        bundle.write(file, file);

    // Each file holds its own path, so the body tells which file was served. Escapes are decoded
    // before the path is judged, and the dots in a query are no part of it.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"site://bundled/", "site/index.html"},
        {"site://bundled//gpinfo/?id=../x&r=0.5", "site/gpinfo/index.json"},
        {"site://bundled/pages/a%20b.html#id=7", "site/pages/a b.html"},
        {"site://bundled/pages/", {}},
        {"site://bundled/missing%", {}},
        {"site://bundled/../secret", {}},
        {"site://bundled/pages/%2e%2E%2f..%2Fsecret", {}},
        {"site://bundled/index.html%00", {}},
        {"file:///site/index.html", {}},
    };
    for (const auto& [url, body] : cases) EXPECT_EQ(serveSite(bundle, url).body, body) << url;
}

TEST(LocalStore, KeepsWhatWasFlushedAcrossLaunches) {
    sim::Simulator game({.start = {}});
    const Value books = Value::List{0, 1.5, "书", true, Value::Record{{"stamp", 4'000'000'000}}};
    LocalStore::open("shelf").set("books", books);
    LocalStore::open("shelf").flush();
    // This comes after the flush, so the relaunch loses it.
    LocalStore::open("shelf").set("late", 1);

    game.relaunch();
    EXPECT_EQ(LocalStore::open("shelf")["books"], books);
    EXPECT_FALSE(LocalStore::open("shelf").has("late"));
}

TEST(LocalStore, ADamagedOneReadsAsNew) {
    sim::Simulator game({.start = {}});
    // Nesting this deep would exhaust the stack of a parser that calls itself for each level.
    const std::string abyss = R"({"count":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& text : {""s, R"({"count":3)"s, "[3]"s, "\xFF\xFE"s, R"({"count":1e999})"s, abyss}) {
        game.device().disk.write("stores/shelf.json", text);
        game.relaunch();
        EXPECT_FALSE(LocalStore::open("shelf").has("count")) << text.substr(0, 20);
        EXPECT_THAT(game.events().take(sim::Kind::Warning), SizeIs(1));
    }
}

}  // namespace
}  // namespace device
