#pragma once

#include <array>

#include "play/holders/seat.h"
#include "scenes/slides/vocabulary.h"

namespace slides {

/// A place on the big slide's walls for one character to stand.
class PlaceHolder final : public Seat {
public:
    explicit PlaceHolder(const Symbol& art) : Seat(art, {.arrival = SeatSetup::Arrival::AtOnce}) {}

    std::string ownKey() const override { return "huatipanpa_" + name(); }

private:
    bool accepts(const Landing& at) const override { return std::abs(at.point.x) < 50 && std::abs(at.point.y) < 30; }
};

/// The big slide: a sandcastle with a wavy chute, a chute that winds round a tower, and four standing places.
class DaHuaTi final : public DropContainer {
public:
    explicit DaHuaTi(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

private:
    struct Chute {
        Clip& run;   ///< it rests at frame 1
        Rect mouth;  ///< where it takes a character
        /// Whoever is in this layer is the rider, so one who has been taken away is never fetched back.
        std::shared_ptr<Container> layer = make<Container>();

        bool takes(Point point) const;
        /// Moves the layer to the part "person" that the run shows now.
        void mount() const { run.child("person").addChild(*layer); }
        void start() const;
    };

    bool canAcceptItem(const Landing& at) const override;
    void letOff(const Chute& chute);

    std::array<Chute, 2> chutes_;
};

}  // namespace slides
