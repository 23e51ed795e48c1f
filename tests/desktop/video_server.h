/*
 * Answers requests from a bundle of files on a thread of its own, for tests of how episodes are
 * fetched. The constructor binds a port, so that `address` can be used at once, but nothing is
 * served before start(). From then on the test's thread sets `fault` and reads `stalled`, while
 * the server's threads do the reverse, which is why both are atomic.
 */
#pragma once

#include <atomic>

#include <httplib.h>

#include "desktop/desktop_fixture.h"
#include "device/portable/site.h"
#include "sim/disk.h"

namespace desktop {

/// Serves the bundled site on loopback. A test can spoil the first episode, and add addresses before it starts.
class VideoServer {
public:
    enum class Fault { None, Missing, NoVideo, Truncated, BreaksOff, Stalls };

    static constexpr const char* EPISODE = "cartoons/episode1.mp4";

    VideoServer() {
        setenv("no_proxy", "*", 1);
        http.set_keep_alive_max_count(1);
        address = runtime::concat("http://127.0.0.1:", http.bind_to_any_port("127.0.0.1"), "/");
    }

    ~VideoServer() {
        // Must be set before the server stops, or a stalled reply could go on napping and hold up
        // the end of the thread.
        isClosing_ = true;
        http.stop();
    }

    void start() {
        // Addresses are tried in the order they were added, so those a test adds before start()
        // win over this one, which matches everything.
        http.Get("/(.*)", [this](const auto& request, auto& response) { respond(request.matches[1], response); });
        serving_ = std::jthread([this] { http.listen_after_bind(); });
        workUntil([this] { return http.is_running(); }, [] {});
    }

    sim::Bundle files;
    httplib::Server http;
    std::string address;
    std::atomic<Fault> fault = Fault::None;
    std::atomic<int> stalled = 0;  ///< replies that hang half way, and whose client is still there

private:
    void respond(const std::string& path, httplib::Response& response) {
        auto body = device::serveSite(files, runtime::concat(device::SITE, path)).body;
        // Read once, so that a change by the test cannot mix two faults in one reply.
        const Fault now = path == EPISODE ? fault.load() : Fault::None;
        if (!body || now == Fault::Missing) {
            response.status = 404;
            return;
        }
        if (now == Fault::NoVideo) body = "<html>Please sign in</html>";
        // The length sent is that of the shortened body, so the transfer looks whole and just the
        // video itself is cut short.
        if (now == Fault::Truncated) body->resize(body->size() / 2);
        if (now != Fault::BreaksOff && now != Fault::Stalls) return response.set_content(*body, "video/mp4");

        response.set_content_provider(body->size(), "video/mp4", [=, this](size_t from, size_t, auto& sink) {
            // A client may ask from a later point. Of 1000 bytes, a request from 0 gets 500, and
            // one from 700 gets none before the reply hangs or breaks off.
            const size_t half = std::max(from, body->size() / 2);
            if (from < half) sink.write(body->data() + from, half - from);
            if (now == Fault::Stalls) stall(sink, std::string_view(*body).substr(half));
            return false;
        });
    }

    /// A byte now and then keeps the client from giving up by itself.
    void stall(const httplib::DataSink& sink, std::string_view rest) {
        ++stalled;
        for (size_t sent = 0; sent < rest.size() && !isClosing_ && sink.is_writable(); ++sent) {
            // Up to 500 naps of 10 milliseconds put about five seconds between bytes, yet a
            // closing server or a client that has left is noticed within one nap.
            for (int nap = 0; nap < 500 && !isClosing_ && sink.is_writable(); ++nap) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            sink.write(&rest[sent], 1);
        }
        --stalled;
    }

    std::atomic<bool> isClosing_ = false;
    std::jthread serving_;
};

}  // namespace desktop
