#pragma once

#include "core/mouse_click.h"
#include "play/objects/holder.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// The piggy bank. A tap presents a note, which the child pulls out; a note pushed into the slot is swallowed.
class ATMMachine final : public DropContainer {
public:
    explicit ATMMachine(const Symbol& art);

    /// A note that was used up elsewhere returns to the stock, if the hall is open.
    static void increase();

    bool isStaticObj() const override { return true; }
    void handleDrop(InteractiveObj& note) override;

private:
    static constexpr int FULL_STOCK = 20;

    bool canAcceptItem(const Landing& at) const override;
    void onClick();
    void onNoteDown(TouchEvent& press);
    /// Slides the picture of a note through the slot. Each end is the share of it that sticks out.
    void slideNote(double from, double to, Millis duration, Callback<> then);
    void showNote(double share);

    Clip& ani_ = child("ani");
    Clip& slot_ = child("hitView");
    Clip& moneyView_ = child("moneyView");
    const Point notePlace_ = moneyView_.position();
    MouseClick click_{*this, {*this, &ATMMachine::onClick}};
    int count_ = FULL_STOCK;
};

/// A bank note.
class Money final : public InteractiveObj {
public:
    explicit Money(const Symbol& art) : InteractiveObj(art, {.type = TYPE_MONEY}) {}

    void reborn() override {
        destroyCompletlly();
        ATMMachine::increase();
    }
};

}  // namespace ticket_hall
