/*
 * Runs the cartoon corner from end to end: a local server answers over HTTP, Cinema plays real
 * video, and the simulated game supplies taps, frames and the screen. SetUp connects these and
 * opens the corner. The tests then tap their way through it and judge by the stage, by the pixels
 * drawn and by the failures picked out of the log. What depends on the network or the video is
 * awaited through waitFor(), as it takes real time beside a simulated clock.
 */
#include "cartoons/corner/movies_controller.h"
#include "cartoons/external_res_manager.h"
#include "cartoons/network_status.h"
#include "desktop/video/cinema.h"
#include "desktop/video_server.h"
#include "desktop/wired_phone.h"
#include "runtime/drawing.h"
#include "runtime/turn.h"
#include "sim/simulator.h"

namespace desktop {
namespace {

using namespace runtime;
using Fault = VideoServer::Fault;

/// The cartoon corner with the real web client and real video. The server refuses the first request for the settings.
class CartoonsOverHttp : public testing::TestWithParam<Fault> {
protected:
    void SetUp() override {
        server.http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            using enum httplib::Server::HandlerResponse;
            // The path is compared first, so tries counts requests for the settings and no others.
            // The first gets a 503 and later ones go on to the usual handlers, so a count of 2
            // means one retry.
            if (request.path != "/appinfo/getinfo/" || ++tries > 1) return Unhandled;
            response.status = 503;
            return Handled;
        });
        server.start();
        wired.server = server.address;
        auto video = std::make_unique<Cinema>(server.files, Screening{.hasSound = false, .siteServer = server.address});
        // Ownership moves to the device below, so a plain pointer is kept for calling sweep().
        cinema = video.get();
        game.device().realVideo = std::move(video);
        // The phone has to be attached, with its server address set, before the init() calls start
        // asking for data.
        device::attach(wired);
        runTurn([] {
            cartoons::NetworkStatus::getInstance().init();
            cartoons::ExternalResManager::getInstance().init(stage());
        });
        ASSERT_TRUE(waitFor([] { return cartoons::MoviesController::getInstance().isReady(); }));
        runTurn([] { cartoons::MoviesController::getInstance().show(); });
    }

    // Quits while the phone and the web client still exist: they are declared after game and so
    // are destroyed before it.
    void TearDown() override { game.quit(); }

    bool waitFor(auto done) {
        // Each round delivers what the network has brought and moves the game on by one frame, so
        // both make progress during the wait.
        return workUntil(done, [this] {
            internet.deliver();
            game.waitFrames(1);
        });
    }

    static Clip& list(std::string_view part) { return stage().child("movieList").child("content").child(part); }
    static Clip& screen() { return stage().child("moviesView"); }
    static Clip& bar(std::string_view part) { return screen().child("vplayer.ctrlBar").child(part); }
    static std::string time() { return screen().child("vplayer.ctrlBar").child<TextField>("timeTxt").text(); }
    static bool isLoading() { return screen().child("vplayer.loading").visible(); }
    static bool isChosen(int episode) { return card(episode).child("bg").currentFrame() == 2; }
    static Clip& card(int episode) {
        const auto& strip = screen().child("movieList");
        return strip.childAt(strip.numChildren() - 1).as<Container>()->child(concat("item", episode));
    }
    static Point middleOf(const DisplayObject& object) { return object.localTo(stage(), object.bounds().centre()); }

    void tap(const DisplayObject& object) { game.tap(middleOf(object)); }
    void choose(int page, int episode) {
        // Pages count from 0 and their buttons from 1: choose(1, 3) taps b2 and then item3 of p1.
        tap(list(concat("groupList.b", page + 1)));
        tap(stage()
                .child("movieList")
                .child("content")
                .child<Container>(concat("p", page))
                .child(concat("item", episode)));
    }
    /// However long the video has taken, the bar is there afterwards.
    void wakeBar() { game.tap({700, 500}); }
    void press(std::string_view button) {
        wakeBar();
        tap(bar(button));
    }
    bool reaches(std::string_view second) {
        return waitFor([&] { return !isLoading() && time() == concat(second, "/00:08"); });
    }

    /// A row of pixels across the screen, above the control bar.
    std::vector<std::uint32_t> row(int left, int right) {
        const Picture picture = game.screen();
        const auto pixels = picture.pixels().subspan(650 * picture.width() + left, right - left);
        return {pixels.begin(), pixels.end()};
    }
    std::vector<std::uint32_t> videoRow() { return row(200, 1300); }

    // Atomic, because the server handles requests on threads of its own. It stands before server,
    // as failures does before game, so that it outlives the lambda that uses it.
    std::atomic<int> tries = 0;
    VideoServer server;
    std::vector<std::string> failures;
    sim::Simulator game{{.onLog = [this](std::string_view line) {
        if (line.find("cannot play") != line.npos) failures.emplace_back(line);
    }}};
    Internet internet{server.files};
    WiredPhone wired{game.device(), internet};
    Cinema* cinema = nullptr;
};

TEST_F(CartoonsOverHttp, AnEpisodePlaysPausesSeeksFillsTheScreenAndLeadsToTheNext) {
    EXPECT_EQ(tries, 2);
    choose(0, 2);
    ASSERT_TRUE(reaches("00:01"));
    const auto early = videoRow();
    EXPECT_GT(std::set(early.begin(), early.end()).size(), 20U) << "a picture, not a blank";

    press("playMc");
    game.wait(100);
    const std::string pausedAt = time();
    const auto still = videoRow();
    game.wait(3000);
    EXPECT_EQ(time(), pausedAt);
    EXPECT_TRUE(videoRow() == still);

    const Point thumb = middleOf(bar("thumb"));
    game.drag(thumb, {thumb.x + 580, thumb.y});
    ASSERT_TRUE(waitFor([&] { return !isLoading() && videoRow() != still; }));
    EXPECT_EQ(bar("playMc").currentFrame(), 1) << "still paused";

    // These columns lie to the right of the video until it fills the screen, so they must change
    // when it does.
    const auto besideVideo = row(1400, 1900);
    press("btnFullScreen");
    const auto wholeWidth = row(0, 1920);
    EXPECT_TRUE(row(1400, 1900) != besideVideo);
    EXPECT_FALSE(screen().child("movieList").visible());
    press("playMc");
    ASSERT_TRUE(waitFor([&] { return time() != pausedAt; }));
    EXPECT_EQ(time(), "00:06/00:08");
    EXPECT_TRUE(waitFor([&] { return row(0, 1920) != wholeWidth; }));

    ASSERT_TRUE(waitFor([] { return isChosen(3); }));
    EXPECT_TRUE(reaches("00:01"));
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_F(CartoonsOverHttp, GoingBackInMidStreamLetsGoOfTheServerAndTheListPagesOn) {
    server.fault = Fault::Stalls;
    choose(0, 1);
    ASSERT_TRUE(reaches("00:01"));
    // Waits until the stream hangs, so that the tap on the back button falls in the middle of it.
    ASSERT_TRUE(waitFor([this] { return server.stalled == 1; }));
    tap(screen().child("btnBack"));
    EXPECT_TRUE(waitFor([this] { return cinema->sweep() && server.stalled == 0; }));

    choose(1, 3);
    EXPECT_TRUE(isChosen(3));
    EXPECT_TRUE(reaches("00:01"));
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_P(CartoonsOverHttp, ABadVideoIsReportedOnceAndLeavesTheScreenUsable) {
    server.fault = GetParam();
    choose(0, 1);
    ASSERT_TRUE(waitFor([this] { return !failures.empty(); }));
    game.wait(10'000);
    EXPECT_TRUE(isChosen(1)) << "it has not ended";
    // Missing and NoVideo leave the loading sign showing; Truncated and BreaksOff do not.
    EXPECT_EQ(isLoading(), GetParam() == Fault::Missing || GetParam() == Fault::NoVideo);

    press("playMc");
    tap(card(2));
    EXPECT_TRUE(isChosen(2));
    EXPECT_TRUE(reaches("00:01"));
    tap(screen().child("btnBack"));
    EXPECT_TRUE(stage().findChild("movieList"));
    // Still a single report after 10 simulated seconds, a press of the play button and another
    // episode.
    EXPECT_THAT(failures, testing::SizeIs(1));
}

// The TEST_P runs once for each of these faults. The TEST_F tests share the fixture but must not
// call GetParam(), which has no value there. Stalls is not in the list: the test above uses it and
// expects no failure.
INSTANTIATE_TEST_SUITE_P(, CartoonsOverHttp,
                         testing::Values(Fault::Missing, Fault::NoVideo, Fault::Truncated, Fault::BreaksOff));

}  // namespace
}  // namespace desktop
