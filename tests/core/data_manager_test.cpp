/*
 * Checks what becomes of saved values when disks fail, the game is killed, permissions are refused
 * or files are damaged. Values pass through saveData() and readData() to one of two stores: a text
 * file for each key under data/, or a single JSON file under stores/ when storage is refused. A
 * typical test saves, makes chosen disk operations fail through disk.fails, relaunches on the same
 * disk and compares values and warnings. A rule in disk.fails stays in force until it is replaced,
 * also through a relaunch.
 */
#include <gmock/gmock.h>

#include "core/data_manager.h"
#include "native/permission_request.h"
#include "sim/simulator.h"

namespace core {
namespace {

using namespace std::string_literals;
using sim::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Step = sim::Disk::Step;

const std::string READ_FILE(native::PermissionRequest::READ_FILE);

void refuseStorage(sim::SimDevice& device) {
    // Not granted, and not to be had by asking either, which sends the saves to the local store.
    device.natives.withheld = device.natives.refused = {READ_FILE};
}

/// The permission answers have come when this returns.
void relaunch(sim::Simulator& game) {
    game.relaunch();
    game.wait(1);
}

TEST(DataManager, KeepsEachValueInAFileOfItsOwn) {
    for (const auto platform : {sim::Platform::Android, sim::Platform::IOS, sim::Platform::Desktop}) {
        sim::Simulator game({.platform = platform});
        saveData("game-flying_score", "熊 7");
        saveData("empty", "");

        game.relaunch();
        EXPECT_EQ(readData("game-flying_score"), "熊 7");
        // An empty text is a value and stays apart from a key that was never saved.
        EXPECT_EQ(readData("empty"), "");
        EXPECT_EQ(readData("never"), std::nullopt);
        EXPECT_THAT(game.device().disk.list("data"), ElementsAre("empty.txt", "game-flying_score.txt", "version"));
        EXPECT_EQ(game.device().disk.read("data/game-flying_score.txt"), "熊 7");
        EXPECT_EQ(game.device().disk.read("data/version"), "1.0.0");
        EXPECT_THAT(game.events().names(Kind::Warning), IsEmpty());
    }
}

TEST(DataManager, WhicheverFileOperationFailsASaveIsWholeOrNotAtAll) {
    // The empty function leaves storage allowed and so tests the files; the other one tests the
    // local store.
    for (const auto& prepare : {std::function<void(sim::SimDevice&)>(), {refuseStorage}}) {
        sim::Simulator game({.prepare = prepare});
        game.wait(1);
        int lost = 0;
        for (int failing = 1; failing <= 8; ++failing) {
            saveData("store_dating", "old");
            int operations = 0;
            // Only the operation with this number fails; those after it work again.
            game.device().disk.fails = [&](Step, std::string_view) { return ++operations == failing; };
            saveData("store_dating", "new");
            // The rule refers to variables of this pass, so it must go before they do.
            game.device().disk.fails = nullptr;
            const auto seenAtOnce = readData("store_dating");

            relaunch(game);
            EXPECT_THAT(readData("store_dating"), testing::AnyOf("old"s, "new"s));
            EXPECT_EQ(readData("store_dating"), seenAtOnce);
            // When the save needs fewer operations than failing, nothing went wrong and no warning
            // is due.
            EXPECT_EQ(game.events().take(Kind::Warning).size(), failing <= operations ? 1 : 0);
            // Counts the failures that cost the new value. One that comes after the new text is in
            // force does not.
            lost += seenAtOnce == "old";
        }
        EXPECT_EQ(lost, 5);  // every step of a write has had its turn
    }
}

TEST(DataManager, AUnitIsStoredWholeWhereverAKillCutsIt) {
    for (const auto& prepare : {std::function<void(sim::SimDevice&)>(), {refuseStorage}}) {
        sim::Simulator game({.prepare = prepare});
        game.wait(1);
        int kills = 0;
        for (bool killed = true; killed; ++kills) {
            for (const char* key : {"a", "b", "c"}) saveData(key, "old");
            killed = false;
            game.device().disk.fails = [&, left = kills](Step step, std::string_view) mutable {
                // With kills at 2, two operations pass and the third fails together with all after
                // it, as if the process had ended there. Reads go through and are not counted.
                return step != Step::Read && (killed = killed || left-- == 0);
            };
            {
                const DataManager::Unit leave;
                saveData("a", "new");
                saveData("b", "new");
                saveData("c", "new");
            }
            game.device().disk.fails = nullptr;
            // These warnings belong to the launch that is meant to be dead. The next launch must
            // have nothing to complain about.
            game.events().take(Kind::Warning);

            relaunch(game);
            const std::vector values{readData("a"), readData("b"), readData("c")};
            EXPECT_THAT(values, testing::AnyOf(testing::Each("old"s), testing::Each("new"s))) << "killed at " << kills;
            // No operation was left to cut, so the unit ran to its end, and this pass is the last.
            if (!killed) {
                EXPECT_THAT(values, testing::Each("new"s));
            }
            EXPECT_THAT(game.events().names(Kind::Warning), IsEmpty()) << "killed at " << kills;
        }
        EXPECT_GT(kills, prepare ? 5 : 20);  // each step of each file had its turn
    }
}

TEST(DataManager, AUnitIsStoredWhenTheOutermostEndsAndNotIfAnExceptionEndsIt) {
    sim::Simulator game;
    sim::Disk& disk = game.device().disk;
    {
        const DataManager::Unit outer;
        {
            const DataManager::Unit inner;
            saveData("key", "held");
        }
        // The held value can be read at once, although the end of the inner unit has written
        // nothing.
        EXPECT_EQ(readData("key"), "held");
        EXPECT_FALSE(disk.exists("data/key.txt"));
    }
    EXPECT_EQ(disk.read("data/key.txt"), "held");

    try {
        const DataManager::Unit leave;
        saveData("key", "half");
        throw std::runtime_error("a missing picture");
    } catch (const std::runtime_error&) {
    }
    // The exception takes "half" out of what can be read, too, and does not merely keep it off the
    // disk.
    EXPECT_EQ(readData("key"), "held");
    EXPECT_THAT(game.events().names(Kind::Warning), ElementsAre(HasSubstr("cut short")));
}

TEST(DataManager, TheNextLaunchFinishesAUnitThatDidNotReachItsFiles) {
    sim::Simulator game;
    sim::Disk& disk = game.device().disk;
    saveData("b", "old");
    // Just the last step for b fails. By then the whole unit has been noted on the disk, which is
    // what lets the next launch finish it.
    disk.fails = [](Step step, std::string_view path) { return step == Step::Rename && path == "data/b.txt"; };
    {
        const DataManager::Unit leave;
        saveData("a", "new");
        saveData("b", "new");
        saveData("c", "new");
    }
    disk.fails = nullptr;
    EXPECT_EQ(readData("b"), "new");
    EXPECT_EQ(disk.read("data/a.txt"), "new");
    EXPECT_EQ(disk.read("data/b.txt"), "old");
    EXPECT_THAT(DataManager::getInstance().keys(), testing::Contains("c"));
    EXPECT_THAT(DataManager::getInstance().texts(), testing::Contains("old"));  // until nothing can bring it back

    saveData("c", "newer");  // which the unit must not undo
    // This launch brings b up to date from what the unit left behind, then clears that away, as
    // the listing below shows.
    game.relaunch();
    EXPECT_EQ(disk.read("data/b.txt"), "new");
    EXPECT_EQ(readData("c"), "newer");
    EXPECT_THAT(disk.list("data"), ElementsAre("a.txt", "b.txt", "c.txt", "version"));
    EXPECT_THAT(game.events().names(Kind::Warning), ElementsAre(HasSubstr("data/b.txt")));
}

TEST(DataManager, ADamagedJournalIsLeftOutWithAWarning) {
    sim::Simulator game;
    sim::Disk& disk = game.device().disk;
    saveData("a", "old");
    // A sound journal has a header, then a key, the length of its text and the text, then a
    // closing line. In turn, these lack the closing line, count 4 for three letters, name a bad
    // key, give a negative length, and lack the header.
    for (const std::string& journal :
         {"journal 1\na\n3\nnew\n"s, "journal 1\na\n4\nnew\nend\n"s, "journal 1\nphotos/pic1\n3\nnew\nend\n"s,
          "journal 1\na\n-3\nnew\nend\n"s, "a\n3\nnew\nend\n"s}) {
        disk.write("data/journal", journal);
        game.relaunch();
        EXPECT_EQ(readData("a"), "old") << journal;
        EXPECT_FALSE(disk.exists("data/journal")) << journal;
        EXPECT_THAT(game.events().take(Kind::Warning), ElementsAre(HasSubstr("damaged"))) << journal;
    }
    EXPECT_FALSE(disk.exists("data/photos/pic1.txt"));
}

TEST(DataManager, KeepsADamagedTextAsideOnceBeforeAWriteReplacesIt) {
    for (const auto& prepare : {std::function<void(sim::SimDevice&)>(), {refuseStorage}}) {
        sim::Simulator game({.prepare = prepare});
        game.wait(1);
        sim::Disk& disk = game.device().disk;
        // The relaunch makes the text one that an earlier launch left behind, and only then is it
        // marked.
        const auto damage = [&](const std::string& text) {
            saveData("store_huati", text);
            relaunch(game);
            DataManager::getInstance().markDamaged("store_huati");
        };

        damage(R"([{"x":NaN}])");
        saveData("store_huati", R"([{"x":NaN}])");  // which replaces nothing
        EXPECT_THAT(disk.list("damaged"), IsEmpty());
        saveData("store_huati", "[]");
        // The copy was made by the write before. This one must not put "[]" in its place.
        saveData("store_huati", "[1]");
        EXPECT_EQ(disk.read("damaged/store_huati.txt"), R"([{"x":NaN}])");

        damage("[[[");
        disk.fails = [](Step step, std::string_view path) {
            return step != Step::Read && path.starts_with("damaged/");
        };
        saveData("store_huati", "[]");
        EXPECT_EQ(readData("store_huati"), "[[[");  // so the only copy is not lost
        disk.fails = nullptr;
        {
            // A write inside a unit keeps the damaged text aside as well. The copy takes the name
            // with a 2, because the first name is in use.
            const DataManager::Unit leave;
            saveData("store_huati", "[]");
            saveData("other", "[]");
        }
        damage(R"([{"x":NaN}])");  // as before, so kept already
        saveData("store_huati", "[]");
        EXPECT_THAT(disk.list("damaged"), ElementsAre("store_huati.2.txt", "store_huati.txt"));
        EXPECT_EQ(disk.read("damaged/store_huati.2.txt"), "[[[");
        EXPECT_EQ(readData("other"), "[]");
        EXPECT_THAT(game.events().names(Kind::Warning),
                    ElementsAre(HasSubstr("damaged/store_huati.2.txt"), HasSubstr("cannot be kept aside")));
    }
}

TEST(DataManager, WritesNeitherAnUnchangedValueNorABadKey) {
    sim::Simulator game;
    saveData("key", "value");
    // If a bad key got through, this file would answer for "../outside" and the next one for the
    // empty key, so an empty result shows that the key itself was turned down.
    game.device().disk.write("outside.txt", "secret");
    game.device().disk.write("data/.txt", "nameless");
    int writes = 0;
    game.device().disk.fails = [&](Step step, std::string_view) {
        writes += step != Step::Read;
        return false;
    };

    saveData("key", "value");
    // The last key ends in a zero character, which a C string would lose, leaving the good name
    // "key".
    for (const std::string& key : {""s, "../outside"s, "photos/pic"s, "a b"s, "key\0"s}) {
        saveData(key, "other");
        EXPECT_EQ(readData(key), std::nullopt) << key;
    }
    EXPECT_EQ(writes, 0);
}

TEST(DataManager, WipesOnlyWhatIsKnownToBeOfAnotherVersion) {
    sim::Simulator game;
    sim::Disk& disk = game.device().disk;
    const auto survives = [&](const std::function<void()>& change) {
        saveData("key", "value");
        change();
        game.relaunch();
        return readData("key").has_value();
    };

    // A single line break more already makes it another version, and a missing file counts as
    // another version too.
    EXPECT_FALSE(survives([&] { disk.write("data/version", "1.0.0\n"); }));
    EXPECT_FALSE(survives([&] { disk.remove("data/version"); }));
    // A version that cannot be read proves nothing, so the saves stay.
    EXPECT_TRUE(survives([&] { disk.fails = [](Step, std::string_view path) { return path == "data/version"; }; }));
}

TEST(DataManager, AVersionThatCouldNotBeWrittenAtFirstDoesNotCostTheSaves) {
    sim::Simulator game({.prepare = [](sim::SimDevice& device) { device.disk.fails = [](auto...) { return true; }; }});
    game.device().disk.fails = nullptr;
    saveData("key", "value");
    // A missing version wipes the saves, as the test above shows, so the version has to be on the
    // disk by now.
    game.relaunch();
    EXPECT_EQ(readData("key"), "value");
}

TEST(DataManager, WritesWaitForBothPermissionAnswers) {
    sim::Simulator game;
    saveData("earlier", "kept");
    sim::NativeHalves& natives = game.device().natives;
    natives.withheld = {READ_FILE};
    // The request itself brings no answer, so the test decides when each one comes.
    natives[sim::PERMISSIONS].answer("requestPermission", {});
    game.relaunch();

    saveData("key", "first");
    saveData("key", "second");
    saveData("earlier", "made without reading it");
    natives.withheld.clear();
    natives[sim::PERMISSIONS].report({"Result", "write|0"});
    game.wait(100);
    // One answer of two is not enough: the stored value is still out of reach, and reading it
    // draws a warning.
    EXPECT_EQ(readData("earlier"), std::nullopt);

    natives[sim::PERMISSIONS].report({"Result", "read|-1"});  // the check that follows decides, not this flag
    game.wait(1);
    // The stored value wins over the one saved blindly, whereas "key" had nothing stored and takes
    // the later of its two saves.
    EXPECT_EQ(readData("earlier"), "kept");
    EXPECT_EQ(game.device().disk.read("data/key.txt"), "second");
    EXPECT_THAT(game.events().names(Kind::Warning),
                ElementsAre(HasSubstr("\"earlier\" is read before"), HasSubstr("\"earlier\" holds a value")));
}

TEST(DataManager, ALocalStoreThatCannotBeReadIsKeptAsideBeforeItIsWrittenOver) {
    sim::Simulator game({.prepare = refuseStorage});
    game.wait(1);
    sim::Disk& disk = game.device().disk;
    // The text breaks off inside a string, so it cannot be parsed.
    const std::string damaged = R"({"version":"1.0.0","fdata":{"store_huati":"[{\"file\":\"pic1\")";
    disk.write("stores/frolvane_data.json", damaged);
    disk.fails = [](Step step, std::string_view path) { return step != Step::Read && path.starts_with("damaged/"); };
    relaunch(game);
    // The store may not be written over until a copy of the damaged text exists, so this save
    // leaves the file as it was.
    saveData("key", "value");
    EXPECT_EQ(disk.read("stores/frolvane_data.json"), damaged);  // the only copy
    EXPECT_THAT(game.events().take(Kind::Warning),
                ElementsAre(HasSubstr("frolvane_data is damaged"), HasSubstr("damaged/frolvane_data.txt"),
                            HasSubstr("damaged/frolvane_data.txt"), HasSubstr("cannot be kept aside")));

    disk.fails = nullptr;
    saveData("key", "value");
    EXPECT_EQ(disk.read("damaged/frolvane_data.txt"), damaged);
    EXPECT_THAT(DataManager::getInstance().texts(), testing::Contains(damaged));
    relaunch(game);
    EXPECT_EQ(readData("key"), "value");
    EXPECT_THAT(disk.list("damaged"), ElementsAre("frolvane_data.txt"));
    EXPECT_THAT(game.events().names(Kind::Warning), IsEmpty());
}

TEST(DataManager, WithNobodyToAskForPermissionItUsesFiles) {
    sim::Simulator game({.prepare = [](sim::SimDevice& device) { device.natives.remove(sim::PERMISSIONS); }});
    // With no one to answer, the save must not wait: the file is there at once.
    saveData("key", "value");
    EXPECT_EQ(game.device().disk.read("data/key.txt"), "value");
    EXPECT_THAT(game.events().names(Kind::Warning), ElementsAre(testing::HasSubstr("Cant create extension")));
}

TEST(DataManager, ARefusalLeadsToASeparateLocalStore) {
    sim::Simulator game({.prepare = refuseStorage});
    // Saved before the refusal has arrived, and kept in the local store after it.
    saveData("key", "value");
    game.wait(1);
    relaunch(game);
    EXPECT_EQ(readData("key"), "value");
    EXPECT_FALSE(game.device().disk.exists("data"));

    // Leave is still withheld but is now given on asking, so the files are used. They hold
    // nothing, as values do not move over from the local store.
    game.device().natives.refused.clear();
    relaunch(game);
    EXPECT_EQ(readData("key"), std::nullopt);
}

}  // namespace
}  // namespace core
