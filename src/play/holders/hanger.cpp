/*
 * Turns a picture's frame into a real garment or hat and back again. A press or a replacement goes
 * through takeDown, which creates the object from the frame number, and hang stores an object's id
 * as the frame and destroys the object.
 */
#include "play/holders/hanger.h"

#include "play/objects/wearables.h"
#include "runtime/log.h"

namespace play {

Hanger::Hanger(DropContainer& stand, std::string_view picture, int frame, Shows shows)
    : stand_(stand), picture_(stand.child(picture)), shows_(shows) {
    show(frame);
    picture_.on(TOUCH_DOWN, {*this, &Hanger::onDown});
}

InteractiveObj* Hanger::takeDown() {
    if (isEmpty()) return nullptr;
    InteractiveObj* item = nullptr;
    if (shows_ == Shows::Hat) {
        item = &Hat::createHat(stand_, frame());
    } else {
        item = &Cloth::create(stand_, frame());
    }
    item->setPosition(position());
    // Emptying comes after creation, which reads its id from the current frame: frame 3 of 10
    // makes item 3, then the picture goes to 10.
    show(picture_.totalFrames());
    return item;
}

void Hanger::hang(InteractiveObj& item) {
    // Must run before the new id is shown, or the old item's frame would be overwritten and the
    // item lost.
    if (InteractiveObj* old = takeDown()) old->releaseSelf(&stand_);
    if (const auto* hat = item.as<Hat>()) show(hat->hatId());
    if (const auto* garment = item.as<Cloth>()) show(garment->clothId());
    item.destroyCompletlly();
}

void Hanger::onDown(TouchEvent& press) {
    if (InteractiveObj* item = takeDown()) item->prepare4Drag(press);
}

Hangers::Hangers(DropContainer& stand, std::string_view stem, const std::vector<int>& frames) {
    // Each hook registers its own address for touches, hence the separate allocations that stay
    // put as the list grows.
    for (const int frame : frames)
        hooks_.push_back(std::make_unique<Hanger>(stand, concat(stem, hooks_.size() + 1), frame));
}

Hanger* Hangers::find(const std::function<bool(Point)>& test) const {
    const auto found = std::ranges::find_if(hooks_, [&](const auto& hook) { return test(hook->position()); });
    return found == hooks_.end() ? nullptr : found->get();
}

std::vector<int> Hangers::frames() const {
    std::vector<int> frames;
    for (const auto& hook : hooks_) frames.push_back(hook->frame());
    return frames;
}

void Hangers::show(const std::vector<int>& frames) {
    for (size_t index = 0; index < std::min(frames.size(), hooks_.size()); ++index) hooks_[index]->show(frames[index]);
}

}  // namespace play
