/*
 * Runs the version check and the promotion switch against a real web server on loopback, which
 * answers well, with an error status, or breaks off before the end. The handler runs on the
 * server's thread: it passes on what was asked for through `target`, then waits for `mayAnswer`.
 * Meanwhile exchange() drives the game on the test's thread, and then lets the reply through. A
 * promise can be set once, so a test may make one request.
 */
#include <future>

#include <httplib.h>

#include "desktop/desktop_fixture.h"
#include "desktop/wired_phone.h"
#include "device/settings.h"
#include "services/gp_status.h"
#include "services/version_checker.h"

namespace desktop {
namespace {

enum class Manner { Answers, ErrorStatus, BreaksOff };

class StoreServicesOverHttp : public DesktopTest, public testing::WithParamInterface<Manner> {
protected:
    StoreServicesOverHttp() {
        // Keeps a proxy set in the environment from getting between the client and loopback.
        setenv("no_proxy", "*", 1);
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            target.set_value(request.target);
            mayAnswer.wait(false);
            respond(response);
        });
        server.set_keep_alive_max_count(1);
        // Binding gives the port, so the address is known before the thread starts to listen.
        wired.server = runtime::concat("http://127.0.0.1:", server.bind_to_any_port("127.0.0.1"), "/");
        serving = std::jthread([this] { server.listen_after_bind(); });
        // Without this wait, a short test could call stop() before the server runs, and the thread
        // would go on listening.
        waitFor([this] { return server.is_running(); });
        device::attach(wired);
    }

    // Must come before the members go: `serving` is joined then, and its function returns only
    // once the server has stopped.
    ~StoreServicesOverHttp() override { server.stop(); }

    void deliver() override { internet.deliver(); }

    /// Always the whole of a good reply, so that only the manner of its coming can make it count for nothing.
    void respond(httplib::Response& response) const {
        const std::string body = R"({"status": "on", "results": [{"version": "99.0"}]})";
        if (GetParam() == Manner::ErrorStatus) response.status = 500;
        if (GetParam() != Manner::BreaksOff) return response.set_content(body, "application/json");
        // Promises one byte more than it sends and then ends the connection. The client gets the
        // full text, and only the length tells that the reply is not whole. The body is copied, as
        // it is sent after respond() has returned.
        response.set_content_provider(body.size() + 1, "application/json", [body](size_t, size_t, auto& sink) {
            sink.write(body.data(), body.size());
            return false;
        });
    }

    /// The server keeps silent until the game has shown that it runs on meanwhile. Gives what was asked for.
    std::string exchange() {
        auto asked = target.get_future();
        // Asks without blocking, so that the game can go on working while the request is under
        // way.
        EXPECT_TRUE(waitFor([&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        deliver();
        mayAnswer = true;
        mayAnswer.notify_all();
        EXPECT_TRUE(waitFor([this] { return !internet.busy(); }));
        // After a failure the promise may never have been set, and get() would then wait for ever.
        return asked.valid() && !HasFailure() ? asked.get() : "";
    }

    Internet internet{bundle};
    sim::SimDevice phone{sim::Platform::Android};
    WiredPhone wired{phone, internet};
    // Declared before the server and its thread, which use it, so that it outlives them both.
    std::promise<std::string> target;
    std::atomic<bool> mayAnswer = false;
    httplib::Server server;
    std::jthread serving;
};

TEST_P(StoreServicesOverHttp, TheVersionCheckBelievesOnlyAWholeGoodReply) {
    phone.system.manufacturer = "iOS";
    services::VersionChecker::getInstance().start("1234567890");
    EXPECT_EQ(exchange(), "/store/lookup/?id=1234567890");
    EXPECT_EQ(services::VersionChecker::getInstance().isAvaliable(), GetParam() == Manner::Answers);
    // A reply that does not count must leave no version behind in the store either.
    EXPECT_EQ(device::LocalStore("ava_check").has("version"), GetParam() == Manner::Answers);
}

TEST_P(StoreServicesOverHttp, ThePromotionSwitchBelievesOnlyAWholeGoodReply) {
    phone.app = {.id = "app", .versionNumber = "2.1"};
    services::GPStatus::getInstance().check();
    EXPECT_THAT(exchange(), testing::MatchesRegex(R"(/gpinfo/\?id=app\.2\.1&r=0\.[0-9]+)"));
    EXPECT_EQ(services::GPStatus::getInstance().isAvaliable(), GetParam() == Manner::Answers);
    // Unlike the version, the status is also written when the reply does not count, as "off".
    EXPECT_EQ(device::LocalStore("gpstatus")["status"].text(), GetParam() == Manner::Answers ? "on" : "off");
}

INSTANTIATE_TEST_SUITE_P(, StoreServicesOverHttp,
                         testing::Values(Manner::Answers, Manner::ErrorStatus, Manner::BreaksOff));

}  // namespace
}  // namespace desktop
