#pragma once

#include "play/objects/interactive_obj.h"

namespace play {

/// The picture that a character holds in place of a book. Touched or thrown off, it turns back into its book.
/// No class path is bound to it: a stored row of one, which has lost its book, is logged and skipped.
class BookInHand final : public InteractiveObj {
public:
    /// Takes the place of `book`, which is an `IBook`.
    static BookInHand& standIn(InteractiveObj& book);
    explicit BookInHand(InteractiveObj& book);

    void moveByAndRelease(Point offset, const IDropHandler* handler = nullptr) override;

private:
    void onDown(TouchEvent& press) override;
    InteractiveObj& turnBack();

    std::shared_ptr<InteractiveObj> srcBook_;
};

}  // namespace play
