/*
 * Reading lets RapidJSON build a document and then copies it, level by level, into the variant
 * value; one branch that is too deep makes the whole result nothing. Writing walks the variant
 * value in the same recursive way and feeds a RapidJSON writer, which puts in the commas and
 * colons itself.
 */
#include "engine/core/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace eng {

namespace {

// Limits the recursion of convert. The outermost value has depth 0, so a number inside 100 nested
// arrays is accepted and one inside 101 is not.
constexpr int kMaxDepth = 100;

std::string textOf(const rapidjson::Value& json)
{
    // The length is passed on because a JSON text may hold a null character, where a plain C
    // string would end.
    return {json.GetString(), json.GetStringLength()};
}

Value scalarOf(const rapidjson::Value& json)
{
    if (json.IsString())
        return textOf(json);
    if (json.IsBool())
        return json.GetBool();
    // Asked before the general number case, so that 3 stays an integer while 3.0 becomes a double.
    // Integers beyond the signed 64-bit range also become doubles. JSON null ends as the empty
    // Value.
    if (json.IsInt64())
        return json.GetInt64();
    return json.IsNumber() ? Value(json.GetDouble()) : Value();
}

std::optional<Value> convert(const rapidjson::Value& json, int depth)
{
    if (depth > kMaxDepth)
        return std::nullopt;
    if (json.IsArray()) {
        ValueList list;
        for (const auto& element : json.GetArray()) {
            auto value = convert(element, depth + 1);
            // Nothing here means "too deep"; a JSON null is a present, empty Value and passes.
            if (!value)
                return std::nullopt;
            list.push_back(std::move(*value));
        }
        return Value(std::move(list));
    }
    if (json.IsObject()) {
        ValueMap map;
        for (const auto& member : json.GetObject()) {
            auto value = convert(member.value, depth + 1);
            if (!value)
                return std::nullopt;
            // When a key occurs twice the last one wins: {"a":1,"a":2} gives 2.
            map.insert_or_assign(textOf(member.name), std::move(*value));
        }
        return Value(std::move(map));
    }
    return scalarOf(json);
}

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeText(Writer& writer, const std::string& text)
{
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(Writer& writer, const Value& value)
{
    switch (value.type()) {
    case Value::Type::Null:
        writer.Null();
        break;
    case Value::Type::Bool:
        writer.Bool(value.asBool());
        break;
    case Value::Type::Integer:
        writer.Int64(value.asInt64());
        break;
    case Value::Type::Double:
        writer.Double(value.asDouble());
        break;
    case Value::Type::String:
        writeText(writer, value.asString());
        break;
    case Value::Type::List:
        writer.StartArray();
        for (const auto& element : value.asList())
            write(writer, element);
        writer.EndArray();
        break;
    case Value::Type::Map:
        writer.StartObject();
        for (const auto& [key, member] : value.asMap()) {
            writeText(writer, key);
            write(writer, member);
        }
        writer.EndObject();
        break;
    }
}

} // namespace

std::optional<Value> parseJson(std::string_view text)
{
    rapidjson::Document document;
    // The parser reads up to a terminating null, which a string_view need not have.
    const std::string terminated(text);
    // The iterative parser keeps its stack on the heap, so deeply nested text cannot exhaust the
    // call stack before convert gets to refuse it. Empty text is a parse error.
    if (document.Parse<rapidjson::kParseIterativeFlag>(terminated.c_str()).HasParseError())
        return std::nullopt;
    return convert(document, 0);
}

std::string toJson(const Value& value)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, value);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace eng
