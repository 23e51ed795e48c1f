#pragma once

#include "promo/endless_town.h"
#include "promo/family.h"

namespace promo {

/// The hub map has been closed: by its back button, or by this app's own building. Both bubble.
inline constexpr EventType<Event> MAP_QUIT{"MapQuit"};
inline constexpr EventType<Event> GO_GAME{"GoGame"};

/// The hub map: a town in which each app of the family is a building with a sign that leads to its store page.
/// It is made hidden, and belongs in a layer whose units are the screen's pixels.
class Kelmara final : public Container, public OnePerLaunch<Kelmara> {
public:
    static constexpr int ID_FROLVANE = promo::ID_FROLVANE;

    Kelmara() { setVisible(false); }

    std::string_view classPath() const override { return "Kelmara"; }

    /// `variant` names the store whose links are used, if not the platform's own. The first call loads the town.
    void init(int ownSlot, std::string_view variant = "");
    /// Without its town the map stays hidden.
    void show();

private:
    void load();
    void layOut();
    std::vector<Clip*> signs() const;

    void onTap(Clip& copy, Point point);
    void visit(const FamilyApp& app);
    void close(const EventType<Event>& reason);

    int mapIdx_ = 0;  // this app's slot; 0 before `init`
    std::string column_;
    Weak<Clip> root_;
    std::optional<EndlessTown> town_;
};

}  // namespace promo
