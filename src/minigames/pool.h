#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/vocabulary.h"
#include "runtime/library.h"

namespace minigames {

/// Instances of one symbol that are used again and again. It makes a new one when it has none to spare, so it never
/// runs dry.
template <class T>
class Pool {
public:
    explicit Pool(std::string_view classPath = T::CLASS_PATH) : classPath_(classPath) {}

    /// Puts one on top in `layer`.
    T& take(Container& layer) {
        if (spare_.empty()) return addSymbol<T>(layer, classPath_);
        const std::shared_ptr<T> object = std::move(spare_.back());
        spare_.pop_back();
        layer.addChild(*object);
        return *object;
    }

    /// Takes it off the display.
    void giveBack(T& object) {
        spare_.push_back(std::static_pointer_cast<T>(object.shared_from_this()));
        object.removeFromParent();
    }

private:
    std::string classPath_;
    std::vector<std::shared_ptr<T>> spare_;
};

}  // namespace minigames
