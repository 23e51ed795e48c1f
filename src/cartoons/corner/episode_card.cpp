/*
 * Moves episode cards from the art into a layer, and finds the card at a point by the number in
 * its name.
 */
#include "cartoons/corner/episode_card.h"

#include <charconv>

#include "runtime/drawing.h"
#include "runtime/log.h"

namespace cartoons {
namespace {

constexpr std::string_view CARD = "item";

}  // namespace

bool moveCard(Container& tray, Container& layer, int number, const Episode& episode, int languageFrame) {
    Clip* card = tray.findChild(concat(CARD, number));
    if (!card) return false;
    card->child("bg").gotoAndStop(1);
    card->child("nameView").gotoAndStop(languageFrame);
    card->child<TextField>("timeTxt").setText(episode.spoken().time);
    layer.addChild(*card);
    return true;
}

std::optional<int> episodeAt(const Container& layer, Point point) {
    for (const DisplayObject* child : layer.children()) {
        if (!Rect{child->x(), child->y(), child->width(), child->height()}.contains(point)) continue;
        const std::string& name = child->name();
        // The first child under the point decides, so something else lying there hides the cards
        // behind it and the answer is none.
        if (!name.starts_with(CARD)) break;
        // "item12" gives 12. A name without digits after "item" leaves 0, which is no episode.
        int number = 0;
        std::from_chars(name.data() + CARD.size(), name.data() + name.size(), number);
        return number;
    }
    return std::nullopt;
}

}  // namespace cartoons
