/*
 * Implements a JSON value on a variant, leaving only parsing and printing to RapidJSON. parse lets
 * it build a document, which convert copies recursively into Json; dump goes the other way through
 * write. Readers fall back on shared empty values, so lookups can be chained without checks,
 * whereas set and push replace a value of the wrong kind.
 */
#include "server/core/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace server {
namespace {

constexpr int kMaxDepth = 64;
// Just under the int64 maximum of about 9.22e18, so a double clamped to it can be cast.
constexpr double kLargestWholeNumber = 9e18;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

Json convert(const rapidjson::Value& value, int depth)
{
    // The outermost value has depth 0, so the 1 in [[1]] has depth 2. The limit bounds the
    // recursion here and, for parsed values, in write.
    if (depth > kMaxDepth)
        throw Json::ParseError("nested too deeply");
    if (value.IsBool())
        return value.GetBool();
    // Asked before IsNumber, to keep whole numbers exact. 1.0 and numbers beyond the int64 range
    // become doubles.
    if (value.IsInt64())
        return value.GetInt64();
    if (value.IsNumber())
        return value.GetDouble();
    // The explicit length keeps text that contains a zero character whole.
    if (value.IsString())
        return std::string(value.GetString(), value.GetStringLength());
    if (value.IsArray()) {
        Json list = Json::array();
        for (const auto& element : value.GetArray())
            list.push(convert(element, depth + 1));
        return list;
    }
    if (value.IsObject()) {
        Json object = Json::object();
        // set replaces repeated keys, so {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
        for (const auto& member : value.GetObject())
            object.set({member.name.GetString(), member.name.GetStringLength()}, convert(member.value, depth + 1));
        return object;
    }
    return {};
}

void writeText(Writer& writer, const std::string& text)
{
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(Writer& writer, const Json& value)
{
    // Must come before isNumber, which is true for integers too and would print 3 as 3.0.
    if (value.isInteger()) {
        writer.Int64(value.asInt64());
    } else if (value.isString()) {
        writeText(writer, value.asString());
    } else if (value.isObject()) {
        writer.StartObject();
        for (const auto& [key, member] : value.members()) {
            writeText(writer, key);
            write(writer, member);
        }
        writer.EndObject();
    } else if (value.isArray()) {
        writer.StartArray();
        for (const Json& element : value)
            write(writer, element);
        writer.EndArray();
    } else if (value.isBool()) {
        writer.Bool(value.asBool());
    } else if (value.isNumber()) {
        writer.Double(value.asDouble());
    } else {
        writer.Null();
    }
}

template <typename T>
const T& orEmpty(const T* value)
{
    // Static, so the returned reference stays valid after the call.
    static const T empty;
    return value ? *value : empty;
}

template <typename Members>
auto findMember(Members& members, std::string_view key)
{
    return std::find_if(members.begin(), members.end(), [key](const auto& member) { return member.first == key; });
}

} // namespace

Json Json::array(std::initializer_list<Json> elements)
{
    return Array(elements);
}

Json Json::object(std::initializer_list<Member> members)
{
    Json result;
    // Members are taken as given: unlike set, this keeps a repeated key twice, and lookups find
    // the first.
    result.value_.emplace<Object>(members);
    return result;
}

Json Json::parse(std::string_view text)
{
    // The iterative parser keeps deep nesting off the call stack, before convert can check the
    // depth.
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;
    rapidjson::Document document;
    if (document.Parse<flags>(text.data(), text.size()).HasParseError()) {
        const auto line = 1 + std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n');
        throw ParseError("line " + std::to_string(line) + ": " + rapidjson::GetParseError_En(document.GetParseError()));
    }
    return convert(document, 0);
}

std::string Json::dump() const
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, *this);
    return {buffer.GetString(), buffer.GetSize()};
}

std::int64_t Json::asInt64() const
{
    if (const auto* whole = std::get_if<std::int64_t>(&value_))
        return *whole;
    if (const auto* flag = std::get_if<bool>(&value_))
        return *flag;
    // Casting a double outside the range is undefined, so 1e300 gives 9000000000000000000.
    // Fractions are cut toward zero: -2.9 gives -2.
    if (const auto* real = std::get_if<double>(&value_))
        return static_cast<std::int64_t>(std::clamp(*real, -kLargestWholeNumber, kLargestWholeNumber));
    return 0;
}

double Json::asDouble() const
{
    const auto* real = std::get_if<double>(&value_);
    // Integers and flags are converted through asInt64; other kinds give 0.
    return real ? *real : static_cast<double>(asInt64());
}

const std::string& Json::asString() const
{
    return orEmpty(std::get_if<std::string>(&value_));
}

const Json::Array& Json::elements() const
{
    return orEmpty(std::get_if<Array>(&value_));
}

const Json::Object& Json::members() const
{
    return orEmpty(std::get_if<Object>(&value_));
}

bool Json::has(std::string_view key) const
{
    return findMember(members(), key) != members().end();
}

const Json& Json::operator[](std::string_view key) const
{
    const auto found = findMember(members(), key);
    // The reference points into this value, so a later set or erase may invalidate it.
    return orEmpty(found == members().end() ? nullptr : &found->second);
}

const Json& Json::at(std::size_t index) const
{
    // An object has no elements here, so any index into it gives null.
    return orEmpty(index < elements().size() ? &elements()[index] : nullptr);
}

Json& Json::set(std::string_view key, Json value)
{
    // Content of another kind is discarded. A replaced member keeps its place in the order, and a
    // new one goes last.
    Object& object = isObject() ? std::get<Object>(value_) : value_.emplace<Object>();
    if (const auto found = findMember(object, key); found != object.end())
        found->second = std::move(value);
    else
        object.emplace_back(key, std::move(value));
    return *this;
}

// On a string, this drops the text and leaves a list of one element.
Json& Json::push(Json value)
{
    (isArray() ? std::get<Array>(value_) : value_.emplace<Array>()).push_back(std::move(value));
    return *this;
}

void Json::erase(std::string_view key)
{
    if (auto* object = std::get_if<Object>(&value_))
        std::erase_if(*object, [key](const Member& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const
{
    // The kind and the order of members count: 1 differs from 1.0, and {"a":1,"b":2} from
    // {"b":2,"a":1}.
    return value_ == other.value_;
}

} // namespace server
