#pragma once

#include "play/objects/scene_item.h"

namespace play {

/// Turns things into rows and back.
struct Utils {
    /// One row for each thing in `container`, back to front. Those that keep contents save them first.
    static ChildRows getChildren(const Container& container);
    /// Makes the things and puts them on top, in order. A row that cannot be made is logged and skipped.
    static void autoLoad(Container& container, const ChildRows& rows);

    /// Stores `getChildren` under `key`.
    static void saveChildren(const std::string& key, const Container& container);
    /// Loads the list that is stored under `key`, or else `defaults`.
    static void loadChildren(const std::string& key, Container& container, const ChildRows& defaults = {});
    /// Nothing if no sound list is stored under `key`; an empty list is a list.
    static std::optional<ChildRows> readChildren(const std::string& key);

    /// The row of one thing, which saves its contents first.
    static ChildRow rowOf(SceneItem& item);
    /// One whole thing outside any container, such as a gift; null for a character or a row that cannot be made.
    static std::shared_ptr<SceneItem> fromRow(const ChildRow& row);

    // The steps, for the floor, which takes them in its own order.

    /// The bare thing, or the character, that `row` names; logged and null if there is none.
    static std::shared_ptr<SceneItem> create(const ChildRow& row);
    static void applyProps(SceneItem& item, const RowProps& props);
    /// Gives it the key that it keeps its contents under, as `HolderKeys` does. False for a copy of a holder that
    /// stands already, which is to be left out.
    static bool takeKey(SceneItem& item, const ChildRow& row);
    /// Lets it recover what it keeps under its key.
    static void restoreContents(SceneItem& item);
};

}  // namespace play
