/*
 * Taps a poster on a bare stage and checks the link that is opened and the event that is logged
 * for the platform.
 */
#include <gmock/gmock.h>

#include "runtime/library.h"
#include "scenes/common/download_app.h"
#include "scenes/common/symbols.h"
#include "sim/simulator.h"

namespace common {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(DownloadApp, ATapOpensTheStoreOfTheDeviceAndALongPressNothing) {
    const struct {
        sim::Platform platform;
        const char* poster;
        const char* linkEnd;
        const char* event;
    } cases[] = {
        {sim::Platform::Android, "ui.common.DownloadArvel", ".arvel", "下载阿维尔医院"},
        {sim::Platform::Android, "ui.common.DownloadGrumbo", ".grumbo", "下载咕噜宝农场"},
        {sim::Platform::IOS, "ui.common.DownloadTinsby", "02", "下载婷思比蛋糕店"},
    };
    for (const auto& [platform, poster, linkEnd, event] : cases) {
        SCOPED_TRACE(poster);
        // A new simulator for each case, so no link or event is left from the one before.
        sim::Simulator game({.platform = platform, .start = sim::bareStage({registerSymbols})});
        const Point middle{400, 400};
        addSymbol(stage(), poster).setPosition(middle);

        // Pressed and let go on the same spot, yet not a tap. It comes first, so that a link found
        // here could not stem from the tap.
        game.drag(middle, middle);
        EXPECT_THAT(game.events().take(sim::Kind::Link), IsEmpty());

        game.tap(middle);
        EXPECT_THAT(game.events().take(sim::Kind::Link), ElementsAre(EndsWith(linkEnd)));
        EXPECT_THAT(game.events().take(sim::Kind::Analytics), ElementsAre(event));
    }
}

}  // namespace
}  // namespace common
