#pragma once

#include "play/floor/base_floor.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// The ticket hall: the park's entrance, on a pier by the sea.
class DaTing final : public Store {
public:
    explicit DaTing(const Symbol& art);

private:
    void initUI() override;
};

}  // namespace ticket_hall
