/*
 * Runs the promotional overlay on a simulated device and checks what the player sees and which
 * links and requests go out. A test sets the network's answer before `fetchList()`, which starts
 * the fetch and then waits for the reply and its icons. The overlay and the treasure map are
 * singletons, so a test drives them through their public state and reads back child names,
 * positions and recorded events.
 */
#include <gmock/gmock.h>

#include "promo/cp_view.h"
#include "promo/cross_promo.h"
#include "promo/symbols.h"
#include "promo/treasure_map.h"
#include "runtime/drawing.h"
#include "runtime/library.h"
#include "services/gp_status.h"
#include "sim/simulator.h"

namespace promo {
namespace {

using sim::Kind;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Overlay : public testing::Test {
protected:
    // Each test starts outside a game; `setAsGame(true)` is what switches the overlay to its
    // in-game buttons.
    Overlay() {
        stage().addChild(overlay);
        overlay.setAsGame(false);
    }

    void fetchList() {
        CPManager::getInstance().start();
        game.wait(500);
    }

    /// A list of that many apps, whose links are their numbers from 0.
    void serveApps(int count, std::string_view icon = "arvel.png") {
        device::Value::List apps;
        for (int i = 0; i < count; ++i) apps.push_back(device::Value::Record{{"icon", icon}, {"link", toText(i)}});
        const device::Value reply =
            device::Value::Record{{"baseUrl", "site://bundled/appresource/icons/"}, {"apps", apps}};
        game.device().network.answer("getUnityInfo", reply.toJson());
    }

    // Each name is followed by a space, in child order, so one button alone reads as "btnRate "
    // and none as "".
    std::string shown() const {
        std::string names;
        for (const Clip* part : overlay.children<Clip>()) names += part->isShown() ? part->name() + " " : "";
        return names;
    }

    // The container is looked up on each call, so it is the newest one after another fetch.
    // `back()` needs at least one, so a list must have arrived first.
    Container& list() const { return *column.children<Container>().back(); }
    IconItem& icon(int index) const { return *list().children<IconItem>().at(index); }
    void tap(std::string_view button) { game.tap(overlay.child(button).localToGlobal()); }

    // Members are initialised in this order: the simulator must be running before the singleton is
    // asked for, and `column` is found inside `overlay`.
    sim::Simulator game{{.start = sim::bareStage({registerSymbols})}};
    CrossPromo& overlay = CrossPromo::getInstance();
    Clip& column = overlay.child("cp");
};

TEST_F(Overlay, ShowsWhatThePlaceAndThePromotionSwitchAllow) {
    EXPECT_EQ(shown(), "btnRate ");
    overlay.setAsGame(true);
    fetchList();
    EXPECT_EQ(shown(), "");

    // The fetched list alone changed nothing on show. After this check the same two places show
    // more: the list and `btnMore` outside a game, `btnMap` inside one.
    services::GPStatus::getInstance().check();
    game.wait(100);
    overlay.setAsGame(false);
    EXPECT_EQ(shown(), "btnRate btnMore cp ");
    overlay.setAsGame(true);
    EXPECT_EQ(shown(), "btnMap ");
    overlay.showBack(false);
    EXPECT_EQ(shown(), "btnBack ");

    int left = 0;
    overlay.onBack = {game, [&] { ++left; }};
    tap("btnBack");
    EXPECT_EQ(left, 1);
}

TEST_F(Overlay, TheBundledListLoadsItsIconsAndOnlyAQuickTapOpensOne) {
    fetchList();
    for (const IconItem* item : list().children<IconItem>()) EXPECT_TRUE(item->firstChild<Bitmap>());

    const Point second = icon(1).localToGlobal();
    // Held for 600 ms, the press no longer counts as a tap, and the further 500 ms would let a
    // late link or scroll show itself.
    game.down(second);
    game.wait(600);
    game.up(second);
    game.wait(500);
    EXPECT_THAT(game.events().names(Kind::Link), IsEmpty());
    EXPECT_EQ(list().y(), 0) << "a short list stays at the top";

    // The same point opens the link when tapped quickly, which proves that the long press did land
    // on the icon.
    game.tap(second);
    EXPECT_THAT(game.events().names(Kind::Link), ElementsAre(EndsWith("id=1000000002")));
}

TEST_F(Overlay, ALongListLoadsAsItScrollsAndSpringsBackFromBothEnds) {
    serveApps(10);
    fetchList();
    // Three icons are in view, yet the first seven are loaded before any scrolling; the eighth has
    // to wait.
    EXPECT_TRUE(icon(6).firstChild<Bitmap>());
    EXPECT_FALSE(icon(7).firstChild<Bitmap>());

    game.down({1810, 300});
    // The first 10 pixels move the list in full. The next 200 are pulled past the top and count
    // half, so it stands at 110.
    game.move({1810, 310});
    game.move({1810, 510});
    EXPECT_DOUBLE_EQ(list().y(), 10 + 200 / 2);
    game.up({1810, 510});
    game.wait(200);
    EXPECT_EQ(list().y(), 0);

    // Each drag covers 950 pixels, 1900 in all, which is more than the (10 - 3) * 165 = 1155 that
    // the list can travel.
    for (int push = 0; push < 2; ++push) game.drag({1810, 1000}, {1810, 50});
    game.wait(1000);
    EXPECT_NEAR(list().y(), -(10 - 3) * 165, 2) << "the last three stand where the first three stood";
    EXPECT_TRUE(icon(9).firstChild<Bitmap>());
}

TEST_F(Overlay, TheBannerShowsThreeIconsOfALongerListAndHidesTheRest) {
    serveApps(5);
    fetchList();
    const Rect window = column.child("maskView").screenBounds();
    for (int index = 0; index < 5; ++index) {
        const Rect bounds = icon(index).screenBounds();
        EXPECT_EQ(window.intersects(bounds), index < 3) << index;
        if (index < 3) {
            EXPECT_TRUE(window.top() <= bounds.top() && bounds.bottom() <= window.bottom()) << index;
        }
    }
}

TEST_F(Overlay, BadRepliesShowNothingAndABadIconDoesNotHoldUpTheNext) {
    for (const char* reply : {"{", "[]", R"({"apps": 3})", R"({"apps": []})"}) {
        game.device().network.answer("getUnityInfo", reply);
        fetchList();
        EXPECT_FALSE(column.visible()) << reply;
    }
    // A list of 1000 is refused as a whole, while the ten of the test above were shown.
    serveApps(1000);
    fetchList();
    EXPECT_FALSE(column.visible());

    // The entry 7 is no record but still takes place 0, so the page that is no picture stands at 1
    // and the good icon at 2.
    game.device().network.answer("getUnityInfo", R"({"baseUrl": "site://bundled/", "more": "none.png", "apps": [
        7, {"icon": "index.html", "link": "a"}, {"icon": "appresource/icons/arvel.png", "link": "b"}]})");
    fetchList();
    EXPECT_EQ(icon(0).numChildren(), 0);
    EXPECT_TRUE(icon(1).firstChild<Clip>()) << "its loading indicator stays";
    EXPECT_TRUE(icon(2).firstChild<Bitmap>());
}

TEST_F(Overlay, TheMoreAppsPageSendsLinksOutsideAndClosesItself) {
    overlay.child("btnMore").setVisible(true);
    tap("btnMore");
    // The view is there only once the button has been tapped, so the reference is taken after
    // that.
    sim::PageView& page = *game.device().network.view;
    page.navigate("https://example.org/app");
    // The address at the end of this message is opened as a link; the plain time-out below adds
    // none.
    page.fail("The protocol is not supported.: arvel://");
    page.fail("timed out");
    game.resize(2048, 1536);
    EXPECT_EQ(page.viewPort, (Rect{0, 0, 2048, 1536}));
    EXPECT_THAT(game.events().names(Kind::Link), ElementsAre("https://example.org/app", "arvel://"));

    // This address is the page's way to close itself. The resize that follows must not attach it
    // again.
    page.navigate("about:blank#");
    game.resize(1920, 1080);
    EXPECT_FALSE(page.isAttached());
    tap("btnMore");
    EXPECT_TRUE(page.isAttached());
    EXPECT_THAT(game.events().names(Kind::Request), ElementsAre(EndsWith("moreapps.html#id=com.venmora.frolvane")));
}

TEST_F(Overlay, TheTreasureMapGrowsOutOfItsButtonAndGivesItBack) {
    TreasureMap& map = TreasureMap::getInstance();
    map.hide();
    Clip& button = addSymbol(stage(), "ui.TreasureMapButton");
    button.setPosition({400, 300});
    // Stands in for the game's own handler, which has to put the map on the stage before showing
    // it from the requested point.
    stage().on(PLAY_ANIMATION, {game, [&](const AnimationRequest& request) {
                                    stage().addChild(map);
                                    map.show(request.pt);
                                }});
    game.tap({400, 300});
    game.wait(600);
    EXPECT_FALSE(button.visible());
    // The map ends at the middle of the 1920 by 1080 stage, with the rest of its pose at the
    // defaults.
    EXPECT_EQ(map.pose(), (Pose{{960, 540}}));

    game.tap({960, 540});
    EXPECT_FALSE(map.parent());
    EXPECT_TRUE(button.visible());
}

}  // namespace
}  // namespace promo
