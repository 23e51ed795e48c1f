/*
 * Rewrites the game's stored records behind its back, opens a scene on them, and checks that the
 * damage stays where it was done. One fixture breaks records or cuts a save short in each scene;
 * the other plants well-formed content that does not belong. Tests follow one path: let the game
 * store its records, change them on the disk while no scene is using them, open the scene, check
 * the warnings, then leave so that the records are written again and can be compared.
 */
#include <map>

#include "park/random_player.h"
#include "support/park_test.h"

namespace park {
namespace {

using Saves = std::map<std::string, std::string>;

/// How many things a record names. Characters are left out: one that a damaged record set free may turn up anywhere.
int countThings(const std::string& record) {
    const auto count = [&](std::string_view word) {
        int times = 0;
        for (size_t at = record.find(word); at != std::string::npos; at = record.find(word, at + 1)) ++times;
        return times;
    };
    // A character's class also begins with "ui.", as in "ui.base::SmallPerson", so it is counted
    // once by the first search and taken off again by the second.
    return count(R"("c":"ui.)") - count("SmallPerson");
}

class DamagedSaves : public support::ParkTest, public testing::WithParamInterface<int> {
protected:
    Saves read() {
        Saves saves;
        for (const auto& name : disk.list("data")) saves[name] = disk.read("data/" + name).value();
        return saves;
    }

    /// Launches on exactly these records, and opens the scene.
    void launchWith(const Saves& saves) {
        // The game must be down before the files change, or it could write its own state over
        // them. The disk is read after that, so anything stored while quitting is seen too.
        game.quit();
        const Saves present = read();
        for (const auto& [name, text] : present) {
            if (!saves.contains(name)) disk.remove("data/" + name);
        }
        for (const auto& [name, text] : saves) {
            if (!present.contains(name) || present.at(name) != text) disk.write("data/" + name, text);
        }
        game.relaunch();
        openScene(GetParam());
    }

    sim::Disk& disk = game.device().disk;
};

TEST_P(DamagedSaves, EachRecordInTurnLeavesTheOthersWhole) {
    RandomPlayer(game, 1).play(GetParam(), 30'000);
    const Saves sound = read();

    for (const auto& [victim, text] : sound) {
        // In scene 3, for example, person_3.txt is damaged, but person_4.txt is not.
        const bool isAnotherCharacter =
            victim.starts_with("person_") && victim != runtime::concat("person_", GetParam(), ".txt");
        if (victim == "version" || isAnotherCharacter) continue;
        // Still valid JSON, but with the other outer type: a record that is a list gets an object,
        // and the reverse.
        const std::string wrongShape = text.starts_with('[') ? R"({"items":7})" : R"([[1],{"c":5}])";
        for (const std::string& damage : {text.substr(0, text.size() / 2), std::string(), wrongShape}) {
            Saves damaged = sound;
            damaged[victim] = damage;
            launchWith(damaged);
            // Leaving makes the game store its records again, which is when a loss caused by the
            // damage would reach the other files.
            leave();
            const Saves after = read();
            for (const auto& [name, before] : sound) {
                if (name == victim) continue;
                // Counts are compared, not text, so a thing may change in detail but not disappear
                // or double. A record that is gone altogether fails too, since `at` throws.
                EXPECT_EQ(countThings(after.at(name)), countThings(before))
                    << name << " after " << victim << " = " << damage;
            }
            EXPECT_THAT(warnings(), testing::SizeIs(testing::Le(2))) << victim << " = " << damage;
        }
    }
}

TEST_P(DamagedSaves, AGameKilledAtAnyPointOfASaveOpensAgain) {
    // A file is written whole or not at all, so a kill is a disk that takes so many files and then no more.
    for (int filesWritten = 0, left = -1; left < 0; ++filesWritten) {
        // Each round starts from an empty store, so that rounds differ only in where the save is
        // cut.
        launchWith({});
        left = filesWritten;
        // Only renames use up the allowance. With filesWritten at 2, two renames bring `left` to
        // 0, and the third makes it -1 and fails, as do those after it. Once a save needs no more
        // renames than allowed, `left` stays at 0 or above and this round is the last.
        disk.fails = [&](sim::Disk::Step step, std::string_view) {
            return step == sim::Disk::Step::Rename && --left < 0;
        };
        leave();
        // The disk still refuses while the game quits, so quitting cannot finish the save that was
        // cut.
        game.quit();
        disk.fails = {};
        // Discards the warnings of the failed save, so that the check below sees only those of the
        // relaunch.
        warnings();

        game.relaunch();
        openScene(GetParam());
        ASSERT_THAT(warnings(), testing::IsEmpty()) << "killed after " << filesWritten << " files";
    }
}

/// The whole row of a list, in the text of a record, that holds `part`.
std::string rowWith(const std::string& list, std::string_view part) {
    const size_t at = list.find(part);
    if (at == std::string::npos) return {};
    int depth = 0;
    size_t start = at;
    // Walks back to the brace that opens the row. A closing brace on the way raises the depth and
    // its opening brace lowers it again, so nested objects that end before `part` are stepped
    // over.
    for (; start > 0 && !(list[start] == '{' && depth == 0); --start) {
        depth += list[start] == '}' ? 1 : list[start] == '{' ? -1 : 0;
    }
    size_t end = start;
    // From that brace forward, the depth returns to 0 at the one that closes it; `end` is that
    // brace itself, hence the + 1 below.
    for (depth = 0; end < list.size(); ++end) {
        depth += list[end] == '{' ? 1 : list[end] == '}' ? -1 : 0;
        if (depth == 0) break;
    }
    return list.substr(start, end + 1 - start);
}

class ForeignSaves : public support::ParkTest {
protected:
    static constexpr int HALL = 1;
    static constexpr int GARDEN = 3;
    static constexpr int THEATRE = 5;

    /// Visits the scene, and gives what it then stored under `key`.
    std::string leftIn(int scene, const std::string& key) {
        // Opening and leaving makes the game write the record; `value` throws if it has not.
        openScene(scene);
        leave();
        return disk.read("data/" + key + ".txt").value();
    }

    sim::Disk& disk = game.device().disk;
};

TEST_F(ForeignSaves, NoFloorRowOrSeatBringsOutTheGiraffe) {
    std::string floor = leftIn(GARDEN, "store_huwai");
    // Position 1 is just behind the opening bracket. The row brings its own comma, so the list
    // must already hold another row.
    floor.insert(1, R"({"c":"ui.base::SmallPerson","n":"Person8","x":1500,"y":800,"isStatic":false,"isTop":false},)");
    disk.write("data/store_huwai.txt", floor);
    disk.write("data/huwai_qiaoqiaoban.txt", "8_8");

    openScene(GARDEN);
    const play::Person& giraffe = person(play::A_GIRAFFE);
    EXPECT_EQ(giraffe.parent(), nullptr);
    EXPECT_EQ(giraffe.floor(), nullptr);
    // One warning for the planted floor row and one for each of the two places in "8_8".
    EXPECT_THAT(warnings(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("giraffe"))));
    leave();
    EXPECT_EQ(disk.read("data/huwai_qiaoqiaoban.txt"), "0_0");
    EXPECT_THAT(disk.read("data/store_huwai.txt").value(), testing::Not(testing::HasSubstr("Person8")));
}

TEST_F(ForeignSaves, AStoredKeyCannotSteerAHolderToAnotherRecord) {
    constexpr std::string_view PLATE_KEY = R"("id":"juesebanyan_makeupplante")";
    openScene(HALL);
    const std::string desk = leftIn(THEATRE, "juesebanyan_makeupdesk3");
    // `replace` below would throw if the key were not found, so this stops the test with a clearer
    // message.
    ASSERT_THAT(desk, testing::HasSubstr(PLATE_KEY));

    for (const std::string victim : {"store_dating", "person_5", "personinfo_DaTing", "version"}) {
        // Kept as an optional: a record that does not exist must still not exist afterwards.
        const auto before = disk.read("data/" + victim + ".txt");
        std::string foreign = desk;
        foreign.replace(foreign.find(PLATE_KEY), PLATE_KEY.size(), R"("id":")" + victim + '"');
        disk.write("data/juesebanyan_makeupdesk3.txt", foreign);

        openScene(THEATRE);
        // The plate is made all the same, once, and is stored under its own key again; the record
        // named by the foreign key stays as it was.
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("not its own"))) << victim;
        EXPECT_THAT(findAll("ui.juesebanyan.MakeupPlante"), testing::SizeIs(1)) << victim;
        leave();
        EXPECT_EQ(disk.read("data/" + victim + ".txt"), before);
        EXPECT_THAT(disk.read("data/juesebanyan_makeupdesk3.txt").value(), testing::HasSubstr(PLATE_KEY)) << victim;
    }
    openScene(HALL);
    EXPECT_THAT(findAll("ui.dating.Toy1"), testing::SizeIs(1));
}

TEST_F(ForeignSaves, AHolderWhoseRowIsCopiedStandsOnce) {
    constexpr std::string_view DESK = R"("c":"ui.dating::Desk2")";
    std::string floor = leftIn(HALL, "store_dating");
    const std::string desk = rowWith(floor, DESK);
    ASSERT_FALSE(desk.empty());
    floor.insert(1, desk + ",");
    disk.write("data/store_dating.txt", floor);

    openScene(HALL);
    EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("left out")));
    EXPECT_THAT(findAll("ui.dating.Desk2"), testing::SizeIs(1));
    // A second desk must not bring a second set of toys with it.
    for (const char* toy : {"ui.dating.Toy1", "ui.dating.Toy5"}) EXPECT_THAT(findAll(toy), testing::SizeIs(1)) << toy;
    leave();
    const std::string after = disk.read("data/store_dating.txt").value();
    // The first and the last match are the same place when the saved list holds no second desk.
    EXPECT_EQ(after.find(DESK), after.rfind(DESK));
}

TEST_F(ForeignSaves, ANumberOutOfBoundsInARecordCountsAsMissingAndIsToldOfOnce) {
    constexpr int POOL = 7;
    // `numbers` is how many values in the text are out of bounds, each giving one warning. In the
    // first record there are two: 3000000000 is above 2147483647, the largest 32-bit int, and
    // 1e300 is far beyond it.
    const struct {
        int scene;
        std::string key;
        std::string text;
        size_t numbers;
    } cases[] = {
        {THEATRE, "juesebanyan_lianzi", R"({"lian":3000000000,"person":[{"idx":1e300,"x":0,"y":0}]})", 2},
        {HALL, "dating_beng_chuang", R"({"items":[],"objs":[{"view":1e300,"speed":0,"maxSpeed":0,"ty":0}]})", 1},
        {POOL, "yongchi_yongyidian", R"({"c":[1,-1e300,2,2],"items":[]})", 1},
    };
    for (const auto& each : cases) {
        // Called for its effect: the scene has been left before the record is replaced, so the
        // game does not overwrite the planted text.
        leftIn(each.scene, each.key);
        disk.write("data/" + each.key + ".txt", each.text);
        openScene(each.scene);
        EXPECT_THAT(warnings(),
                    testing::AllOf(testing::SizeIs(each.numbers), testing::Each(testing::HasSubstr("out of bounds"))))
            << each.key;
        leave();
        // A number as large as 1e300 would be printed with "e+", so its absence shows that it was
        // not carried into the new record.
        EXPECT_THAT(disk.read("data/" + each.key + ".txt").value(), testing::Not(testing::HasSubstr("e+"))) << each.key;
    }
}

// The end of the range is excluded, so the scenes are 1 to 7.
INSTANTIATE_TEST_SUITE_P(Scenes, DamagedSaves, testing::Range(1, 8), testing::PrintToStringParamName());

}  // namespace
}  // namespace park
