/*
 * Runs scripts of text commands against a simulated game and checks both the answers and what the
 * game itself saw. The fixture feeds a script to runScript, reads one JSON answer from each line
 * of output and keeps the overall result in a member. Other tests cover the command line options,
 * a local HTTP server in place of the bundled site, and the whole app with its scenes.
 */
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "core/box.h"
#include "core/sound_ctrller.h"
#include "drive/arguments.h"
#include "drive/commands.h"
#include "drive/options.h"
#include "drive/real_server.h"
#include "drive/tree.h"
#include "park/player.h"
#include "runtime/drawing.h"
#include "shell/app.h"
#include "sim/png.h"

namespace drive {
namespace {

using namespace runtime;

struct DriveTest : testing::Test {
    // Answers come back in the order of the commands, so a test finds them by index. Each call
    // overwrites succeeded, and a line that is not JSON makes the parser throw.
    std::vector<Json> run(const std::string& script) {
        std::istringstream in(script);
        std::stringstream out;
        succeeded = runScript(game, in, out);
        std::vector<Json> answers;
        for (std::string line; std::getline(out, line);) answers.push_back(Json::parse(line));
        return answers;
    }

    // Declared before the box, because members are built in order and the box is put on the stage
    // of this running game.
    sim::Simulator game{{.width = 640, .height = 480}};
    Container& box = core::addBox({100, 50});
    bool succeeded = false;
};

TEST_F(DriveTest, TouchesReachTheGameAtTheirTimes) {
    std::string heard;
    for (const auto* type : {&TOUCH_DOWN, &TOUCH_UP}) {
        box.on(*type, {box, [&](const TouchEvent& touch) {
                           heard += concat(touch.id, "@", touch.point.x, ":", std::round(now()), " ");
                       }});
    }
    // The comment line and the empty line give no answer, and a comment may follow a command
    // directly, so seven lines make five answers.
    EXPECT_EQ(
        run("# two fingers\n\ndown 3 110 60\nwait 1000# a while\nup 3 120 60\ntap 130 60\ndrag 140 60 300 60\n").size(),
        5);
    EXPECT_TRUE(succeeded);
    // The times add up: the wait ends at 1000, the tap holds for 50 ms, and the drag takes 800 ms
    // from 1050 to 1850.
    EXPECT_EQ(heard, "3@110:0 3@120:1000 0@130:1000 0@130:1050 0@140:1050 0@300:1850 ");
}

TEST_F(DriveTest, ShowsWhatIsOnTheScreenAndWhatHappened) {
    box.add<TextField>(TextStyle{}, "007");
    box.add<Bitmap>(std::make_shared<Picture>(1, 1));
    // Drops what the setup reported, so that the click is the one event left to find.
    game.events().clear();
    core::showFx("FX_CLICK1");
    const auto answers =
        run("tree\nhit 300 300\nevents\nevents\nshot " + (game.device().disk.folder() / "a shot.png").string());

    const Json& node = answers.at(0)["tree"]["children"][0];
    EXPECT_EQ(node["matrix"], Json({1, 0, 0, 1, 100, 50}));
    // The text must stay a string; as a number it would lose its zeros.
    EXPECT_EQ(node["children"].back()["text"], "007");
    EXPECT_EQ(answers.at(1)["ids"], Json({box.id(), stage().id()}));
    EXPECT_EQ(answers.at(2)["events"].dump(), R"([{"kind":"sound","name":"FX_CLICK1"}])");
    // Asking for the events also takes them, so the second answer is empty.
    EXPECT_EQ(answers.at(3)["events"], Json::array());

    const auto shot = sim::decodePng(game.device().disk.read("a shot.png").value());
    EXPECT_EQ(shot->pixels()[300 * 640 + 300], 0xFFFF8800);
}

TEST_F(DriveTest, ABadCommandFailsByItself) {
    // The byte FF is not valid UTF-8, yet the error answer must still parse as JSON. A nan passes
    // a plain test for being below zero, as its comparisons are false.
    for (const std::string line :
         {"fly", "\xFF", "tap 1", "tap 1 2 3", "tap x 2", "wait -1", "wait nan", "down 0.5 1 1", "shot /"}) {
        const auto answers = run(line + "\nwait 1");
        EXPECT_FALSE(succeeded) << line;
        EXPECT_TRUE(answers.at(0).contains("error")) << line;
        EXPECT_EQ(answers.at(1)["ok"], true) << line;
    }
}

TEST(DriveOptions, AreCheckedBeforeTheGameStarts) {
    using Words = std::vector<const char*>;
    const Options options = Options::parse(Words{"--size", "1024x768", "walk.txt", "--device", "ios"});
    EXPECT_EQ(options.setup.height, 768);
    EXPECT_EQ(options.setup.platform, sim::Platform::IOS);
    EXPECT_EQ(options.script, "walk.txt");

    // A width of zero, a missing height, a missing value and a second script are among the
    // refusals.
    for (const Words& words : {Words{"--size", "0x5"}, Words{"--size", "800"}, Words{"--seed"}, Words{"--fast", "1"},
                               Words{"--server", "file:///"}, Words{"a", "b"}}) {
        EXPECT_THROW(Options::parse(words), Failure) << words[0];
    }
}

TEST_F(DriveTest, ARealServerStandsInForTheSite) {
    httplib::Server server;
    server.Get("/park/gpinfo/", [](const auto& request, auto& response) {
        response.set_content(request.get_param_value("id"), "text/plain");
    });
    // The port is bound before the thread starts, so its number is known and can go into the
    // address below.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { server.listen_after_bind(); });
    useRealServer(game.device().network, concat("http://127.0.0.1:", port, "/park"));

    std::vector<std::string> replies;
    for (const char* url : {"site://bundled//gpinfo/?id=7", "site://bundled/missing"}) {
        game.device().web().get(
            url, {box, [&](const device::Reply& reply) { replies.push_back(reply.body.value_or(reply.error)); }});
    }
    game.wait(100);
    game.device().web().watch("site://bundled/", {box, [&](bool isUp) { replies.push_back(isUp ? "up" : "down"); }});
    game.wait(100);
    // Must come before the end of the test: the jthread joins when it is destroyed, and listening
    // ends only with this call.
    server.stop();
    EXPECT_THAT(replies, testing::ElementsAre("7", "status 404", "up"));  // although it has no home page
}

TEST(DriveTheApp, OpensASceneLooksAlongItAndLeaves) {
    sim::Simulator game({.width = 480, .height = 270, .start = shell::start});
    const auto succeeds = [&](const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        return runScript(game, in, out);
    };
    EXPECT_FALSE(succeeds("look 2000"));
    ASSERT_TRUE(succeeds("scene 1\nlook 2000"));
    // Half of the window's width of 480, so this point of the scene is in the middle.
    EXPECT_NEAR(park::Player(game).scene().localToGlobal({2400, 0}).x, 240, 0.1);

    const Picture whole = park::Player(game).panorama();
    // The picture is a quarter of the scene's size, rounded down to 1198.
    EXPECT_EQ(whole.width(), 4793 / 4);
    EXPECT_EQ(std::ranges::count(whole.pixels(), 0u), 0);  // no column is left out

    EXPECT_TRUE(succeeds("leave"));
    EXPECT_FALSE(succeeds("leave"));

    // The corner has the map button in the selector, and the back button in a scene.
    EXPECT_TRUE(succeeds("tap 25 25\nscene 2"));
    EXPECT_TRUE(succeeds("tap 25 25\nwait 100\nscene 1"));
}

}  // namespace
}  // namespace drive
