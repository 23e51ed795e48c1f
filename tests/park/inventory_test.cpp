#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "runtime/library.h"
#include "support/park_test.h"

// Whatever the code names must exist, also where no other test comes by.

namespace park {
namespace {

using namespace runtime;

class Inventory : public support::ParkTest {
protected:
    Inventory() { openScene(1); }

    /// The string literals of all sources that match `pattern`.
    static std::set<std::string> literals(const std::string& pattern) {
        const std::regex literal('"' + ("(" + pattern + ")") + '"');
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(PROJECT_FOLDER "/src")) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                if (line.find('"') == std::string::npos || line.find("//") < line.find('"')) continue;
                for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
                    found.insert((*match)[1]);
                }
            }
        }
        return found;
    }
};

TEST_F(Inventory, EverySoundThatTheCodeNamesExists) {
    std::set<std::string> files = literals(R"(audio/[^"]+\.mp3)");
    for (const auto& id : literals("FX_[A-Z0-9_]*[A-Z0-9]")) files.insert("audio/fx/" + id + ".mp3");
    for (const auto& id : literals("BG_[A-Z0-9]+")) files.insert("audio/bg/" + id + ".mp3");
    for (const auto& [stem, count] : {std::pair{"FX_CLICK", 4}, {"FX_BALLOON_BOMB_", 2}, {"FX_ANIMAL_", 20}}) {
        for (int number = 1; number <= count; ++number) files.insert(concat("audio/fx/", stem, number, ".mp3"));
    }
    ASSERT_GT(files.size(), 60u);
    for (const auto& file : files) EXPECT_TRUE(game.device().bundle().exists(file)) << file;
}

TEST_F(Inventory, EveryClassPathThatTheCodeNamesHasItsArt) {
    loadEveryPackage();
    // Tables call a character "Person", and no scene has the two slot holders that would hand out the others.
    const std::set<std::string> unplaced{"ui.base.Person", "ui.shiwai.Bubble", "ui.bingfang.BingFangBalloon"};
    const auto bound = library().boundPaths();
    std::set<std::string> paths(bound.begin(), bound.end());
    paths.merge(literals(R"(ui\.[\w.:]+\w)"));
    for (const auto& path : paths) {
        // A name without a package is a base, and one that only numbered symbols start with is their stem.
        if (!path.starts_with("ui.") || unplaced.contains(path) || library().find(path + "1")) continue;
        EXPECT_TRUE(library().create<DisplayObject>(path)) << path;
    }
}

/// A class binds to its children as it is made, and a clip makes its later children as it reaches their frames.
TEST_F(Inventory, EverySymbolCanBeMadeAndShownOnEachOfItsFrames) {
    loadEveryPackage();
    for (const auto& path : library().symbolPaths()) {
        runTurn([&] {
            const auto clip = library().create(path);
            for (int frame = 2; clip && frame <= clip->totalFrames(); ++frame) clip->gotoAndStop(frame);
        });
    }
}

}  // namespace
}  // namespace park
