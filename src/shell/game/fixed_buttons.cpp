/*
 * Measures the buttons afresh at each call, so the boxes match the game layer's scale and position
 * at that moment.
 */
#include "shell/game/fixed_buttons.h"

#include "books/collection_page.h"
#include "play/characters/person_panel.h"
#include "promo/cross_promo.h"

namespace shell {

std::vector<Rect> fixedButtonAreas(const DisplayObject& gameLayer) {
    std::vector<Rect> areas{promo::CrossPromo::getInstance().child("btnBack").boundsIn(gameLayer),
                            books::CollectionPage::getInstance().child("btnCollection").boundsIn(gameLayer)};
    // The tray counts only while it is docked directly in this layer.
    if (const auto& tray = play::PersonPanel::getInstance(); tray.parent() == &gameLayer) {
        areas.push_back(tray.closedButtonArea());
    }
    return areas;
}

}  // namespace shell
