/*
 * Turns values into JSON and back, and reads what they hold by type. `fromJson` parses under a
 * callback that limits depth and numbers, then `valueOf` copies the result; `toJson` goes the
 * other way through `jsonOf`. Lookups that find nothing refer to the shared `NOTHING`, so they can
 * be chained without a check between them.
 */
#include "device/value.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "device/json_numbers.h"
#include "runtime/log.h"

namespace device {
namespace {

using Json = nlohmann::json;

constexpr int MAX_DEPTH = 32;
// Up to here a double holds every whole number exactly; beyond it, neighbours merge.
constexpr double LARGEST_EXACT_WHOLE = 0x1p53;
const Value NOTHING;

Value valueOf(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value::List list;
        for (const Json& element : json) list.push_back(valueOf(element));
        return list;
    }
    if (json.is_object()) {
        Value::Record record;
        for (const auto& [name, field] : json.items()) record[name] = valueOf(field);
        return record;
    }
    return {};
}

Json jsonOf(const Value& value) {
    if (const auto number = value.number()) {
        // Whole numbers are written without a fraction: 3.0 becomes 3, while 0.5 stays as it is.
        // The bound also keeps the cast below defined, which it would not be for a double too
        // large for 64 bits.
        const bool isWhole = std::trunc(*number) == *number && std::abs(*number) <= LARGEST_EXACT_WHOLE;
        return isWhole ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
    }
    if (const auto text = value.text()) return *text;
    if (const auto* list = value.list()) {
        Json array = Json::array();
        for (const Value& element : *list) array.push_back(jsonOf(element));
        return array;
    }
    if (const auto* record = value.record()) {
        Json object = Json::object();
        for (const auto& [name, field] : *record) object[name] = jsonOf(field);
        return object;
    }
    // Only null and the truth values are left by now.
    return value.isNull() ? Json() : Json(value.isTrue());
}

}  // namespace

Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;

std::optional<Value> Value::fromJson(std::string_view json) {
    bool isTooDeep = false;
    const auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // The flag stays set, so from the first event that is too deep the callback refuses
        // everything, and the whole text is given up below.
        isTooDeep |= depth > MAX_DEPTH;
        if (event == Json::parse_event_t::value) {
            // A number made null is still kept as an element, so those after it in a list don't
            // change their index.
            if (const auto number = dropIfOutOfBounds(parsed, LARGEST_EXACT_WHOLE)) {
                runtime::warn("Value", "the number ", *number, " is out of bounds, and counts as missing");
            }
        }
        return !isTooDeep;
    };
    const Json parsed = Json::parse(json, watch, /*allow_exceptions=*/false);
    // With exceptions off, text that is no JSON shows itself as a discarded result.
    if (isTooDeep || parsed.is_discarded()) return std::nullopt;
    return valueOf(parsed);
}

std::string Value::toJson() const {
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // instead.
    return jsonOf(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<double> Value::number() const {
    const auto* number = std::get_if<double>(&held_);
    return number ? std::optional(*number) : std::nullopt;
}

std::optional<std::int32_t> Value::integer() const {
    using Limits = std::numeric_limits<std::int32_t>;
    const auto* number = std::get_if<double>(&held_);
    // NaN differs from itself and so fails the first comparison. The range is checked before the
    // cast, which is undefined beyond it: 2147483648 gives nothing.
    if (!number || std::trunc(*number) != *number || *number < Limits::min() || *number > Limits::max()) return {};
    return static_cast<std::int32_t>(*number);
}

std::optional<std::string> Value::text() const {
    const auto* text = std::get_if<std::string>(&held_);
    return text ? std::optional(*text) : std::nullopt;
}

const Value& Value::operator[](std::string_view field) const {
    if (!record()) return NOTHING;
    const auto found = record()->find(field);
    return found == record()->end() ? NOTHING : found->second;
}

const Value& Value::at(size_t index) const {
    return list() && index < list()->size() ? (*list())[index] : NOTHING;
}

void Value::set(std::string_view field, Value value) {
    // Whatever else was held is lost here. `value` is an object of its own, so it may have been
    // copied from that very content.
    if (!record()) held_ = Record();
    std::get<Record>(held_).insert_or_assign(std::string(field), std::move(value));
}

bool Value::operator==(const Value& other) const = default;

}  // namespace device
