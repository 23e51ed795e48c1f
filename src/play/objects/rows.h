#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "play/vocabulary.h"
#include "runtime/geometry.h"

namespace play {

using Json = nlohmann::json;

struct ChildRow;
using ChildRows = std::vector<ChildRow>;

/// What a row says of one particular kind of thing. The thing writes and reads these itself.
struct RowFields {
    std::optional<int> cloth;              ///< a garment's costume
    std::optional<std::string> file;       ///< a photo's file
    std::optional<int> kind;               ///< a juice's fruit
    std::shared_ptr<const ChildRow> gift;  ///< what a gift box holds
};

/// The properties that a row may set by name.
struct RowProps {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
};

/// One thing that a container holds, in the container's coordinates. Default contents are written
/// `{"ui.dating.Toy1", 51.8, -77.8}`, and a character `{"ui.base.Person", 0, 70, "Person20"}`.
struct ChildRow {
    std::string c;  ///< the class path; if empty, the row speaks of the existing child `n`
    std::optional<double> x;
    std::optional<double> y;
    std::string n;
    std::optional<Matrix> m;
    RowProps props;
    std::optional<std::string> id;  ///< the storage key, for a thing that keeps contents; empty if it has none yet
    RowFields fields;
    std::optional<ChildRows> items;

    bool isCharacter() const { return c.find("Person") != std::string::npos; }
};

/// One thing that lies on a floor. Its x, and that of `m`, leave out the floor's margin.
struct ItemRow : ChildRow {
    bool isStatic = false;
    bool isTop = false;
};
using ItemRows = std::vector<ItemRow>;

// The stored forms. Reading a list throws if it is no list; a damaged row in it is logged and skipped.

void to_json(Json& json, const ChildRow& row);
void from_json(const Json& json, ChildRows& rows);
void to_json(Json& json, const ItemRow& row);
void from_json(const Json& json, ItemRows& rows);

}  // namespace play
