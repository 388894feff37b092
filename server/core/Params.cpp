/*
 * Decodes form text into a map of unescaped keys and values, encodes such a map again, and reads
 * typed values out of it. The typed readers reach the map through raw(), which refuses a missing
 * key. flag() narrows integer(), and distinctIds() adds its checks to integers(). Bad input leaves
 * as a Refusal that names the key, or calls the request malformed if decoding fails, so callers
 * get no default values.
 */
#include "server/core/Params.h"

#include "server/core/Refusal.h"

#include <Poco/Exception.h>
#include <Poco/TextIterator.h>
#include <Poco/URI.h>
#include <Poco/UTF8Encoding.h>

#include <charconv>
#include <set>

namespace server {
namespace {

[[noreturn]] void refuseValue(std::string_view key)
{
    throw Refusal("The request has no valid \"" + std::string(key) + "\".");
}

// The pieces are views into `text`, which must outlive them. An empty text gives no pieces, but
// "1,2," gives three, the last one empty.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    if (text.empty())
        return pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

int parseInteger(std::string_view key, std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" is caught by `end`,
    // while an empty text or a number too large for int is caught by `error`.
    if (error != std::errc() || end != text.data() + text.size())
        refuseValue(key);
    return value;
}

bool isUtf8WithoutNulls(const std::string& text)
{
    const Poco::UTF8Encoding utf8;
    for (Poco::TextIterator character(text, utf8), end(text); character != end; ++character) {
        // The iterator yields a negative value for a malformed sequence and zero for a null
        // character.
        if (*character <= 0)
            return false;
    }
    return true;
}

std::string unescape(std::string_view text)
{
    std::string plain;
    try {
        Poco::URI::decode(std::string(text), plain);
    } catch (const Poco::SyntaxException&) {
        throw Refusal("The request is malformed.");
    }
    return plain;
}

} // namespace

Params Params::decode(std::string_view form)
{
    Values values;
    // Splitting comes before unescaping, so "a=1%262" keeps its escaped ampersand and gives "1&2".
    // Only the first equals sign divides a pair: "a=b=c" gives "b=c".
    for (const std::string_view pair : split(form, '&')) {
        const std::size_t equals = pair.find('=');
        require(equals != std::string_view::npos, "The request is malformed.");
        // Keys are compared unescaped, so "a=1&%61=2" counts as a repeated key.
        const bool isFirst = values.emplace(unescape(pair.substr(0, equals)), unescape(pair.substr(equals + 1))).second;
        require(isFirst, "The request is malformed.");
    }
    return Params(std::move(values));
}

std::string Params::encode() const
{
    std::string form;
    for (const auto& [key, value] : values_) {
        if (!form.empty())
            form += '&';
        // Poco appends to `form`. The separators and the plus sign are escaped as well, so that
        // decode() gets the same texts back.
        Poco::URI::encode(key, "&=+", form);
        form += '=';
        Poco::URI::encode(value, "&=+", form);
    }
    return form;
}

const std::string& Params::raw(std::string_view key) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        refuseValue(key);
    return found->second;
}

const std::string& Params::text(std::string_view key, std::size_t maxBytes) const
{
    const std::string& value = raw(key);
    if (value.size() > maxBytes || !isUtf8WithoutNulls(value))
        refuseValue(key);
    return value;
}

int Params::integer(std::string_view key, int lowest, int highest) const
{
    const int value = parseInteger(key, raw(key));
    if (value < lowest || value > highest)
        refuseValue(key);
    return value;
}

bool Params::flag(std::string_view key) const
{
    return integer(key, 0, 1) == 1;
}

std::vector<int> Params::integers(std::string_view key, std::size_t maxLength) const
{
    std::vector<int> values;
    for (const std::string_view piece : split(raw(key), ','))
        values.push_back(parseInteger(key, piece));
    if (values.size() > maxLength)
        refuseValue(key);
    return values;
}

std::vector<int> Params::distinctIds(std::string_view key, std::size_t maxLength) const
{
    std::vector<int> ids = integers(key, maxLength);
    // A set drops duplicates: "5,7,5" leaves two of three values and is refused.
    if (ids.empty() || std::set<int>(ids.begin(), ids.end()).size() != ids.size())
        refuseValue(key);
    return ids;
}

} // namespace server
