/*
 * Runs the web client against an HTTP server on the loopback address, which has a thread of its
 * own. Its routes redirect, send too much, list the headers they got, or stall. ask() starts a
 * request, checks that the answer does not come from inside the call, and lets waitFor() call
 * deliver() until it does. Addresses under site: are answered from the scratch folder, and links
 * go to an opener that just records them. stopServer() has to release stalled requests before it
 * joins the thread.
 */
#include <atomic>

#include <SDL_image.h>
#include <httplib.h>

#include "desktop/desktop_fixture.h"
#include "desktop/internet.h"
#include "device/web_view.h"
#include "runtime/clock.h"
#include "runtime/picture.h"
#include "sim/sim_device.h"

namespace desktop {
namespace {

using device::Reply;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr size_t MOST_BYTES = 10'000;

/// The real web client against a server on the loopback address.
class InternetTest : public DesktopTest {
protected:
    InternetTest() {
        // Keeps a proxy named in the environment from receiving the requests meant for the
        // loopback address.
        setenv("no_proxy", "*", 1);
        bundle.write("site/page.html", "bundled");
        // The secret lies beside the site's folder, not in it, so it can be reached only by a path
        // that climbs out.
        bundle.write("secret.txt", "secret");
        server.set_mount_point("/", bundle.folder() / "site");
        server.Get("/go",
                   [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
        server.Get("/circle", [](const auto&, auto& response) { response.set_redirect("/circle"); });
        server.Get("/bomb", [](const auto&, auto& response) {
            response.set_content(std::string(MOST_BYTES + 1, 'x'), "text/plain");
        });
        server.Get("/headers", [](const auto& request, auto& response) {
            std::string heard = request.method;
            for (const auto& [name, value] : request.headers) {
                if (name.find('_') == std::string::npos)
                    heard += " " + name;  // not the server's notes, such as REMOTE_ADDR
            }
            response.set_content(heard, "text/plain");
        });
        // Holds its server thread until stopServer() sets `ending`. A request that comes later
        // returns at once, because the wait ends when the value is no longer false.
        server.Get("/stall", [this](const auto&, auto&) { ending.wait(false); });
        // With one request to a connection, none stays open and idle, holding a server thread.
        server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so that the port is known here without sharing
        // it between threads.
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        // stop() has no effect on a server that is not yet running, so a very short test could
        // otherwise wait for ever in join(). The call reaches InternetTest's own deliver() even
        // from the constructor, and `internet` is already built.
        waitFor([this] { return server.is_running(); });
    }

    // The thread must be joined here: `ending` is declared after `serving` and so would be
    // destroyed before the thread's own destructor could join it.
    ~InternetTest() override { stopServer(); }

    void stopServer() {
        // The order matters. Stalled handlers are let go first, since the server's thread cannot
        // finish while one of them waits. joinable() allows a second call, from the destructor,
        // after a test has stopped the server itself.
        ending = true;
        ending.notify_all();
        server.stop();
        if (serving.joinable()) serving.join();
    }

    void deliver() override {
        // Moves the clock by a whole interval, so that a watch can have a new probe due on each
        // pass.
        runtime::Clock::getInstance().advanceTo(runtime::now() + Internet::MILLISECONDS_BETWEEN_PROBES);
        internet->deliver();
    }

    std::string at(std::string_view path) const { return runtime::concat("http://127.0.0.1:", port, path); }

    /// Makes a request and waits for its answer, which must not come from inside the call.
    template <class Answer>
    auto ask(void (Internet::*request)(const std::string&, runtime::Callback<Answer>), const std::string& url) {
        std::optional<std::decay_t<Answer>> answer;
        (*internet.*request)(url, {scope, [&](Answer given) { answer = given; }});
        EXPECT_FALSE(answer);
        // If no answer comes in time, value() throws on the empty optional and the test fails
        // there.
        waitFor([&] { return answer.has_value(); });
        return answer.value();
    }

    Reply get(const std::string& url) { return ask(&Internet::get, url); }

    httplib::Server server;
    std::jthread serving;
    std::atomic<bool> ending = false;
    int port = 0;
    std::vector<std::string> opened;
    // An optional lets a test put a client with other limits in its place. The opener returns 0
    // for success.
    std::optional<Internet> internet{std::in_place, bundle, TransferLimits{.bytes = MOST_BYTES},
                                     [this](const char* url) {
                                         opened.emplace_back(url);
                                         return 0;
                                     }};
};

TEST_F(InternetTest, FetchesFromServersAndTheBundledSite) {
    for (const std::string& url :
         {at("/page.html"), at("/go?to=/page.html"), std::string("site://bundled/page.html?r=1")}) {
        EXPECT_EQ(get(url).body, "bundled") << url;
    }
}

TEST_F(InternetTest, ARequestIsAPlainGetWithNoHeadersOfTheGamesOwn) {
    // The list holds the method and two headers, so even a User-Agent would fail the test.
    EXPECT_EQ(get(at("/headers")).body, "GET Accept Host");
}

TEST_F(InternetTest, FailuresSayWhy) {
    // "/bomb" is a single byte over the limit. The refused redirects show that the rule on
    // protocols also holds after the first address. The secret file exists, so "not found" means
    // that the path was refused.
    const std::pair<std::string, const char*> cases[] = {
        {at("/nothing"), "status 404"},
        {at("/bomb"), "too large"},
        {at("/circle"), "redirects"},
        {at("/go?to=file:///etc/passwd"), "Unsupported protocol"},
        {at("/go?to=ftp://127.0.0.1:1/"), "Unsupported protocol"},
        {"http://127.0.0.1:1/", "connect"},
        {"file:///etc/passwd", "not a web address"},
        {"site://bundled/../secret.txt", "not found"},
    };
    for (const auto& [url, why] : cases) {
        const Reply reply = get(url);
        EXPECT_FALSE(reply.body) << url;
        EXPECT_THAT(reply.error, HasSubstr(why));
    }

    // The new client gives up after 50 ms, long before the server would answer the stalled
    // request.
    internet.emplace(bundle, TransferLimits{.milliseconds = 50});
    EXPECT_THAT(get(at("/stall")).error, HasSubstr("Timeout"));
}

TEST_F(InternetTest, AStalledRequestHoldsUpNothingAndEndsWithItsOwner) {
    runtime::Scope asker;
    internet->get(at("/stall"), {asker, [] { ADD_FAILURE() << "answered"; }});
    // The second request is answered while the first still hangs, so the two do not wait for each
    // other.
    EXPECT_TRUE(get(at("/page.html")).body);
    EXPECT_TRUE(internet->busy());
    asker.cancel();
    // One pass after the cancel has to be enough to drop the request, though the server still
    // holds it.
    deliver();
    EXPECT_FALSE(internet->busy());
}

TEST_F(InternetTest, AWatchReportsOnlyChanges) {
    std::atomic<int> probes = 0;
    server.set_logger([&](const auto&, const auto&) { ++probes; });
    std::vector<bool> reports;
    // The address answers with status 404 and still counts as reachable: what matters is that a
    // server replies. At least three probes give one report, and stopping the server gives the
    // second.
    internet->watch(at("/nothing"), {scope, [&](bool reachable) { reports.push_back(reachable); }});
    EXPECT_TRUE(waitFor([&] { return probes >= 3; }));
    stopServer();
    EXPECT_TRUE(waitFor([&] { return reports.size() == 2; }));
    EXPECT_THAT(reports, ElementsAre(true, false));

    EXPECT_TRUE(ask(&Internet::watch, "site://bundled/"));
}

TEST_F(InternetTest, PicturesArePremultipliedAndAbsurdOnesRefused) {
    const auto save = [&](const std::string& name, int width) {
        const Handle<SDL_Surface, SDL_FreeSurface> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, 2, 32, SDL_PIXELFORMAT_ARGB8888));
        // Half-clear red: alpha 0x80 and red 0xff, which premultiplied becomes 0x80800000. The
        // icon has 3 x 2 = 6 such pixels.
        SDL_FillRect(surface.get(), nullptr, 0x80ff0000);
        IMG_SavePNG(surface.get(), (bundle.folder() / "site" / (name + ".png")).c_str());
        IMG_SaveJPG(surface.get(), (bundle.folder() / "site" / (name + ".jpg")).c_str(), 90);
    };
    save("icon", 3);
    save("wide", 4097);
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes. Cut at 40, the file still states
    // its size but has no pixels to decode.
    bundle.write("site/cut.png", bundle.read("site/icon.png")->substr(0, 40));

    const auto icon = ask(&Internet::getPicture, at("/icon.png"));
    ASSERT_TRUE(icon);
    EXPECT_THAT(icon->pixels(), testing::AllOf(testing::SizeIs(6), testing::Each(0x80800000)));
    EXPECT_TRUE(ask(&Internet::getPicture, "site://bundled/icon.jpg"));
    for (const char* bad : {"/wide.png", "/wide.jpg", "/cut.png", "/page.html", "/nothing.png"}) {
        EXPECT_FALSE(ask(&Internet::getPicture, at(bad))) << bad;
        EXPECT_THAT(log, testing::Contains(HasSubstr(bad)));
    }
}

TEST_F(InternetTest, LinksLeadToAppsAndSitePagesButNotToOtherFiles) {
    for (const char* url : {"https://example.org/", "market://details?id=a", "site://bundled/page.html",
                            "site://bundled/../secret.txt", "FILE:///bin/sh", "/bin/sh", "--help:", ""}) {
        internet->openLink(url);
    }
    // Three of the eight addresses are opened. The scratch folder's name holds a space and a #,
    // which must become %20 and %23, or the browser would take the rest of the path for a
    // fragment.
    EXPECT_THAT(opened, ElementsAre("https://example.org/", "market://details?id=a",
                                    testing::MatchesRegex("file:///.*/frolvane%20test%23.*/site/page.html")));
}

TEST_F(InternetTest, ASitePageGetsItsQueryByWayOfAPageThatSendsTheBrowserOn) {
    // The simulated device provides the disk on which the page link.html is written.
    sim::SimDevice computer(sim::Platform::Desktop);
    device::attach(computer);
    internet->openLink(R"(site://bundled/page.html?id=7&x="><script>#a)");
    EXPECT_THAT(opened, ElementsAre(testing::EndsWith("/link.html")));
    // The address stands in a quoted attribute of the page, so & becomes &amp; and the quote
    // becomes %22, which keeps it from ending the attribute early.
    EXPECT_THAT(computer.disk.read("link.html").value(), HasSubstr(R"(/page.html?id=7&amp;x=%22><script>#a">)"));
}

TEST_F(InternetTest, TheWebViewOpensTheBrowserAndClosesItselfEachTime) {
    const auto view = internet->makeView();
    const auto close = [&](device::Navigation& navigation) {
        EXPECT_EQ(navigation.url, "about:blank");
        view->detach();
    };
    view->navigating.add({scope, close});
    view->load("https://example.org/more");
    for (const size_t time : {1, 2}) {
        view->attach({0, 0, 800, 600});
        // Attaching again while attached changes the area alone and must not open the browser a
        // second time. After deliver() the view has been detached by `close`, so the next round
        // opens the same address again without another load().
        view->attach({0, 0, 900, 600});  // the window was resized
        EXPECT_EQ(opened.size(), time);
        deliver();
        EXPECT_FALSE(view->isAttached());
    }
}

}  // namespace
}  // namespace desktop
