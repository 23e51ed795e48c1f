/*
 * Feeds a permission result to the simulated native half and checks the events that come out, then
 * checks that a platform without that half refuses to create the object.
 */
#include <gmock/gmock.h>

#include "native/permission_request.h"
#include "sim/simulator.h"

namespace native {
namespace {

using testing::Pair;

TEST(PermissionRequest, SendsOneEventForEachEntryOfAResult) {
    sim::Simulator game;
    runtime::Scope test;
    std::vector<std::pair<std::string, bool>> heard;
    PermissionRequest::getInstance().results.add({test, [&](const PermissionResultEvent& event) {
                                                      heard.emplace_back(event.permission.name,
                                                                         event.permission.granted);
                                                  }});

    game.device().natives[sim::PERMISSIONS].report({"Other", "ignored|0"});
    // Entries are split at "#" and empty ones skipped. In each, the second field decides: "0" is
    // granted, "-1" is not, a missing one as in "bare" counts as refused, and further fields are
    // ignored.
    game.device().natives[sim::PERMISSIONS].report({"Result", "write|0#read|-1#bare##more|0|surplus#"});
    game.wait(1);
    EXPECT_THAT(
        heard, testing::ElementsAre(Pair("write", true), Pair("read", false), Pair("bare", false), Pair("more", true)));
}

TEST(PermissionRequest, CannotBeMadeWithoutItsNativeHalf) {
    sim::Simulator game({.platform = sim::Platform::Desktop});
    // The function itself is passed, not its result, so that the matcher makes the call and
    // catches what it throws.
    EXPECT_THAT(PermissionRequest::getInstance,
                testing::ThrowsMessage<device::ExtensionError>(
                    "Cant create extension with ID com.venmora.anes.permissionreq.PermissionRequest"));
}

}  // namespace
}  // namespace native
