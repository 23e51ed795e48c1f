#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_place.h"
#include "core/vocabulary.h"
#include "runtime/callback.h"
#include "runtime/launch.h"

namespace core {

/// The save store: texts by key, kept across launches. A key is made of letters, digits, underscores and hyphens;
/// any other reads as nothing stored and writes nothing.
class DataManager final : public Service<DataManager> {
public:
    /// While one lives, the store's writes are held back, and when the outermost ends they are stored as one: a kill at
    /// any moment leaves all of them or none. Reads meanwhile give what they would store. One that ends by an exception
    /// stores nothing, so the half of a leave that was made is not stored.
    class Unit {
    public:
        Unit();
        ~Unit();
        Unit(const Unit&) = delete;
        Unit& operator=(const Unit&) = delete;

    private:
        int exceptions_;
    };

    /// Chooses the place for this launch: files, or a local store when Android refuses them.
    /// Until the user has answered, reads give nothing and writes wait.
    void init();

    /// Whether the place has been chosen, so that reads give what is stored.
    bool isReady() const { return place_ != nullptr; }
    /// Calls back once the place has been chosen: at once if it has.
    void whenReady(Callback<> callback);

    /// Nothing stored, or nothing that can be read yet, which is logged.
    std::optional<std::string> readData(std::string_view key) const;
    /// A write that fails leaves the old value. One that has to wait for the place is made without knowing what is
    /// stored there, so it never replaces a stored value.
    void saveData(std::string_view key, std::string_view value);

    /// The keys under which something is stored; none before the place has been chosen.
    std::vector<std::string> keys() const;
    /// Every text that is stored or kept aside, the older ones that a store not yet finished replaces, and those that
    /// could not be stored, which the game still holds: so long as one of them names a file, it is still needed.
    std::vector<std::string> texts() const;

    /// Says that the text stored under the key was read as damaged. Before a write first replaces it, it is kept aside,
    /// so that what could still be read of it by hand is not lost.
    void markDamaged(std::string_view key);

private:
    void askForPermissions();
    void use(std::unique_ptr<SavePlace> place);
    /// Leaves out what is stored already, keeps aside the damaged texts that it replaces, and remembers what fails.
    void store(Writes writes);

    std::unique_ptr<SavePlace> place_;
    std::map<std::string, std::string> waiting_;
    std::set<std::string, std::less<>> damaged_;
    int units_ = 0;
    Writes held_;
    /// Values that could not be stored, until a later write of their key is.
    Writes unstored_;
    std::vector<Callback<>> whenReady_;
    Scope asking_;
};

inline std::optional<std::string> readData(std::string_view key) {
    return DataManager::getInstance().readData(key);
}

inline void saveData(std::string_view key, std::string_view value) {
    DataManager::getInstance().saveData(key, value);
}

}  // namespace core
