/*
 * Reads a script line by line, finds the command by its first word in a table, and checks the
 * number of the other words against the command's usage before it runs. The Call carries the game,
 * the words still to be taken and the JSON answer, which the command may fill in. An exception
 * replaces that answer with a refusal and the loop goes on, so a bad line does not end the script
 * but does turn the final result to false.
 */
#include "drive/commands.h"

#include <iostream>

#include "books/book.h"
#include "device/text.h"
#include "drive/arguments.h"
#include "drive/tree.h"
#include "park/host_app.h"
#include "park/random_player.h"
#include "runtime/bitmap_painter.h"
#include "runtime/turn.h"
#include "shell/scene_table.h"

namespace drive {
namespace {

using park::Player;
using runtime::Point;
using sim::Simulator;

constexpr double LONGEST_WAIT = 24 * 3600 * 1000;
constexpr double FURTHEST_LOOK = 100'000;

/// What a command works with.
struct Call {
    Simulator& game;
    Arguments& arguments;
    Json& answer;
};

template <void (Simulator::*touch)(Point, int)>
void withFinger(Call call) {
    // Taken in a statement of its own: the order in which a call's arguments are evaluated is
    // unspecified, and the words have to be taken from left to right. The point's own two numbers
    // are in braces, which do keep the order.
    const int finger = call.arguments.integer(0, 1'000'000);
    (call.game.*touch)(call.arguments.point(), finger);
}

void drag(Call call) {
    // Read ahead of the call for the same reason, or the two ends could change places.
    const Point from = call.arguments.point();
    call.game.drag(from, call.arguments.point());
}

void hit(Call call) {
    // Null until the first push_back makes an array of it. hitTest gives a reference, so there is
    // at least one id; the list runs from the object that was hit outwards through its parents.
    Json& ids = call.answer["ids"];
    const runtime::DisplayObject* object = &runtime::stage().hitTest(call.arguments.point());
    for (; object; object = object->parent()) ids.push_back(object->id());
}

void events(Call call) {
    // Set to an array at once, so that no events give [] and not null.
    Json& list = call.answer["events"] = Json::array();
    for (const sim::Happening& event : call.game.events().take()) {
        list.push_back({{"kind", nameOf(event.kind)}, {"name", event.name}});
    }
}

void shot(Call call) {
    const std::string& file = call.arguments.word();
    if (!call.game.shot(file)) throw Failure("can't write " + file);
}

void panorama(Call call) {
    const std::string& file = call.arguments.word();
    if (!writePng(Player(call.game).panorama(), file)) throw Failure("can't write " + file);
}

void roam(Call call) {
    const int scene = call.arguments.integer(1, 7);
    // The command counts in seconds, the player in milliseconds: "roam 2 1.5" plays for 1500.
    const runtime::Millis duration = 1000 * call.arguments.number(0);
    park::RandomPlayer(call.game, runtime::Launch::current().seed()).play(scene, duration);
}

void resize(Call call) {
    const int width = call.arguments.integer(1, LARGEST_SCREEN);
    call.game.resize(width, call.arguments.integer(1, LARGEST_SCREEN));
}

void followRead() {
    auto* book = park::onStage<books::Book>();
    // A book on the stage is not enough; it must also have reached its started state.
    if (!book || book->getState() != core::STATE_STARTED) throw Failure("no book is open");
    runtime::runTurn([&] { book->startFollowRead(); });
}

/// Opens a page that the game has no button for, as a host app would.
void host(Call call) {
    const std::string& page = call.arguments.word();
    if (page == "follow-read") return followRead();
    if (page == "cartoons") return park::HostApp::getInstance().openCartoons(call.game);
    if (page == "new-cartoon") return park::HostApp::getInstance().announceCartoon(call.game);
    if (page == "parents") return park::HostApp::getInstance().openParentCenter(call.game);
    if (page == "more-apps") return park::HostApp::getInstance().openMoreApps(call.game);
    throw Failure("unknown page: " + page);
}

struct Command {
    // Its words are counted as well: "drag X1 Y1 X2 Y2" has five, so the command takes exactly
    // four arguments. A last word "FILE" lets the argument contain blanks.
    std::string_view usage;  ///< its name, and a word for each argument
    void (*run)(Call);
};

constexpr Command COMMANDS[] = {
    {"wait MS", [](Call call) { call.game.wait(call.arguments.number(0, LONGEST_WAIT)); }},
    {"down F X Y", withFinger<&Simulator::down>},
    {"move F X Y", withFinger<&Simulator::move>},
    {"up F X Y", withFinger<&Simulator::up>},
    {"tap X Y", [](Call call) { call.game.tap(call.arguments.point()); }},
    {"drag X1 Y1 X2 Y2", drag},
    {"scene N", [](Call call) { Player(call.game).openScene(call.arguments.integer(1, shell::SCENE_COUNT)); }},
    {"selector", [](Call call) { Player(call.game).reachSelector(); }},
    {"leave", [](Call call) { Player(call.game).leave(); }},
    {"look X", [](Call call) { Player(call.game).look(call.arguments.number(-FURTHEST_LOOK, FURTHEST_LOOK)); }},
    {"tree", [](Call call) { call.answer["tree"] = describe(runtime::stage()); }},
    {"hit X Y", hit},
    {"events", events},
    {"shot FILE", shot},
    {"panorama FILE", panorama},
    {"roam N SECONDS", roam},
    {"resize WIDTH HEIGHT", resize},
    {"background", [](Call call) { call.game.background(); }},
    {"foreground", [](Call call) { call.game.foreground(); }},
    {"host PAGE", host},
    {"relaunch", [](Call call) { call.game.relaunch(); }},
};

Json refusal(std::string_view error) {
    return {{"ok", false}, {"error", error}};
}

void carryOut(Call call) {
    const std::string& name = call.arguments.word();
    for (const Command& command : COMMANDS) {
        const auto usage = device::split(command.usage, ' ');
        if (usage.front() != name) continue;
        // Has to come before the count. "shot my film.png" leaves two words, which become one and
        // then fit "shot FILE"; with no word left nothing is joined, and the count refuses the
        // command.
        if (usage.back() == "FILE") call.arguments.joinRest();
        if (call.arguments.left() != usage.size() - 1) throw Failure(runtime::concat("usage: ", command.usage));
        return command.run(call);
    }
    throw Failure("unknown command: " + name);
}

}  // namespace

bool runScript(Simulator& game, std::istream& script, std::ostream& answers) {
    bool allSucceeded = true;
    for (std::string line; std::getline(script, line);) {
        Arguments arguments(line);
        // A blank line, or one with just a comment, gets no answer at all, so answers pair up with
        // commands and not with lines.
        if (arguments.empty()) continue;

        Json answer{{"ok", true}};
        try {
            carryOut({game, arguments, answer});
        } catch (const std::exception& failure) {  // mostly a Failure, or the player is stuck
            // Whatever the command had already put into the answer is dropped.
            answer = refusal(failure.what());
        }
        // Looked at after the command and outside the try, so an exit overrides even a command
        // that went well.
        if (const auto status = game.device().exitStatus) {
            answer = refusal(runtime::concat("the app has exited with status ", *status));
        }
        allSucceeded &= answer["ok"].get<bool>();
        // Without the replace handler, dump throws on text that is not valid UTF-8, and here
        // nothing would catch it. An indent of -1 keeps the answer on one line.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allSucceeded;
}

}  // namespace drive
