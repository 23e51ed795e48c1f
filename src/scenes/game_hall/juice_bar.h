#pragma once

#include "core/ex_event.h"
#include "scenes/common/fruit.h"
#include "scenes/common/staffed_counter.h"
#include "scenes/game_hall/vocabulary.h"

namespace game_hall {

/// Bubbles from the juice machine to the bar on which it stands.
inline constexpr EventType<ExEvent<Fruit::Kind>> JUICE_READY{"JUICE_READY"};

/// A cup of one fruit's juice, which it keeps wherever it is saved.
class JuiceCup final : public CantRebornFood {
public:
    explicit JuiceCup(const Symbol& art) : CantRebornFood(art) { setKind(Fruit::APPLE); }

    int kind() const { return juice_.currentFrame(); }
    void setKind(int kind) { juice_.gotoAndStop(kind); }

    void writeRowFields(RowFields& fields) override { fields.kind = kind(); }
    void readRowFields(const RowFields& fields) override { setKind(fields.kind.value_or(Fruit::APPLE)); }

private:
    Clip& juice_ = child("juice");
};

/// The blender. It whirls one fruit at a time, and the fruit grows back where it came from.
class JuiceMachine final : public DropContainer {
public:
    explicit JuiceMachine(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;

private:
    bool canAcceptItem(const Landing& at) const override;
    void finish(Fruit::Kind fruitType);

    bool isWorking_ = false;
    Scope working_;
};

/// The juice bar: characters stand behind it, cups on it, and the fruit lies on a shelf in front.
class ServiceStation final : public StaffedCounter {
public:
    explicit ServiceStation(const Symbol& art);

private:
    bool accepts(const Landing& at) const override;
    double settle(const Landing& at) const override;
    void serveJuice(const ExEvent<Fruit::Kind>& ready);
};

}  // namespace game_hall
