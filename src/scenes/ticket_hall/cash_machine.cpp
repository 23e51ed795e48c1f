/*
 * Pays out and swallows notes, with the frame of the machine's face as its state. A tap at rest
 * slides out a picture of a note; touching that picture swaps it for a real Money and plays the
 * closing frames. The stock falls only when the note is taken, and rises when one has been
 * swallowed or when a note used up elsewhere calls increase().
 */
#include "scenes/ticket_hall/cash_machine.h"

#include "core/sound_ctrller.h"
#include "runtime/library.h"
#include "runtime/tween.h"
#include "scenes/common/latest.h"

namespace ticket_hall {
namespace {

// The frames of its face. The art stops at rest, with a note out, and at the end of being empty.
constexpr int AT_REST = 1;
constexpr int CLOSING = 26;
constexpr int CLOSED = 36;
constexpr int EMPTY = 37;

constexpr Rect NOTE{0, 0, 128, 61};
constexpr Point NOTE_MIDDLE{63, 30};
constexpr Millis PAYING_TIME = 300;
constexpr Millis SWALLOWING_TIME = 500;

}  // namespace

ATMMachine::ATMMachine(const Symbol& art)
    : DropContainer(art, {.takes = {TYPE_MONEY}, .placeArea = Rect{-172, -240, 345, 443}}) {
    latest<ATMMachine>() = this;
    moneyView_.setVisible(false);
    moneyView_.on(TOUCH_DOWN, {*this, &ATMMachine::onNoteDown});
    // With stock left, the face goes back to rest once closed. With none, it plays on from frame
    // 36 into the empty part at 37.
    ani_.setHook(CLOSED, {*this, [this] {
                              if (count_ > 0) ani_.gotoAndStop(AT_REST);
                          }});
}

void ATMMachine::increase() {
    const auto machine = latest<ATMMachine>();
    if (!machine) return;
    ++machine->count_;
    // From CLOSED on the face may be showing an empty machine, which now has a note again. Earlier
    // frames are left alone, so a payment in progress is not cut short.
    if (machine->ani_.currentFrame() >= CLOSED) machine->ani_.gotoAndStop(AT_REST);
}

void ATMMachine::onClick() {
    if (count_ == 0) {
        ani_.gotoAndPlay(EMPTY);
        showFx("audio/dating/ATMnoMoney.mp3");
    } else if (ani_.currentFrame() == AT_REST) {
        showFx("audio/dating/ATM.mp3");
        // slideNote makes the picture ignore touches, and it can be taken only once it is fully
        // out.
        slideNote(0, 1, PAYING_TIME, {*this, [this] { moneyView_.setIgnoresTouches(false); }});
    }
}

void ATMMachine::onNoteDown(TouchEvent& press) {
    showFx("FX_CLICK");
    ani_.gotoAndPlay(CLOSING);
    moneyView_.setVisible(false);
    // Counted before the face reaches CLOSED, whose hook decides by the stock whether to return to
    // rest.
    --count_;
    auto& note = addSymbol<Money>(*this, "ui.shiwai.Money");
    note.setPosition(notePlace_ + NOTE_MIDDLE);
    note.prepare4Drag(press);
}

bool ATMMachine::canAcceptItem(const Landing& at) const {
    return ani_.currentFrame() == AT_REST && at.rect.intersects(slot_.boundsInParent());
}

void ATMMachine::handleDrop(InteractiveObj& note) {
    note.destroyCompletlly();
    showFx("FX_ATM");
    slideNote(1, 0, SWALLOWING_TIME, {*this, [this] {
                                          ++count_;
                                          moneyView_.setVisible(false);
                                          ani_.gotoAndStop(AT_REST);
                                      }});
}

void ATMMachine::slideNote(double from, double to, Millis duration, Callback<> then) {
    // Leaving the rest frame at once blocks a second payment and a further drop while the note
    // moves.
    ani_.gotoAndPlay(AT_REST + 1);
    moneyView_.setVisible(true);
    moneyView_.setIgnoresTouches(true);
    showNote(from);
    tweenValue(duration, from, to, {*this, &ATMMachine::showNote}, {.then = std::move(then)});
}

void ATMMachine::showNote(double share) {
    // At a share of 0.25, 45.75 of the 61 is inside: the picture moves up by that much and its
    // window hides the same strip, so the visible 15.25 starts right at the slot.
    const double inside = NOTE.height * (1 - share);
    moneyView_.setY(notePlace_.y - inside);
    moneyView_.setWindow(Rect{0, inside, NOTE.width, NOTE.height - inside});
}

}  // namespace ticket_hall
