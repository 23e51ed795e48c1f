/*
 * Taps and drags a map made of two copies of a town in a simulated phone, and checks the links,
 * sounds, analytics and stage events that come out. The map is a single shared instance, so Hub
 * initialises it anew for each test and waits until it is on display.
 */
#include <gmock/gmock.h>

#include "promo/kelmara.h"
#include "sim/simulator.h"

namespace promo {
namespace {

using sim::Kind;
using sim::Platform;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Hub : public sim::Simulator {
public:
    explicit Hub(sim::Setup setup = {}, std::string_view variant = "") : Simulator(withArt(std::move(setup))) {
        stage().addChild(map);
        map.init(ID_FROLVANE, variant);
        // The first show() comes before the art and leaves the map hidden; the second, after a
        // wait, shows it. Events up to here are dropped, so a test sees only its own.
        map.show();
        EXPECT_FALSE(map.visible()) << "the town has not arrived yet";
        wait(1);
        map.show();
        events().clear();
    }

    Clip& part(std::string_view path) const { return map.firstChild<Clip>()->child(path); }
    void tapOn(std::string_view path) { tap(part(path).screenBounds().centre()); }

    bool isCovered() const {
        const Rect both = part("mapView").screenBounds().united(part("mapView1").screenBounds());
        // The united bounds would hide a gap or an overlap between the copies, so their distance
        // is checked too: divided by the scale, it must be one town width.
        const double apart = std::abs(part("mapView").x() - part("mapView1").x()) / part("mapView").scaleX();
        return both.inflated(0.01, 0.01).intersection(stage().screen()) == stage().screen() &&
               std::abs(apart - EndlessTown::MAP_WIDTH) < 0.01;
    }

    // Fetched once the base class has set up the simulator, and before the constructor's body uses
    // it.
    Kelmara& map = Kelmara::getInstance();

private:
    // Static, as it runs before the base class is constructed.
    static sim::Setup withArt(sim::Setup setup) {
        setup.start = sim::bareStage({});
        return setup;
    }
};

TEST(HubMap, SignsOpenStorePagesAndBuildingsDoSoOffAndroid) {
    // The sign gives a link on both platforms, the building only on iOS, hence one link against
    // two. Each pass has a Hub of its own, so its events start empty.
    for (const auto platform : {Platform::Android, Platform::IOS}) {
        Hub hub({.platform = platform});
        hub.tapOn("mapView.s1");
        hub.tapOn("mapView.b2");
        if (platform == Platform::Android) {
            EXPECT_THAT(hub.events().names(Kind::Link), ElementsAre("market://details?id=com.venmora.arvel"));
        } else {
            EXPECT_THAT(hub.events().names(Kind::Link), ElementsAre(EndsWith("1000000001"), EndsWith("1000000002")));
        }
        EXPECT_EQ(hub.events().names(Kind::Analytics).at(0), "地图阿维尔医院");
        EXPECT_TRUE(hub.map.visible());
    }
}

TEST(HubMap, TheHuaweiVariantAsksItsStoreExtension) {
    Hub hub({.prepare = [](auto& phone) { phone.natives["com.venmora.anes.huawei3_0.Huawei"]; }}, "huawei");
    hub.tapOn("mapView.s3");
    EXPECT_EQ(hub.events().all().back().name, "Huawei.gotoMarket");
    EXPECT_THAT(hub.events().all().back().arguments, ElementsAre("com.venmora.grumbo"));
}

TEST(HubMap, ASlotWithoutAnAppSaysComingSoon) {
    Hub hub({.language = "zh-CN"});
    for (int slot = 1; slot <= FAMILY_SIZE; ++slot) {
        EXPECT_EQ(hub.part(concat("mapView1.s", slot)).currentFrame(), slot == 9 || slot == 10 || slot == 12 ? 2 : 1);
    }
    // Brings slot 10 onto the screen, where it can be tapped.
    hub.drag({1800, 600}, {200, 600});
    hub.tapOn("mapView.s10");
    EXPECT_THAT(hub.events().names(Kind::Sound), ElementsAre(testing::HasSubstr("FX_COMING_SOON_ZH")));
    EXPECT_THAT(hub.events().names(Kind::Link), IsEmpty());
}

TEST(HubMap, ClosesByItsOwnSignOrItsBackButtonAndComesBackWhereItWas) {
    Hub hub;
    std::string heard;
    stage().on(GO_GAME, {hub, [&] { heard += "game "; }});
    stage().on(MAP_QUIT, {hub, [&] { heard += "quit "; }});
    hub.drag({900, 600}, {600, 600});
    hub.tapOn("mapView.s16");
    EXPECT_FALSE(hub.map.visible());

    hub.map.show();
    // Read after show(): the map must be where the drag left it, not back at its start.
    EXPECT_NEAR(hub.part("mapView").x(), -400, 0.01);
    hub.tapOn("btnBack");
    EXPECT_FALSE(hub.map.visible());
    EXPECT_EQ(heard, "game quit ");
    EXPECT_THAT(hub.events().names(Kind::Link), IsEmpty());
}

TEST(HubMap, TheTownCoversTheScreenThroughHardFlingsAndResizing) {
    Hub hub;
    for (const Point size : {Point{1920, 1080}, {2340, 1080}, {2048, 1536}, {800, 400}}) {
        hub.resize(size.x, size.y);
        EXPECT_TRUE(hub.isCovered());
        // Each pair is a share of the width: at 1920, 0.99 to 0.01 is about 1882 units in one
        // move. The flings go left, right three times, then left, and each of the 80 frames after
        // a release has to be covered. The next size starts from wherever the last fling ended.
        for (const auto& [from, to] : {std::pair{0.99, 0.01}, {0.01, 0.99}, {0.01, 0.99}, {0.01, 0.99}, {0.9, 0.3}}) {
            hub.down({size.x * from, size.y / 2});
            hub.move({size.x * to, size.y / 2});
            hub.waitFrames(1);
            hub.up({size.x * to, size.y / 2});
            for (int frame = 0; frame < 80; ++frame) {
                hub.waitFrames(1);
                ASSERT_TRUE(hub.isCovered()) << size.x << " wide, frame " << frame;
            }
        }
    }
}

}  // namespace
}  // namespace promo
