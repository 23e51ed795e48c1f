/*
 * Sends SDL events to the parts of the desktop host and checks what an app would notice. Pointers,
 * Pace and Window are first tried alone, with made-up events and times. The tests after them run a
 * whole Host, whose app function adds listeners, queues events or sets timers. Witness writes
 * touches and lifecycle signals into one list, so that their order is checked as well. A run ends
 * with a quit event or a call of exit(), and run() returns the status.
 */
#include <future>

#include "desktop/desktop_fixture.h"
#include "desktop/host.h"
#include "runtime/shape.h"
#include "runtime/stage.h"
#include "runtime/timers.h"

namespace desktop {
namespace {

using runtime::concat;
using runtime::Shape;
using runtime::stage;
using runtime::TouchEvent;
using testing::ElementsAre;

SDL_Event windowEvent(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

// `which` is the mouse button here, while SDL's field of that name holds the mouse that sent the
// event, passed as `mouse`. SDL_TOUCH_MOUSEID in that field marks a click that SDL derived from a
// touch.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}};
}

// SDL gives a finger's place as fractions of the window, from 0 to 1. The finger's id is 7 on
// whichever screen, so two fingers differ by their screen alone.
SDL_Event finger(Uint32 type, SDL_TouchID screen, float x, float y) {
    return {.tfinger = {.type = type, .touchId = screen, .fingerId = 7, .x = x, .y = y}};
}

// Call this before the host or window is made, because SDL reads the hints when it starts its
// video and audio. The override priority makes them win over drivers named in the environment.
void useNoDisplayOrSpeaker() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

/// Writes down what an app would hear.
struct Witness : runtime::Owner {
    void watchTouches() {
        stage().setMultiTouch(true);
        for (const auto* type : {&runtime::TOUCH_DOWN, &runtime::TOUCH_MOVE, &runtime::TOUCH_UP}) {
            const auto hear = [this, type](TouchEvent& touch) {
                heard.push_back(concat(type->name, " ", touch.id, " ", touch.point.x, ",", touch.point.y));
            };
            stage().on(*type, {*this, hear});
        }
    }

    // The callback takes its own copy of the text, since it runs long after the argument is gone.
    runtime::Callback<> note(std::string what) {
        return {*this, [this, what] { heard.push_back(what); }};
    }

    std::vector<std::string> heard;
};

TEST(Pointers, TheMouseAndEachFingerBecomeTouchesInPixels) {
    runtime::Launch launch;
    stage().resize(1600, 800);  // a dense screen
    Witness witness;
    witness.watchTouches();

    Pointers pointers;
    // The stage has twice the window's pixels, so 100,50 becomes 200,100, and a finger at 0.5,0.5
    // becomes 800,400. The right button and the click derived from a touch give nothing, nor does
    // a finger that moves after it was lifted. The mouse is released at 900, outside the window:
    // 1800 is held to the edge at 1600, and the touch still ends.
    for (const SDL_Event& event : {
             button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
             button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
             button(SDL_MOUSEBUTTONDOWN, 100, 50),
             finger(SDL_FINGERDOWN, 1, 0.5, 0.5),
             finger(SDL_FINGERDOWN, 2, 0.25, 0.25),
             finger(SDL_FINGERMOTION, 1, 0.75, 0.5),
             finger(SDL_FINGERUP, 2, 0.25, 1),
             finger(SDL_FINGERMOTION, 2, 0, 0),
             button(SDL_MOUSEBUTTONUP, 900, 50),
         }) {
        pointers.handle(event, {800, 400});
    }
    EXPECT_THAT(witness.heard, ElementsAre("touchDown -9999 200,100", "touchDown 1 800,400", "touchDown 2 400,200",
                                           "touchMove 1 1200,400", "touchUp 2 400,800", "touchUp -9999 1600,100"));

    witness.heard.clear();
    stage().resize(800, 600);  // in a tall window, with a bar of 200 above
    // The width fits exactly, so the scale is 1, and the spare height of 1000 - 600 is split into
    // two bars of 200. The click at 250 is thus at 50 on the stage.
    pointers.handle(button(SDL_MOUSEBUTTONDOWN, 100, 250), {800, 1000});
    EXPECT_THAT(witness.heard, ElementsAre("touchDown -9999 100,50"));
}

TEST(Pace, FollowsTheDisplayWhileThingsMoveAndTheFramesOnceAllIsStill) {
    Pace pace;
    pace.noteChange(1000);
    pace.noteLook(1000, 10);
    EXPECT_FALSE(pace.isTimeToLook(1002)) << "a mouse reports faster than a display shows";
    // The look at 1000 plus the 10 given with it makes the next one due near 1010, well before the
    // frame at 1042.
    EXPECT_NEAR(pace.wakeTime(1002, 1042), 1010, 2);

    // The last change is a second old by now, so the wait may run to the next frame at 2042.
    pace.noteLook(2000, 10);
    EXPECT_EQ(pace.wakeTime(2002, 2042), 2042);
}

TEST(Window, PaintsOnlyANewPictureOrOneThatWasLost) {
    useNoDisplayOrSpeaker();
    const runtime::Launch launch;
    Window window("no icon");
    const runtime::DrawList square{runtime::draw::Fill{.rect = {0, 0, 10, 10}}};
    // show() tells whether it painted. The first call must paint even an empty list, as the window
    // has shown nothing yet.
    EXPECT_TRUE(window.show({}));
    EXPECT_TRUE(window.show(square));
    EXPECT_FALSE(window.show(square));
    // After either event the window can no longer be relied on to hold its picture, so an
    // unchanged list has to be painted again.
    for (const SDL_Event& loss : {windowEvent(SDL_WINDOWEVENT_EXPOSED), SDL_Event{.type = SDL_RENDER_DEVICE_RESET}}) {
        window.handle(loss);
        EXPECT_TRUE(window.show(square));
    }
}

class HostTest : public testing::Test, public Witness {
protected:
    int run(const std::function<void()>& app) { return Host({folder.folder(), folder.folder()}).run(app); }

    ScratchFolder folder;
};

TEST_F(HostTest, MinimisingLiftsTheFingersAndGoesToTheBackground) {
    useNoDisplayOrSpeaker();
    const int status = run([this] {
        watchTouches();
        device::Lifecycle& lifecycle = device::current().lifecycle();
        lifecycle.activated.add(note("activated"));
        lifecycle.deactivated.add(note("deactivated"));
        lifecycle.exiting.add(note("exiting"));
        // The press has no release in the queue, so the touchUp must come from the host as it
        // leaves the screen. Hidden and minimised together give one "deactivated", shown and
        // restored one "activated".
        for (SDL_Event event : {button(SDL_MOUSEBUTTONDOWN, 0, 0), windowEvent(SDL_WINDOWEVENT_HIDDEN),
                                windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_SHOWN),
                                windowEvent(SDL_WINDOWEVENT_RESTORED), SDL_Event{.type = SDL_QUIT}}) {
            SDL_PushEvent(&event);
        }
    });
    EXPECT_EQ(status, 0);
    EXPECT_THAT(heard, ElementsAre("touchDown -9999 0,0", "touchUp -9999 0,0", "deactivated", "activated", "exiting"));
}

TEST_F(HostTest, NothingIsDrawnInTheBackground) {
    struct Counter final : runtime::Container {
        void drawContent(runtime::DrawListBuilder&) const override { ++looks; }
        mutable int looks = 0;
    };
    useNoDisplayOrSpeaker();
    int looksUntilHidden = 0;
    int looksInAll = 0;
    run([&] {
        const Counter& counter = stage().add<Counter>();
        const auto end = [&] {
            looksInAll = counter.looks;
            device::current().lifecycle().exit(0);
        };
        // `end` is copied because it is a local of the app function, which has returned by the
        // time this runs. The two counts belong to the test itself and can be held by reference.
        const auto wait = [&, end] {
            looksUntilHidden = counter.looks;
            runtime::after(200, {counter, end});
        };
        device::current().lifecycle().deactivated.add({counter, wait});
        SDL_Event minimised = windowEvent(SDL_WINDOWEVENT_MINIMIZED);
        SDL_PushEvent(&minimised);
    });
    // Without this check a host that drew nothing at all would pass the comparison below.
    EXPECT_GT(looksUntilHidden, 0);
    EXPECT_EQ(looksInAll, looksUntilHidden);
}

TEST_F(HostTest, TimeAndSoundReachTheAppWhichMayEndItself) {
    useNoDisplayOrSpeaker();
    folder.write("click.mp3", device::FolderFiles(PROJECT_FOLDER).read("audio/fx/FX_CLICK.mp3").value());
    struct App : runtime::Service<App> {
        // The channel has to be kept, because dropping it would stop the sound and its completion
        // would not come. Status 3 therefore proves that both the timer and the end of the sound
        // reached the app.
        void click() { channel = device::current().audio().play({"click.mp3"}, {*this, &App::fail}); }
        void fail() { device::current().lifecycle().exit(3); }
        std::unique_ptr<device::Channel> channel;
    };
    EXPECT_EQ(run([] { runtime::after(50, {App::getInstance(), &App::click}); }), 3);
}

/// A red square that follows the pointer while it is pressed.
struct Square : runtime::Service<Square> {
    Square() {
        stage().addChild(*shape);
        // The listener is on the stage and not on the square, so a drag counts wherever the
        // pointer is.
        stage().on(runtime::TOUCH_MOVE, {*this, &Square::follow});
    }
    void follow(TouchEvent& touch) { shape->setPosition(touch.point); }

    std::shared_ptr<Shape> shape = runtime::make<Shape>(runtime::Rect{0, 0, 100, 100}, runtime::Colour::rgb(0xff0000));
};

// It moves the display's real pointer, so it runs only on the display that scripts/check-window makes.
TEST_F(HostTest, DISABLED_APictureFollowsARealDragInAResizedWindow) {
    const auto dragAndQuit = [] {
        const int status = std::system("'" PROJECT_FOLDER "/tests/desktop/drag_square.sh'");
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        return status;
    };
    // Declared outside the app function on purpose. The future of std::async waits in its
    // destructor, so inside the function it would hold up the host until the script had ended,
    // while the script needs the host running to move the square.
    std::future<int> status;
    run([&] {
        Square::getInstance();
        status = std::async(std::launch::async, dragAndQuit);
    });
    EXPECT_EQ(status.get(), 0);
}

}  // namespace
}  // namespace desktop
