/*
 * Runs the real mixer with no sound card and judges it by what it would have played. A hook after
 * the mixing counts the buffers, and those with sound in them, while deliver() passes on the ends
 * of playback, which are noted by name. The tests combine these counts, the names and the log. A
 * channel lives as long as its pointer: dropping it stops the sound and its callback does not
 * come.
 */
#include <atomic>
#include <span>

#include "desktop/desktop_fixture.h"
#include "desktop/mixer.h"

namespace desktop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* SHORT = "short.mp3";  // 0.2 s
constexpr const char* TUNE = "tune.mp3";    // 46 s

/// The real mixer on a computer without a sound card, with an ear on what it would play.
class MixerTest : public DesktopTest {
protected:
    MixerTest() {
        const device::FolderFiles project(PROJECT_FOLDER);
        bundle.write(SHORT, project.read("audio/fx/FX_CLICK1.mp3").value());
        bundle.write(TUNE, project.read("audio/bg/BG_START.mp3").value());
        // No driver has this name, so opening the sound card fails. The hint must be set before
        // the mixer is made.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no such card", SDL_HINT_OVERRIDE);
        mixer.emplace(bundle);
        Mix_SetPostMix(&MixerTest::hear, this);
    }

    void deliver() override { mixer->deliver(); }

    // The name is copied into the callback, so that the order and number of completions can be
    // read from `completed`.
    std::unique_ptr<device::Channel> play(const device::Playback& playback, std::string name = "") {
        return mixer->play(playback, {scope, [this, name] { completed.push_back(name); }});
    }

    /// Whether anything sounds in the next third of a second of output.
    bool sounds() {
        const auto skip = [this](int count) {
            return waitFor([this, end = buffers + count] { return buffers >= end; });
        };
        // Two buffers are passed over first, as they may have been mixed before the latest change.
        // The next 15, of about 23 ms each, make up the third of a second.
        EXPECT_TRUE(skip(2));
        const int before = audibleBuffers;
        EXPECT_TRUE(skip(15));
        return audibleBuffers > before;
    }

    static void hear(void* test, Uint8* bytes, int length) {
        auto& self = *static_cast<MixerTest*>(test);
        // Silence is all zero bytes, so one other byte makes the buffer audible.
        self.audibleBuffers += std::ranges::any_of(std::span(bytes, length), std::identity{});
        ++self.buffers;
    }

    // Atomic because the hook may run on the mixer's thread while the test reads them. They stand
    // before `mixer`, so they outlive it and the hook's last call.
    std::atomic<int> buffers = 0;
    std::atomic<int> audibleBuffers = 0;
    std::vector<std::string> completed;
    std::optional<Mixer> mixer;
};

TEST_F(MixerTest, WithoutASoundCardEffectsPlayThroughAndCompleteOnce) {
    const auto endless = play({TUNE}, "endless");
    // Starting at or past the end is no error: both sounds complete through their callbacks. The
    // one dropped at once does not complete, and so two names are expected and not three.
    const auto end = play({.file = TUNE, .startMs = 46'000}, "the tune's end");
    const auto beyond = play({.file = SHORT, .startMs = 1e9}, "beyond the end");
    play({SHORT}, "stopped");
    EXPECT_TRUE(completed.empty());

    ASSERT_TRUE(waitFor([&] { return completed.size() == 2; }));
    EXPECT_TRUE(sounds());
    EXPECT_THAT(completed, testing::UnorderedElementsAre("beyond the end", "the tune's end"));
    EXPECT_THAT(log, ElementsAre(HasSubstr("without sound")));
}

TEST_F(MixerTest, AnEffectRepeatsWithoutTheGamesHelp) {
    const auto thrice = play({.file = SHORT, .volume = 0, .plays = 3}, "thrice");
    const auto twice = play({.file = SHORT, .volume = 0, .plays = 2}, "twice");
    const auto endless = play({.file = SHORT, .plays = device::Playback::ENDLESS}, "endless");
    ASSERT_TRUE(waitFor([&] { return completed.size() == 2; }));
    // Three plays of 0.2 s take about 26 buffers, while a single play would take about 9. Both
    // counted effects are mute, so what sounds afterwards is the endless one.
    EXPECT_GE(buffers, 20) << "of 23 ms each";
    EXPECT_TRUE(sounds());
    EXPECT_THAT(completed, testing::UnorderedElementsAre("twice", "thrice"));
}

TEST_F(MixerTest, EffectsAndMusicAreMutedAndStopped) {
    for (const bool isMusic : {false, true}) {
        SCOPED_TRACE(isMusic);
        auto channel = play({.file = TUNE, .volume = 0, .isMusic = isMusic});
        EXPECT_FALSE(sounds());
        channel->setVolume(0.5);
        EXPECT_TRUE(sounds());
        channel.reset();
        EXPECT_FALSE(sounds());
    }
    EXPECT_TRUE(completed.empty());
}

TEST_F(MixerTest, MusicLoopsAndTheReplacedPieceHasNoSay) {
    auto old = play({.file = TUNE, .isMusic = true});
    const auto current = play({.file = SHORT, .isMusic = true});
    // The second piece has taken the place of the first, so neither muting nor dropping the old
    // channel may touch it. Each sounds() spans 17 buffers, about 0.4 s, so the 0.2 s piece must
    // have looped.
    old->setVolume(0);
    old.reset();
    EXPECT_TRUE(sounds());
    EXPECT_TRUE(sounds()) << "longer than the piece by now";
    EXPECT_TRUE(completed.empty());
}

TEST_F(MixerTest, ACallbackMayReplaceItsOwnChannel) {
    std::unique_ptr<device::Channel> channel;
    bool replaced = false;
    const auto replace = [&] {
        // The new channel is made before the assignment destroys the old one, in the midst of the
        // old one's callback. As both had the same track, the old channel's end must not stop the
        // new sound.
        channel = play({TUNE});  // takes the track that the old channel has just left
        replaced = true;
    };
    channel = mixer->play({SHORT}, {scope, replace});
    ASSERT_TRUE(waitFor([&] { return replaced; }));
    EXPECT_TRUE(sounds());
}

TEST_F(MixerTest, RefusesBadFilesAndOneEffectTooMany) {
    bundle.write("damaged.mp3", "This is no sound at all, though it is long enough to be looked at.");
    for (const char* file : {"missing.mp3", "damaged.mp3", "../short.mp3"}) {
        for (const bool isMusic : {false, true}) {
            // Cleared for each case, so that the line found below comes from this file and this
            // kind of playback.
            log.clear();
            EXPECT_FALSE(play({.file = file, .isMusic = isMusic}));
            EXPECT_THAT(log, Contains(HasSubstr(file)));
        }
    }

    // The channels are kept, so that their tracks stay taken; deliver() is not called in between.
    // One more effect is refused, and giving up one channel makes room again.
    std::vector<std::unique_ptr<device::Channel>> channels(Mixer::TRACKS);
    for (auto& channel : channels) ASSERT_TRUE(channel = play({SHORT}));
    EXPECT_FALSE(play({SHORT}));
    channels.pop_back();
    EXPECT_TRUE(play({SHORT}));
}

}  // namespace
}  // namespace desktop
