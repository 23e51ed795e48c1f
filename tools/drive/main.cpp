#include <fstream>
#include <iostream>

#include "desktop/video/cinema.h"
#include "drive/arguments.h"
#include "drive/commands.h"
#include "drive/options.h"
#include "drive/real_server.h"
#include "shell/app.h"

namespace {

bool play(drive::Options options) {
    std::ifstream file(options.script);
    file.peek();  // a folder opens, and fails only when it is read
    if (!options.script.empty() && !file) throw drive::Failure("can't read " + options.script);

    options.setup.start = shell::start;
    options.setup.onLog = [](std::string_view line) { std::cerr << line << '\n'; };
    options.setup.prepare = [&](sim::SimDevice& device) {
        if (!options.server.empty()) drive::useRealServer(device.network, options.server);
        device.realVideo = std::make_unique<desktop::Cinema>(
            device.files, desktop::Screening{.hasSound = false, .waitsForDecoder = true, .siteServer = options.server});
        // Photos are named after the date, so a storage that has been played in must not see the same day again.
        if (device.disk.exists("data")) device.launchDate = std::chrono::system_clock::now();
    };

    sim::Simulator game(options.setup);
    return drive::runScript(game, options.script.empty() ? std::cin : file, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == std::string_view("--help")) {
        std::cout << drive::USAGE;
        return 0;
    }
    try {
        return play(drive::Options::parse({argv + 1, argv + argc})) ? 0 : 1;
    } catch (const drive::Failure& failure) {
        std::cerr << "frolvane-drive: " << failure.what() << '\n' << drive::USAGE;
        return 2;
    }
}
