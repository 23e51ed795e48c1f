/*
 * Gets the player from place to place with taps, slides and waits on the simulated game. Routes
 * build on each other: opening a scene finds its cover, which first reaches the selector from
 * wherever the game is, leaving an open scene on the way. Where things are is read from the stage
 * each time and not remembered, and a wait that runs out, or a loop that takes too many rounds,
 * throws Stuck. The camera has no setter here: it is moved by sliding the background and measuring
 * again.
 */
#include "park/player.h"

#include "books/book.h"
#include "books/collection_page.h"
#include "core/game_data.h"
#include "core/screen_solution.h"
#include "play/characters/person_panel.h"
#include "play/floor/measures.h"
#include "promo/cross_promo.h"
#include "promo/kelmara.h"
#include "shell/game/game_app.h"
#include "shell/screens/book_selector.h"
#include "shell/screens/start_scene.h"

// How the player gets about. How it handles things is in player_hands.cpp.

namespace park {
namespace {

using namespace runtime;

// The curtain is gone when its layer exists and is empty. Before the layer has been made the
// answer is false, so a wait for this also waits for the layer.
bool isCurtainGone() {
    const auto& layer = core::GameData::getInstance().zcLayer;
    return layer && layer->numChildren() == 0;
}

// Null both without a game on the stage and with a game that has no scene open.
play::Store* openStore() {
    const auto* game = onStage<shell::GameApp>();
    return game ? game->curStore() : nullptr;
}

/// The selector's covers from left to right; none until its package has arrived.
std::vector<Clip*> covers() {
    auto* selector = onStage<shell::BookSelector>();
    auto found = selector ? allIn<Clip>(*selector) : std::vector<Clip*>{};
    std::erase_if(found, [](const Clip* clip) { return clip->classPath() != "SceneCover"; });
    // findCover relies on this order: place 1 is the middle cover, 0 and 2 are its neighbours.
    std::ranges::sort(found, {}, &Clip::x);
    return found;
}

/// Gets back to the scene from the reader, a found book or the collection's panel, all of which hide its back button.
void closeBooks(const Player& player, sim::Simulator& game, int finger) {
    constexpr int MOST_STEPS = 6;
    constexpr Millis LONGEST_FLIGHT = 1100;  // of a found book, to the middle or home
    auto& page = books::CollectionPage::getInstance();
    // Each round closes one layer, the reader before the collection's page, until neither is in
    // the way.
    for (int steps = 0; onStage<books::Book>() || page.coversScene(); ++steps) {
        if (steps == MOST_STEPS) throw Stuck("the books do not close");
        game.wait(LONGEST_FLIGHT);
        const auto* reader = onStage<books::Book>();
        // Looked at again because the wait may have been enough for the last book to fly home.
        if (!reader && !page.coversScene()) return;
        // The reader's own button comes first. Without a reader it is the page's "books" if that
        // is visible, and its back button otherwise.
        const Clip& way = reader                          ? reader->firstChild<Clip>()->child("btnBack")
                          : page.child("books").visible() ? page.child("books")
                                                          : page.child("btnBack");
        game.tap(player.touchPoint(way), finger);
        if (!game.waitUntil(isCurtainGone)) throw Stuck("waited in vain for the curtain");
    }
}

Picture screenWithoutButtons(const sim::Simulator& game) {
    std::vector<DisplayObject*> buttons{&promo::CrossPromo::getInstance(), &play::PersonPanel::getInstance(),
                                        &books::CollectionPage::getInstance()};
    // Those already hidden are taken off the list, or the last loop would show them.
    std::erase_if(buttons, [](const DisplayObject* each) { return !each->visible(); });
    for (DisplayObject* each : buttons) each->setVisible(false);
    Picture picture = game.screen();
    for (DisplayObject* each : buttons) each->setVisible(true);
    return picture;
}

}  // namespace

void Player::await(std::string_view what, const std::function<bool()>& done) {
    if (!game_.waitUntil(done)) throw Stuck(concat("waited in vain for ", what));
}

void Player::pressPlay() {
    await("the title screen", [] { return onStage<shell::StartScene>() != nullptr; });
    // Held weakly, since the title may leave the stage while the game runs on in the wait below.
    const Weak<shell::StartScene> title = onStage<shell::StartScene>();
    // Looked up anew each time, as the title has no children at first.
    const auto animation = [&] { return title->numChildren() ? title->firstChild<Clip>()->findChild("ani") : nullptr; };
    // Also ends when the title has gone by itself; then nothing is tapped.
    await("the play button", [&] { return !title || (animation() && animation()->isOnLastFrame()); });
    if (title && isCurtainGone()) game_.tap(touchPoint(animation()->child("btnPlay")));
}

void Player::reachSelector() {
    // The layer stands for a game that is past its start. On a fresh launch there is none, and the
    // curtain is not waited for.
    const bool hasShownTitle = core::GameData::getInstance().zcLayer != nullptr;
    if (hasShownTitle) await("the curtain", isCurtainGone);  // a scene may be coming, or going
    // leave() ends at the selector too, so nothing remains to be done.
    if (openStore()) return leave();
    if (!hasShownTitle || onStage<shell::StartScene>()) pressPlay();
    if (auto* hub = onStage<promo::Kelmara>(); hub && hub->visible()) tap(hub->firstChild<Clip>()->child("btnBack"));
    await("the selector", [] { return isCurtainGone() && !covers().empty(); });
}

Point Player::findCover(int number) {
    constexpr Millis LONGEST_FLIP = 3000;
    const auto middleOf = [](int place) {
        // Just the part of a cover that is on the screen counts, so that a tap on a neighbour cut
        // off by the edge still lands.
        return covers().at(place)->screenBounds().intersection(stage().screen()).centre();
    };
    const auto rest = [&] {
        const auto isCentred = [] { return std::abs(covers().at(1)->x() - core::DESIGN_WIDTH / 2) < 0.01; };
        if (!game_.waitUntil(isCentred, LONGEST_FLIP)) throw Stuck("the selector's ring does not come to rest");
    };
    reachSelector();
    for (rest(); covers().at(1)->currentFrame() != number; rest()) {
        // The count is added because % keeps the sign of a negative difference. With 7 scenes,
        // from 6 to 2 is (2 - 6 + 7) % 7 = 3 ahead, so the right neighbour is tapped; from 2 to 6
        // is 4 ahead, and the left one gets there in 3.
        const int ahead = (number - covers().at(1)->currentFrame() + shell::SCENE_COUNT) % shell::SCENE_COUNT;
        game_.tap(middleOf(ahead <= shell::SCENE_COUNT / 2 ? 2 : 0));
    }
    return middleOf(1);
}

void Player::openScene(int number) {
    game_.tap(findCover(number));
    if (!openStore()) throw Stuck(concat("scene ", number, " did not open"));
    await("the scene", isCurtainGone);
}

void Player::leave() {
    await("the curtain", isCurtainGone);
    if (!openStore()) throw Stuck("no scene is open");
    // Comes first, as the button tapped next is hidden while a book is open.
    closeBooks(*this, game_, SPARE_FINGER);
    game_.tap(touchPoint(promo::CrossPromo::getInstance().child("btnBack")), SPARE_FINGER);
    await("the selector", [] { return !openStore() && !covers().empty(); });
}

void Player::comeBackTo(int number) {
    leave();
    game_.relaunch();
    openScene(number);
}

// Throws where openStore() gives null, so callers can use the result unchecked.
play::Store& Player::scene() const {
    if (play::Store* store = openStore()) return *store;
    throw Stuck("no scene is open");
}

Point Player::onScreen(Point inScene) const {
    return scene().localToGlobal({inScene.x + play::FLOOR_MARGIN, inScene.y});
}

// How far the scene has to move on the screen to bring x to the middle, negative to the left,
// without baring either end. With a screen of 1000 at the left end of a scene of 3000, x = 2000
// gives 500 - 2000 = -1500, x = 2900 gives -2400 held at -2000, and x = 100 gives 400 held at 0.
double Player::wayTo(double x) const {
    const Rect screen = stage().screen();
    const double furthestLeft = screen.right() - onScreen({scene().viewWidth(), 0}).x;
    // Not std::clamp, which is undefined when the lower limit is above the upper one, as in a
    // scene narrower than the screen. Here the left end wins.
    return std::min(std::max(screen.centre().x - onScreen({x, 0}).x, furthestLeft), -onScreen({}).x);
}

void Player::look(double x) {
    constexpr int MOST_SLIDES = 40;
    game_.wait(600);  // for a coast to end
    // One slide reaches no further than the edge of the screen, so a long way takes several, and
    // what is left is measured after each.
    for (int slides = 0; std::abs(wayTo(x)) > 0.01; ++slides) {
        if (slides == MOST_SLIDES) throw Stuck("the scene does not slide");
        const Point from = backgroundPoint();
        const Point to{std::clamp(from.x + wayTo(x), 0.0, stage().screen().right()), from.y};
        game_.down(from, SPARE_FINGER);
        game_.move(to, SPARE_FINGER);
        game_.move(to + Point{0, 1}, SPARE_FINGER);  // a last step that is not sideways leaves no coast
        game_.waitFrames(1);
        game_.up(to, SPARE_FINGER);
        game_.waitFrames(1);
    }
}

Picture Player::panorama() {
    const Rect screen = stage().screen();
    const double pixelsPerUnit = scene().globalMatrix().a;
    Picture whole(static_cast<int>(scene().viewWidth() * pixelsPerUnit), static_cast<int>(screen.height));
    Clip* sun = scene().findChild("dayNightSwitcher");
    const double sunX = sun ? sun->x() : 0;

    for (int done = 0; done < whole.width();) {
        // Aims the middle of the screen half a screen past what is done, so the new view starts
        // where the last one ended.
        look((done + screen.width / 2) / pixelsPerUnit);
        if (sun) sun->setX(sunX);  // one that follows the camera would be on every screen
        const Picture view = screenWithoutButtons(game_);
        // The column of the whole picture that lies at the screen's left edge.
        const int left = static_cast<int>(std::lround(-onScreen({}).x));
        const int end = std::min(left + view.width(), whole.width());
        for (int row = 0; row < whole.height(); ++row) {
            // At the scene's end the camera stops early and views overlap. With 2500 columns and a
            // screen of 1000, the third view starts at 1500 while 2000 are done, so its first 500
            // columns are skipped.
            std::copy_n(&view.pixels()[row * view.width() + done - left], end - done,
                        &whole.edit()[row * whole.width() + done]);
        }
        // Rounding can leave the last view one column short. Looking again would give the same
        // end, and the loop would not finish.
        done = end < whole.width() - 1 ? end : whole.width();
    }
    scene().update();  // the sun goes back to the camera
    return whole;
}

}  // namespace park
