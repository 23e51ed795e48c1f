#include <filesystem>
#include <map>

#include "scenes/common/photo.h"
#include "support/park_test.h"

// A leave stores some forty records. A game killed between any two of them must find each one as it was before the
// leave or as it became, never some of each: a print carried from a paw to the floor would then be named nowhere, and
// its file go with the next leave, or be named twice, and so appear twice.

namespace park {
namespace {

namespace fs = std::filesystem;
using common::Photo;
using Step = sim::Disk::Step;
using Tree = std::map<fs::path, std::string>;

constexpr int FACTORY = 2;

class KilledLeaves : public support::ParkTest {
protected:
    KilledLeaves() { openScene(FACTORY); }

    /// Every file of the storage.
    Tree snapshot() const {
        Tree tree;
        for (const auto& entry : fs::recursive_directory_iterator(disk.folder())) {
            if (entry.is_regular_file())
                tree[entry.path()] = disk.read(fs::relative(entry, disk.folder()).string()).value();
        }
        return tree;
    }
    void restore(const Tree& tree) {
        for (const auto& entry : fs::directory_iterator(disk.folder())) fs::remove_all(entry);
        for (const auto& [path, bytes] : tree) disk.write(fs::relative(path, disk.folder()).string(), bytes);
    }

    /// From now on the disk takes that many changes, each the rename or the removal of a file, and then none, as if
    /// the game had been killed there. Tells afterwards whether it refused any.
    std::function<bool()> killAfter(int changes) {
        auto refused = std::make_shared<bool>(false);
        disk.fails = [changes, refused](Step step, std::string_view) mutable {
            if (step == Step::Read) return false;
            if (changes == 0) return *refused = true;
            changes -= step == Step::Rename || step == Step::Remove;
            return false;
        };
        return [refused] { return *refused; };
    }

    /// How many records on the disk name the print.
    int recordsNaming(const std::string& print) const {
        int times = 0;
        for (const std::string& name : disk.list("data")) {
            const std::string record = disk.read("data/" + name).value_or("");
            const std::string quoted = '"' + print + '"';
            for (size_t at = record.find(quoted); at != std::string::npos; at = record.find(quoted, at + 1)) ++times;
        }
        return times;
    }

    Photo& print() const { return find<Photo>(Photo::CLASS_PATH); }
    play::Person& fox() const { return person(play::A_FOX); }
    void giveToTheFox() { carry(print(), fox(), Point{30, -25} - print().getValidRect(print()).centre()); }

    /// Kills the leave after each of its writes in turn, from the disk as it is now, and visits again after each kill.
    /// Gives how many changes a whole leave made.
    int cutEveryWayAfter(const std::function<void()>& move, const std::string& name) {
        const Tree before = snapshot();
        for (int changes = 0;; ++changes) {
            game.quit();
            restore(before);
            game.relaunch();
            openScene(FACTORY);
            move();
            settle();
            const auto wasCut = killAfter(changes);
            leave();
            game.quit();
            disk.fails = {};
            warnings();

            game.relaunch();
            openScene(FACTORY);
            EXPECT_EQ(recordsNaming(name), 1) << "killed after " << changes << " writes";
            EXPECT_TRUE(disk.exists("data/photos/" + name)) << "killed after " << changes << " writes";
            EXPECT_EQ(findAll(Photo::CLASS_PATH).size(), 1) << "killed after " << changes << " writes";
            EXPECT_THAT(warnings(), testing::IsEmpty()) << "killed after " << changes << " writes";
            if (!wasCut()) return changes;
        }
    }

    sim::Disk& disk = game.device().disk;
};

TEST_F(KilledLeaves, NameAPrintOnceWhetherItWentFromAPawToTheFloorOrBack) {
    tap(find("ui.bcgc.PaiZhaoTing").child("btnCamera"));
    game.wait(1000);
    giveToTheFox();
    settle();
    ASSERT_TRUE(print().isWithin(fox()));
    const std::string name = print().getName();
    leave();

    const int changes = cutEveryWayAfter([&] { carry(print(), {3300, 860}); }, name);
    EXPECT_GE(changes, 2);  // so there were kills between the paw's record and the floor's
    EXPECT_TRUE(liesOnTheFloor(print()));

    cutEveryWayAfter([&] { giveToTheFox(); }, name);
    EXPECT_TRUE(print().isWithin(fox()));
}

}  // namespace
}  // namespace park
