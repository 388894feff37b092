/*
 * Parses the text, checks how deep the result nests, and only then converts it to a variant value;
 * empty text or a failure in the first two steps gives no value.
 */
#include "net/AnswerJson.h"

#include "frame/Util.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

/// Conversion to a variant value recurses, so the sender must not get to choose how deep.
constexpr int kMaxDepth = 64;

// Gives up as soon as the depth runs out, which bounds its own recursion too. At depth 0 a plain
// number or an empty array passes, but an array with an item does not.
bool nestsWithin(const rapidjson::Value& json, int depth)
{
    if (depth < 0)
        return false;
    if (json.IsArray())
        return std::all_of(json.Begin(), json.End(), [=](const auto& item) { return nestsWithin(item, depth - 1); });
    if (json.IsObject())
        return std::all_of(json.MemberBegin(), json.MemberEnd(),
                           [=](const auto& member) { return nestsWithin(member.value, depth - 1); });
    return true;
}

} // namespace

std::optional<eng::Value> parseAnswer(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    rapidjson::Document document;
    // The iterative parser spends no call stack on nesting, which matters because the depth can be
    // checked only after parsing.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !nestsWithin(document, kMaxDepth))
        return std::nullopt;
    return Util::json2valueObject(document);
}
