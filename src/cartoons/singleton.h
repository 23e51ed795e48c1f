#pragma once

#include <stdexcept>
#include <utility>

#include "runtime/launch.h"

namespace cartoons {

/// A service that refuses to be made a second time.
template <class T>
class Singleton : public runtime::Service<T> {
protected:
    Singleton() {
        if (std::exchange(Birth::getInstance().hasHappened, true)) {
            throw std::logic_error("singleton. use getInstance() instead");
        }
    }

private:
    struct Birth : runtime::OnePerLaunch<Birth> {
        bool hasHappened = false;
    };
};

}  // namespace cartoons
