/*
 * Takes photos in the factory's booth and follows both the print in the scene and its file in
 * data/photos. A print lies in the slot until the next one pushes it out onto the floor, from
 * where it can be carried into the booth, to a character or elsewhere. Its file has to last as
 * long as a stored record or a character still names it, so the tests leave and reopen the scene,
 * let single disk steps fail and write damaged records to see when files go and which prints
 * return.
 */
#include "core/data_manager.h"
#include "play/characters/person.h"
#include "scenes/common/photo.h"
#include "support/park_test.h"

namespace play {
namespace {

using common::Photo;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class PhotoBooth : public support::ParkTest {
protected:
    static constexpr int FACTORY = 2;
    // A file begins with the width and the height, four bytes each with the highest first, and
    // goes on with four bytes a pixel. A print of 60 by 81 thus takes 8 + 4 * 60 * 81 = 19448
    // bytes.
    static constexpr size_t HEADER = 8;

    PhotoBooth() { openScene(FACTORY); }

    Clip& booth() const { return find("ui.bcgc.PaiZhaoTing"); }
    sim::Disk& disk() { return game.device().disk; }
    size_t photos() const { return findAll(Photo::CLASS_PATH).size(); }
    std::string fileOf(const Photo& photo) { return disk().read("data/photos/" + photo.getName()).value_or(""); }

    Photo& shoot() {
        tap(booth().child("btnCamera"));
        game.wait(1000);
        // The slot holds just the newest print, as the one before has been pushed out.
        return *park::allIn<Photo>(booth().child("photoAni")).at(0);
    }
};

TEST_F(PhotoBooth, APhotoShowsWhoStoodThereAndSurvivesALaunch) {
    ASSERT_TRUE(person(A_DOG).isWithin(booth()));
    const Photo& ofTheDog = shoot();
    const std::string withDog = fileOf(ofTheDog);
    EXPECT_EQ(withDog.size(), 19448);
    // The length is given because the text holds zero bytes, at the first of which it would
    // otherwise end.
    EXPECT_EQ(withDog.substr(0, HEADER), std::string("\0\0\0\x3c\0\0\0\x51", HEADER));

    carry(person(A_DOG), {3400, 860});
    const std::string empty = fileOf(shoot());
    EXPECT_EQ(ofTheDog.floor(), &scene());  // the second print has pushed it out
    // Rows follow each other from the top: pixel (30, 50) starts at byte 8 + 4 * (60 * 50 + 30) =
    // 12128.
    const auto pixel = [](const std::string& file, int x, int y) { return file.substr(HEADER + 4 * (60 * y + x), 4); };
    EXPECT_NE(pixel(withDog, 30, 50), pixel(empty, 30, 50));  // the dog's face
    EXPECT_EQ(pixel(withDog, 30, 5), pixel(empty, 30, 5));    // the sky above it

    // With the dog gone, its print now stands in the picture, so the next photo depends on the
    // pixels of this one.
    carry(ofTheDog, booth(), {-48, 100});
    settle();
    EXPECT_NEAR(ofTheDog.getValidRect(booth()).bottom(), 296, 0.01);
    const std::string ofThePhoto = fileOf(shoot());
    // Copied, since the print is built anew when the scene is reopened.
    const std::string name = ofTheDog.getName();

    comeBackTo(FACTORY);
    EXPECT_FALSE(person(A_DOG).isWithin(booth()));
    EXPECT_EQ(park::allIn<Photo>(booth()).at(0)->getName(), name);
    EXPECT_EQ(fileOf(shoot()), ofThePhoto);  // so it has come back with the same pixels
}

TEST_F(PhotoBooth, TheButtonsWrapRoundAndWaitForTheBlindAndTheCamera) {
    const Clip& backdrop = booth().child("bg");
    // The second tap comes while the first is still at work and must be ignored. If both counted,
    // the backdrop would end one frame before the last, then on frame 2, and there would be two
    // photos.
    const auto tapTwice = [&](const char* button) {
        tap(booth().child(button));
        tap(booth().child(button));
        settle();
    };
    tapTwice("btnPrev");
    EXPECT_EQ(backdrop.currentFrame(), backdrop.totalFrames());
    tapTwice("btnNext");
    EXPECT_EQ(backdrop.currentFrame(), 1);
    tapTwice("btnCamera");
    EXPECT_EQ(photos(), 1);
    EXPECT_THAT(analytics(), Contains("拍照").Times(1));
}

TEST_F(PhotoBooth, APhotoThatIsUsedUpDeletesItsFileAndNamesAreNeverShared) {
    Photo& photo = shoot();
    const std::string path = "data/photos/" + photo.getName();
    ASSERT_TRUE(disk().exists(path));
    runTurn([&] { photo.reborn(); });  // as a bin would
    EXPECT_TRUE(disk().exists(path));  // until the visit has been stored without it
    leave();
    EXPECT_FALSE(disk().exists(path));

    // All in one millisecond, and the third name has been taken at an earlier date.
    const std::string first = common::PhotoFile::fresh().name();
    // Names are "pic" and a number. If the first were pic100, pic102 would be taken on the disk,
    // and the next two names would be pic101 and pic103.
    const auto later = [&](int by) { return "pic" + std::to_string(std::stoll(first.substr(3)) + by); };
    disk().write("data/photos/" + later(2), "");
    EXPECT_EQ(common::PhotoFile::fresh().name(), later(1));
    EXPECT_EQ(common::PhotoFile::fresh().name(), later(3));
}

TEST_F(PhotoBooth, AFileGoesOnlyOnceNoRecordOnTheDiskNamesIt) {
    const auto exists = [&](const std::string& name) { return disk().exists("data/photos/" + name); };
    const auto photo = [&](const std::string& name) -> Photo& {
        for (DisplayObject* each : findAll(Photo::CLASS_PATH)) {
            if (each->as<Photo>()->getName() == name) return *each->as<Photo>();
        }
        throw park::Stuck("no such photo");
    };
    const std::string kept = shoot().getName();
    const std::string usedUp = shoot().getName();
    const std::string inTheSlot = shoot().getName();  // the two before it have been pushed out onto the floor
    leave();
    EXPECT_TRUE(exists(kept));
    EXPECT_TRUE(exists(usedUp));
    // A print left in the slot is not stored with the scene, so its file goes at once.
    EXPECT_FALSE(exists(inTheSlot));
    openScene(1);  // which names neither
    leave();
    EXPECT_TRUE(exists(kept));
    EXPECT_TRUE(exists(usedUp));

    // A save that fails keeps the record that still names the print, and so the print.
    openScene(FACTORY);
    runTurn([&] { photo(usedUp).reborn(); });
    // Failing the rename leaves the old record in place of the new one. The hook is cleared after
    // the leave so that later saves succeed.
    disk().fails = [](sim::Disk::Step step, std::string_view path) {
        return step == sim::Disk::Step::Rename && path == "data/store_bengchuang.txt";
    };
    leave();
    disk().fails = {};
    EXPECT_THAT(warnings(), testing::SizeIs(1));
    EXPECT_TRUE(exists(usedUp));

    openScene(FACTORY);
    // The old record has brought the print back, so it can be used up again, this time with a save
    // that works.
    runTurn([&] { photo(usedUp).reborn(); });
    leave();
    EXPECT_FALSE(exists(usedUp));
    EXPECT_TRUE(exists(kept));
}

TEST_F(PhotoBooth, AFileStaysWhileOnlyALeaveThatCouldNotBeStoredNamesIt) {
    Photo& photo = shoot();
    const std::string name = photo.getName();
    // Subtracting the print's own centre puts its middle, rather than its origin, at (30, -25) on
    // the fox.
    carry(photo, person(A_FOX), Point{30, -25} - photo.getValidRect(photo).centre());
    settle();
    ASSERT_TRUE(photo.isWithin(person(A_FOX)));
    disk().fails = [](sim::Disk::Step step, std::string_view path) {
        return step == sim::Disk::Step::Rename && path == "data/journal";
    };
    leave();  // which stores nothing, while the fox goes on holding the print
    disk().fails = {};
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("data/journal")));
    // No stored record names the print yet, but the fox still holds it and a later leave can store
    // it.
    EXPECT_TRUE(disk().exists("data/photos/" + name));

    openScene(FACTORY);
    leave();
    // Drops what was held in memory, so the print must now come from the disk.
    game.relaunch();
    openScene(FACTORY);
    const auto held = park::allIn<Photo>(person(A_FOX));
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held.at(0)->getName(), name);
    EXPECT_EQ(fileOf(*held.at(0)).size(), 19448);
}

TEST_F(PhotoBooth, AFloorListReadAsDamagedIsKeptAsideWithThePrintsItNames) {
    Photo& photo = shoot();
    const std::string name = photo.getName();
    carry(photo, {3300, 860});
    leave();
    std::string list = disk().read("data/store_bengchuang.txt").value();
    // NaN is not valid JSON, so the list cannot be parsed, though the print's name still stands in
    // it.
    list.insert(list.rfind(']'), ",NaN");
    disk().write("data/store_bengchuang.txt", list);

    openScene(FACTORY);  // as at the first visit
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("\"store_bengchuang\" is damaged")));
    EXPECT_EQ(photos(), 0);
    leave();
    EXPECT_EQ(disk().read("damaged/store_bengchuang.txt"), list);
    EXPECT_TRUE(disk().exists("data/photos/" + name));
    // A second visit must neither add another copy nor delete the file, which the copy set aside
    // still names.
    openScene(FACTORY);
    leave();
    EXPECT_THAT(disk().list("damaged"), ElementsAre("store_bengchuang.txt"));
    EXPECT_TRUE(disk().exists("data/photos/" + name));
}

TEST_F(PhotoBooth, ARowWithoutASoundFileOfItsOwnVanishes) {
    // One pixel: width 1, height 1, then alpha, red, green and blue.
    const std::string onePixel("\0\0\0\1\0\0\0\1\x80\xff\x40\0", 12);
    const struct {
        std::string name;
        std::optional<std::string> file;
        size_t shown;
        size_t warned;
    } cases[] = {
        {"pic1", onePixel, 1, 0},
        {"pic2", std::nullopt, 0, 0},
        {"pic3", onePixel.substr(0, 11), 0, 1},
        {"pic4", onePixel + "more", 0, 1},
        {"pic5", std::string("\x80\0\0\0\x80\0\0\0", 8), 0, 1},  // its size wraps round to nothing
        {"../pic6", std::nullopt, 0, 1},
    };
    disk().write("data/pic6", onePixel);
    for (const auto& each : cases) {
        // Leaving stores the scene, so the record is written afterwards, or it would be
        // overwritten.
        leave();
        if (each.file) disk().write("data/photos/" + each.name, *each.file);
        saveData("bcgc_paizhaoting", R"([{"c":"ui.bcgc::Photo","n":"","x":0,"y":250,"file":")" + each.name + "\"}]");
        openScene(FACTORY);
        EXPECT_EQ(photos(), each.shown) << each.name;
        EXPECT_EQ(warnings().size(), each.warned) << each.name;
    }
    // The name with "../" leads to this file outside the photo folder, which must be left alone.
    EXPECT_TRUE(disk().exists("data/pic6"));
    disk().write("data/photos/pic1", onePixel);                                    // gone with its row
    // Colours are scaled by the alpha of 0x80 out of 0xff: red 0xff becomes 0x80 and green 0x40
    // becomes 0x20.
    EXPECT_EQ(common::PhotoFile::named("pic1")->read()->pixels()[0], 0x80802000);  // premultiplied
}

TEST_F(PhotoBooth, WithoutThePermissionAPhotoLastsOnlyForTheVisit) {
    disk().permitted = false;
    carry(shoot(), {3300, 860});
    EXPECT_EQ(photos(), 1);
    // Given back before the folder is listed and the scene reopened, so what is missing was not
    // written during the visit.
    disk().permitted = true;
    EXPECT_THAT(disk().list("data/photos"), testing::IsEmpty());
    comeBackTo(FACTORY);
    look(3300);
    EXPECT_EQ(photos(), 0);
}

}  // namespace
}  // namespace play
