/*
 * Runs the cartoon corner, its promotion settings and the parents' gate inside the whole game on a
 * simulated device. Every fixture builds on Hosted, which brings the game to its selector and
 * finds, reads and taps views by their path from the stage. Configuration scripts the network's
 * answer before start() asks for it, Corner opens the cartoon pages at once and moves the video
 * stream by hand, and Gate works out the sum on show. Warnings, links and requests are looked at
 * through calls that empty their list, so a look covers what happened since the last one.
 */
#include "cartoons/external_res_manager.h"
#include "cartoons/network_status.h"
#include "device/text.h"
#include "park/host_app.h"
#include "runtime/drawing.h"
#include "runtime/library.h"
#include "runtime/package_format.h"
#include "runtime/symbol.h"
#include "support/park_test.h"

namespace cartoons {
namespace {

using device::StreamNotice;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Hosted : public support::ParkTest {
protected:
    explicit Hosted(sim::Setup setup = {}) : ParkTest(std::move(setup)) { reachSelector(); }

    static park::HostApp& host() { return park::HostApp::getInstance(); }
    static Clip& view(std::string_view path) { return stage().child(path); }
    // A path that leads nowhere counts as not shown, so a test can ask about a page that has not
    // been made yet.
    static bool shows(std::string_view path) {
        const auto* object = stage().findChild<DisplayObject>(path);
        return object && object->isShown();
    }
    static std::string textOf(std::string_view path) { return stage().child<TextField>(path).text(); }
    // The centre of the view's own bounds, carried over to global coordinates, so that a tap lands
    // on the view wherever its parents are placed.
    static Point middleOf(std::string_view path) { return view(path).localToGlobal(view(path).bounds().centre()); }
    void tapOn(std::string_view path) {
        game.tap(middleOf(path));
        game.wait(100);
    }
};

class Configuration : public Hosted {
protected:
    static ExternalResManager& server() { return ExternalResManager::getInstance(); }
    void start() {
        runTurn([] {
            NetworkStatus::getInstance().init();
            server().init(stage());
        });
        game.wait(1000);
    }
    void serve(std::string document) { game.device().network.answer("getinfo", std::move(document)); }
};

TEST_F(Configuration, IsAskedForAgainTenSecondsAfterAFailure) {
    game.device().network.fail("getinfo");
    start();
    serve(R"({"rate": "stars"})");
    // start() has used one second, so this look comes 9.5 seconds after the failure and the next
    // at 10.5, on either side of the second request.
    game.wait(8500);
    EXPECT_EQ(server().getRateURL(), "");
    game.wait(1000);
    EXPECT_EQ(server().getRateURL(), "stars");
    warnings();  // of all that this document lacks
}

TEST_F(Configuration, ThatIsNoJsonEndsTheWork) {
    serve("<html>");
    start();
    // Long enough for two more requests at ten-second steps. Each would have added a parse error,
    // so a single one shows that none was made.
    game.wait(25'000);
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("parse error")));
    EXPECT_FALSE(server().isResReady());
}

TEST_F(Configuration, KeepsWhatIsSoundInADamagedDocument) {
    // Among the thumbs, "unknown" has no info and one entry is null, so just a and b remain. The
    // limit of 0 is raised to 1, and the number in place of the movies draws a warning.
    serve(R"({"resURL": "site://bundled/appresource/promotion.pack", "movies": 7, "covers": {},
        "movieSetting": {"status": "on", "asset": "site://bundled/cartoons/movies.pack", "limit": 0},
        "thumbs": [{"id": "a"}, {"id": "unknown"}, null, {"id": "b"}], "apps": [{"id": "a", "name": "noTile"}],
        "info": {"a": {"link": "A"}, "b": {"link": "B"}}})");
    host().openCartoons(game);
    EXPECT_EQ(server().getMovieSetting().limit, 1);
    std::string links;
    // Three at a time from a list of two: the first call gives A, B, A, and the second goes on
    // with B, A, B instead of starting again at A.
    for (int page = 0; page < 2; ++page) {
        for (const Thumb* thumb : server().getCrossPromoConfig(3)) links += thumb->link;
    }
    EXPECT_EQ(links, "ABABAB");
    EXPECT_THAT(warnings(), Contains(HasSubstr("\"movies\"")));

    game.tap({600, 750});
    EXPECT_TRUE(shows("movieList"));
    tapOn("movieList.content.btnBack");
    host().openMoreApps(game);
    EXPECT_TRUE(shows("parentCheck"));
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("noTile")));
}

TEST_F(Configuration, CannotReplaceTheGamesSymbols) {
    const auto own = std::make_shared<Symbol>();
    own->path = "promotion.Gate";
    library().add(std::make_shared<Package>(Package{{own}}));
    start();
    // Shows that the promotion package did arrive; otherwise the check below would pass even if
    // nothing had been loaded.
    ASSERT_NE(library().find("promotion.GameCenter"), nullptr);
    EXPECT_EQ(library().find("promotion.Gate"), own.get());
}

TEST_F(Configuration, OnlyAResourceThatFailedOnItsWayIsFetchedAgain) {
    game.device().network.fail("broken.pack");
    game.device().network.answer("damaged.pack", "this is no package");
    const struct {
        std::string document, resURL;
        // A case lasts 36 seconds, so a fetch that fails on its way is tried at about 0, 10, 20
        // and 30 seconds, which makes 4. A package that arrives damaged gets no second try, and an
        // ftp address is not asked for at all.
        size_t fetches;
    } cases[] = {
        {R"({"resURL": "https://example.org/broken.pack"})", "https://example.org/broken.pack", 4},
        {R"({"resURL": "https://example.org/damaged.pack"})", "https://example.org/damaged.pack", 1},
        {R"({"resURL": "ftp://example.org/broken.pack"})", "ftp://example.org/broken.pack", 0},
        {"{}", "", 0},
        {"[1, 2, 3]", "", 0},
    };
    for (const auto& [document, resURL, fetches] : cases) {
        SCOPED_TRACE(document);
        game.relaunch();
        reachSelector();
        // Requests from the launch must not be counted in this case.
        game.events().take(sim::Kind::Request);
        serve(document);
        start();
        game.wait(35'000);
        EXPECT_EQ(std::ranges::count(game.events().take(sim::Kind::Request), resURL), fetches);
        const auto lines = warnings();
        const auto givenUp =
            std::ranges::count_if(lines, [](const auto& line) { return device::contains(line, "given up"); });
        // A resource that is still being retried is not given up; in the other cases one warning
        // says that it is.
        EXPECT_EQ(givenUp, fetches > 1 ? 0 : 1);
    }
}

TEST_F(Configuration, ItsResourceCannotBringTheGamesClassesToLife) {
    // The symbol must exist in the library, or the refusal below would prove nothing.
    ASSERT_NE(library().find("ui.common.DownloadArvel"), nullptr);
    stored::Clip root{.path = "promotion"};
    // The package can be read without trouble; what is forbidden is that its root names a symbol
    // of the game, which comes with a class of its own.
    root.parts.push_back({.content = stored::Use{"ui.common.DownloadArvel"}, .name = "arvel"});
    game.device().network.answer("promotion.pack", stored::encode({.index = {.clips = {root}}}));
    serve(R"({"resURL": "https://example.org/promotion.pack", "thumbs": [{"id": "a", "view": "arvel"}],
        "info": {"a": {"link": "A"}}})");
    start();
    ASSERT_TRUE(server().isResReady());
    const Thumb& thumb = *server().getCrossPromoConfig(1).at(0);
    ASSERT_TRUE(thumb.view);
    const Clip& view = *thumb.view;
    // typeid of a reference looks at the object itself, so an instance of a derived class would
    // fail here. The part is still made, but as a plain clip.
    EXPECT_EQ(typeid(view), typeid(Clip));
    EXPECT_THAT(warnings(), Contains(HasSubstr("may not make \"ui.common.DownloadArvel\"")));
}

class Corner : public Hosted {
protected:
    explicit Corner(sim::Setup setup = {}) : Hosted(std::move(setup)) { host().openCartoons(game); }

    sim::ScriptedStream& stream() { return *game.device().projector.stream; }
    void script(const std::function<void()>& happening) {
        runTurn(happening);
        game.wait(100);
    }
    void buffer() {
        script([&] {
            // 75 seconds, which the time display shows as 01:15. The loading sign stays until the
            // notice of a full buffer has come.
            stream().describe(*device::Value::fromJson(R"({"duration": 75})"));
            stream().notify(StreamNotice::BufferFull);
        });
    }
    void watchFirstEpisode() {
        tapOn("movieList.content.p0.item1");
        buffer();
    }
};

TEST_F(Corner, PagesAndPlaysTheEpisodeTapped) {
    // The second button stands for page p1, which holds the third episode alone: buttons count
    // from 1 and pages from 0.
    EXPECT_EQ(textOf("movieList.content.groupList.b2.txt"), "3-3");
    EXPECT_FALSE(shows("movieList.content.groupList.b3"));
    tapOn("movieList.content.groupList.b2");
    EXPECT_FALSE(shows("movieList.content.p0"));
    tapOn("movieList.content.p1.toBeContinued");
    EXPECT_FALSE(shows("moviesView"));
    tapOn("movieList.content.p1.item3");
    EXPECT_THAT(stream().url, EndsWith("episode3.mp4"));
    EXPECT_TRUE(shows("moviesView.vplayer.loading"));

    tapOn("moviesView.btnBack");
    EXPECT_EQ(stream().url, "");
    EXPECT_TRUE(shows("movieList.content.p1"));
}

TEST_F(Corner, OpenedTwiceStillGivesTheGameBack) {
    EXPECT_FALSE(stage().childAt(0).visible());
    // The constructor has already opened the page and hidden the game below it. This second
    // opening must not take hidden for the game's normal state, or the one tap on the back button
    // would not bring the game back.
    host().openCartoons(game);
    tapOn("movieList.content.btnBack");
    EXPECT_FALSE(shows("movieList"));
    openScene(1);
}

TEST_F(Corner, OnlyTheEndOfAnEpisodeLeadsToTheNext) {
    watchFirstEpisode();
    game.tap({1690, 540});  // the second thumbnail, which closes the first stream
    game.wait(500);
    EXPECT_THAT(stream().url, EndsWith("episode2.mp4"));
    // The end of episode 2 leads to episode 3. The end of that one, the last, leaves it in place
    // and paused.
    for (int ends = 0; ends < 2; ++ends) {
        buffer();
        script([&] { stream().reachEnd(); });
        EXPECT_THAT(stream().url, EndsWith("episode3.mp4"));
    }
    EXPECT_TRUE(stream().isPaused());
    tapOn("moviesView.vplayer.ctrlBar.playMc");
    EXPECT_FALSE(stream().isPaused());
}

TEST_F(Corner, SeeksAndKeepsTheChildsPauseThroughAnAbsence) {
    watchFirstEpisode();
    EXPECT_FALSE(shows("moviesView.vplayer.loading"));
    // Pulled to the far right, the position ends at the full 75 seconds, and the film goes on
    // playing.
    game.drag(middleOf("moviesView.vplayer.ctrlBar.thumb"), {1900, 900});
    game.wait(100);
    EXPECT_FALSE(stream().isPaused());
    EXPECT_EQ(textOf("moviesView.vplayer.ctrlBar.timeTxt"), "01:15/01:15");

    // First the pause comes from the absence alone and must end on return, then it is the child's
    // and must stay. The order matters, because the button toggles and the second pass leaves the
    // film paused.
    for (const bool isPausedByChild : {false, true}) {
        if (isPausedByChild) tapOn("moviesView.vplayer.ctrlBar.playMc");
        game.background();
        game.wait(100);
        EXPECT_TRUE(stream().isPaused());
        game.foreground();
        game.wait(100);
        EXPECT_EQ(stream().isPaused(), isPausedByChild);
    }
}

class TabletCorner : public Corner {
protected:
    // The screen is 4 to 3, so a wide picture leaves bands above and below. The surface is set in
    // prepare, which acts on the device before the game starts.
    TabletCorner()
        : Corner({.width = 2048, .height = 1536, .prepare = [](auto& device) { device.projector.hasSurface = true; }}) {
    }
};

TEST_F(TabletCorner, TheTouchThatBringsTheBarBackPressesNothing) {
    watchFirstEpisode();
    game.wait(5600);
    EXPECT_FALSE(shows("moviesView.btnBack"));
    // The controls are hidden by now, but their place can still be worked out, so the tap falls
    // exactly on the hidden pause button.
    tapOn("moviesView.vplayer.ctrlBar.playMc");
    EXPECT_TRUE(shows("moviesView.btnBack"));
    EXPECT_FALSE(stream().isPaused());
}

TEST_F(TabletCorner, TheSurfaceFillsTheScreenAndComesBack) {
    watchFirstEpisode();
    const auto& viewPort = game.device().projector.viewPort;
    tapOn("moviesView.vplayer.ctrlBar.btnFullScreen");
    // A picture of 16 to 9 that is 2048 wide is 1152 high, and half of the remaining 384 units is
    // 192.
    EXPECT_NEAR(viewPort->top(), 192, 0.01);
    EXPECT_NEAR(viewPort->width, 2048, 0.01);
    tapOn("moviesView.vplayer.ctrlBar.btnFullScreen");
    EXPECT_NEAR(viewPort->top(), 106.34, 0.01);
    EXPECT_NEAR(viewPort->width, 1814.89, 0.01);
}

using Popup = Hosted;

TEST_F(Popup, AnnouncesACartoonInOneLaunchOnly) {
    host().announceCartoon(game);
    game.wait(1000);
    game.tap({1270, 740});  // its play button
    EXPECT_TRUE(shows("movieList"));

    game.relaunch();
    reachSelector();
    // Comparing the number of layers catches a popup under any name.
    const int layers = stage().numChildren();
    host().announceCartoon(game);
    EXPECT_EQ(stage().numChildren(), layers);
}

class Gate : public Hosted {
protected:
    // Adds the two numbers on show and taps the first of the five options that is right, or wrong,
    // as asked. The sum is read afresh at each call, so it may change between two answers.
    void answer(bool rightly) {
        const auto number = [](const std::string& path) { return std::stoi(textOf("parentCheck.content." + path)); };
        const int sum = number("inputView.add1") + number("inputView.add2");
        for (int index = 1; index <= 5; ++index) {
            const std::string option = concat("option", index);
            if ((number(option + ".numTxt") == sum) == rightly) return tapOn("parentCheck.content." + option);
        }
        // FAIL leaves this function only, and the calling test goes on.
        FAIL() << "no such answer";
    }
};

TEST_F(Gate, OpensEachPageOnlyAfterTheRightAnswer) {
    const struct {
        void (park::HostApp::*open)(sim::Simulator&);
        std::string page, link, address, exit;
    } pages[] = {
        {&park::HostApp::openParentCenter, "parentCenter", ".content.contentView.about", "index.html", ".btnBack"},
        {&park::HostApp::openMoreApps, "gameCenter", ".content.btnDownload", "id=1000000001", ".btnClose"},
    };
    for (const auto& [open, page, link, address, exit] : pages) {
        SCOPED_TRACE(page);
        (host().*open)(game);
        tapOn("parentCheck.btnBack");
        game.wait(2000);
        EXPECT_FALSE(shows("parentCheck") || shows(page));

        (host().*open)(game);
        answer(false);
        answer(true);  // too soon: the sum is still shaking
        // The early right answer must be lost, not kept for later. After this wait the gate takes
        // answers again.
        game.wait(2000);
        EXPECT_FALSE(shows(page));

        answer(true);
        game.wait(1000);
        EXPECT_FALSE(shows("parentCheck"));
        tapOn(page + link);
        // The link is taken out of the list, so the next page again expects exactly one.
        EXPECT_THAT(game.events().take(sim::Kind::Link), ElementsAre(EndsWith(address)));
        tapOn(page + exit);
        EXPECT_FALSE(shows(page));
    }
}

}  // namespace
}  // namespace cartoons
