/*
 * Links the parts of the message page to the addresses in the configuration, matching them by clip
 * name, and leaves scrolling and taps to `ScrollingPage`. A name without a clip is logged and
 * skipped.
 */
#include "cartoons/parents/parent_center.h"

#include "cartoons/external_res_manager.h"
#include "cartoons/web_art.h"
#include "core/screen_solution.h"
#include "runtime/log.h"

namespace cartoons {
namespace {

constexpr Point BACK_BUTTON{119, 113};

}  // namespace

void ParentCenter::init(Clip& view) {
    ScrollingPage& page = page_.emplace(view, 0);
    Clip& messages = page.content().child("contentView");
    showInLanguage(messages);
    for (const auto& [name, url] : ExternalResManager::getInstance().getParentMessageConfig()) {
        if (Clip* part = messages.findChild(name)) {
            page.link(*part, url);
        } else {
            warn("ParentCenter", "the page has no part \"", name, "\"");
        }
    }
    view.child("btnBack").on(TOUCH_TAP, {page, &ScrollingPage::hide});
    layout();
    ScreenSolution::getInstance().addListener({*this, &ParentCenter::layout});
}

void ParentCenter::show() {
    if (page_) page_->show();
}

void ParentCenter::layout() {
    const ScreenSolution& fit = ScreenSolution::getInstance();
    page_->layout();
    // The position follows each axis's own scale, while the button itself is scaled evenly and so
    // keeps its shape.
    place(page_->view().child("btnBack"), {BACK_BUTTON.x * fit.scaleX(), BACK_BUTTON.y * fit.scaleY()}, fit.scale());
}

}  // namespace cartoons
