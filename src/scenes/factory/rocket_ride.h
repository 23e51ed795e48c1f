#pragma once

#include "play/objects/holder.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// The rocket ride. It flies its loop for as long as anybody stands on its deck, and stops only on the ground.
class QiLuoJia final : public DropContainer {
public:
    explicit QiLuoJia(const Symbol& art);

    void handleDrop(InteractiveObj& rider) override;
    void save() override;
    void recover() override;

private:
    bool canAcceptItem(const Landing& at) const override;
    Clip& curAni() const { return *ani_.firstChild<Clip>(); }
    void start();
    void onLoopEnd();

    Clip& ani_ = child("ani");
    std::shared_ptr<Container> riders_ = make<Container>();  // outlives the running picture that carries it
};

}  // namespace factory
