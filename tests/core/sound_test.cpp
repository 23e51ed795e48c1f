/*
 * Plays effects of 100 ms and music on a simulated speaker, so that exact waits show when a sound
 * starts, loops and completes. Callbacks count completions and note starts, while the speaker
 * tells what is playing and how loud. The cases lead from single effects through the queue of
 * ungrouped ones to unusable files, muting, music and loops bound to a view.
 */
#include <gmock/gmock.h>

#include "core/box.h"
#include "core/sound_ctrller.h"
#include "core/view_and_sound.h"
#include "sim/simulator.h"

namespace core {
namespace {

using sim::Kind;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

struct SoundTest : testing::Test {
    SoundTest() {
        for (const char* file : {"audio/fx/A.mp3", "audio/fx/B.mp3", "audio/fx/C.mp3", "audio/bg/TUNE.mp3"})
            game.device().files.replace(file, sim::silence(100));
    }

    sim::Simulator game;
    sim::Speaker& speaker = game.device().speaker;
    SoundCtrller& sounds = SoundCtrller::getInstance();
    Scope test;
    int completions = 0;
    Callback<> count{test, [this] { ++completions; }};
    std::vector<std::string> started;
    Callback<> noteStart(std::string id) {
        return {test, [this, id] { started.push_back(id); }};
    }
};

TEST_F(SoundTest, AnEffectCompletesOnceAfterItsLastLoop) {
    showFx("A", 3, count);
    showFx("B", SoundCtrller::ENDLESS, count);
    // Three loops of 100 ms end at 300 ms, and not a millisecond earlier.
    game.wait(299);
    EXPECT_EQ(completions, 0);
    game.wait(1);
    EXPECT_EQ(completions, 1);
    game.wait(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(speaker.playing(), ElementsAre("B"));
}

TEST_F(SoundTest, AnEffectThatIsReplacedOrStoppedDoesNotComplete) {
    showFx("A", 1, count);
    showFx("B", 1, count);
    // An effect started under an id that is playing replaces it: the first A's completion is
    // dropped, and the new A comes after B.
    showFx("A");
    EXPECT_THAT(speaker.playing(), ElementsAre("B", "A"));
    stopFx("B");
    game.wait(200);

    showFx("A", 1, count);
    sounds.stopAllFxs();
    game.wait(200);
    EXPECT_EQ(completions, 0);
}

TEST_F(SoundTest, ACompletionMayStartTheSameEffectAgain) {
    // The restart happens inside A's own completion, so the end of the old run must not take the
    // new one with it.
    showFx("A", 1, {test, [this] { showFx("A", 1, count); }});
    game.wait(200);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, AnUngroupedEffectWaitsBehindAnotherUngroupedOneAndStartsWhereItIsTold) {
    showFx("A", 1, count, false, noteStart("A"));
    // The false makes an effect ungrouped: B queues behind A, while C, with true, plays at once
    // beside it. B's start callback comes when its sound starts, at 100 ms, and not when it is
    // queued.
    showFx("B", 2, count, false, noteStart("B"), 50);
    showFx("C", 1, {}, true, noteStart("C"));
    EXPECT_THAT(started, ElementsAre("A", "C"));
    EXPECT_THAT(speaker.playing(), ElementsAre("A", "C"));

    game.wait(100);
    EXPECT_THAT(started, ElementsAre("A", "C", "B"));
    EXPECT_THAT(speaker.playing(), ElementsAre("B"));
    game.wait(99);  // twice its last 50 ms
    EXPECT_EQ(completions, 1);
    game.wait(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(SoundTest, AStoppedReplacedOrSilentUngroupedEffectHoldsUpNobody) {
    showFx("FX_UNKNOWN", 1, {}, false, noteStart("FX_UNKNOWN"));
    showFx("A", SoundCtrller::ENDLESS, {}, false);
    showFx("B", 1, count, false, noteStart("B"));
    showFx("C", 1, {}, false, noteStart("C"));
    // B leaves the queue before its turn, so C is next once the endless A stops.
    stopFx("B");
    stopFx("A");
    EXPECT_THAT(speaker.playing(), ElementsAre("C"));

    showFx("C", 1, count, false, noteStart("C"));  // in its own place
    showFx("A", SoundCtrller::ENDLESS, {}, false, noteStart("A"));
    // The queue is emptied too: A, waiting behind C, never reports a start. C's completion is
    // dropped, so the final count of 1 is B's.
    sounds.stopAllFxs();
    showFx("B", 1, count, false, noteStart("B"));
    game.wait(200);
    EXPECT_THAT(started, ElementsAre("C", "C", "B"));
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, NobodyWaitsForAMissingOrDamagedFile) {
    game.device().files.replace("audio/damaged.mp3", "no sound");
    // A missing or damaged file still completes, but a frame later and not inside showFx, so
    // callers need not expect a callback during the call. An unknown id never completes.
    for (const auto& [id, completes] :
         {std::pair{"audio/missing.mp3", 1}, {"audio/damaged.mp3", 1}, {"FX_UNKNOWN", 0}}) {
        showFx(id, 1, count);
        EXPECT_EQ(completions, 0);
        game.waitFrames(1);
        EXPECT_EQ(std::exchange(completions, 0), completes) << id;
        EXPECT_THAT(game.events().take(Kind::Warning), SizeIs(1));
    }
}

TEST_F(SoundTest, EitherMuteSilencesEverything) {
    sounds.showMusic("TUNE");
    sounds.autoMute(true);
    sounds.videoMute(true);
    showFx("A", SoundCtrller::ENDLESS);
    sounds.autoMute(false);
    game.wait(150);
    // The volume is 0 and not empty, so a muted sound goes on playing. A is silent although it
    // began after both mutes were set.
    EXPECT_EQ(speaker.volumeOf("A"), 0);
    EXPECT_EQ(speaker.volumeOf("TUNE"), 0);

    sounds.videoMute(false);
    game.wait(150);
    EXPECT_EQ(speaker.volumeOf("A"), 1);
    EXPECT_THAT(speaker.volumeOf("TUNE"), Optional(DoubleEq(0.64)));
}

TEST_F(SoundTest, MusicGoesOnUntilAnotherTrackIsChosen) {
    sounds.showMusic("TUNE");
    game.wait(1000);
    sounds.showMusic("TUNE");
    EXPECT_THAT(speaker.playing(), ElementsAre("TUNE"));
    // Asking for the track that is playing does not start it again.
    EXPECT_THAT(game.events().names(Kind::Music), SizeIs(1));

    sounds.showMusic("MISSING");
    EXPECT_THAT(speaker.playing(), IsEmpty());
}

TEST_F(SoundTest, ABoundLoopPlaysAndDucksWhileItsViewIsSeen) {
    Container& machine = addBox();
    const auto expect = [&](bool plays, double factor) {
        game.waitFrames(1);
        EXPECT_EQ(speaker.volumeOf("A").has_value(), plays);
        EXPECT_DOUBLE_EQ(sounds.bgVolume(), 0.8 * factor);
    };

    ViewAndSound::getInstance().addItem(machine, "A", "machine", true);
    expect(true, 0.8);
    machine.setX(1920);
    expect(false, 0.8);
    // At x = 1920 the view is just out of sight, at 1919 one column is seen. The first play left
    // the factor at 0.8; coming back into view lowers it to 0.1, a bgVolume() of 0.08, until the
    // item is removed.
    machine.setX(1919);
    expect(true, 0.1);
    ViewAndSound::getInstance().removeItemById("machine");
    expect(false, 0.8);

    ViewAndSound::getInstance().addItem(machine, "A");
    machine.removeFromParent();  // and so it ends
    expect(false, 0.8);
}

TEST_F(SoundTest, TheRealPackageArrivesAndHasFourClicks) {
    sounds.loadSoundPackage(count);
    EXPECT_EQ(completions, 0);
    game.waitFrames(1);
    EXPECT_EQ(completions, 1);

    // A repeated id replaces itself, so 60 clicks leave one sound for each of the four ids.
    for (int click = 0; click < 60; ++click) showClickFx();
    EXPECT_THAT(speaker.playing(), testing::UnorderedElementsAre("FX_CLICK1", "FX_CLICK2", "FX_CLICK3", "FX_CLICK4"));
    EXPECT_THAT(game.events().names(Kind::Warning), IsEmpty());
}

}  // namespace
}  // namespace core
