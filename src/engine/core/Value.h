// The variant value that carries server answers and property lists. Reading never fails: a missing key is null, and
// null or a wrong type gives 0, false or an empty text, list or map. A plain value type, usable on any thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

class Value {
public:
    enum class Type { Null, Bool, Integer, Double, String, List, Map };

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(ValueList value);
    Value(ValueMap value);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isString() const { return type() == Type::String; }
    bool isList() const { return type() == Type::List; }
    bool isMap() const { return type() == Type::Map; }

    /// A text is true unless it is empty, "0" or "false".
    bool asBool() const;
    /// Fractions are cut off and numbers out of range are clamped; a text gives the number that it starts with.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    /// Whole numbers print as plain decimals, flags as "true" or "false".
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    /// Turns anything that is not a map into an empty one first.
    void set(std::string key, Value value);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList, ValueMap> data_;
};

} // namespace eng
