/*
 * Turns stored JSON into rows and rows into JSON. Both list readers use readList, which takes
 * entries one by one, so that a damaged one costs only itself. readRow reads what the two forms
 * share, and readChildRow and readItemRow add the rest; gifts and nested items lead back to
 * readChildRow. On the way out, writeRow plays the part of readRow.
 */
#include "play/objects/rows.h"

#include "play/objects/records.h"

namespace play {
namespace {

/// The gate of `readJson` has held it within bounds.
double readNumber(const Json& json) {
    return json.get<double>();
}

/// A field that is null counts as absent.
const Json* field(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Leaves `number` as it was if the field is absent, and throws if it is no number. For an int the
// fraction is cut off: 3.7 becomes 3.
template <class Number>
void readField(const Json& object, const char* name, std::optional<Number>& number) {
    if (const Json* value = field(object, name)) number = static_cast<Number>(readNumber(*value));
}

template <class Value>
Value fieldOr(const Json& object, const char* name, Value otherwise) {
    const Json* value = field(object, name);
    return value ? value->get<Value>() : otherwise;
}

// All six numbers are required; a missing or null one throws and costs the whole row.
Matrix readMatrix(const Json& m) {
    return {readNumber(m.at("a")), readNumber(m.at("b")),  readNumber(m.at("c")),
            readNumber(m.at("d")), readNumber(m.at("tx")), readNumber(m.at("ty"))};
}

RowProps readProps(const Json& json) {
    RowProps props;
    readField(json, "x", props.x);
    readField(json, "y", props.y);
    readField(json, "scaleX", props.scaleX);
    readField(json, "scaleY", props.scaleY);
    readField(json, "rotation", props.rotation);
    readField(json, "alpha", props.alpha);
    return props;
}

ChildRow readChildRow(const Json& json);

/// The game writes a row's place twice, in "x" and "y" and in "m". Where the first is damaged, the second is taken.
void readPlace(const Json& json, ChildRow& row) {
    try {
        readField(json, "x", row.x);
        readField(json, "y", row.y);
    } catch (const std::exception& error) {
        if (!row.m) throw;
        warnDamaged("Utils", "has a row whose place is damaged, and is taken from its \"m\": ", error.what());
    }
    // One that is out of bounds has been told of, and counts as missing.
    if (row.m && (!row.x || !row.y)) {
        // Both are replaced even if one was read, so that the place is not mixed from two sources:
        // x 12 with a damaged y, and an "m" at (10, 20), gives (10, 20).
        row.x = row.m->tx;
        row.y = row.m->ty;
    }
}

/// What both forms of row have in common.
ChildRow readRow(const Json& json) {
    if (!json.is_object()) throw DamagedRecord("it is not an object");
    ChildRow row{.c = fieldOr<std::string>(json, "c", ""), .n = fieldOr<std::string>(json, "n", "")};
    if (const Json* m = field(json, "m")) row.m = readMatrix(*m);
    // Needs row.m, so "m" is read before it.
    readPlace(json, row);
    if (const Json* props = field(json, "props")) row.props = readProps(*props);
    if (const Json* items = field(json, "items")) row.items = items->get<ChildRows>();
    readField(json, "cloth", row.fields.cloth);
    readField(json, "kind", row.fields.kind);
    if (const Json* file = field(json, "file")) row.fields.file = file->get<std::string>();
    // An error inside the gift is not caught here and costs the row that holds it, whereas a
    // damaged entry of "items" is skipped alone.
    if (const Json* gift = field(json, "gift")) row.fields.gift = std::make_shared<ChildRow>(readChildRow(*gift));
    return row;
}

ChildRow readChildRow(const Json& json) {
    ChildRow row = readRow(json);
    if (json.contains("id") && json["id"] != "") row.id = fieldOr<std::string>(json, "id", "");
    return row;
}

ItemRow readItemRow(const Json& json) {
    ItemRow row{readRow(json), fieldOr(json, "isStatic", false), fieldOr(json, "isTop", false)};
    // A child row may go without a place, but an item row may not. The error is a MissingField so
    // that reportError can keep quiet where the number was dropped and already told of.
    if (!row.x || !row.y) throw MissingField("it has no place");
    if (json.contains("assetId")) row.id = fieldOr<std::string>(json, "assetId", "");
    // Comes after "props" has been read, so a scaleX on the row itself wins over the one in there.
    readField(json, "scaleX", row.props.scaleX);
    return row;
}

template <class Row>
std::vector<Row> readList(const Json& json, Row (*readOne)(const Json&)) {
    if (!json.is_array()) throw DamagedRecord("it is not a list");
    std::vector<Row> rows;
    for (const Json& entry : json) {
        try {
            // A null entry is passed over without a report.
            if (!entry.is_null()) rows.push_back(readOne(entry));
        } catch (const std::exception& error) {
            reportError("Utils", "has a row that is skipped: ", error, &entry);
        }
    }
    return rows;
}

Json writeRow(const ChildRow& row) {
    Json json{{"c", row.c}, {"n", row.n}};
    if (row.fields.cloth) json["cloth"] = *row.fields.cloth;
    if (row.fields.file) json["file"] = *row.fields.file;
    if (row.fields.kind) json["kind"] = *row.fields.kind;
    if (row.fields.gift) json["gift"] = *row.fields.gift;
    return json;
}

// An empty key is stored as null, which the readers turn back into an empty key; that keeps it
// apart from a row with no key at all.
Json writeKey(const std::string& key) {
    return key.empty() ? Json() : Json(key);
}

}  // namespace

void to_json(Json& json, const ChildRow& row) {
    json = writeRow(row);
    // Read back, this place lands in row.props, since row.x and row.y are taken from the top
    // level, where an item row has them.
    json["props"] = {{"x", row.x.value_or(0)}, {"y", row.y.value_or(0)}};
    json["id"] = row.id ? writeKey(*row.id) : Json("");
}

void to_json(Json& json, const ItemRow& row) {
    json = writeRow(row);
    json["x"] = row.x.value_or(0);
    json["y"] = row.y.value_or(0);
    json["isStatic"] = row.isStatic;
    json["isTop"] = row.isTop;
    if (const auto& m = row.m)
        json["m"] = {{"a", m->a}, {"b", m->b}, {"c", m->c}, {"d", m->d}, {"tx", m->tx}, {"ty", m->ty}};
    if (row.id) json["assetId"] = writeKey(*row.id);
}

void from_json(const Json& json, ChildRows& rows) {
    // If the JSON is no list, readList throws before the assignment and `rows` keeps what it had.
    rows = readList(json, readChildRow);
}

void from_json(const Json& json, ItemRows& rows) {
    rows = readList(json, readItemRow);
}

}  // namespace play
