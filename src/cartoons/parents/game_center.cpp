/*
 * Fills the more-apps page from the configuration that `ExternalResManager` holds, so `init` has
 * to follow its arrival. Covers and tiles are set up first, because the rating block is placed
 * below the tiles that remain and the page's scroll range is measured from the finished content.
 * After that, `show` and `hide` also start and stop the cover rotation.
 */
#include "cartoons/parents/game_center.h"

#include <set>

#include "cartoons/external_res_manager.h"
#include "cartoons/web_art.h"
#include "core/os_info.h"
#include "core/screen_solution.h"
#include "runtime/log.h"

namespace cartoons {
namespace {

constexpr Point CLOSE_BUTTON{79, 81};
constexpr Point TILE_PITCH{978, 394};
constexpr size_t COLUMNS = 2;
constexpr double OVERHANG = 10;

}  // namespace

void GameCenter::init(Clip& view) {
    ScrollingPage& page = page_.emplace(view, OVERHANG);
    view.child("btnClose").on(TOUCH_TAP, {*this, &GameCenter::hide});
    setUpCovers();

    Clip& apps = page.content().child("apps");
    setUpTiles(apps);

    Clip& rating = page.content().child("rateView");
    // The height is read after `setUpTiles` has moved the tiles and removed the unused ones.
    rating.setY(apps.y() + apps.height());
    for (const char* words : {"doulike", "btnRate"}) showInLanguage(rating.child(words));
    page.link(rating.child("btnRate"), ExternalResManager::getInstance().getRateURL());

    layout();
    ScreenSolution::getInstance().addListener({*this, &GameCenter::layout});
}

void GameCenter::setUpCovers() {
    Clip& covers = page_->content().child("covers");
    Clip& download = page_->content().child("btnDownload");
    covers_.emplace(covers, ExternalResManager::getInstance().getCoversConfig());
    showInLanguage(download);
    download.setVisible(!covers_->isEmpty());

    // Asked at the moment of the tap, so the link belongs to the cover then on show.
    const auto shownLink = [this] { return covers_->link(); };
    page_->link(download, shownLink);
    if (!OSInfo::isAndroid()) page_->link(covers, shownLink);  // on Android only a button may lead to the store
}

void GameCenter::setUpTiles(Clip& apps) {
    std::set<const DisplayObject*> placed;
    for (const AppTile& app : ExternalResManager::getInstance().getAppsConfig()) {
        Clip* tile = apps.findChild(app.name);
        // A name listed twice finds the same tile again; the first entry keeps it.
        if (!tile || placed.contains(tile)) {
            warn("GameCenter", "the page has no free tile \"", app.name, "\"");
            continue;
        }
        // `placed.size()` is the index of this tile, so it is read before the insertion. Index 3
        // gives column 1, row 1: (978, 394). Skipped entries leave no gap.
        tile->setPosition({TILE_PITCH.x * (placed.size() % COLUMNS), TILE_PITCH.y * (placed.size() / COLUMNS)});
        placed.insert(tile);
        for (const char* words : {"desc", "dl"}) showInLanguage(tile->child(words));
        page_->link(OSInfo::isAndroid() ? tile->child("dl") : *tile, app.link);
    }
    for (DisplayObject* child : apps.children()) {
        if (!placed.contains(child)) apps.removeChild(*child);
    }
}

void GameCenter::show() {
    // `covers_` is set after `page_`, so testing it covers both; before `init` nothing happens.
    if (!covers_) return;
    page_->show();
    covers_->start();
}

void GameCenter::hide() {
    if (!covers_) return;
    page_->hide();
    covers_->stop();
}

void GameCenter::layout() {
    const double scale = ScreenSolution::getInstance().scale();
    page_->layout();
    place(page_->view().child("btnClose"), CLOSE_BUTTON * scale, scale);
}

}  // namespace cartoons
