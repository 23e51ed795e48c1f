#pragma once

#include <array>
#include <optional>

#include "core/activity.h"
#include "shell/events.h"

namespace shell {

/// The ring of covers on which a scene is chosen. A tap on the middle one sends `SELECT_BOOK`, once.
class BookSelector final : public IClipActivity {
public:
    /// Opens on scene `bookId`.
    explicit BookSelector(int bookId);

    /// The scene `steps` further round the ring.
    static int getBookId(int bookId, int steps);

    /// A step of the running flip.
    void onTick(const TickInfo& info) override;

private:
    struct Finger {
        int id;
        double firstX;
        double lastX;
    };

    Clip& left() const { return *books_[0]; }
    Clip& middle() const { return *books_[1]; }
    Clip& right() const { return *books_[2]; }
    double centerX() const { return viewport_.centre().x; }
    double halfW() const { return viewport_.width / 2; }

    void show(Clip& view, int bookId);
    void layOut();
    void place(Clip& cover, double x) const;
    void moveRing(double dx);
    void wrap(int direction);
    void playMusic() const;

    void onPress(const TouchEvent& touch);
    void onMove(const TouchEvent& touch);
    void onRelease(const TouchEvent& touch);
    void onTap(Point onScreen);
    void onSwipe(double total);

    void flipTo(const Clip& cover);
    void stepFlip(double most);

    std::array<Weak<Clip>, 3> books_;
    Rect viewport_;
    std::optional<Finger> finger_;
    double flipLeft_ = 0;  // how far the ring has still to go, to the right
    Scope shown_;
    Scope following_;
    Scope flipping_;
};

}  // namespace shell
