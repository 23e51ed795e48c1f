#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "device/portable/folder_files.h"
#include "runtime/launch.h"
#include "runtime/log.h"

namespace desktop {

/// A folder that is removed with all it holds. Its name needs escaping in an address.
class ScratchFolder : public device::FolderFiles {
public:
    ScratchFolder() : FolderFiles(mkdtemp((testing::TempDir() + "frolvane test#XXXXXX").data())) {}
    ~ScratchFolder() override { std::filesystem::remove_all(folder()); }
};

/// Lets a real device `work` until `done`, or until it is plain that it never will be.
bool workUntil(auto done, auto work) {
    const auto givenUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > givenUp) return false;
        work();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// A launch for the real devices, which take real time.
class DesktopTest : public testing::Test {
protected:
    DesktopTest() {
        runtime::logLines().add({scope, [this](runtime::Severity, std::string_view line) { log.emplace_back(line); }});
    }

    bool waitFor(auto done) {
        return workUntil(done, [this] { deliver(); });
    }

    virtual void deliver() = 0;

    ScratchFolder bundle;
    std::vector<std::string> log;
    runtime::Launch launch;
    runtime::Scope scope;
};

}  // namespace desktop
