/*
 * Plays follow-reading sessions on a simulated device, with scripted loudness reports in place of
 * a voice. A session opens with start(), goes on with a speak() and a tap on the picture for each
 * page, and ends in watchScore() or closeBook(). Frame 4 of the record button is the sign that a
 * recording runs, and speak() waits for it before it reports anything. Native calls gather in one
 * event list that start() and callsTo() empty, so the order in which a test looks at them matters.
 */
#include "books/reading_test.h"
#include "native/permission_request.h"
#include "runtime/drawing.h"

namespace books {
namespace {

using sim::Platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point ON_THE_PICTURE{600, 400};

class FollowReading : public ReadingTest {
protected:
    explicit FollowReading(Platform platform = Platform::Android) : ReadingTest({.platform = platform}) {}

    sim::NativeHalf& recorder() { return game.device().natives[sim::RECORDER]; }

    void start() {
        findBook(1);
        openFoundBook();
        // Drops the calls made while the book was opened, so that callsTo() later lists those of
        // the reading alone.
        game.events().take(sim::Kind::Native);
        runTurn([] { book()->startFollowRead(); });
    }

    static bool isRecording() { return part("readTools.btn").currentFrame() == 4; }
    void awaitRecording() { ASSERT_TRUE(game.waitUntil(isRecording)); }

    /// Speaks into the next recording, and gives the stars that it earns.
    int speak(std::initializer_list<std::string> levels) {
        awaitRecording();
        for (const auto& level : levels) recorder().report({"Logging", level});
        // The recording ends by itself within this wait, and the stars can be counted only after
        // it.
        game.wait(3100);
        return starsIn(part("readTools.stars"), "s");
    }

    static int starsIn(const Clip& holder, std::string_view prefix) {
        int shown = 0;
        for (int star = 1; star <= 3; ++star) shown += holder.child(concat(prefix, star)).isShown();
        return shown;
    }

    /// The score and its stars, after which the reader closes by itself.
    std::pair<std::string, int> watchScore() {
        Clip& panel = part("pingFen");
        EXPECT_TRUE(game.waitUntil([&] { return panel.currentFrame() == 30; }));
        // Read before the next wait, because panel belongs to the book and the book is gone once
        // that wait is over.
        std::pair seen{panel.child<TextField>("scoreView.scoreTxt").text(), starsIn(panel, "star")};
        EXPECT_TRUE(game.waitUntil([] { return !book(); }));
        EXPECT_NEAR(musicFactor(), 0.8, 1e-9);
        return seen;
    }

    /// Bold on four pages, clear on the other three, and clear once more on the last: 0.8 on average.
    void readWholeBook(const std::string& bold, const std::string& clear) {
        start();
        for (int line = 1; line <= 7; ++line) {
            // Reports without a number, or about the pitch, are mixed in and must not spoil the
            // two stars.
            EXPECT_EQ(speak({line <= 4 ? bold : clear, "volume", "volume loud", "pitch 0"}), 2);
            EXPECT_EQ(sentence(), line);
            // The seventh sentence is not tapped away here, since that tap would end the book
            // before its second recording.
            if (line < 7) game.tap(ON_THE_PICTURE);
        }
        tap(part("readTools.btn"));
        speak({clear});
        game.tap(ON_THE_PICTURE);
        EXPECT_EQ(watchScore(), std::pair(std::string("80"), 2));
    }

    std::vector<std::string> callsTo(std::string_view extension) {
        std::vector<std::string> calls;
        for (const auto& call : game.events().take(sim::Kind::Native)) {
            // "RecordAudio.prepare" becomes "prepare". Calls to other extensions are lost here, as
            // take() has emptied the list.
            if (call.starts_with(extension)) calls.push_back(call.substr(call.find('.') + 1));
        }
        return calls;
    }
};

struct FollowReadingOnIOS : FollowReading {
    FollowReadingOnIOS() : FollowReading(Platform::IOS) {}
};

struct FollowReadingOnDesktop : FollowReading {
    FollowReadingOnDesktop() : FollowReading(Platform::Desktop) {}
};

TEST_F(FollowReading, RunsToItsScore) {
    // The two levels are one apart, so this sits right at the border between clear and bold on the
    // Android scale.
    readWholeBook("volume 8001", "volume 8000");
}

TEST_F(FollowReadingOnIOS, RunsToItsScore) {
    readWholeBook("volume 0.031", "volume 0.03");
}

TEST_F(FollowReading, OnlyATapOnTheBookOrASidewaysSwipeTurnsThePage) {
    start();
    game.tap(ON_THE_PICTURE);  // before the child has spoken
    speak({});
    game.tap({60, 600});                    // beside the book
    game.drag({1200, 500}, {600, 500});     // from among the tools
    game.drag(ON_THE_PICTURE, {400, 600});  // too steep
    EXPECT_EQ(sentence(), 1);
    // 340 units across and 100 down pass as sideways, while 200 by 200 did not. A swipe may begin
    // beside the book, where a tap counts for nothing.
    game.drag({60, 600}, {400, 700});
    EXPECT_EQ(sentence(), 2);
    EXPECT_FALSE(part("hintView").visible());
}

TEST_F(FollowReading, GoingBackNeverLeavesTheMicrophoneOrAReplayOn) {
    recorder().answer("startReplay", {});  // which never ends
    start();
    awaitRecording();
    EXPECT_EQ(musicFactor(), 0);
    tap(part("readTools.btn"));
    closeBook();
    EXPECT_THAT(callsTo("RecordAudio"), ElementsAre("prepare", "startRecord", "stopRecord"));

    start();
    speak({});
    EXPECT_EQ(musicFactor(), 0);
    closeBook();
    EXPECT_THAT(callsTo("RecordAudio"),
                ElementsAre("prepare", "startRecord", "stopRecord", "startReplay", "stopReplay"));
    EXPECT_NEAR(musicFactor(), 0.8, 1e-9);
}

TEST_F(FollowReading, RecordsOnceTheUserHasGivenLeave) {
    game.device().natives.withheld.emplace(native::PermissionRequest::RECORD_AUDIO);
    start();
    awaitRecording();
    game.wait(100);
    EXPECT_EQ(speak({"volume 9000"}), 2);
}

TEST_F(FollowReading, ARefusedMicrophoneIsAskedForOnceAndRatesLowest) {
    auto& natives = game.device().natives;
    // Withheld alone means that asking brings leave, as in the test above; refused as well means
    // that asking is in vain.
    natives.withheld = natives.refused = {std::string(native::PermissionRequest::RECORD_AUDIO)};
    start();
    for (int line = 1; line <= 7; ++line) {
        EXPECT_EQ(speak({"volume 9000"}), 0);
        EXPECT_TRUE(part("hintView").isShown());
        game.tap(ON_THE_PICTURE);
    }
    EXPECT_EQ(watchScore(), std::pair(std::string("30"), 0));
    // This count has to come before callsTo(), which empties the list.
    EXPECT_EQ(std::ranges::count(game.events().names(sim::Kind::Native), "PermissionRequest.requestPermission"), 1);
    EXPECT_THAT(callsTo("RecordAudio"), IsEmpty());
}

TEST_F(FollowReadingOnIOS, ARecorderThatCannotStartDoesNotHoldUpTheBook) {
    recorder().answer("prepare", false);
    start();
    // Far above the 0.031 that is bold on this platform, yet it earns nothing, since no recording
    // was started.
    EXPECT_EQ(speak({"volume 1"}), 0);
    EXPECT_THAT(callsTo("RecordAudio"), ElementsAre("prepare"));
    game.tap(ON_THE_PICTURE);
    EXPECT_EQ(sentence(), 2);
}

TEST_F(FollowReadingOnDesktop, GoesOnWithoutARecorderAndReadsASentenceAgain) {
    start();
    awaitRecording();
    game.wait(3100);
    EXPECT_TRUE(part("hintView").isShown());
    EXPECT_NEAR(musicFactor(), 0.2, 1e-9);

    // Forgets the sounds so far, so that the list below holds just what the two taps set off.
    sounds();
    tap(part("readTools.readBtn"));
    tap(part("readTools.readBtn"));  // it does not answer while it speaks
    game.wait(4000);
    EXPECT_THAT(sounds(), ElementsAre("audio/huiben/1/1.mp3"));
    EXPECT_FALSE(isRecording());
}

}  // namespace
}  // namespace books
