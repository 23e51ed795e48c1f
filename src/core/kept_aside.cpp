/*
 * Files copies of damaged texts under numbered names, without overwriting an earlier copy, and
 * reads them all back.
 */
#include "core/kept_aside.h"

#include <algorithm>

#include "core/vocabulary.h"
#include "device/device.h"
#include "device/files.h"
#include "runtime/log.h"

namespace core {
namespace {

constexpr std::string_view FOLDER = "damaged/";

/// A key holds no dot, so no name of one key's copies is also one of another's.
std::string nameOf(std::string_view key, int copy) {
    return copy == 1 ? concat(key, ".txt") : concat(key, ".", copy, ".txt");
}

}  // namespace

bool keepAside(std::string_view key, std::string_view text) {
    device::Files& files = device::current().storage();
    const std::vector<std::string> names = files.list(FOLDER);
    // Ends at the first free name or at an equal copy: with "save.txt" holding another text, the
    // next try is "save.2.txt".
    for (int copy = 1;; ++copy) {
        const std::string name = nameOf(key, copy);
        // The binary search relies on list() giving the names in ascending order.
        if (!std::ranges::binary_search(names, name)) return files.write(concat(FOLDER, name), text);
        if (files.read(concat(FOLDER, name)) == text) return true;
    }
}

std::vector<std::string> keptAside() {
    device::Files& files = device::current().storage();
    std::vector<std::string> texts;
    for (const std::string& name : files.list(FOLDER)) {
        // A copy that cannot be read is left out.
        if (auto text = files.read(concat(FOLDER, name))) texts.push_back(std::move(*text));
    }
    return texts;
}

}  // namespace core
