#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace device {

/// What native calls take and give, and what local stores keep: nothing, a truth value, a number, a text, a list or
/// a record. Reading it as what it is not gives nothing, so foreign data needs no other check.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(bool flag) : held_(flag) {}
    Value(double number) : held_(number) {}
    Value(std::integral auto number) : held_(static_cast<double>(number)) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(List list) : held_(std::move(list)) {}
    Value(Record record) : held_(std::move(record)) {}

    // Moving is not inline: there, g++ 12 warns of reading the alternatives that are not held.
    Value(Value&&) noexcept;
    Value& operator=(Value&&) noexcept;
    Value(const Value&) = default;
    Value& operator=(const Value&) = default;

    /// Nothing when the text is no JSON, or absurdly deep.
    static std::optional<Value> fromJson(std::string_view json);
    std::string toJson() const;

    bool isNull() const { return held_.index() == 0; }
    bool isTrue() const { return *this == Value(true); }
    std::optional<double> number() const;
    /// A number that is whole and fits 32 bits with a sign.
    std::optional<std::int32_t> integer() const;
    std::optional<std::string> text() const;
    const List* list() const { return std::get_if<List>(&held_); }
    const Record* record() const { return std::get_if<Record>(&held_); }

    /// A record's field, or a list's element from 0; null when there is none.
    const Value& operator[](std::string_view field) const;
    const Value& at(size_t index) const;
    /// Sets a field. What is no record becomes one.
    void set(std::string_view field, Value value);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Record> held_;
};

}  // namespace device
