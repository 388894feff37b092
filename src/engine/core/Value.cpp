/*
 * Implements a variant whose readers convert between its kinds and fall back to a neutral value
 * instead of failing. Numeric reads go through `asDouble`, except that integers, and texts read as
 * integers, take a direct path in `asInt64` to keep all their digits. Containers are returned by
 * reference, either into the value itself or to a shared empty one, so such a reference must not
 * outlive a change to its value.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// Up to here a double holds every whole number exactly.
constexpr double kExactLimit = 9007199254740992.0;

// `from_chars` accepts neither a leading space nor a plus, so they are skipped: " +42px" gives 42.
// A text without a number, or with one too large for the type, leaves the initial 0.
template <class Number>
Number parsePrefix(const std::string& text)
{
    // A text of nothing but spaces and pluses finds no start; the minimum turns that into an empty
    // range.
    const auto start = std::min(text.find_first_not_of(" +"), text.size());
    Number number{};
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

std::int64_t truncated(double number)
{
    // NaN is caught first because clamping lets it through, and casting it or a number out of
    // range is undefined.
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(std::clamp(number, -kExactLimit, kExactLimit));
}

std::string printed(double number)
{
    // 3.0 prints as "3". Fractions and larger numbers get the shortest text that reads back as the
    // same double.
    if (std::abs(number) <= kExactLimit && number == std::trunc(number))
        return std::to_string(truncated(number));
    char buffer[32];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), number).ptr};
}

} // namespace

Value::Value() = default;
Value::Value(bool value) : data_(value) {}
Value::Value(int value) : data_(std::int64_t{value}) {}
Value::Value(std::int64_t value) : data_(value) {}
Value::Value(double value) : data_(value) {}
// The pointer must not be null. Without this overload a literal would convert to bool.
Value::Value(const char* value) : data_(std::string(value)) {}
Value::Value(std::string value) : data_(std::move(value)) {}
Value::Value(ValueList value) : data_(std::move(value)) {}
Value::Value(ValueMap value) : data_(std::move(value)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(Value other) noexcept
{
    // The argument is already a separate copy, so a value can be assigned from one of its own
    // members.
    data_ = std::move(other.data_);
    return *this;
}

bool Value::asBool() const
{
    // Only these exact texts are false, so "0.0" is true. Lists and maps go on to `asDouble` and
    // are false even when filled.
    if (const auto* text = std::get_if<std::string>(&data_))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t Value::asInt64() const
{
    if (const auto* integer = std::get_if<std::int64_t>(&data_))
        return *integer;
    // Parsing stops at the first character that is no digit: "1e3" gives 1 here but 1000 from
    // `asDouble`.
    if (const auto* text = std::get_if<std::string>(&data_))
        return parsePrefix<std::int64_t>(*text);
    return truncated(asDouble());
}

float Value::asFloat() const
{
    constexpr double limit = std::numeric_limits<float>::max();
    // Casting a double beyond the float range is undefined; infinities become the largest float.
    return static_cast<float>(std::clamp(asDouble(), -limit, limit));
}

double Value::asDouble() const
{
    // `type()` casts the variant's index, so the enumerators must stay in the order of the
    // alternatives in `data_`.
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer:
        return static_cast<double>(std::get<std::int64_t>(data_));
    case Type::Double:
        return std::get<double>(data_);
    case Type::String: {
        const auto number = parsePrefix<double>(std::get<std::string>(data_));
        // The parser also accepts "inf" and "nan", which read as 0 here.
        return std::isfinite(number) ? number : 0;
    }
    default:
        return 0;
    }
}

std::string Value::asString() const
{
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(data_) ? "true" : "false";
    case Type::Integer:
        return std::to_string(std::get<std::int64_t>(data_));
    case Type::Double:
        return printed(std::get<double>(data_));
    case Type::String:
        return std::get<std::string>(data_);
    default:
        return {};
    }
}

const ValueList& Value::asList() const
{
    static const ValueList empty;
    const auto* list = std::get_if<ValueList>(&data_);
    return list ? *list : empty;
}

const ValueMap& Value::asMap() const
{
    static const ValueMap empty;
    const auto* map = std::get_if<ValueMap>(&data_);
    return map ? *map : empty;
}

const Value& Value::operator[](std::string_view key) const
{
    static const Value null;
    // Looking up does not insert. A missing key gives a null whose own lookups give null again, so
    // `v["a"]["b"]` works without checks.
    const auto found = asMap().find(key);
    return found == asMap().end() ? null : found->second;
}

bool Value::has(std::string_view key) const
{
    return asMap().contains(key);
}

void Value::set(std::string key, Value value)
{
    if (!isMap())
        data_ = ValueMap();
    std::get<ValueMap>(data_).insert_or_assign(std::move(key), std::move(value));
}

bool Value::operator==(const Value& other) const
{
    // The kinds must match too: integer 1 and double 1.0 are not equal.
    return data_ == other.data_;
}

} // namespace eng
