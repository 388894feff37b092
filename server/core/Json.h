#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace server {

/// A JSON value: what world files and stored rows are read into and what answers are built from.
/// Members keep their order, so equal content always gives equal text. Reading never fails: a missing
/// member is null, and a value of another kind reads as zero or empty.
class Json {
public:
    using Member = std::pair<std::string, Json>;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    struct ParseError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Array elements) : value_(std::move(elements)) {}

    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> Json(T value) : value_(static_cast<std::int64_t>(value)) {}

    static Json array(std::initializer_list<Json> elements = {});
    static Json object(std::initializer_list<Member> members = {});

    /// A list of the range's values, such as a vector of ids.
    template <typename Range>
    static Json arrayOf(const Range& values)
    {
        return Array(std::begin(values), std::end(values));
    }

    /// Throws ParseError, whose message names the line.
    static Json parse(std::string_view text);
    /// Compact text, without any white space.
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    bool asBool() const { return asInt64() != 0; }
    int asInt() const { return static_cast<int>(asInt64()); }
    std::int64_t asInt64() const;
    double asDouble() const;
    const std::string& asString() const;
    const Array& elements() const;
    const Object& members() const;

    /// The number of elements or members.
    std::size_t size() const { return elements().size() + members().size(); }
    bool empty() const { return size() == 0; }
    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& at(std::size_t index) const;

    /// A list can be walked in a range-for; any other value is an empty range.
    Array::const_iterator begin() const { return elements().begin(); }
    Array::const_iterator end() const { return elements().end(); }

    /// Adds or replaces a member. A value that is no object becomes one first.
    Json& set(std::string_view key, Json value);
    /// Appends an element. A value that is no list becomes one first.
    Json& push(Json value);
    void erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

} // namespace server
