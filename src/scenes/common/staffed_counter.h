#pragma once

#include "play/holders/surface.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// A character behind a counter, in the counter's coordinates.
struct Clerk {
    int number;
    Point place;
};

struct StaffSetup {
    double line = 0;          ///< the y on which characters stand
    int depth = 0;            ///< how many of the art's children lie behind them
    std::string listField;    ///< what the saved record calls its list of characters
    std::string numberField;  ///< and a character's number
    std::vector<Clerk> defaults;
};

/// A surface with room for characters behind it. `accepts` is asked about both, and `settle` only about things.
class StaffedCounter : public Surface {
public:
    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

protected:
    StaffedCounter(const Symbol& art, const SurfaceSetup& surface, StaffSetup staff);

private:
    struct Contents {
        std::vector<Clerk> clerks;
        ChildRows items;
    };

    std::optional<Contents> readContents() const;

    Container& clerks_ = add<Container>();
    StaffSetup staff_;
    ChildRows defaultItems_;
};

}  // namespace common
