/*
 * Plays real video from a local HTTP server that can also redirect, wrap an address in a playlist,
 * or fail in a chosen way. The fixture starts the server and collects the notices that the stream
 * sends. The stream's tests pick a fault and an address, call starts(), and then wait on the
 * notices, the log or the stream's time, while deliver() moves the clock. MediaFeed is tried
 * without a stream, and SoundTrack against a queue that a test empties by hand.
 */
#include "desktop/video/cinema.h"
#include "desktop/video/media_feed.h"
#include "desktop/video/sound_track.h"
#include "desktop/video_server.h"
#include "runtime/clock.h"

namespace desktop {
namespace {

using device::StreamNotice;
using runtime::concat;

class CinemaTest : public DesktopTest {
protected:
    CinemaTest() {
        // The playlist has one segment of eight seconds, whose address is whatever `of` holds. So
        // a test can place an arbitrary address one level below a web address that may itself be
        // opened.
        server.http.Get("/list.m3u8", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(concat("#EXTM3U\n#EXT-X-TARGETDURATION:8\n#EXTINF:8,\n", request.get_param_value("of"),
                                        "\n#EXT-X-ENDLIST\n"),
                                 "application/vnd.apple.mpegurl");
        });
        server.http.Get("/moved", [](const httplib::Request& request, httplib::Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server.start();
        stream->noticed.add({scope, [this](StreamNotice notice) { notices.push_back(notice); }});
    }

    // A pass of waitFor() adds 20 ms to the app's clock but sleeps for only about 1 ms, so the
    // app's time does not keep step with real time.
    void deliver() override { runtime::Clock::getInstance().advanceTo(runtime::now() + 20); }

    bool heard(StreamNotice notice) const { return std::ranges::count(notices, notice) > 0; }

    // The old notices must go first, or a BufferFull from the video before would end the wait at
    // once. A refused address has to be reported as NotFound; silence fails the expectation after
    // the full wait.
    bool starts(const std::string& url) {
        notices.clear();
        stream->play(url);
        EXPECT_TRUE(waitFor([this] { return heard(StreamNotice::BufferFull) || heard(StreamNotice::NotFound); }));
        return heard(StreamNotice::BufferFull);
    }

    // The order of these members matters: `episode` and `cinema` are built from `server`, and
    // `stream` is made by `cinema`. Destruction runs the other way, so the stream goes before its
    // cinema and the cinema before the server.
    VideoServer server;
    const std::string episode = server.address + VideoServer::EPISODE;
    Cinema cinema{server.files, {.hasSound = false}};
    std::unique_ptr<device::VideoStream> stream = cinema.makeStream(0.1);
    std::vector<StreamNotice> notices;
};

TEST_F(CinemaTest, PlaysFromTheWebAndTheSiteAndOpensNothingElse) {
    const auto inPlaylist = [this](const std::string& url) {
        return concat(server.address, "list.m3u8?of=", httplib::detail::encode_query_param(url));
    };
    const std::string moved = server.address + "moved?to=";
    for (const auto& url :
         {episode, inPlaylist(episode), moved + episode, concat(device::SITE, VideoServer::EPISODE)}) {
        EXPECT_TRUE(starts(url)) << url;
    }

    // Each of these leads to a good video.
    const std::string path = concat(PROJECT_FOLDER, "/site/", VideoServer::EPISODE);
    // As the videos are good, a refusal here comes from the kind of address and not from a missing
    // file. The prefixes such as concat: and subfile are FFmpeg protocols that wrap a further
    // address, so even a permitted episode is refused behind them.
    for (const auto& url : {path, "file:" + path, "concat:" + path, "concat:" + episode, "cache:" + episode,
                            "async:" + episode, "subfile,,start,0,end,0,,:" + path}) {
        EXPECT_FALSE(starts(url)) << url;
        EXPECT_FALSE(starts(inPlaylist(url))) << url << " in a playlist";
    }
    EXPECT_FALSE(starts(moved + "file://" + path));
    // This path leaves the site's folder and comes back to a file that is there, so it must be
    // refused for its "..".
    EXPECT_FALSE(starts(concat(device::SITE, "../site/", VideoServer::EPISODE)));
}

TEST_F(CinemaTest, WhatCameBeforeABreakCanBePlayedAgain) {
    server.fault = VideoServer::Fault::BreaksOff;
    ASSERT_TRUE(starts(episode));
    ASSERT_TRUE(waitFor([this] { return !log.empty(); }));
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("cannot play")));
    EXPECT_FALSE(heard(StreamNotice::PlayStop));

    server.fault = VideoServer::Fault::None;
    stream->seek(0);
    // A second line in the log also ends the wait, so a failed replay shows at once instead of
    // after a minute.
    ASSERT_TRUE(waitFor([this] { return heard(StreamNotice::PlayStop) || log.size() > 1; }));
    EXPECT_NEAR(stream->time(), 8, 0.1);
}

TEST_F(CinemaTest, ASeekBeyondTheCutOfATruncatedFileIsNoEndAndCanBeTakenBack) {
    server.fault = VideoServer::Fault::Truncated;
    ASSERT_TRUE(starts(episode));
    // The episode lasts 8 s, so 7.5 is a valid place whose data was cut off. Running out of data
    // there must give a log line and not PlayStop, which would pass for a normal end.
    stream->seek(7.5);
    ASSERT_TRUE(waitFor([this] { return !log.empty() || heard(StreamNotice::PlayStop); }));
    EXPECT_FALSE(heard(StreamNotice::PlayStop));

    stream->seek(0.5);
    ASSERT_TRUE(waitFor([this] { return stream->time() > 1.5 || log.size() > 1; }));
    EXPECT_THAT(log, testing::SizeIs(1));
}

TEST_F(CinemaTest, ClosingWhileTheServerIsSilentFreesTheThreadAndTheConnection) {
    server.fault = VideoServer::Fault::Stalls;
    ASSERT_TRUE(starts(episode));
    // Both conditions are needed: the server holds one request open, and the stream has used up
    // what it had received.
    ASSERT_TRUE(waitFor([this] { return server.stalled == 1 && heard(StreamNotice::BufferEmpty); }));

    stream->close();
    // sweep() is called on each pass once PlayStop has been heard, because && stops at the first
    // false. The server's own count shows that the connection was let go.
    EXPECT_TRUE(waitFor([this] { return heard(StreamNotice::PlayStop) && cinema.sweep() && server.stalled == 0; }));
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(CinemaTest, AFeedHasThePictureAndTheSoundOfWhateverItHasReached) {
    MediaFeed feed({episode});
    feed.seek(3.5);  // between two key frames
    feed.await(4);
    const double reached = feed.progress().reached;

    // The picture must be the one at the place sought, not the key frame before it from which
    // decoding has to begin.
    EXPECT_NEAR(feed.takePicture(3.51).value().time, 3.5, 0.05);
    EXPECT_GE(feed.takePicture(reached).value().end, reached);
    const auto sound = feed.takeSound(3.8);
    ASSERT_THAT(sound, testing::Not(testing::IsEmpty()));
    EXPECT_NEAR(sound.front().time, 3.5, 0.05);
    EXPECT_THAT(sound.back().samples, testing::Contains(testing::Gt(100)));
}

class FakeQueue final : public SampleQueue {
public:
    void add(std::span<const std::int16_t> more) override { samples.insert(samples.end(), more.begin(), more.end()); }
    void clear() override { samples.clear(); }
    double secondsQueued() const override { return static_cast<double>(samples.size()) / PER_SECOND; }
    // Takes samples from the front, as a speaker would. No more may be played than is queued, or
    // the erase would run past the end.
    void play(double seconds) { samples.erase(samples.begin(), samples.begin() + std::lround(seconds * PER_SECOND)); }

    // Counts the samples of all speakers together, so dividing the queue's size by it gives
    // seconds.
    static constexpr int PER_SECOND = SoundChunk::RATE * SoundChunk::SPEAKERS;
    std::vector<std::int16_t> samples;
};

TEST(SoundTrack, StartsAgainFromThePictureOnlyWhenItHasStrayed) {
    auto made = std::make_unique<FakeQueue>();
    FakeQueue& speaker = *made;
    SoundTrack track(std::move(made));
    // Every sample tells in which tenth of a second it lies.
    for (std::int16_t tenth = 0; tenth < 5; ++tenth) {
        track.add({tenth / 10.0, std::vector(FakeQueue::PER_SECOND / 10, tenth)});
    }

    // The front of the queue tells where the sound is. After 0.09 s it still lies in tenth 0, and
    // a picture at 0.11 is just 0.02 s ahead, so nothing changes. At 0.25 the gap is 0.16 s: the
    // queue starts again in tenth 2, with 0.5 - 0.25 = 0.25 s left.
    track.follow(0);
    speaker.play(0.09);
    track.follow(0.11);
    EXPECT_EQ(speaker.samples.at(0), 0) << "a little behind is left alone";
    track.follow(0.25);
    EXPECT_EQ(speaker.samples.at(0), 2);
    EXPECT_NEAR(speaker.secondsQueued(), 0.25, 0.001);

    track.hush();
    EXPECT_THAT(speaker.samples, testing::IsEmpty());
    track.follow(0.25);
    EXPECT_NEAR(speaker.secondsQueued(), 0.25, 0.001) << "a pause loses nothing";
}

}  // namespace
}  // namespace desktop
