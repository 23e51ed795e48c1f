// Plays one symbol of a package once, and writes each frame to standard output as raw pixels, for a video encoder.
#include <cstdio>

#include "core/screen_solution.h"
#include "runtime/library.h"
#include "runtime/package_file.h"
#include "sim/simulator.h"

// Needs a simulator first, since the stage, the clock and the screen are used through it. The film
// is put on the stage and its frames are then taken one by one.
int main(int argc, char** argv) {
    using namespace runtime;
    constexpr double WIDTH = 1280;
    constexpr double HEIGHT = 720;
    if (argc != 3) {
        std::fputs("usage: frolvane-film PACKAGE SYMBOL >FRAMES  (1280x720, BGRA, 24 a second)\n", stderr);
        return 2;
    }

    sim::Simulator studio({.width = WIDTH, .height = HEIGHT});
    if (auto package = readPackageFile(argv[1])) library().add(std::make_shared<Package>(std::move(*package)));
    const auto film = library().create(argv[2]);
    if (!film) {
        std::fprintf(stderr, "frolvane-film: %s has no symbol %s\n", argv[1], argv[2]);
        return 1;
    }
    // Makes the design's width fill the 1280 pixels of the picture.
    film->setScale(WIDTH / core::DESIGN_WIDTH);
    stage().addChild(*film);

    for (int frame = 0; frame < film->totalFrames(); ++frame) {
        // Taken before the wait, so the first picture shows the film before any frame has passed
        // here.
        const Picture screen = studio.screen();
        // The whole picture is one item, so a write that falls short counts as 0 and ends the
        // program.
        if (std::fwrite(screen.pixels().data(), screen.pixels().size_bytes(), 1, stdout) != 1) return 1;
        studio.waitFrames(1);
    }
}
